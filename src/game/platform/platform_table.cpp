/*
 * Answers, for one host at a time, which compile-time switch, storage folder, web page template
 * and project folders its build uses. The switch, folder and template lookups try the table's own
 * entries first and then fall back to built-in values, so an incomplete table still gives answers.
 * The Default functions fill a fresh PlatformTable, and DefaultExternalStorage and
 * DefaultExtraPaths serve a second time as fallbacks in the getters. LoadPlatformTable reads the
 * asset text and hands it to ParsePlatformTable, which turns a read error into a log line and an
 * empty result.
 */
#include "game/platform/platform_table.h"

#include <algorithm>

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo {

namespace {

using P = PlatformID;

// The value of the first entry of the host; an empty one counts as none.
std::optional<std::string> FirstOf(const std::vector<PlatformString>& entries, PlatformID pid) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [pid](const PlatformString& e) { return e.pid == pid; });
    // The first match decides even when a later one has text: with {Wechat, ""} ahead of {Wechat,
    // "X"} the result is none, and the caller goes on to its fallback.
    if (found == entries.end() || found->value.empty()) {
        return std::nullopt;
    }
    // Returns a copy, so a caller may pass a temporary list, as GetExternalStorage does.
    return found->value;
}

// With no default label, None, Editor and a number outside the enum all reach the nullopt at the
// end. DefaultMacros dereferences this result unchecked, so each host it lists needs a case here.
std::optional<std::string> BuiltInMacro(PlatformID pid) {
    switch (pid) {
        case P::Wechat:
            return "PLATFORM_WX";
        case P::Douyin:
            return "PLATFORM_DY";
        case P::Kuaishou:
            return "PLATFORM_KS";
        case P::Alipay:
            return "PLATFORM_AP";
        case P::BiliB:
            return "PLATFORM_BB";
        case P::Browser:
            return "PLATFORM_BROWSER";
        case P::Taptap:
            return "PLATFORM_TAPTAP";
        case P::AndroidNative:
            return "PLATFORM_ANDROID";
        case P::IOSNative:
            return "PLATFORM_IOS";
        case P::None:
        case P::Editor:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::vector<PlatformString> PlatformTable::DefaultMacros() {
    std::vector<PlatformString> entries;
    // Browser is not listed although BuiltInMacro knows it: with an untouched table,
    // GetMacro(Browser) finds no entry and gets PLATFORM_BROWSER from the fallback.
    for (const P pid : {P::Wechat, P::Douyin, P::Kuaishou, P::Alipay, P::BiliB, P::Taptap,
                        P::AndroidNative, P::IOSNative}) {
        entries.push_back({pid, *BuiltInMacro(pid)});
    }
    return entries;
}

// Also the fallback of GetExternalStorage, so a change here reaches saved tables that lack an
// entry for the host.
std::vector<PlatformString> PlatformTable::DefaultExternalStorage() {
    return {{P::Wechat, "PlatformStorage/WX/"},
            {P::Douyin, "PlatformStorage/DY/"},
            {P::Kuaishou, "PlatformStorage/KS/"},
            {P::BiliB, "PlatformStorage/BB/"},
            {P::Alipay, "PlatformStorage/Ali/"},
            {P::Taptap, "PlatformStorage/TAP/"},
            {P::AndroidNative, "PlatformStorage/Android/"},
            {P::IOSNative, "PlatformStorage/IOS/"}};
}

// Hosts without an entry, such as Kuaishou, take default_webgl_template. Douyin has its own entry,
// so changing default_webgl_template alone leaves Douyin's template as it is.
std::vector<PlatformString> PlatformTable::DefaultWebGLTemplates() {
    return {{P::Editor, "APPLICATION:Default"},
            {P::Wechat, "PROJECT:WXTemplate2022"},
            {P::Douyin, "APPLICATION:Default"},
            {P::BiliB, "PROJECT:WXTemplate2022"}};
}

std::vector<std::string> PlatformTable::DefaultExtraPaths(PlatformID pid) {
    switch (pid) {
        case P::Wechat:
            return {"Assets/WebGLTemplates", "Assets/WX-WASM-SDK-V2", "Assets/Plugins/Wechat"};
        case P::Douyin:
            return {"Assets/Plugins/ByteGame", "Assets/Editor/StarkBuilderSetting.asset"};
        case P::Kuaishou:
            return {"Assets/KS-WASM-SDK-V2"};
        case P::BiliB:
            return {"Assets/BiliGame-SDK", "Assets/WebGLTemplates"};
        case P::Alipay:
            return {"Assets/ALIPAY-SDK"};
        case P::Taptap:
            return {"Assets/TapTapMiniGame", "Assets/TJ-WASM-SDK-V2"};
        default:
            return {};
    }
}

BuildProfileRef PlatformTable::GetProfileByChannel(std::string_view channel) const {
    for (const auto& profile : profiles) {
        // Null profiles are skipped, and when two share a channel id the earlier one wins.
        if (profile && profile->channel_id == channel) {
            return profile;
        }
    }
    return nullptr;
}

std::optional<std::string> PlatformTable::GetMacro(PlatformID pid) const {
    if (auto value = FirstOf(platform_macro, pid)) {
        return value;
    }
    return BuiltInMacro(pid);
}

std::optional<std::string> PlatformTable::GetExternalStorage(PlatformID pid) const {
    // Tested before the table is searched, so an entry written for one of these three hosts has no
    // effect.
    if (pid == P::None || pid == P::Editor || pid == P::Browser) {
        return std::nullopt;
    }
    if (auto value = FirstOf(platform_external_storage, pid)) {
        return value;
    }
    return FirstOf(DefaultExternalStorage(), pid);
}

std::string PlatformTable::GetWebGLTemplate(PlatformID pid) const {
    if (!platform_webgl_template.empty()) {
        if (auto value = FirstOf(platform_webgl_template, pid)) {
            return *value;
        }
    }
    return GetDefaultWebGLTemplate(pid);
}

std::string PlatformTable::GetDefaultWebGLTemplate(PlatformID pid) const {
    // Wechat and BiliB keep this fixed template when their entry is missing or empty;
    // default_webgl_template does not reach them.
    return pid == P::Wechat || pid == P::BiliB ? "PROJECT:WXTemplate2022" : default_webgl_template;
}

// No value and an empty list mean different things: the first says the host has no such build, the
// second that its build has no folders to name.
std::optional<std::vector<std::string>> PlatformTable::GetExtraPaths(PlatformID pid) const {
    const std::vector<std::string>* own = nullptr;
    switch (pid) {
        case P::Wechat:
            own = &wx_extra_path;
            break;
        case P::Douyin:
            own = &dy_extra_path;
            break;
        case P::Kuaishou:
            own = &ks_extra_path;
            break;
        case P::Alipay:
            own = &ap_extra_path;
            break;
        case P::BiliB:
            own = &bb_extra_path;
            break;
        case P::Taptap:
            own = &tt_extra_path;
            break;
        case P::AndroidNative:
            // Returned as it stands, empty or not, because DefaultExtraPaths has no list for
            // Android.
            return android_extra_path;
        case P::IOSNative:
            return std::vector<std::string>{};
        case P::None:
        case P::Editor:
        case P::Browser:
            return std::nullopt;
    }
    // Still null when the number lies outside the enum and matched no case.
    if (!own) {
        return std::nullopt;
    }
    // An empty list in the table selects the built-in one, so clearing ks_extra_path brings back
    // Assets/KS-WASM-SDK-V2 rather than giving no folders.
    return own->empty() ? DefaultExtraPaths(pid) : *own;
}

std::optional<PlatformTable> ParsePlatformTable(std::string_view text) {
    auto table = base::LoadRecord<PlatformTable>(PlatformTable::kAsset, text);
    if (!table) {
        base::LogError("[PlatformSDK] platform table does not read: {}", table.error().ToString());
        return std::nullopt;
    }
    // Moves the table out of the local result, which ends here anyway, instead of copying its
    // lists.
    return std::move(*table);
}

std::optional<PlatformTable> LoadPlatformTable() {
    const auto text = engine::ReadAsset(PlatformTable::kAsset);
    if (!text) {
        base::LogError("[PlatformSDK] no platform table at {}", PlatformTable::kAsset);
        return std::nullopt;
    }
    // A missing asset and unreadable text look the same to the caller; the log line tells them
    // apart.
    return ParsePlatformTable(*text);
}

}  // namespace Tolvo
