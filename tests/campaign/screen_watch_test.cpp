// What the seeded player watches must see what it looks for: a label that still shows its text
// key, wholly or inside a sentence, and a screen template's warning, each caught; a shown text and
// a hidden key are not.

#include "campaign/screen_watch.h"

#include <gtest/gtest.h>

#include "engine/testing/driver.h"

namespace {

TEST(ScreenWatch, ARawKeyAndATemplateWarningAreSeen) {
    engine::testing::Driver driver;
    campaign::TemplateWarningWatch warnings;
    engine::Scene& scene = driver.GetScene();
    ASSERT_NE(scene.InstantiateSource(R"(
        import QtQuick
        Item {
            width: 200; height: 100
            Text { text: "boss_fight_title" }
            Text { y: 30; text: "青锋剑诀" }
            Text { y: 60; text: "hidden_key"; visible: false }
            Component.onCompleted: console.warn("a broken binding")
        }
    )",
                                      "WatchProbe", &scene.Root()),
              nullptr);
    driver.Step();
    EXPECT_EQ(campaign::RawKeysOnScreen(scene), std::vector<std::string>{"boss_fight_title"});
    const auto lines = warnings.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("a broken binding"), std::string::npos);
    EXPECT_TRUE(warnings.Take().empty()) << "taken once";
}

// A key left inside a sentence: in braces, as a template's argument left unfilled would leave it,
// or a known key standing as a word; the game's own texts (placeholders, numbers, colour tags,
// a word with an underscore that is no key) raise nothing.
TEST(ScreenWatch, AKeyInsideASentenceIsSeenAndTheGamesOwnTextsAreNot) {
    const campaign::KnownKeys known = {"boss_fight_title", "shop_level_count"};
    struct Case {
        const char* text;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"boss_fight_title", {"boss_fight_title"}},
        {"挑战 {boss_fight_title} 之前", {"boss_fight_title"}},
        {"获得{reward_name_missing}一件", {"reward_name_missing"}},
        {"商铺 shop_level_count 级", {"shop_level_count"}},
        {"(shop_level_count)", {"shop_level_count"}},
        {"第{0}世", {}},
        {"战力 1.2万，第3世", {}},
        {"<color=green>+15</color> 灵石", {}},
        {"编号 abc_123 已复制", {}},
        {"Boss 5 MAX", {}},
        {"青锋剑诀", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(campaign::KeysInText(c.text, known), c.keys) << c.text;
    }
}

}  // namespace
