/*
 * Converts the save tree to JSON text and back. Reading parses first, then fills a fresh tree, and
 * a failure at either step returns an error string, not a half-filled tree.
 */
#include "game/save/save_text.h"

#include <utility>

#include "base/json_codec.h"

namespace Tolvo {

std::string WriteSaveText(const GameSave& save) {
    return base::SerializeJson(save);
}

base::Expected<GameSave, std::string> ReadSaveText(std::string_view text) {
    auto json = base::ParseJson(text);
    if (!json) {
        return base::Unexpected(json.error().ToString());
    }
    // The bare text null is valid JSON, so parsing alone lets it through.
    if (json->is_null()) {
        return base::Unexpected(std::string("parsed save is null"));
    }
    GameSave save;
    if (auto status = base::FromJson(*json, save); !status) {
        return base::Unexpected(status.error().ToString());
    }
    return save;
}

}  // namespace Tolvo
