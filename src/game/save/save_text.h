#pragma once
// The text form of the save tree: one compact JSON object whose keys are the field names in
// order, every field written, absent records as null. Reading ignores unknown keys and keeps the
// defaults of missing ones; a value of the wrong kind fails the whole text.

#include <string>
#include <string_view>

#include "base/expected.h"
#include "game/save/game_save.h"

namespace Tolvo {

std::string WriteSaveText(const GameSave& save);
// The tree as read, before repair; the error says what and where.
base::Expected<GameSave, std::string> ReadSaveText(std::string_view text);

}  // namespace Tolvo
