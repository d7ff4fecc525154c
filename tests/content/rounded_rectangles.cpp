#include "content/rounded_rectangles.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) {
        s.remove_suffix(1);
    }
    return s;
}

// The same text with comments and string literals blanked out, line breaks kept, so braces and
// property names inside them count for nothing and line numbers stay.
std::string Blanked(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        size_t end = i;
        if (out.compare(i, 2, "//") == 0) {
            end = out.find('\n', i);
        } else if (out.compare(i, 2, "/*") == 0) {
            end = out.find("*/", i + 2);
            end = end == std::string::npos ? end : end + 2;
        } else if (out[i] == '"' || out[i] == '\'' || out[i] == '`') {
            end = i + 1;
            while (end < out.size() && out[end] != out[i]) {
                end += out[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, out.size());
        } else {
            continue;
        }
        end = std::min(end, out.size());
        for (size_t k = i; k < end; ++k) {
            out[k] = out[k] == '\n' ? '\n' : ' ';
        }
        i = end == i ? i : end - 1;
    }
    return out;
}

// The type an opening brace at `at` starts ("Rectangle", "Kit.Panel"), or empty when the brace
// opens no object (a property group as `border {`, a script block).
std::string TypeBefore(const std::string& text, size_t at) {
    size_t end = at;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    size_t start = end;
    while (start > 0 && IsWordChar(text[start - 1])) {
        --start;
    }
    const std::string word = text.substr(start, end - start);
    const size_t last = word.rfind('.');
    const char first = word.empty() ? 'a' : word[last == std::string::npos ? 0 : last + 1];
    return std::isupper(static_cast<unsigned char>(first)) != 0 ? word : std::string();
}

// The value of a property assignment that starts at `at`: up to the end of its line, or a ';' or
// '}' outside brackets.
std::string_view ValueAt(const std::string& text, size_t at) {
    size_t end = at;
    for (int depth = 0; end < text.size() && text[end] != '\n'; ++end) {
        const char c = text[end];
        depth += (c == '(' || c == '[') ? 1 : (c == ')' || c == ']') ? -1 : 0;
        if (depth <= 0 && (c == ';' || c == '}')) {
            break;
        }
    }
    return Trimmed(std::string_view(text).substr(at, end - at));
}

}  // namespace

std::vector<RoundedRectangle> FindRoundedRectangles(std::string_view source) {
    static constexpr std::string_view kRadius = "radius";
    const std::string text = Blanked(source);
    std::vector<RoundedRectangle> found;
    std::vector<std::string> owners;  // the type of each open brace; empty for no object
    int line = 1;
    bool lineStart = true;  // nothing but blanks, ';' or '{' since the last statement began
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        }
        if (c == '{') {
            owners.push_back(TypeBefore(text, i));
        } else if (c == '}' && !owners.empty()) {
            owners.pop_back();
        }
        if (c == '\n' || c == ';' || c == '{' || c == '}') {
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            continue;
        }
        const bool atName = lineStart && text.compare(i, kRadius.size(), kRadius) == 0;
        lineStart = false;
        const size_t colon = atName ? text.find_first_not_of(" \t", i + kRadius.size()) : 0;
        if (!atName || colon == std::string::npos || text[colon] != ':') {
            continue;
        }
        const std::string_view value = ValueAt(text, colon + 1);
        std::string owner;
        for (auto it = owners.rbegin(); it != owners.rend() && owner.empty(); ++it) {
            owner = *it;
        }
        if (owner == "Rectangle" && value != "0") {
            found.push_back({line, std::string(value)});
        }
    }
    return found;
}

}  // namespace content
