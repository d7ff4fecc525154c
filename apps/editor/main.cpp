// The game with the desktop adapter: the build developers run.

#include "apps/game_main.h"
#include "game/platform/platform_editor_adapter.h"

int main(int argc, char** argv) {
    return RunGameProgram(argc, argv, Tolvo::EditorPlatformBuild(), {});
}
