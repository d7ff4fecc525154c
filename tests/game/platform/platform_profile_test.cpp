/*
 * Checks how build profiles and the platform table are read, and how table lookups fall back to
 * built-in values. Committed profiles go through LoadBuildProfile and inline JSON through
 * ParseBuildProfile, with a log capture showing why a text was refused. One test loads the table
 * asset; the lookup tests fill PlatformTable objects by hand and need no asset.
 */
#include "game/platform/platform_build_profile.h"

#include <gtest/gtest.h>

#include "engine/resources/assets.h"
#include "game/platform/platform_table.h"
#include "support/log_capture.h"

namespace {

using Tolvo::PlatformID;
using Tolvo::PlatformTable;

// Turns an asset path into a resource name by cutting the directory and a five-character
// extension; the 6 is the slash plus ".json". For "platform/Foo.json" the slash is at 8 and the
// size is 17, so substr(9, 3) gives "Foo" and the result is "PlatformProfile/Foo".
std::string ResourceOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return "PlatformProfile/" + file.substr(slash + 1, file.size() - slash - 6);
}

TEST(BuildProfile, EveryCommittedProfileReadsAndCarriesNoSecret) {
    int profiles = 0;
    for (const auto& file : engine::ListAssets("platform")) {
        const auto profile = Tolvo::LoadBuildProfile(ResourceOf(file));
        ASSERT_TRUE(profile) << file;
        EXPECT_TRUE(Tolvo::SecretsCarried(*profile).empty()) << file;
        // The entrance page's pictures are the game's own art.
        for (const auto& intro : profile->entrance_intros) {
            const std::string_view scheme = "qrc:/";
            // Has to be an ASSERT: on a path shorter than the scheme, the substr below would
            // throw.
            ASSERT_TRUE(intro.introImg.starts_with(scheme)) << file;
            EXPECT_TRUE(engine::AssetExists(intro.introImg.substr(scheme.size()))) << file;
        }
        ++profiles;
    }
    // Without a minimum, an empty directory listing would pass with nothing checked.
    EXPECT_GE(profiles, 3);
}

TEST(BuildProfile, TheRuntimeProfileIsTheDesktopOneWithItsTracker) {
    const auto profile = Tolvo::LoadBuildProfile(Tolvo::kRuntimeProfileResource);
    ASSERT_TRUE(profile);
    // The cast shows that the type named in the file chose the class, not only that some profile
    // was read.
    const auto* editor = dynamic_cast<const Tolvo::EditorBuildProfile*>(profile.get());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->channel_id, "desktop");
    EXPECT_EQ(editor->pid, PlatformID::Editor);
    ASSERT_TRUE(editor->exampleTracker);
    EXPECT_TRUE(engine::AssetExists(editor->cover_img));
    // Stops the test before the two indexed reads below if the list is shorter.
    ASSERT_EQ(editor->entrance_intros.size(), 2u);
    EXPECT_EQ(editor->entrance_intros[0].source, Tolvo::EntrySource::QuickAccess);
    EXPECT_EQ(editor->entrance_intros[1].source, Tolvo::EntrySource::Desktop);
}

TEST(BuildProfile, ABrokenProfileIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // One case per kind of refusal: no type, an unknown type, an unknown key, an unknown tracker
    // and a root that is not an object. An unknown key is refused rather than ignored, so a typing
    // slip in a profile cannot silently leave a default in force.
    const Case cases[] = {
        {R"({"channel_id": "x"})", "names no \"type\""},
        {R"({"type": "ConsoleBuildProfile"})", "unknown profile type"},
        {R"({"type": "EditorBuildProfile", "chanel_id": "x"})", "chanel_id"},
        {R"({"type": "EditorBuildProfile", "exampleTracker": "NoSuchTracker"})", "NoSuchTracker"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that a message from an earlier one cannot satisfy this
        // check.
        testsupport::LogCapture log;
        EXPECT_FALSE(Tolvo::ParseBuildProfile("PlatformProfile/Test", c.text)) << c.text;
        EXPECT_TRUE(log.Contains(base::LogLevel::Error, c.reason)) << c.text;
    }
    EXPECT_FALSE(Tolvo::LoadBuildProfile("PlatformProfile/NoSuchProfile"));
    // A name that climbs out of the profile directory yields no profile either.
    EXPECT_FALSE(Tolvo::LoadBuildProfile("../tables/PlatformTable"));
}

TEST(BuildProfile, AProfileReportsTheSecretsItCarries) {
    const auto profile = Tolvo::ParseBuildProfile(
        "PlatformProfile/Test",
        R"({"type": "AndroidBuildProfile", "keystore_path": "k", "keyalias_pass": "hunter2"})");
    ASSERT_TRUE(profile);
    // Carrying a secret does not stop the profile from parsing. The result holds the field's name,
    // not its value, and keystore_path is not counted.
    EXPECT_EQ(Tolvo::SecretsCarried(*profile), std::vector<std::string>{"keyalias_pass"});
}

TEST(PlatformTableAsset, ReadsWithItsProfiles) {
    const auto table = Tolvo::LoadPlatformTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->profiles.size(), 2u);
    ASSERT_TRUE(table->GetProfileByChannel("android"));
    EXPECT_EQ(table->GetProfileByChannel("android")->pid, PlatformID::AndroidNative);
    // Channel names are matched with regard to case.
    EXPECT_FALSE(table->GetProfileByChannel("Android"));
}

TEST(PlatformTableLookups, BuiltInValuesStandInForMissingOrEmptyEntries) {
    PlatformTable empty;
    // Cleared by hand, so the lookups find no entries whatever a default-constructed table holds.
    empty.platform_macro.clear();
    empty.platform_external_storage.clear();
    empty.platform_webgl_template.clear();
    EXPECT_EQ(empty.GetMacro(PlatformID::Browser), "PLATFORM_BROWSER");
    EXPECT_EQ(empty.GetMacro(PlatformID::AndroidNative), "PLATFORM_ANDROID");
    // Some hosts have no built-in value for a lookup; they give an empty optional, not an empty
    // string.
    EXPECT_FALSE(empty.GetMacro(PlatformID::Editor));
    EXPECT_FALSE(empty.GetExternalStorage(PlatformID::Browser));
    EXPECT_EQ(empty.GetExternalStorage(PlatformID::Alipay), "PlatformStorage/Ali/");
    EXPECT_EQ(empty.GetWebGLTemplate(PlatformID::BiliB), "PROJECT:WXTemplate2022");
    EXPECT_EQ(empty.GetWebGLTemplate(PlatformID::Douyin), "APPLICATION:Default");

    // Only the first entry of a host counts, even when it is empty.
    PlatformTable table;
    table.platform_macro = {{PlatformID::Wechat, ""},
                            {PlatformID::Wechat, "WX_SECOND"},
                            {PlatformID::Douyin, "DY_OWN"}};
    // The empty first entry hides WX_SECOND and is then itself replaced by the built-in value.
    EXPECT_EQ(table.GetMacro(PlatformID::Wechat), "PLATFORM_WX");
    EXPECT_EQ(table.GetMacro(PlatformID::Douyin), "DY_OWN");
    table.platform_webgl_template = {{PlatformID::Douyin, "PROJECT:Own"}};
    EXPECT_EQ(table.GetWebGLTemplate(PlatformID::Douyin), "PROJECT:Own");
    // An entry for one host leaves the others on their defaults.
    EXPECT_EQ(table.GetWebGLTemplate(PlatformID::Kuaishou), "APPLICATION:Default");
}

TEST(PlatformTableLookups, ExtraPathsFallBackToTheHostsDefaults) {
    PlatformTable table;
    table.ks_extra_path.clear();
    table.tt_extra_path = {"Own/Path"};
    EXPECT_EQ(table.GetExtraPaths(PlatformID::Kuaishou),
              std::vector<std::string>{"Assets/KS-WASM-SDK-V2"});
    EXPECT_EQ(table.GetExtraPaths(PlatformID::Taptap), std::vector<std::string>{"Own/Path"});
    // An empty list and no value are different answers: the two native hosts have a list with no
    // paths in it, while Browser and Editor below have no list at all.
    EXPECT_EQ(table.GetExtraPaths(PlatformID::AndroidNative), std::vector<std::string>{});
    EXPECT_EQ(table.GetExtraPaths(PlatformID::IOSNative), std::vector<std::string>{});
    EXPECT_FALSE(table.GetExtraPaths(PlatformID::Browser));
    EXPECT_FALSE(table.GetExtraPaths(PlatformID::Editor));
}

}  // namespace
