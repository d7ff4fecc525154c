#pragma once
// Build profiles: what differs between the hosts a build targets and is not code. Each build
// ships one as its runtime profile, the resource "PlatformProfile/RuntimeProfile"; at run time
// the game reads only its channel id, cover image, entrance intros and the tracker configuration
// of the phone and editor profiles. The rest are packaging settings. Signing passwords and data
// SDK secrets are supplied to the build from its environment: every committed profile leaves
// them empty, and the game never reads, logs or shows them.
//
// A profile asset is a JSON object whose "type" names the profile kind, under
// assets/platform/<Name>.json for the resource "PlatformProfile/<Name>".

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "game/platform/analytics/tracker_config.h"
#include "game/platform/platform_types.h"

namespace Tolvo {

inline constexpr std::string_view kRuntimeProfileResource = "PlatformProfile/RuntimeProfile";

struct PlatformBuildProfile {
    struct EntranceIntro {
        EntrySource source = EntrySource::Normal;
        std::string introImg;
    };

    virtual ~PlatformBuildProfile() = default;
    // The kind's name, as the asset's "type" gives it.
    virtual std::string_view TypeName() const = 0;

    std::string channel_id;
    std::string app_name;
    std::string cover_img;  // an art asset
    std::vector<EntranceIntro> entrance_intros;
    std::string app_icon;
    PlatformID pid = PlatformID::None;

    // The resource the profile was loaded from; not part of its data.
    std::string resourceName;
};
BOOST_DESCRIBE_STRUCT(PlatformBuildProfile::EntranceIntro, (), (source, introImg))
BOOST_DESCRIBE_STRUCT(PlatformBuildProfile, (),
                      (channel_id, app_name, cover_img, entrance_intros, app_icon, pid))

using BuildProfileRef = std::shared_ptr<const PlatformBuildProfile>;

#define TOLVO_PROFILE_KIND(Kind)                         \
    static constexpr std::string_view kTypeName = #Kind; \
    std::string_view TypeName() const override {         \
        return kTypeName;                                \
    }

struct AndroidBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(AndroidBuildProfile)
    std::string package_name;
    std::string keystore_path;
    std::string keystore_pass;  // from the build's environment; empty here
    std::string keyalias_name;
    std::string keyalias_pass;  // from the build's environment; empty here
    Analytics::TrackerConfigRef trackerConfig;
};
BOOST_DESCRIBE_STRUCT(AndroidBuildProfile, (PlatformBuildProfile),
                      (package_name, keystore_path, keystore_pass, keyalias_name, keyalias_pass,
                       trackerConfig))

struct iOSBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(iOSBuildProfile)
    std::string package_name;
    Analytics::TrackerConfigRef trackerConfig;
};
BOOST_DESCRIBE_STRUCT(iOSBuildProfile, (PlatformBuildProfile), (package_name, trackerConfig))

struct EditorBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(EditorBuildProfile)
    Analytics::TrackerConfigRef exampleTracker;
};
BOOST_DESCRIBE_STRUCT(EditorBuildProfile, (PlatformBuildProfile), (exampleTracker))

struct BrowserBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(BrowserBuildProfile)
};
BOOST_DESCRIBE_STRUCT(BrowserBuildProfile, (PlatformBuildProfile), ())

struct WechatBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(WechatBuildProfile)
    std::string app_id;
    std::string export_path;
    std::string interstitial_ad_id;
    std::string reward_ad_id;
    std::string club_open_link;
    std::string club_recommend_link;
    std::vector<std::string> share_img_urls;
    std::string fallback_font_url;
    std::string event_report_key;
    std::string dnsdk_user_action_set_id;
    std::string dnsdk_secret;  // from the build's environment; empty here
};
BOOST_DESCRIBE_STRUCT(WechatBuildProfile, (PlatformBuildProfile),
                      (app_id, export_path, interstitial_ad_id, reward_ad_id, club_open_link,
                       club_recommend_link, share_img_urls, fallback_font_url, event_report_key,
                       dnsdk_user_action_set_id, dnsdk_secret))

struct DouyinBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(DouyinBuildProfile)
    struct ShareTemplateEntry {
        std::string id;
    };
    std::string app_id;
    std::string export_path;
    std::string interstitial_ad_id;
    std::string reward_ad_id;
    std::vector<ShareTemplateEntry> share_templates;
    std::string club_open_link;
    std::string event_report_key;
};
BOOST_DESCRIBE_STRUCT(DouyinBuildProfile::ShareTemplateEntry, (), (id))
BOOST_DESCRIBE_STRUCT(DouyinBuildProfile, (PlatformBuildProfile),
                      (app_id, export_path, interstitial_ad_id, reward_ad_id, share_templates,
                       club_open_link, event_report_key))

struct KuaishouBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(KuaishouBuildProfile)
    std::string app_id;
    std::string export_path;
    std::string interstitial_ad_id;
    std::string reward_ad_id;
    std::string event_report_key;
};
BOOST_DESCRIBE_STRUCT(KuaishouBuildProfile, (PlatformBuildProfile),
                      (app_id, export_path, interstitial_ad_id, reward_ad_id, event_report_key))

struct AlipayBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(AlipayBuildProfile)
    std::string app_id;
    std::string export_path;
    std::string interstitial_ad_id;
    std::string reward_ad_id;
    std::string club_open_link;
};
BOOST_DESCRIBE_STRUCT(AlipayBuildProfile, (PlatformBuildProfile),
                      (app_id, export_path, interstitial_ad_id, reward_ad_id, club_open_link))

struct BilibiliBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(BilibiliBuildProfile)
    std::string app_id;
    std::string export_path;
    std::string interstitial_ad_id;
    std::string reward_ad_id;
    std::string event_report_key;
};
BOOST_DESCRIBE_STRUCT(BilibiliBuildProfile, (PlatformBuildProfile),
                      (app_id, export_path, interstitial_ad_id, reward_ad_id, event_report_key))

struct TaptapBuildProfile : PlatformBuildProfile {
    TOLVO_PROFILE_KIND(TaptapBuildProfile)
    std::string app_id;
    std::string export_path;
    std::string reward_ad_id;
    std::vector<std::string> template_ids;
};
BOOST_DESCRIBE_STRUCT(TaptapBuildProfile, (PlatformBuildProfile),
                      (app_id, export_path, reward_ad_id, template_ids))

#undef TOLVO_PROFILE_KIND

// The asset path of a profile resource ("PlatformProfile/X" is "platform/X.json"); none for a
// name outside that folder.
std::optional<std::string> ProfileAssetPath(std::string_view resourceName);

// The profile of a resource: null when there is no such asset, and null with an error logged
// when it does not read (an unknown type, a misspelt field, a tracker configuration missing).
BuildProfileRef LoadBuildProfile(std::string_view resourceName);
// A profile from its JSON text, for the loader and for tests.
BuildProfileRef ParseBuildProfile(std::string_view resourceName, std::string_view text);

// The application's package identifier as a phone profile names it; "" for a profile without one
// (the desktop and mini-game hosts).
std::string PackageName(const PlatformBuildProfile& profile);

// The secrets a profile carries (names of fields that are set); committed profiles have none.
std::vector<std::string> SecretsCarried(const PlatformBuildProfile& profile);

}  // namespace Tolvo

// In the platform table a profile is named by its resource; null means none.
template <>
struct base::JsonAdapter<Tolvo::BuildProfileRef> {
    static Json Write(const Tolvo::BuildProfileRef& value);
    static JsonStatus Read(const Json& json, Tolvo::BuildProfileRef& value);
};
