// The game on a desktop window. Until the phone build's adapter exists it carries the desktop one.

#include "apps/game_main.h"
#include "game/platform/platform_editor_adapter.h"

int main(int argc, char** argv) {
    return RunGameProgram(argc, argv, Tolvo::EditorPlatformBuild(), {});
}
