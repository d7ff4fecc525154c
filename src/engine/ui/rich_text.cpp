/*
 * Converts text with colour and size tags into the HTML-like markup a rich text item draws, or
 * into bare text without tags. Both conversions scan from left to right, take a doubled '<' first,
 * then ask ReadTag whether a tag starts here, and otherwise pass on one character. Whatever
 * ReadTag does not accept therefore stays visible as written. The two escape functions serve
 * different targets: EscapeMarkup prepares text for the final markup, EscapeRichText for the
 * tagged text that is still to be converted.
 */
#include "engine/ui/rich_text.h"

#include <QColor>
#include <QString>
#include <charconv>
#include <vector>

namespace engine {

namespace {

enum class TagKind { None, OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
    TagKind kind = TagKind::None;
    std::string value;
    // Counts both brackets, so the scanner can step over the whole tag: 9 for "<size=20>".
    std::size_t length = 0;
};

// Expects a '<' at the given position. A missing '>', an unknown name or a bad value all give kind
// None with length 0.
Tag ReadTag(std::string_view text, std::size_t at) {
    const auto close = text.find('>', at);
    if (close == std::string_view::npos) {
        return {};
    }
    const std::string_view body = text.substr(at + 1, close - at - 1);
    const std::size_t length = close - at + 1;
    if (body == "/color") {
        return {TagKind::CloseColor, {}, length};
    }
    if (body == "/size") {
        return {TagKind::CloseSize, {}, length};
    }
    if (body.starts_with("color=")) {
        std::string value(body.substr(6));
        // Quotes come off first, so the length test below sees the bare colour.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // For example, "#11223380" becomes "#80112233".
        if (value.starts_with('#') && value.size() == 9) {
            // #RRGGBBAA: the markup wants #AARRGGBB.
            value = "#" + value.substr(7, 2) + value.substr(1, 6);
        }
        // The value goes unescaped into a style attribute, so text that names no colour must not
        // get past this point.
        if (!QColor::isValidColorName(QString::fromStdString(value))) {
            return {};
        }
        return {TagKind::OpenColor, value, length};
    }
    if (body.starts_with("size=")) {
        const std::string_view number = body.substr(5);
        double size = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), size);
        // The whole value has to be a positive number: "12" passes, while "12px" stops short of
        // the end and "0" is refused.
        if (error != std::errc() || end != number.data() + number.size() || size <= 0) {
            return {};
        }
        return {TagKind::OpenSize, std::string(number), length};
    }
    return {};
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\n':
            out += "<br/>";
            break;
        default:
            out += c;
    }
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        AppendEscaped(out, c);
    }
    return out;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Doubles each '<', so "a<b" becomes "a<<b" and RichTextToMarkup shows "a<b" again.
        out += c;
        if (c == '<') {
            out += '<';
        }
    }
    return out;
}

std::string RichTextToMarkup(std::string_view text) {
    std::string out;
    std::vector<TagKind> open;
    for (std::size_t i = 0; i < text.size();) {
        // This must come before the tag check: "<<size=9>" is an escaped bracket followed by plain
        // text, not a size tag.
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '<') {
            AppendEscaped(out, '<');
            i += 2;
            continue;
        }
        if (text[i] == '<') {
            const Tag tag = ReadTag(text, i);
            bool used = true;
            switch (tag.kind) {
                case TagKind::OpenColor:
                    out += "<span style=\"color:" + tag.value + "\">";
                    open.push_back(tag.kind);
                    break;
                case TagKind::OpenSize:
                    out += "<span style=\"font-size:" + tag.value + "px\">";
                    open.push_back(tag.kind);
                    break;
                case TagKind::CloseColor:
                case TagKind::CloseSize:
                    // A closing tag ends the innermost open span, whichever kind it is. With none
                    // open it is shown as text, since an extra "</span>" would close the outer
                    // wrapper early.
                    used = !open.empty();
                    if (used) {
                        out += "</span>";
                        open.pop_back();
                    }
                    break;
                case TagKind::None:
                    used = false;
                    break;
            }
            if (used) {
                i += tag.length;
                continue;
            }
        }
        // After a '<' that starts no tag, only that one character is consumed, so in "a <
        // <size=9>b" the real tag is still found.
        AppendEscaped(out, text[i]);
        ++i;
    }
    // Closes the spans the text left open, so the last "</span>" belongs to the wrapper.
    for (std::size_t n = 0; n < open.size(); ++n) {
        out += "</span>";
    }
    // Markup would fold runs of spaces; the player should see them as written.
    return "<span style=\"white-space:pre-wrap\">" + out + "</span>";
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '<') {
            out += '<';
            i += 2;
            continue;
        }
        if (text[i] == '<') {
            // Only tags that ReadTag knows are dropped; "<b>x" comes out unchanged.
            if (const Tag tag = ReadTag(text, i); tag.kind != TagKind::None) {
                i += tag.length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
