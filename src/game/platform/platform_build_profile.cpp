/*
 * Turns a resource name into a typed build profile: the name maps to an asset path, the text is
 * parsed as JSON, and "type" picks the struct that the remaining fields are read into. A failure
 * at any of these steps ends in a null profile. The JSON adapter at the end stores a profile as
 * its resource name alone, so reading such a value runs the whole load.
 */
#include "game/platform/platform_build_profile.h"

#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo {

namespace {

constexpr std::string_view kResourceFolder = "PlatformProfile/";
constexpr std::string_view kAssetFolder = "platform/";

using ProfileKinds =
    boost::mp11::mp_list<AndroidBuildProfile, iOSBuildProfile, EditorBuildProfile,
                         BrowserBuildProfile, WechatBuildProfile, DouyinBuildProfile,
                         KuaishouBuildProfile, AlipayBuildProfile, BilibiliBuildProfile,
                         TaptapBuildProfile>;

// Reads the fields of the kind the type names; the message says what is wrong otherwise.
base::Expected<std::shared_ptr<PlatformBuildProfile>, std::string> ReadKind(
    std::string_view type, const base::Json& fields) {
    std::shared_ptr<PlatformBuildProfile> profile;
    // This message survives only if no kind matches; a matching kind that fails to read replaces
    // it.
    std::string error = "unknown profile type \"" + std::string(type) + "\"";
    // Visits every kind in the list with a default-constructed value and cannot stop early, so the
    // test inside skips the rest after a match. A new kind has to join the list to be readable.
    boost::mp11::mp_for_each<ProfileKinds>([&](auto kind) {
        using Kind = decltype(kind);
        if (profile || type != Kind::kTypeName) {
            return;
        }
        // Reads into a fresh object that is published only on success, so no half-read profile
        // gets out.
        auto read = std::make_shared<Kind>();
        if (auto status = base::FromJson(fields, *read, base::kTableReadOptions); !status) {
            error = status.error().ToString();
            return;
        }
        profile = std::move(read);
    });
    if (!profile) {
        return base::Unexpected(std::move(error));
    }
    return profile;
}

}  // namespace

std::optional<std::string> ProfileAssetPath(std::string_view resourceName) {
    // The bare folder name is refused too: it would otherwise map to "platform/.json".
    if (!resourceName.starts_with(kResourceFolder) ||
        resourceName.size() == kResourceFolder.size()) {
        return std::nullopt;
    }
    return std::string(kAssetFolder) + std::string(resourceName.substr(kResourceFolder.size())) +
           ".json";
}

BuildProfileRef ParseBuildProfile(std::string_view resourceName, std::string_view text) {
    auto json = base::ParseJson(text);
    if (!json || !json->is_object()) {
        // The parser's message is added only when parsing failed; valid JSON that is not an object
        // has none.
        base::LogError("[PlatformSDK] build profile {} is not a JSON object{}", resourceName,
                       json ? "" : ": " + json.error().message);
        return nullptr;
    }
    const auto type = json->find("type");
    if (type == json->end() || !type->is_string()) {
        base::LogError("[PlatformSDK] build profile {} names no \"type\"", resourceName);
        return nullptr;
    }
    // Copied out first, because the erase below destroys the string in the JSON object.
    const std::string typeName = type->get<std::string>();
    // The kinds describe no "type" field, and a field they do not know makes the read fail.
    json->erase("type");
    auto profile = ReadKind(typeName, *json);
    if (!profile) {
        base::LogError("[PlatformSDK] build profile {} does not read: {}", resourceName,
                       profile.error());
        return nullptr;
    }
    (*profile)->resourceName = std::string(resourceName);
    // From here on the profile is const, so its resource name has to be set before this.
    return std::move(*profile);
}

BuildProfileRef LoadBuildProfile(std::string_view resourceName) {
    const auto path = ProfileAssetPath(resourceName);
    if (!path) {
        return nullptr;
    }
    const auto text = engine::ReadAsset(*path);
    // A missing asset gives null without a log line, unlike one that does not parse.
    if (!text) {
        return nullptr;
    }
    return ParseBuildProfile(resourceName, *text);
}

std::string PackageName(const PlatformBuildProfile& profile) {
    if (const auto* android = dynamic_cast<const AndroidBuildProfile*>(&profile)) {
        return android->package_name;
    }
    if (const auto* ios = dynamic_cast<const iOSBuildProfile*>(&profile)) {
        return ios->package_name;
    }
    return {};
}

// Collects field names, not values, so the result can be printed without showing a secret. An
// Android profile with just its keystore password set gives {"keystore_pass"}. A secret in a new
// field needs its own check here.
std::vector<std::string> SecretsCarried(const PlatformBuildProfile& profile) {
    std::vector<std::string> carried;
    const auto check = [&](const std::string& value, const char* field) {
        if (!value.empty()) {
            carried.emplace_back(field);
        }
    };
    if (const auto* android = dynamic_cast<const AndroidBuildProfile*>(&profile)) {
        check(android->keystore_pass, "keystore_pass");
        check(android->keyalias_pass, "keyalias_pass");
    }
    if (const auto* wechat = dynamic_cast<const WechatBuildProfile*>(&profile)) {
        check(wechat->dnsdk_secret, "dnsdk_secret");
    }
    return carried;
}

}  // namespace Tolvo

// A null profile is written as JSON null, which Read turns back into a null profile.
base::Json base::JsonAdapter<Tolvo::BuildProfileRef>::Write(const Tolvo::BuildProfileRef& value) {
    return value ? Json(value->resourceName) : Json();
}

base::JsonStatus base::JsonAdapter<Tolvo::BuildProfileRef>::Read(const Json& json,
                                                                 Tolvo::BuildProfileRef& value) {
    if (json.is_null()) {
        value = nullptr;
        return {};
    }
    if (!json.is_string()) {
        return JsonFail("expected the resource name of a build profile");
    }
    const auto name = json.get<std::string>();
    // The load reports failure as null, which is turned into an error here so that a bad name is
    // not taken for "none". The old value is already overwritten by then.
    value = Tolvo::LoadBuildProfile(name);
    if (!value) {
        return JsonFail("no readable build profile named " + name);
    }
    return {};
}
