#pragma once
// Reports an app activation, with the install's click id and SDK user id, to the publisher's
// attribution service. A public entry for a host that wants the report; the game does not call
// it. Every call that can report reports again: there is no flag and no retry. Main thread only.

#include <string>
#include <string_view>

namespace Veltra::MediaAttribution {

class Attribution {
public:
    static constexpr std::string_view Tag = "[Attribution]";
    static constexpr std::string_view ApiPath = "/api/douyin/trackActive";
    static constexpr std::string_view KeyClickId = "Attribution.ClickId";
    static constexpr std::string_view KeyQyrId = "Attribution.QyrId";
    // Where the facade keeps the ids; read when the keys above are empty.
    static constexpr std::string_view OldKeyClickId = "IAA.Trakcing.ClickId";
    static constexpr std::string_view OldKeyQyrId = "IAA.Trakcing.QyrId";
    // The ids' names in a launch query; no host of this build has one.
    static constexpr std::string_view QueryKeyQyrId = "qyrId";
    static constexpr std::string_view QueryKeyClickId = "clickId";

    // The activation endpoint.
    static std::string ApiUrl();

    // Takes the values, applies the debug override, decides and reports.
    static void Init(std::string appId, std::string openId, std::string qyrId, std::string clickId,
                     std::string os);
    // The same with the facade's values and the stored ids.
    static void AutoSetup();

    // The remote configuration's flags "UserNewAttribution" (read by nothing) and
    // "DebugAttribution".
    static bool UseNewAttribution();
    static bool DebugAttribution();

    // The values of the last Init or AutoSetup.
    static std::string appId();
    static std::string openId();
    static std::string qyrId();
    static std::string clickId();
    static std::string os();
    static bool canReport();
};

}  // namespace Veltra::MediaAttribution
