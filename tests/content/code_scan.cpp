#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "content/content_scan.h"

namespace content {

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Names written as literals in the game's code; the key of a designer value read from a
// template ("Read(node, "sfx_cut", ...)") is a property name and no sound, and an asset-bundle key
// ("k_vfxProfileAssetKey = "vfx_profile"") names a table, not an effect.
void CollectCodeUses(Content& content, const std::string& sourceRoot) {
    static const std::regex sound(R"re("((?:sfx|bgm)_[a-z0-9_]+)")re");
    static const std::regex effect(R"re("(v?fx_[a-z0-9_]+)")re");
    static const std::regex picture(R"re("(?:qrc:/)?(art/[^"{}]+\.(?:svg|png))")re");
    static const std::regex view(R"re(RegisterView\(\s*"([A-Za-z0-9_]+)")re");
    static const std::regex valueKey(R"re(Read\([^,]+,\s*"$)re");
    static const std::regex bundleKey(R"re(AssetKey\s*=\s*"$)re");
    namespace fs = std::filesystem;
    const fs::path root = fs::path(sourceRoot) / "src" / "game";
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::istringstream lines(ReadAll(file.path().string()));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            const auto comment = line.find("//");
            auto collect = [&](const std::regex& pattern, std::vector<Content::NamedUse>& into) {
                for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end;
                     ++it) {
                    const auto at = static_cast<std::size_t>(it->position());
                    if (comment != std::string::npos && comment < at) {
                        continue;
                    }
                    const std::string before = line.substr(0, at + 1);
                    if (std::regex_search(before, valueKey) ||
                        std::regex_search(before, bundleKey)) {
                        continue;
                    }
                    into.push_back(
                        {(*it)[1].str(),
                         fmt::format("{}:{}", fs::relative(file.path(), sourceRoot).string(),
                                     number)});
                }
            };
            collect(sound, content.soundUses);
            collect(effect, content.effectUses);
            collect(picture, content.codePictures);
            collect(view, content.registeredViews);
        }
    }
}

// Text keys the code passes as literals to the lookup and to the views' helpers that take a key
// (SetTitle and fill take their label first), a call possibly running over lines, both sides of a
// choice included: Get("a"), Toast(ok ? "a" : "b"), SetTitle(row, "a").
void CollectCodeTexts(Content& content, const std::string& sourceRoot) {
    static const std::regex key(
        R"re((?:Localization::Get\(|\b(?:TipKey|ToastText|Toast|Tip|ShowTip|SetKey|WireUse)\()re"
        R"re(|\b(?:SetTitle|fill)\([\w.>-]+,)\s*(?:[^"();?]*\?\s*)?"([A-Za-z0-9_]+)")re"
        R"re((?:\s*:\s*"([A-Za-z0-9_]+)")?)re");
    namespace fs = std::filesystem;
    for (const auto& file :
         fs::recursive_directory_iterator(fs::path(sourceRoot) / "src" / "game")) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string text = ReadAll(file.path().string());
        for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) {
            const auto at = static_cast<std::size_t>(it->position());
            const auto lineStart = text.rfind('\n', at);
            const auto from = lineStart == std::string::npos ? 0 : lineStart + 1;
            if (text.substr(from, at - from).find("//") != std::string::npos) {
                continue;
            }
            const auto line =
                1 +
                std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(from), '\n');
            const std::string where =
                fmt::format("{}:{}", fs::relative(file.path(), sourceRoot).string(), line);
            for (const int group : {1, 2}) {
                if ((*it)[group].matched) {
                    content.codeTexts.push_back({(*it)[group].str(), where});
                }
            }
        }
    }
}

}  // namespace content
