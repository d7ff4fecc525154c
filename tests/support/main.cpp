// Test programs run without a display or sound card; Qt gets its offscreen platform and the
// software renderer, so pictures and hit-testing work the same on every machine; texts take the
// game's font.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "engine/app/game_font.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("QSG_RENDER_LOOP", "basic", 0);
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    engine::UseGameFont();
    return RUN_ALL_TESTS();
}
