#pragma once
// The platform table, for the build tool only: per host the compile-time switch, the folder of
// host-specific files, the web page template, the project folders and the packages that belong
// to its build, and the build profiles to choose from. Nothing in the game reads it at run time.
// Where a host has no entry (or its first entry is empty) the built-in value applies; only the
// first entry of a host is ever consulted.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/platform/platform_build_profile.h"
#include "game/platform/platform_types.h"

namespace Tolvo {

struct PlatformString {
    PlatformID pid = PlatformID::None;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(PlatformString, (), (pid, value))

struct PackageEntry {
    std::string name;
    std::string path;
};
BOOST_DESCRIBE_STRUCT(PackageEntry, (), (name, path))

struct PlatformTable {
    // The asset that holds the table.
    static constexpr std::string_view kAsset = "tables/PlatformTable.json";

    std::string macro_prefix = "PLATFORM_";
    std::vector<PlatformString> platform_macro = DefaultMacros();
    std::vector<PlatformString> platform_external_storage = DefaultExternalStorage();
    std::vector<BuildProfileRef> profiles;
    std::string default_webgl_template = "APPLICATION:Default";
    std::vector<PlatformString> platform_webgl_template = DefaultWebGLTemplates();
    std::vector<std::string> wx_extra_path = DefaultExtraPaths(PlatformID::Wechat);
    PackageEntry wx_pkg{"com.qq.weixin.minigame", ""};
    std::vector<std::string> dy_extra_path = DefaultExtraPaths(PlatformID::Douyin);
    PackageEntry dy_starksdk_pkg{"com.bytedance.starksdk",
                                 "PlatformStorage/DY/package/com.bytedance.starksdk"};
    PackageEntry dy_bgdt_pkg{"com.bytedance.bgdt", "PlatformStorage/DY/package/com.bytedance.bgdt"};
    std::vector<std::string> ks_extra_path = DefaultExtraPaths(PlatformID::Kuaishou);
    PackageEntry ks_pkg{"com.kuaishou.minigame", "PlatformStorage/KS/package"};
    std::vector<std::string> bb_extra_path = DefaultExtraPaths(PlatformID::BiliB);
    std::vector<std::string> ap_extra_path = DefaultExtraPaths(PlatformID::Alipay);
    std::vector<std::string> tt_extra_path = DefaultExtraPaths(PlatformID::Taptap);
    PackageEntry tt_pkg{"com.taptap.minigame", "PlatformStorage/TAP/package"};
    std::vector<std::string> android_extra_path;
    PackageEntry android_dependency_tmp{"", "PlatformStorage/Android/dependencies/"};

    // The first profile whose channel id equals the channel exactly, or null.
    BuildProfileRef GetProfileByChannel(std::string_view channel) const;
    // The compile-time switch of a host; none for None and Editor.
    std::optional<std::string> GetMacro(PlatformID pid) const;
    // The folder of a host's own files; none for None, Editor and Browser.
    std::optional<std::string> GetExternalStorage(PlatformID pid) const;
    std::string GetWebGLTemplate(PlatformID pid) const;
    std::string GetDefaultWebGLTemplate(PlatformID pid) const;
    // The project folders of a host's build; none for None, Editor and Browser.
    std::optional<std::vector<std::string>> GetExtraPaths(PlatformID pid) const;

    // The values a new table starts with.
    static std::vector<PlatformString> DefaultMacros();
    static std::vector<PlatformString> DefaultExternalStorage();
    static std::vector<PlatformString> DefaultWebGLTemplates();
    static std::vector<std::string> DefaultExtraPaths(PlatformID pid);
};
BOOST_DESCRIBE_STRUCT(PlatformTable, (),
                      (macro_prefix, platform_macro, platform_external_storage, profiles,
                       default_webgl_template, platform_webgl_template, wx_extra_path, wx_pkg,
                       dy_extra_path, dy_starksdk_pkg, dy_bgdt_pkg, ks_extra_path, ks_pkg,
                       bb_extra_path, ap_extra_path, tt_extra_path, tt_pkg, android_extra_path,
                       android_dependency_tmp))

// The table from its asset; none with an error logged when it is missing or does not read.
std::optional<PlatformTable> LoadPlatformTable();
std::optional<PlatformTable> ParsePlatformTable(std::string_view text);

}  // namespace Tolvo
