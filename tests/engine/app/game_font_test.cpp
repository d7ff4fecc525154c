#include "engine/app/game_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <set>

namespace {

constexpr const char* kGameFamily = "LXGW WenKai Game";
constexpr const char* kFullFamily = "LXGW WenKai";

// The game's family alone, without the characters other fonts would lend it.
QFont CutOnly() {
    QFont font(QString::fromUtf8(kGameFamily));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage Drawn(const QString& family, const QString& text, bool bold) {
    QFont font(family);
    font.setPixelSize(40);
    font.setBold(bold);
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(10, 45, text);
    return image;
}

// The test main makes the game font the application font, as every program does. Every text of
// the game, in both scripts, is drawn from the cut: a character missing from it
// would be drawn from the whole font and map its pages again.
TEST(GameFont, HoldsEveryCharacterOfTheGamesTextsInBothScripts) {
    EXPECT_EQ(QGuiApplication::font().family(), QString::fromUtf8(kGameFamily));
    QFile file(QStringLiteral(":/text/LocalizationProfile.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto entries = QJsonDocument::fromJson(file.readAll()).object()["entries"].toArray();
    ASSERT_FALSE(entries.isEmpty());
    const QFontMetrics cut(CutOnly());
    QFont whole(QString::fromUtf8(kFullFamily));
    whole.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics full(whole);
    std::set<char32_t> missing;
    for (const auto& entry : entries) {
        for (const char* script : {"zhCN", "zhHant"}) {
            for (const char32_t c : entry.toObject()[QLatin1String(script)].toString().toUcs4()) {
                if (c >= 0x20 && full.inFontUcs4(c) && !cut.inFontUcs4(c)) {
                    missing.insert(c);
                }
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters missing, the first U+"
                                 << std::hex << static_cast<unsigned>(*missing.begin());
}

// A character no text has (a player's name) is drawn from the whole font, in both faces.
TEST(GameFont, DrawsACharacterOutsideTheCutFromTheWholeFont) {
    const QString rare = QString::fromUtf8("龘");
    ASSERT_FALSE(QFontMetrics(CutOnly()).inFont(rare.front()));
    for (const bool bold : {false, true}) {
        const QImage game = Drawn(QString::fromUtf8(kGameFamily), rare, bold);
        EXPECT_EQ(game, Drawn(QString::fromUtf8(kFullFamily), rare, bold)) << "bold " << bold;
        EXPECT_NE(game, Drawn(QString::fromUtf8(kFullFamily), QString(), bold)) << "bold " << bold;
    }
}

}  // namespace
