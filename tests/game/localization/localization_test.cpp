/*
 * Checks how text keys turn into text in Simplified and Traditional Chinese, with the fallbacks,
 * the formatting of arguments and the storing of the chosen language. The static Localization
 * calls answer from the manager living in the scene, and show the key itself when there is none. A
 * language change travels from the manager through LanguageChanged to the listeners, among them
 * the adapters that rewrite labels. The last test uses the compiled-in profile instead of a small
 * one made here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/testing/driver.h"
#include "engine/ui/label.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace {

using Tolvo::SaveManager;
using Tolvo::LocalizationSystem::Language;
using Tolvo::LocalizationSystem::Localization;
using Tolvo::LocalizationSystem::LocalizationManager;
using Tolvo::LocalizationSystem::LocalizationProfile;
using Tolvo::LocalizationSystem::TextLocalizationAdapter;

// Holds one entry for each special case: a text missing in either language, a key given twice,
// placeholders, doubled braces and an empty key.
LocalizationProfile TestProfile() {
    return {{
        {"greeting", "你好", "妳好"},
        {"simplified_only", "只有简体", ""},
        {"traditional_only", "", "只有繁體"},
        {"twice", "旧的", "舊的"},
        {"gain", "获得{0}铜钱，{1}件宝物", "獲得{0}銅錢，{1}件寶物"},
        {"rate", "成功率{0:F0}%", "成功率{0:F0}%"},
        {"braces", "{{符}}{0}", "{{符}}{0}"},
        {"", "无键", "無鍵"},
        {"twice", "新的", "新的繁"},
    }};
}

// Gives each test a ready manager and a record of the language announcements. The record is still
// empty when a test starts, since making the manager announces nothing.
struct Texts : testing::Test {
    engine::testing::Driver driver;
    LocalizationManager* texts = nullptr;
    std::vector<Language> heard;
    // Declared after heard, so it is destroyed first and the handler never writes to a vector that
    // is gone.
    base::ScopedConnection listening =
        LocalizationManager::LanguageChanged.Connect([this](Language l) { heard.push_back(l); });

    // A manager made with the given profile, as a scene that sets one does.
    LocalizationManager& Make(std::optional<LocalizationProfile> profile = TestProfile()) {
        auto& node = driver.GetScene().CreateNode("texts");
        // The node is inactive while the component is added, so the profile is in place before
        // activation lets the manager start. Setting it afterwards would be too late for the first
        // load.
        node.SetActive(false);
        auto& manager = node.AddComponent<LocalizationManager>();
        if (profile) {
            manager.SetProfile(*profile);
        }
        node.SetActive(true);
        return manager;
    }
    // Called by the tests that need storage; the other tests run with no SaveManager, and
    // SetLanguage has to work there too.
    SaveManager& MakeSaveStore() {
        auto& store = driver.GetScene().CreateNode("save").AddComponent<SaveManager>();
        store.Init();
        return store;
    }
    void SetUp() override { texts = &Make(); }
};

TEST_F(Texts, KeysResolveWithTheirFallbacksInEachLanguage) {
    struct Case {
        const char* key;
        const char* zhCN;
        const char* zhHant;
    };
    const Case cases[] = {
        {"greeting", "你好", "妳好"},
        {"simplified_only", "只有简体", "只有简体"},
        {"traditional_only", "traditional_only", "只有繁體"},  // never falls back to traditional
        {"twice", "新的", "新的繁"},                           // the later entry wins
        {"missing_key", "missing_key", "missing_key"},
        {"", "", ""},
    };
    ASSERT_TRUE(texts->IsReady());
    for (Language lang : {Language::ZhCN, Language::ZhHant}) {
        // In the first round this sets the language that is already current, which must leave the
        // look-ups intact.
        texts->SetLanguage(lang);
        EXPECT_EQ(Localization::CurrentLanguage(), lang);
        for (const Case& c : cases) {
            EXPECT_EQ(Localization::Get(c.key), lang == Language::ZhCN ? c.zhCN : c.zhHant)
                << c.key;
        }
    }
    // The profile's own look-up takes the first entry of a key.
    EXPECT_EQ(texts->Profile()->GetText("twice", Language::ZhHant), "舊的");
    // An empty key finds nothing even though the profile has an entry under it.
    EXPECT_EQ(texts->Profile()->GetText("", Language::ZhCN), "");
}

TEST_F(Texts, ArgumentsFormatTheTextOrLeaveItAsWritten) {
    EXPECT_EQ(Localization::Get("gain", 30, "三"), "获得30铜钱，三件宝物");
    // {1} has no argument, so the whole text stays as written and {0} is not filled in alone.
    EXPECT_EQ(Localization::Get("gain", 30), "获得{0}铜钱，{1}件宝物");  // too few arguments
    EXPECT_EQ(Localization::Get("gain"), "获得{0}铜钱，{1}件宝物");      // none: unchanged
    // F0 keeps no decimals and rounds the half away from zero: 62.5 becomes 63, where rounding to
    // even would give 62.
    EXPECT_EQ(Localization::Get("rate", 62.5), "成功率63%");
    // Without arguments the text is not formatted at all, so the doubled braces stay; the next
    // call passes one and they shrink to single braces.
    EXPECT_EQ(Localization::Get("braces"), "{{符}}{0}");
    EXPECT_EQ(Localization::Get("braces", base::BigDouble(1.5e25)), "{符}1.5E+25");
    // A missing key comes back as itself even when arguments are given.
    EXPECT_EQ(Localization::Get("missing_key", 1), "missing_key");
}

TEST_F(Texts, ChoosingALanguageStoresItAndAnnouncesItOnce) {
    auto& store = MakeSaveStore();
    texts->SetLanguage(Language::ZhCN);  // already current
    EXPECT_TRUE(heard.empty());
    // Choosing the current language does not write the settings either.
    EXPECT_FALSE(driver.GetScene().Preferences().HasKey(SaveManager::KEY_SETTING_SAVE));
    texts->SetLanguage(Language::ZhHant);
    EXPECT_EQ(heard, std::vector<Language>{Language::ZhHant});
    // ZhHant is stored as 1 and ZhCN as 0, so these values must stay fixed for saved settings to
    // keep their meaning.
    EXPECT_EQ(store.Setting().language, 1);
    // Reading the settings again replaces the values in memory, so the next check sees what was
    // really written.
    store.LoadSetting();  // what a restart reads back
    EXPECT_EQ(store.Setting().language, 1);
}

TEST_F(Texts, StoredLanguageIsTakenWhenItIsDefined) {
    auto& store = MakeSaveStore();
    texts->SetDefaultLanguage(Language::ZhHant);
    // The value is put straight into the settings, past SetLanguage, as a damaged or foreign save
    // would hold it.
    store.Setting().language = 7;  // not a language: the default wins
    texts->LoadSettingSave();
    EXPECT_EQ(texts->CurrentLanguage(), Language::ZhHant);
    store.Setting().language = 0;
    texts->LoadSettingSave();
    EXPECT_EQ(texts->CurrentLanguage(), Language::ZhCN);
    texts->LoadSettingSave();  // unchanged: no announcement
    // Three loads give two announcements, in the order of the changes.
    EXPECT_EQ(heard, (std::vector<Language>{Language::ZhHant, Language::ZhCN}));
}

// With no manager there is nothing to look up or format: the argument 3 is dropped and the
// language reads as ZhCN.
TEST(TextsWithoutManager, KeysShowThemselvesUnformatted) {
    engine::testing::Driver driver;
    EXPECT_EQ(Localization::Get("greeting", 3), "greeting");
    EXPECT_EQ(Localization::CurrentLanguage(), Language::ZhCN);
}

// Only the first label carries a textKey; that property is what makes AttachAll give a label an
// adapter.
constexpr const char* kCard = R"(
import QtQuick
import Moxian.Kit
Item {
    Label { id: title; text: "模板"; property string textKey: "greeting" }
    Label { id: plain; text: "不变" }
}
)";

TEST_F(Texts, AdapterFollowsTheLanguageOnlyWhileEnabled) {
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    TextLocalizationAdapter::AttachAll(*card);
    EXPECT_EQ(driver.Read("title"), "你好");  // the key named in the template
    EXPECT_EQ(driver.Read("plain"), "不变");
    auto* adapter = card->Find("title")->GetComponent<TextLocalizationAdapter>();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(card->Find("plain")->GetComponent<TextLocalizationAdapter>(), nullptr);

    texts->SetLanguage(Language::ZhHant);
    EXPECT_EQ(driver.Read("title"), "妳好");
    adapter->SetEnabled(false);
    // The disabled adapter misses this change, so the label keeps the traditional text until
    // enabling it brings the text up to date.
    texts->SetLanguage(Language::ZhCN);
    EXPECT_EQ(driver.Read("title"), "妳好");
    adapter->SetEnabled(true);
    EXPECT_EQ(driver.Read("title"), "你好");
    // A new key shows at once, without a language change.
    adapter->SetKey("simplified_only");
    EXPECT_EQ(driver.Read("title"), "只有简体");
}

TEST(TextsWithoutProfile, AdaptersKeepTheTemplateText) {
    engine::testing::Driver driver;
    auto& node = driver.GetScene().CreateNode("texts");
    node.SetActive(false);
    auto& manager = node.AddComponent<LocalizationManager>();
    // An empty profile is set on purpose: with none set, the manager would read the compiled-in
    // one and be ready.
    manager.SetProfile(LocalizationProfile{});
    node.SetActive(true);
    EXPECT_FALSE(manager.IsReady());
    auto* card = driver.GetScene().InstantiateSource(kCard, "card");
    ASSERT_NE(card, nullptr);
    TextLocalizationAdapter::AttachAll(*card);
    // While the manager is not ready the adapter leaves the label alone, whereas a direct Get
    // shows the key.
    EXPECT_EQ(driver.Read("title"), "模板");
    EXPECT_EQ(Localization::Get("greeting"), "greeting");
}

// The profile the build derives from the key files is compiled in and read by default.
TEST(CompiledProfile, HoldsBothLanguages) {
    engine::testing::Driver driver;
    // No profile is set and the node is active from the start, so the manager loads the
    // compiled-in texts as soon as it is added.
    auto& manager = driver.GetScene().CreateNode("texts").AddComponent<LocalizationManager>();
    ASSERT_TRUE(manager.IsReady());
    EXPECT_EQ(Localization::Get("number_10e5"), "万");
    EXPECT_EQ(Localization::Get("common_confirm"), "确定");
    manager.SetLanguage(Language::ZhHant);
    EXPECT_EQ(Localization::Get("number_10e9"), "億");
    EXPECT_EQ(Localization::Get("common_confirm"), "確定");
    EXPECT_EQ(Localization::Get("login_account_title"), "帳號提示");  // a hand-fixed text
}

}  // namespace
