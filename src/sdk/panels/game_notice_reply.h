#pragma once
// The notice service's reply, read apart from the board that shows it: the notice's pictures (by
// script when it has them) and its date, and which picture addresses may be fetched at all.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veltra {

struct GameNotice {
    // Picture addresses in display order.
    std::vector<std::string> images;
    // The same notice's pictures in another script, by language tag ("zh-Hant"); a reader that
    // knows no such field shows `images`.
    std::map<std::string, std::vector<std::string>> localizedImages;
    // The notice's date (the reply's "createdAt"); read, not shown.
    std::string date;
};

struct GameNoticeResponse {
    std::int32_t errCode = 0;
    std::string errMsg;
    std::optional<GameNotice> data;
};

// The reply read from its JSON text; none when the text is no JSON object or its "errCode" is no
// whole number within its field (such a code must not pass for success). A missing or
// unreadable picture list reads as an empty one, and entries that are not text are skipped.
std::optional<GameNoticeResponse> ReadGameNoticeResponse(const std::string& text);

// The picture addresses of a notice that may be fetched (http and https only), from the list of
// `scriptTag` when the notice has pictures for it, each with its place in that list.
std::vector<std::pair<std::size_t, std::string>> NoticePictureAddresses(const GameNotice& notice,
                                                                        std::string_view scriptTag);

}  // namespace Veltra
