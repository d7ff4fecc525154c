#include <regex>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "content/content_scan.h"
#include "content/rounded_rectangles.h"

// Qt's headers come last: their keywords would clash with the game's names.
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace content {

namespace {

// The kit's rounded rectangle: the one template whose Rectangle sets its own radius.
constexpr std::string_view kRoundRectTemplate = "scenes/kit/RoundRect.qml";

// A picture built from a literal list, as in model: ["a", "b"] ... "qrc:/art/x_" + modelData +
// ".svg": each name of the list is one picture.
void CollectListPictures(const std::string& text, const std::string& where, Content& content) {
    static const std::regex built(
        R"re(model:\s*\[([^\]]*)\][^\[\]]*?"qrc:/(art/[^"]+)"\s*\+\s*modelData\s*\+\s*"([^"]+)")re");
    static const std::regex quoted(R"re("([a-z0-9_]+)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), built), end; it != end; ++it) {
        const std::string names = (*it)[1].str();
        for (std::sregex_iterator name(names.begin(), names.end(), quoted); name != end; ++name) {
            content.templatePictures.push_back(
                {(*it)[2].str() + (*name)[1].str() + (*it)[3].str(),
                 fmt::format("{} list '{}'", where, (*name)[1].str())});
        }
    }
}

// A rounded rectangle is the kit's RoundRect, the one template that gives a Rectangle a radius.
void CollectRoundedRectangles(const std::string& text, const std::string& where, Content& content) {
    if (where == kRoundRectTemplate) {
        return;
    }
    for (const RoundedRectangle& found : FindRoundedRectangles(text)) {
        content.roundedRectangles.push_back(
            {found.radius, fmt::format("{}:{}", where, found.line)});
    }
}

// The stage names its landscapes; each needs its four layers (the foreground is a choice).
void CollectLandscapes(const std::string& text, const std::string& where, Content& content) {
    static const std::regex landscapes(R"re(landscapeNames:\s*\[([^\]]*)\])re");
    static const std::regex quoted(R"re("([a-z_]+)")re");
    if (std::smatch list; std::regex_search(text, list, landscapes)) {
        const std::string names = list[1].str();
        for (std::sregex_iterator it(names.begin(), names.end(), quoted), end; it != end; ++it) {
            for (const char* layer : {"sky", "far", "near", "ground"}) {
                content.templatePictures.push_back(
                    {fmt::format("art/battle/{}_{}.svg", (*it)[1].str(), layer),
                     where + " landscape '" + (*it)[1].str() + "'"});
            }
        }
    }
}

}  // namespace

void CollectTemplateText(const std::string& text, const std::string& where, Content& content) {
    static const std::regex picture(R"re("qrc:/(art/[^"]+\.(?:svg|png))")re");
    static const std::regex sound(R"re(:\s*"((?:sfx|bgm)_[a-z0-9_]+)")re");
    static const std::regex effect(R"re(:\s*"(v?fx_[a-z0-9_]+)")re");
    // Every property named ...Key holds a text key: the kit's textKey and placeholderKey, and the
    // captionKey, titleKey, typeKey or hintKey that a template hands on to one of them.
    static const std::regex label(R"re(\b[a-z][A-Za-z]*Key:\s*"([a-z0-9_]+)")re");
    auto collect = [&](const std::regex& pattern, std::vector<Content::NamedUse>& into) {
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            into.push_back({(*it)[1].str(), where});
        }
    };
    collect(picture, content.templatePictures);
    collect(sound, content.soundUses);
    collect(effect, content.effectUses);
    collect(label, content.templateTexts);
    CollectListPictures(text, where, content);
    CollectRoundedRectangles(text, where, content);
    CollectLandscapes(text, where, content);
}

void CollectTemplateUses(Content& content) {
    QDirIterator files(QStringLiteral(":/scenes"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        CollectTemplateText(file.readAll().toStdString(), path.mid(2).toStdString(), content);
    }
}

}  // namespace content
