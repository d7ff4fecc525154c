#pragma once
// What each fuzz target demands of one input, shared by the fuzzers and by the test that replays
// the kept findings in the ordinary build. A broken promise aborts; a crash or hang is caught by
// the fuzzer (and by the sanitizers in its build).

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_double.h"
#include "base/hash.h"
#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/text_format.h"
#include "base/utf8_text.h"
#include "engine/resources/asset_bundle.h"
#include "engine/ui/rich_text.h"
#include "game/bundles/bundle_catalog.h"
#include "game/online/backend_replies.h"
#include "game/online/online_records.h"
#include "game/save/game_save.h"
#include "game/save/save_text.h"
#include "sdk/attribution/attribution_records.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/calendar.h"
#include "sdk/core/text_parse.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_date.h"
#include "sdk/http/http_json.h"
#include "sdk/http/http_sign.h"
#include "sdk/iap/brenmo_payment.h"
#include "sdk/iap/iap_types.h"
#include "sdk/iap/order_values.h"
#include "sdk/notifications/native_result.h"
#include "sdk/notifications/unicode_text.h"
#include "sdk/panels/game_notice_reply.h"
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
    // Money: what reads as a decimal writes a text that reads back to the same number, and its
    // hundredths keep its sign.
    if (const auto money = Veltra::IAP::ParseDecimal(text)) {
        const std::string written = (money->negative ? "-" : "") +
                                    (money->whole.empty() ? std::string("0") : money->whole) + "." +
                                    money->fraction;
        const auto again = Veltra::IAP::ParseDecimal(written);
        Require(again && again->negative == money->negative && again->whole == money->whole &&
                again->fraction == money->fraction);
        const std::int32_t cents = money->Cents();
        Require(money->negative ? cents <= 0 : cents >= 0);
    }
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

// A store's success map as JSON: texts, whole and decimal numbers, flags and nulls; none when the
// text is no object of those.
inline std::optional<Veltra::IAP::OrderMap> OrderMapOf(const base::Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    Veltra::IAP::OrderMap map;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            map[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            map[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            map[key] = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            map[key] = value.get<double>();
        } else if (value.is_null()) {
            map[key] = std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return map;
}

// The notice: a reply that reads has the code it was sent (so no refusal passes for success), and
// what may be fetched is a web address of the list shown, at its place in it.
inline void NoticeReply(std::string_view text) {
    const auto reply = Veltra::ReadGameNoticeResponse(std::string(text));
    if (!reply) {
        return;
    }
    const auto json = base::ParseJson(text);
    Require(json && json->is_object());
    if (const auto code = json->find("errCode"); code != json->end() && !code->is_null()) {
        Require(code->is_number() && code->get<double>() == reply->errCode);
    }
    if (!reply->data) {
        return;
    }
    for (const std::string_view script : {"", "zh-Hant"}) {
        const auto localized = reply->data->localizedImages.find(std::string(script));
        const auto& shown =
            localized != reply->data->localizedImages.end() && !localized->second.empty()
                ? localized->second
                : reply->data->images;
        for (const auto& [index, address] : Veltra::NoticePictureAddresses(*reply->data, script)) {
            Require(index < shown.size() && shown[index] == address);
            std::string scheme = address.substr(0, address.find(':'));
            for (char& c : scheme) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            Require(scheme == "http" || scheme == "https");
        }
    }
}

// The attribution SDK's response and the event cache's stored queue, which writes a text that
// reads back to the same queue.
inline void AttributionRecords(std::string_view text) {
    static_cast<void>(Veltra::ReadAttributionResponse(text));
    if (const auto read = Veltra::ReadCachedEvents(text)) {
        const std::string written = Veltra::WriteCachedEvents(read->events);
        const auto again = Veltra::ReadCachedEvents(written);
        Require(again && again->skipped == 0 &&
                Veltra::WriteCachedEvents(again->events) == written);
    }
}

// The notification bridge's reply: the request it names is the one a failed call reads back.
inline void NotificationReply(std::string_view text) {
    const auto reply = Veltra::ReadNativeResult(text);
    const Veltra::RequestIdentity identity = Veltra::ReadRequestIdentity(text);
    if (reply) {
        Require(identity.requestId == reply->requestId &&
                identity.notificationId == reply->result.NotificationId);
    }
}

// Paid orders: the order lists and records of the payment service, and the order a store's
// success map gives.
inline void PaidOrders(std::string_view text) {
    namespace IAP = Veltra::IAP;
    SdkRecordOf<IAP::ApiResponse<std::vector<IAP::Order>>>(text);
    SdkRecordOf<IAP::ApiResponse<IAP::Order>>(text);
    SdkRecordOf<IAP::ApiResponse<IAP::BrenmoPayment::FakePaidResp>>(text);
    if (const auto json = base::ParseJson(text); json) {
        if (const auto map = OrderMapOf(*json)) {
            const IAP::Order order = IAP::ReadPaidOrderMap(*map);
            const auto amount = map->find("payAmount");
            Require(amount != map->end() || order.amount == 0);
        }
    }
}

// The redeem code's products, the feedback's answer, the notice, paid orders, attribution
// responses and the notification bridge's replies.
inline void SdkRecord(std::string_view text) {
    SdkRecordOf<Veltra::Redeem::RedeemResponse>(text);
    SdkRecordOf<Veltra::IAP::ApiResponse<>>(text);
    NoticeReply(text);
    PaidOrders(text);
    AttributionRecords(text);
    NotificationReply(text);
}

// A reply to a signed request as the fuzzer spells it: the lines "X-Api-Ts", "X-Api-Nonce" and
// "X-Api-Signature", then the body. Checked against a fixed key at a fixed time.
struct SignedReply {
    static constexpr std::string_view kKey = "fuzz-secret";
    static constexpr std::int64_t kNowMs = 1767225600000;

    engine::HttpResponse reply;
    std::string body;
};

inline SignedReply SignedReplyOf(std::string_view text) {
    SignedReply signedReply;
    const char* const names[] = {"X-Api-Ts", "X-Api-Nonce", "X-Api-Signature"};
    for (const char* name : names) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) {
            signedReply.reply.headers.emplace_back(name, std::string(line));
        }
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    signedReply.body = std::string(text);
    signedReply.reply.body = signedReply.body;
    return signedReply;
}

// A signed reply passes only with the server's signature over its body, time and nonce, within
// five minutes of the device's clock, unless it reports a failure by its own code; and the
// server's signature over any body passes.
inline void SignedReplyCheck(std::string_view text) {
    using Veltra::HttpSign;
    const SignedReply input = SignedReplyOf(text);
    const auto header = [&](std::string_view name) {
        const auto value = input.reply.Header(name);
        return value ? std::string(*value) : std::string();
    };
    const bool passes =
        HttpSign::ReplyPasses(input.reply, input.body, SignedReply::kKey, SignedReply::kNowMs);
    const auto json = base::ParseJson(input.body);
    const bool refusal = json && json->is_object() && json->contains("errCode") &&
                         (*json)["errCode"].is_number_integer() &&
                         (*json)["errCode"].get<std::int64_t>() != 0;
    if (passes && !refusal) {
        const std::string ts = header(HttpSign::HeaderTimestamp);
        const auto time = Veltra::ParseInt64(ts);
        Require(time && *time > SignedReply::kNowMs - HttpSign::kMaxSkewMs &&
                *time < SignedReply::kNowMs + HttpSign::kMaxSkewMs);
        const std::string canonical = input.body + "_" + ts + "_" + header(HttpSign::HeaderNonce) +
                                      "_" + std::string(SignedReply::kKey);
        Require(header(HttpSign::HeaderSignature) == base::Sha256Hex(base::Utf8Lower(canonical)));
    }

    engine::HttpResponse server;
    server.body = input.body;
    const std::string nonce = header(HttpSign::HeaderNonce);
    server.headers = {
        {"X-Api-Ts", std::to_string(SignedReply::kNowMs)},
        {"X-Api-Nonce", nonce},
        {"X-Api-Signature", HttpSign::GetSignature(base::Json::object({{"body", input.body}}),
                                                   SignedReply::kNowMs, nonce, SignedReply::kKey)}};
    Require(HttpSign::VerifyAt(server, input.body, SignedReply::kKey, SignedReply::kNowMs));
}

}  // namespace fuzzchecks
