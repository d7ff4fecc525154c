#include "engine/app/game_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>

#include "base/log.h"

// The cut faces are compiled into the engine's archive; naming their resource links it in.
static void LinkGameFontResource() {
    Q_INIT_RESOURCE(moxian_fonts);
}

namespace engine {

namespace {

constexpr const char* kFullFontFiles[] = {
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf",
};
constexpr const char* kFullFamily = "LXGW WenKai";
// The same faces cut down to the characters of the game's texts (tools/fontsubset). A whole face
// scatters its glyphs over 15 MB, and each glyph drawn maps the pages around it, so the game's
// texts kept most of both faces resident; the cut's glyphs lie close together.
constexpr const char* kGameFontFiles[] = {":/fonts/GameFont-Regular.ttf",
                                          ":/fonts/GameFont-Bold.ttf"};
constexpr const char* kGameFamily = "LXGW WenKai Game";

// The font database reads an uncompressed resource in place, in the program's mapped image,
// rather than from a copy on the heap.
bool AddCompiledFont(const char* path) {
    const QResource resource(QString::fromUtf8(path));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return false;
    }
    const auto data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                              static_cast<qsizetype>(resource.size()));
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

}  // namespace

void UseGameFont() {
    for (const char* file : kFullFontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(file)) < 0) {
            base::LogWarning("[App] font {} is missing; texts fall back to the system font", file);
        }
    }
    LinkGameFontResource();
    bool cut = true;
    for (const char* file : kGameFontFiles) {
        cut = AddCompiledFont(file) && cut;
    }
    if (!cut) {
        base::LogWarning("[App] the game's cut font is missing; texts use the whole font");
        QGuiApplication::setFont(QFont(QString::fromUtf8(kFullFamily)));
        return;
    }
    // Characters the cut lacks are drawn from the whole font rather than from any other family.
    QFont::insertSubstitution(QString::fromUtf8(kGameFamily), QString::fromUtf8(kFullFamily));
    QGuiApplication::setFont(QFont(QString::fromUtf8(kGameFamily)));
}

}  // namespace engine
