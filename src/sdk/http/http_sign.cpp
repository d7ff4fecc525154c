/*
 * Computes the signature of a request payload and checks the signature of a reply. Both build a
 * text joined by "_" that ends in time, nonce and key, and pass it to Digest, which lower-cases
 * and hashes it. For a request the text begins with the payload's values in KeyLess order, for a
 * reply with the body as received. ReplyPasses decides whether a reply needs the check at all.
 */
#include "sdk/http/http_sign.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>
#include <vector>

#include "base/hash.h"
#include "base/json_document.h"
#include "base/log.h"
#include "base/utf8_text.h"
#include "sdk/core/text_parse.h"

namespace Veltra {

namespace {

// Rank of a byte in the key order: symbols, digits, letters (folded), then everything else.
std::tuple<int, int> Rank(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return {1, c};
    }
    if (c >= 'a' && c <= 'z') {
        return {2, c};
    }
    if (c >= 'A' && c <= 'Z') {
        return {2, c - 'A' + 'a'};
    }
    if (c < 0x80) {
        return {0, c};
    }
    return {3, c};
}

// The text of one value in the canonical form. Strings go in without quotes, null as an empty
// piece that still gets its separator, and numbers, arrays and nested objects as DumpJson writes
// them.
std::string ValueText(const base::Json& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    return base::DumpJson(value);
}

std::string Digest(std::string_view canonical) {
    return base::Sha256Hex(base::Utf8Lower(canonical));
}

// A missing header reads as empty text, the same as an empty one.
std::string HeaderOf(const engine::HttpResponse& reply, std::string_view name) {
    const auto value = reply.Header(name);
    return value ? std::string(*value) : std::string();
}

// |a - b| < limit without overflow, whatever the two values.
bool Within(std::int64_t a, std::int64_t b, std::int64_t limit) {
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    // Unsigned subtraction wraps instead of overflowing, so even the distance from the lowest to
    // the highest value is right. With a limit of 300000, a distance of 299999 passes and 300000
    // does not.
    const std::uint64_t distance = a >= b ? ua - ub : ub - ua;
    return distance < static_cast<std::uint64_t>(limit);
}

}  // namespace

bool HttpSign::KeyLess(std::string_view a, std::string_view b) {
    const auto folded = [](std::string_view text) {
        std::vector<std::tuple<int, int>> ranks;
        ranks.reserve(text.size());
        for (const char c : text) {
            ranks.push_back(Rank(static_cast<unsigned char>(c)));
        }
        return ranks;
    };
    // Ranks are compared position by position: "item_1" comes before "Item2", because after the
    // equal "item" a symbol ranks below a digit. Of two keys where one begins the other, the
    // shorter comes first.
    const auto fa = folded(a);
    const auto fb = folded(b);
    if (fa != fb) {
        return fa < fb;
    }
    // Equal but for case: lower case sorts first, which is the greater byte.
    return b < a;
}

std::string HttpSign::GetSignature(const base::Json& payload, std::int64_t timestamp,
                                   std::string_view nonce, std::string_view secretKey) {
    std::vector<std::string> keys;
    if (payload.is_object()) {
        for (const auto& [key, value] : payload.items()) {
            keys.push_back(key);
        }
    }
    // {"b": true, "A": null, "c": "X"} with time 5, nonce "n" and key "k" sorts to A, b, c and
    // joins to "_True_X_5_n_k"; Digest then hashes "_true_x_5_n_k". A payload that is not an
    // object adds no values.
    std::sort(keys.begin(), keys.end(), KeyLess);
    std::vector<std::string> pieces;
    pieces.reserve(keys.size());
    for (const auto& key : keys) {
        pieces.push_back(ValueText(payload.at(key)));
    }
    pieces.push_back(std::to_string(timestamp));
    pieces.emplace_back(nonce);
    pieces.emplace_back(secretKey);
    return Digest(fmt::format("{}", fmt::join(pieces, "_")));
}

bool HttpSign::VerifyAt(const engine::HttpResponse& reply, std::string_view bodyText,
                        std::string_view secretKey, std::int64_t nowMs) {
    const std::string timestamp = HeaderOf(reply, HeaderTimestamp);
    const std::string nonce = HeaderOf(reply, HeaderNonce);
    const std::string signature = HeaderOf(reply, HeaderSignature);
    if (signature.empty() || timestamp.empty()) {
        base::LogError("[HttpSign] Response signature or timestamp is empty");
        return false;
    }
    const auto parsed = ParseInt64(timestamp);
    if (!parsed) {
        base::LogError("[HttpSign] Response parsed timestamp is not long type");
        return false;
    }
    // The time is hashed as the header spelled it, not as the parsed number, since rewriting it
    // could change the digest.
    const std::string computed =
        Digest(fmt::format("{}_{}_{}_{}", bodyText, timestamp, nonce, secretKey));
    if (computed == signature && Within(*parsed, nowMs, kMaxSkewMs)) {
        base::LogInfo("[HttpSign] Response verified success");
        return true;
    }
    base::LogError("[HttpSign] Response verification failed: {} {}", signature, computed);
    return false;
}

bool HttpSign::ReplyPasses(const engine::HttpResponse& reply, std::string_view bodyText,
                           std::string_view secretKey, std::int64_t nowMs) {
    const auto json = base::ParseJson(bodyText);
    // The key must be known to exist before the lookup below, as a const JSON object cannot add a
    // missing one. {"errCode": 7} returns true at once, while 0, "7" or 7.0 goes on to VerifyAt.
    if (json && json->is_object() && json->contains("errCode")) {
        const auto& code = (*json)["errCode"];
        if (code.is_number_integer() && code.get<std::int64_t>() != 0) {
            return true;
        }
    }
    return VerifyAt(reply, bodyText, secretKey, nowMs);
}

}  // namespace Veltra
