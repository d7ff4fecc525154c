#pragma once
// What each fuzz target demands of one input, shared by the fuzzers and by the test that replays
// the kept findings in the ordinary build. A broken promise aborts; a crash or hang is caught by
// the fuzzer (and by the sanitizers in its build).

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/big_double.h"
#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/text_format.h"
#include "engine/resources/asset_bundle.h"
#include "engine/ui/rich_text.h"
#include "game/bundles/bundle_catalog.h"
#include "game/online/backend_replies.h"
#include "game/online/online_records.h"
#include "game/save/game_save.h"
#include "game/save/save_text.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/calendar.h"
#include "sdk/core/text_parse.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_date.h"
#include "sdk/http/http_json.h"
#include "sdk/notifications/unicode_text.h"
#include "sdk/panels/redeem.h"

namespace fuzzchecks {

inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Whatever parses as a big number writes a text that reads back to the same value; no text
// crashes the composite formatter.
inline void NumberText(std::string_view text) {
    if (const auto value = base::BigDouble::TryParse(text)) {
        const auto back = base::BigDouble::TryParse(value->ToString());
        Require(back && *back == *value);
        Require(!base::FormatFixed(*value, 2).empty() && !base::FormatGrouped(*value, 0).empty());
    }
    const base::FormatArg args[] = {42, -2.5, 0.1f, base::BigDouble(1.5e25), "text", true};
    static_cast<void>(base::FormatComposite(text, args));
}

// A save text that reads is repaired and written; the written text reads again and writes the
// same text, so a save survives any number of loads and writes.
inline void SaveText(std::string_view text) {
    auto read = Tolvo::ReadSaveText(text);
    if (!read) {
        return;
    }
    Tolvo::RepairSaveTree(*read);
    const std::string written = Tolvo::WriteSaveText(*read);
    auto again = Tolvo::ReadSaveText(written);
    Require(static_cast<bool>(again));
    Tolvo::RepairSaveTree(*again);
    Require(Tolvo::WriteSaveText(*again) == written);
}

// The back end's replies: every reader answers a record or an error, never more. An account
// deletion counts as done only on an object (the local save is wiped then), and no time value
// reads as a negative tick count.
inline void BackendReply(std::string_view text) {
    static_cast<void>(Tolvo::ParseCloudSavePullRsp(text));
    static_cast<void>(Tolvo::ParseCloudSavePushRsp(text));
    static_cast<void>(Tolvo::ParseServerGiftCheckRsp(text));
    static_cast<void>(Tolvo::ParsePullRankingBoardRsp(text));
    if (const auto login = Tolvo::ParseLoginRsp(text); login && login->server_time) {
        Require(*login->server_time >= 0);
    }
    static_cast<void>(Tolvo::IsBannedLoginRefusal(text));
    static_cast<void>(Tolvo::ParseInviteCount(text));
    if (Tolvo::IsAccountDeletionAccepted(text)) {
        const auto json = base::ParseJson(text);
        Require(json && json->is_object());
    }
    Require(Tolvo::ReadTimeToken(text).ticks >= 0);
}

// A bundle catalog that reads writes a text that reads back to the same catalog; a bundle file is
// refused or its entries are whole and encode back to a file that opens the same.
inline void BundleCatalog(std::string_view text) {
    if (auto catalog = BundleCatalogJson::Deserialize(text); catalog && *catalog) {
        const std::string written = BundleCatalogJson::Serialize(**catalog, false);
        auto again = BundleCatalogJson::Deserialize(written);
        Require(again && *again);
        Require(BundleCatalogJson::Serialize(**again, false) == written);
    }
    if (auto bundle = engine::AssetBundle::Parse(text, 0)) {
        const std::string encoded = engine::AssetBundle::Encode((*bundle)->Entries());
        auto again = engine::AssetBundle::Parse(encoded, 0);
        Require(again && (*again)->Entries().size() == (*bundle)->Entries().size());
    }
}

// What the SDK reads out of replies and their headers: dates, numbers and display texts.
inline void SdkReply(std::string_view text) {
    static_cast<void>(Veltra::ParseHttpDate(text));
    static_cast<void>(Veltra::ParseShortDate(text));
    static_cast<void>(Veltra::ParseInt32(text));
    static_cast<void>(Veltra::ParseInt64(text));
    static_cast<void>(Veltra::ParseFloat(text));
    const std::string_view trimmed = Veltra::TrimWhite(text);
    Require(trimmed.size() <= text.size());
    const std::string unicodeTrimmed = Veltra::TrimUnicodeWhite(text);
    Require(unicodeTrimmed.size() <= text.size());
    static_cast<void>(Veltra::Utf16Length(text));
}

// Rich text from tables and servers: any text converts, and plain text escaped into rich text
// shows exactly as given.
inline void RichText(std::string_view text) {
    static_cast<void>(engine::RichTextToMarkup(text));
    static_cast<void>(engine::StripRichText(text));
    const std::string escaped = engine::EscapeRichText(text);
    Require(engine::StripRichText(escaped) == text);
    static_cast<void>(engine::RichTextToMarkup(escaped));
}

// A remote configuration file: what reads writes a text that reads back to the same values.
inline void RemoteConfig(std::string_view text) {
    const auto loaded = Veltra::RemoteConfig::ReadRemoteFile(text);
    if (!loaded) {
        return;
    }
    const std::string written = base::SerializeJson(*loaded);
    const auto again = Veltra::RemoteConfig::ReadRemoteFile(written);
    Require(again && base::SerializeJson(*again) == written);
}

// A record the SDK reads out of a service's reply: what reads writes a text that reads back to the
// same record.
template <class T>
void SdkRecordOf(std::string_view text) {
    const auto value = Veltra::HttpConvert<T>::Read(std::string(text));
    if (!value) {
        return;
    }
    const std::string written = base::SerializeJson(*value);
    const auto again = Veltra::HttpConvert<T>::Read(written);
    Require(again && base::SerializeJson(*again) == written);
}

// The redeem code's products and the feedback's answer.
inline void SdkRecord(std::string_view text) {
    SdkRecordOf<Veltra::Redeem::RedeemResponse>(text);
    SdkRecordOf<Veltra::IAP::ApiResponse<>>(text);
}

}  // namespace fuzzchecks
