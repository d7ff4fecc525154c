/*
 * Turns the service's reply text into a GameNoticeResponse and picks from a notice the picture
 * addresses worth requesting. Reading is lenient about lists and text fields but strict about the
 * error code, which the board relies on to tell a notice from a refusal. Filtering is a separate,
 * later step, so the stored notice keeps its addresses unfiltered and the script can be chosen at
 * display time.
 */
#include "sdk/panels/game_notice_reply.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/log.h"
#include "sdk/http/uri.h"

namespace Veltra {

namespace {

constexpr std::string_view kTag = "[GameNoticeCanvas]";

// Dropped entries leave no gap: ["a", 5, "b"] becomes a and b, with b at index 1. Later indexes
// count this shortened list.
std::vector<std::string> TextList(const base::Json& list) {
    std::vector<std::string> texts;
    if (list.is_array()) {
        for (const auto& entry : list) {
            if (entry.is_string()) {
                texts.push_back(entry.get<std::string>());
            }
        }
    }
    return texts;
}

bool IsWebAddress(const std::string& address) {
    const auto starts = [&](std::string_view scheme) {
        // The size test keeps std::equal from reading past a short address and also refuses a bare
        // scheme with nothing after it.
        return address.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
                   // Only the address is lowered, as the schemes passed in are lower case already.
                   // The unsigned char cast is needed because std::tolower is undefined for
                   // negative values.
                   return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
               });
    };
    if (!starts("http://") && !starts("https://")) {
        return false;
    }
    try {
        // Built only for its check: the constructor's std::invalid_argument marks a malformed
        // address.
        Uri checked(address);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

std::optional<GameNoticeResponse> ReadGameNoticeResponse(const std::string& text) {
    auto json = base::ParseJson(text);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    GameNoticeResponse reply;
    // A reply without the field keeps the default 0 and so counts as a success.
    if (const auto code = json->find("errCode"); code != json->end()) {
        // A code of the wrong type, or one beyond 32 bits, is no code: read loosely it would
        // wrap or fall back to 0 and pass a refusal off as the notice.
        if (!base::FromJson(*code, reply.errCode)) {
            return std::nullopt;
        }
    }
    if (const auto message = json->find("errMsg"); message != json->end() && message->is_string()) {
        reply.errMsg = message->get<std::string>();
    }
    const auto data = json->find("data");
    // The code and message still reach the caller when there is no data object, so a refusal can
    // be told from unreadable text.
    if (data == json->end() || !data->is_object()) {
        return reply;
    }
    GameNotice notice;
    if (const auto images = data->find("images"); images != data->end()) {
        notice.images = TextList(*images);
    }
    if (const auto localized = data->find("localizedImages");
        localized != data->end() && localized->is_object()) {
        for (const auto& [tag, images] : localized->items()) {
            // A value that is no list is stored as an empty one, which NoticePictureAddresses
            // passes over in favour of the default pictures.
            notice.localizedImages[tag] = TextList(images);
        }
    }
    if (const auto date = data->find("createdAt"); date != data->end() && date->is_string()) {
        notice.date = date->get<std::string>();
    }
    reply.data = std::move(notice);
    return reply;
}

std::vector<std::pair<std::size_t, std::string>> NoticePictureAddresses(
    const GameNotice& notice, std::string_view scriptTag) {
    const std::vector<std::string>* images = &notice.images;
    if (const auto localized = notice.localizedImages.find(std::string(scriptTag));
        localized != notice.localizedImages.end() && !localized->second.empty()) {
        images = &localized->second;
    }
    std::vector<std::pair<std::size_t, std::string>> kept;
    for (std::size_t index = 0; index < images->size(); ++index) {
        const std::string& address = (*images)[index];
        if (IsWebAddress(address)) {
            // The index is the place before filtering: if the second of three addresses is
            // refused, the kept ones carry 0 and 2.
            kept.emplace_back(index, address);
        } else {
            base::LogWarning("{} Skipped a notice picture that is no web address: {}", kTag,
                             address);
        }
    }
    return kept;
}

}  // namespace Veltra
