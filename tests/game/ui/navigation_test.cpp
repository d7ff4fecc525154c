#include "game/ui/subui/navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/testing/driver.h"
#include "game/audio/sfx_asset_table.h"
#include "game/audio/sfx_manager.h"
#include "game/save/save_manager.h"

namespace {

// Five tabs with a moving root each, over five pages, beside the sound manager with its table.
struct TabBar : testing::Test {
    // Holding the sound device leaves the scene's output silent, so voices move with its steps.
    engine::AudioSystem deviceHolder;
    engine::testing::Driver driver;
    Tolvo::SFXManager* sfx = nullptr;
    Tolvo::UINavigationGroup* group = nullptr;

    void SetUp() override {
        auto& scene = driver.GetScene();
        scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        sfx = &scene.CreateNode("sfx").AddComponent<Tolvo::SFXManager>();
        sfx->SetAssetTable(Tolvo::LoadSFXAssetTable());
        sfx->Init();
        sfx->PostInit();
        group = &scene.CreateNode("nav").AddComponent<Tolvo::UINavigationGroup>();
        for (int i = 0; i < 5; ++i) {
            auto& tab = scene.CreateNode("tab" + std::to_string(i), &group->GetNode())
                            .AddComponent<Tolvo::UINavigationTab>();
            tab.root = &scene.CreateNode("tabRoot" + std::to_string(i), &tab.GetNode());
            auto& page = scene.CreateNode("page" + std::to_string(i), &group->GetNode())
                             .AddComponent<Tolvo::UINavigationPage>();
            group->entries.push_back({&tab, &page});
        }
    }
    engine::Node& TabRoot(int i) {
        return *group->entries[static_cast<std::size_t>(i)].tabButton->root;
    }
    int Voices() const { return sfx->SfxPlayer().PlayingVoices(); }
};

TEST_F(TabBar, EachSelectionPlaysTheOpeningSoundOnce) {
    group->SelectTab(2);
    EXPECT_EQ(Voices(), 1);
    group->SelectTab(2);  // the current tab: nothing
    group->SelectTab(-1);
    group->SelectTab(5);
    EXPECT_EQ(Voices(), 1);
    group->SelectTab(4);
    EXPECT_EQ(Voices(), 2);
}

TEST_F(TabBar, TheSelectedTabRisesAndGrowsAndTheOneLeftSettlesBack) {
    group->SelectTab(1);
    driver.Run(0.15);
    EXPECT_GT(TabRoot(1).LocalScale().x, 1.f);
    EXPECT_LT(TabRoot(1).LocalScale().x, 1.2f);
    // Activating an active tab again starts nothing: the rise ends on time.
    group->entries[1].tabButton->SetActive(true);
    driver.Run(0.2);
    EXPECT_FLOAT_EQ(TabRoot(1).LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(TabRoot(1).LocalScale().y, 1.2f);
    EXPECT_FLOAT_EQ(TabRoot(1).LocalPosition().y, 20.f);
    EXPECT_FLOAT_EQ(TabRoot(0).LocalScale().x, 1.f);  // never active, never moved

    group->SelectTab(3);
    driver.Run(0.35);
    EXPECT_FLOAT_EQ(TabRoot(1).LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(TabRoot(1).LocalPosition().y, 0.f);
    EXPECT_FLOAT_EQ(TabRoot(3).LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(TabRoot(3).LocalPosition().y, 20.f);
}

}  // namespace
