// moxian-textgen: builds the localisation profile from the key files of assets/text. The
// traditional texts are derived from the simplified ones; a few of the game's own words keep
// their characters, and overrides_zhHant.json fixes whole texts the conversion gets wrong.

#include <opencc/opencc.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile_builder.h"

namespace {

// Words the regional conversion would turn into another word or a wrong variant, with their
// traditional form: a refresh token is no "重新整理", a circuit of qi no week, a scratch is no
// gust and a bag is carried on no back.
constexpr std::pair<std::string_view, std::string_view> kKeptWords[] = {
    {"刷新", "刷新"},
    {"周天", "周天"},
    {"刮去", "刮去"},
    {"背包", "背包"},
    // An account, an income and a payment are kept with 帳 in Taiwan usage, not 賬.
    {"账", "帳"},
    // The privacy policy's mark for the product name, which the gate replaces by its text.
    {"游戏名运行时自动修改", "游戏名运行时自动修改"},
    // Phrases the regional usage reads as another word: a silk fan is no dough, a cycle no
    // week, a bell no surname, a notice posted is no release, a check that fails is not passed
    // "through", the running of qi is no program run and a kind is no data type.
    {"绢面", "絹面"},
    {"团扇", "團扇"},
    {"周而复始", "周而復始"},
    {"如钟", "如鐘"},
    {"发布", "發布"},
    {"未通过", "未通過"},
    {"经脉运行", "經脈運行"},
    {"类型", "類型"},
    // The game master's desk and panel are for debugging, not bug removal.
    {"调试台", "調試臺"},
    {"调试面板", "調試面板"},
    // Added to the home screen, not "newly added" to it.
    {"添加到桌面", "加到桌面"},
    // Inside a place is 裡, as everywhere else, and embroidery is made (製).
    {"观里", "觀裡"},
    {"绣制", "繡製"},
};

// Traditional texts quote with corner brackets, as the place names of the story already do; the
// conversion leaves the curly quotes of the simplified texts as they are.
constexpr std::pair<std::string_view, std::string_view> kQuotes[] = {
    {"\u201c", "\u300c"},  // “ to 「
    {"\u201d", "\u300d"},  // ” to 」
    {"\u2018", "\u300e"},  // ‘ to 『
    {"\u2019", "\u300f"},  // ’ to 』
};

std::string CornerQuotes(std::string text) {
    for (const auto& [curly, corner] : kQuotes) {
        for (std::size_t at = text.find(curly); at != std::string::npos;
             at = text.find(curly, at + corner.size())) {
            text.replace(at, curly.size(), corner);
        }
    }
    return text;
}

// Each kept word stands as a private-use character while the rest is converted.
std::string ConvertKeepingWords(const opencc::SimpleConverter& converter, std::string text) {
    std::vector<std::string> marks;
    for (std::size_t i = 0; i < std::size(kKeptWords); ++i) {
        // U+E000 + i in UTF-8; the table is far smaller than the private-use block.
        const char32_t code = 0xE000 + static_cast<char32_t>(i);
        std::string mark = {static_cast<char>(0xE0 | (code >> 12)),
                            static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                            static_cast<char>(0x80 | (code & 0x3F))};
        const std::string word(kKeptWords[i].first);
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + mark.size())) {
            text.replace(at, word.size(), mark);
        }
        marks.push_back(std::move(mark));
    }
    std::string converted = converter.Convert(text);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::string kept(kKeptWords[i].second);
        for (std::size_t at = converted.find(marks[i]); at != std::string::npos;
             at = converted.find(marks[i], at + kept.size())) {
            converted.replace(at, marks[i].size(), kept);
        }
    }
    return CornerQuotes(std::move(converted));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds the localisation profile (simplified and traditional Chinese).");
    std::filesystem::path textDir;
    std::filesystem::path outFile;
    std::string config = "s2twp.json";
    app.add_option("--text-dir", textDir, "Folder of keys_*.json and overrides_zhHant.json")
        ->required();
    app.add_option("--out", outFile, "The profile to write")->required();
    app.add_option("--config", config,
                   "Conversion configuration: the default gives Taiwan usage and phrases")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    textgen::BuildResult result;
    try {
        const opencc::SimpleConverter converter(config);
        result = textgen::BuildProfile(
            textDir, [&](const std::string& text) { return ConvertKeepingWords(converter, text); });
    } catch (const std::exception& error) {
        std::cerr << "moxian-textgen: " << error.what() << '\n';
        return 1;
    }
    for (const auto& error : result.errors) {
        std::cerr << "moxian-textgen: " << error << '\n';
    }
    if (!result.errors.empty()) {
        return 1;
    }
    std::filesystem::create_directories(outFile.parent_path());
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out << textgen::ProfileJson(result.entries);
    if (!out.flush()) {
        std::cerr << "moxian-textgen: cannot write " << outFile << '\n';
        return 1;
    }
    return 0;
}
