// The battle stage as the fight drives it: the view-request stack, the module of the equipped
// weapon, the enemies, the loot, the swords, fists and spells, and the damage numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../combat_fixture.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/damage_popup.h"
#include "game/combat/stage/enemy_scene.h"
#include "game/combat/stage/fist_attacker.h"
#include "game/combat/stage/flying_sword.h"
#include "game/combat/stage/loot.h"
#include "game/combat/stage/spell_attacker.h"
#include "game/combat/stage/sword_modules.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/economy/inventory/inventory.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::BattleScene;
using Tolvo::ItemSubType;

// Joins the real stage to the managers of the combat fixture. Most tests raise the battle events
// themselves, so the stage's reaction can be checked without fighting for it.
class StageTest : public combattest::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The managers run before the stage is built and initialised, so Init finds the level and
        // the battle it shows already in place.
        Start();
        auto& world = driver.GetScene().CreateNode("world");
        world.SetSize({700, 1500});
        stage = BattleScene::Build(world);
        ASSERT_NE(stage, nullptr);
        driver.Step();
        stage->Init();
    }
    // Runs while the driver and its scene still exist, so the stage can let go of its nodes and
    // listeners before they are destroyed.
    void TearDown() override { stage->UnInit(); }

    // What the stage sees of an equipped weapon: its definition in hand.
    void Equip(std::optional<ItemSubType> kind, std::string sprite = "art/items/sword_jade.svg") {
        // Only sets what the stage will read and raises no event. The module changes when
        // RecheckEquipment is called or the stage is shown again. The pointer leads to the
        // fixture's own `weapon`, so a second Equip overwrites the first definition.
        weapon.subType = kind.value_or(ItemSubType::None);
        weapon.icon = std::move(sprite);
        inventory->CurrentWeapon = kind ? &weapon : nullptr;
    }
    void Hit(bool crit = false, Tolvo::AttackModifierID mod = Tolvo::AttackModifierID::None) {
        // The payload lives on this stack frame, so a listener may use it only during the call. No
        // HP changes, because the battle manager takes no part in the hit.
        Tolvo::EvtArg_EnemyDamaged hit{.damage = 10, .isCrit = crit, .angle = 40, .mod = mod};
        Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEnemyDamaged, &hit);
    }

    BattleScene* stage = nullptr;
    Tolvo::EquipmentItem weapon;
};

// Walks the request stack through its rules: the last entry decides both picture and sound, and an
// empty stack means both are on.
TEST_F(StageTest, TheNewestViewRequestDecidesAndAnEmptyStackShowsTheStageWithSound) {
    EXPECT_TRUE(stage->IsVisualActive());
    EXPECT_TRUE(stage->IsAudioActive());
    const char* a = "screen_a";
    const int b = 0;  // an object requester: matched by identity
    stage->PushViewRequest(a, true, false);
    EXPECT_TRUE(stage->IsVisualActive());
    EXPECT_FALSE(stage->IsAudioActive());  // the sound changes without the picture
    EXPECT_NE(stage->Attacker, nullptr);
    stage->PushViewRequest(&b, false, false);
    // Removes the older request from below the newer one. The stage must stay hidden, since `b`
    // still decides.
    stage->RemoveViewRequest(a);
    EXPECT_FALSE(stage->IsVisualActive());
    EXPECT_FALSE(stage->GetNode().ActiveSelf());
    EXPECT_EQ(stage->Attacker, nullptr);
    // A requester that holds no entry may be removed at any time, and the stack stays as it was.
    stage->RemoveViewRequest("never_pushed");
    EXPECT_FALSE(stage->IsVisualActive());
    stage->RemoveViewRequest(&b);
    EXPECT_TRUE(stage->IsVisualActive());
    EXPECT_TRUE(stage->IsAudioActive());

    stage->PushViewRequest(a, true, false);
    // The same requester replaces its entry instead of stacking a second one. Otherwise a single
    // removal would leave an old request behind and the stage would stay hidden.
    stage->PushViewRequest(a, false, false);
    ASSERT_EQ(stage->ViewRequests().size(), 1u);
    EXPECT_FALSE(stage->ViewRequests().back().visual_toggle);
    stage->RemoveViewRequest(a);
}

// The fight goes on while the stage is hidden, so the target has to change then too. Showing the
// stage must bring up only the current enemy, not both figures.
TEST_F(StageTest, ABossFightStartedWhileHiddenShowsTheBossAlone) {
    stage->PushViewRequest("other_tab", false, false);
    battle->StartBossChallenge();
    EXPECT_EQ(stage->CurrentTarget, stage->boss);
    stage->RemoveViewRequest("other_tab");
    EXPECT_TRUE(stage->boss->GetNode().ActiveSelf());
    EXPECT_FALSE(stage->minion->GetNode().ActiveSelf());
    // Back to farming, hiding and showing brings the minion back.
    battle->OnBossFailed(true);
    battle->PlayerConfirmBossResult();
    stage->PushViewRequest("other_tab", false, false);
    stage->RemoveViewRequest("other_tab");
    EXPECT_EQ(stage->CurrentTarget, stage->minion);
    EXPECT_TRUE(stage->minion->GetNode().ActiveSelf());
    EXPECT_FALSE(stage->boss->GetNode().ActiveSelf());
}

// A hidden stage has no attacker, and an inventory change does not give it one. The choice is made
// on showing, from the weapon held at that moment.
TEST_F(StageTest, TheModuleFollowsTheWeaponFamilyAndIsChosenWhenTheStageShows) {
    EXPECT_EQ(stage->Attacker, stage->fistAttacker);  // bare-handed
    stage->PushViewRequest("tab", false, false);
    Equip(ItemSubType::Sword);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnInventoryChange);
    EXPECT_EQ(stage->Attacker, nullptr);
    stage->RemoveViewRequest("tab");
    EXPECT_EQ(stage->Attacker, stage->swordModFormation);
    EXPECT_TRUE(stage->swordModFormation->GetNode().ActiveSelf());
    EXPECT_FALSE(stage->fistAttacker->GetNode().ActiveSelf());

    struct Case {
        std::optional<ItemSubType> kind;
        Tolvo::IAttackModule* module;
    };
    for (const Case& c :
         {Case{ItemSubType::Artifact, stage->spellAttacker},
          Case{ItemSubType::Fist, stage->fistAttacker},
          Case{ItemSubType::Armor, stage->fistAttacker}, Case{std::nullopt, stage->fistAttacker}}) {
        Equip(c.kind, "art/items/artifact_gourd.svg");
        stage->RecheckEquipment(nullptr);
        EXPECT_EQ(stage->Attacker, c.module);
    }
    // Another artifact refreshes the shown one in place.
    Equip(ItemSubType::Artifact, "art/items/artifact_gourd.svg");
    stage->RecheckEquipment(nullptr);
    // The family stays the same, so the module is not exchanged. The picture has to be updated all
    // the same, or the gourd would remain on display.
    Equip(ItemSubType::Artifact, "art/items/artifact_bell.svg");
    stage->RecheckEquipment(nullptr);
    EXPECT_EQ(engine::Sprite::Of(*stage->spellAttacker->artifactModel).Source(),
              "art/items/artifact_bell.svg");
}

// Covers the two things still pending when the stage is hidden: swords in flight and slots waiting
// to reload. Each must end once, with no late effect after the stage is shown again.
TEST_F(StageTest, FormationSwordsFlyReloadAndComeBackOnceWhenTheStageGoes) {
    Equip(ItemSubType::Sword);
    stage->RecheckEquipment(nullptr);
    auto* formation = stage->swordModFormation;
    const std::size_t slots = formation->slots.size();
    ASSERT_EQ(slots, 5u);
    for (const auto& slot : formation->slots) {
        EXPECT_TRUE(slot.IsLoaded());
    }
    // Each hit launches one sword, so as many hits as slots empty the whole formation.
    for (std::size_t i = 0; i < slots; ++i) {
        Hit();
    }
    EXPECT_TRUE(std::none_of(formation->slots.begin(), formation->slots.end(),
                             [](const auto& s) { return s.IsLoaded(); }));
    // Off while swords fly: each comes back once, not again when its move would have ended.
    stage->PushViewRequest("tab", false, false);
    // Long enough for the cancelled flights to have ended, so a late second return would already
    // be in the pool.
    driver.Run(1.5);
    std::set<engine::Node*> waiting;
    for (const auto& ref : formation->swordPool->Repo()) {
        auto node = ref.lock();
        ASSERT_TRUE(node);
        // The set refuses a node it already holds. A sword listed twice could later be handed to
        // two slots at once.
        EXPECT_TRUE(waiting.insert(node.get()).second) << "a sword returned twice";
    }
    stage->RemoveViewRequest("tab");
    // A reload pending across off and on stores nothing: every slot keeps its own idle sword.
    Hit();
    stage->PushViewRequest("tab", false, false);
    stage->RemoveViewRequest("tab");
    // Runs past the time at which the old reload would have come due. If it still fired, it would
    // put another sword into a slot that showing the stage had already filled.
    driver.Run(1.0);
    std::set<engine::Node*> loaded;
    for (const auto& slot : formation->slots) {
        ASSERT_TRUE(slot.IsLoaded());
        EXPECT_TRUE(loaded.insert(&slot.Instance->GetNode()).second);
        EXPECT_TRUE(slot.Instance->GetNode().ActiveInHierarchy());
        EXPECT_EQ(slot.Instance->State, Tolvo::FlyingSword::SwordState::Idle);
    }
    // A slot hit is loaded again after the reload time.
    Hit();
    // The reload time is shorter than 0.6 s, so by now the one empty slot is filled again.
    driver.Run(0.6);
    EXPECT_TRUE(std::all_of(formation->slots.begin(), formation->slots.end(),
                            [](const auto& s) { return s.IsLoaded(); }));
}

// An extra sword comes on top of the formation: it is taken from the pool, leaves the loaded slots
// alone, and is told apart by its scale of 2.
TEST_F(StageTest, AnExtraSwordLaunchesAloneAtDoubleSize) {
    Equip(ItemSubType::Sword);
    stage->RecheckEquipment(nullptr);
    auto* formation = stage->swordModFormation;
    const auto before = formation->swordPool->GetActiveItems().size();
    Hit(false, Tolvo::AttackModifierID::ExtraSword);
    const auto flying = formation->swordPool->GetActiveItems();
    // Loaded swords count as active too, so the test compares with the number before the hit. The
    // newest item is the last in the list.
    ASSERT_EQ(flying.size(), before + 1);
    EXPECT_EQ(flying.back()->LocalScale(), (base::Vec2{2, 2}));
    EXPECT_TRUE(std::all_of(formation->slots.begin(), formation->slots.end(),
                            [](const auto& s) { return s.IsLoaded(); }));
}

TEST_F(StageTest, TheCasterThrowsASwordAlongTheHitsAngleFromBehindThePivot) {
    auto* caster = stage->swordModCaster;
    // The module is switched on by hand and given its attack directly, without going through the
    // stage's choice by weapon.
    caster->OnActive();
    ASSERT_TRUE(caster->GetNode().ActiveSelf());
    Equip(ItemSubType::Sword);
    Tolvo::EvtArg_EnemyDamaged hit{.damage = 1, .isCrit = true, .angle = 90};
    caster->PlayAttack(*stage->minion, hit);
    const auto flying = caster->swordPool->GetActiveItems();
    ASSERT_EQ(flying.size(), 1u);
    // Angle 90: the blow goes right, so the sword starts left of the pivot, turned to -90.
    const base::Vec2 pivot = stage->minion->fx_pivot->WorldPosition();
    EXPECT_LT(flying[0]->WorldPosition().x, pivot.x - 70);
    EXPECT_NEAR(flying[0]->WorldPosition().y, pivot.y, 1e-3);
    // The sword's rotation is the hit's angle with the sign turned: 90 becomes -90.
    EXPECT_FLOAT_EQ(flying[0]->LocalRotation(), -90);
    driver.Run(1.0);
    EXPECT_TRUE(caster->swordPool->GetActiveItems().empty());
    caster->OnDeactive();
    EXPECT_FALSE(caster->GetNode().ActiveSelf());
}

// The hand side changes sign with each blow, and the side decides where the phantom enters and
// whether its picture is mirrored.
TEST_F(StageTest, FistBlowsAlternateAndPhantomsComeFromBeyondTheFarEdge) {
    Equip(ItemSubType::Fist, "art/items/fist_iron_gauntlet.svg");
    stage->RecheckEquipment(nullptr);
    auto* fists = stage->fistAttacker;
    EXPECT_EQ(fists->mHandSide, 1);
    Hit();
    EXPECT_EQ(fists->mHandSide, -1);
    Hit();
    const auto phantoms = fists->fistPhantomPool->GetActiveItems();
    // Both phantoms are still on their way because no time has passed since the hits. The list
    // keeps launch order, so index 0 belongs to the first blow.
    ASSERT_EQ(phantoms.size(), 2u);
    // The first blow turned left (positive angle), the second right.
    const float centre = stage->GetNode().WorldPosition().x;
    EXPECT_GT(phantoms[0]->WorldPosition().x, centre);
    EXPECT_FALSE(phantoms[0]->GetComponent<Tolvo::FistPhontom>()->FlippedX());
    EXPECT_LT(phantoms[1]->WorldPosition().x, centre);
    EXPECT_TRUE(phantoms[1]->GetComponent<Tolvo::FistPhontom>()->FlippedX());
    driver.Run(0.5);
    EXPECT_TRUE(fists->fistPhantomPool->GetActiveItems().empty());
    // Bare-handed: no phantom, the blow still alternates.
    Equip(std::nullopt, "");
    Hit();
    EXPECT_TRUE(fists->fistPhantomPool->GetActiveItems().empty());
}

// Every picture drawn under a node, its own and its descendants'.
std::set<std::string> PicturesUnder(const engine::Node& node) {
    std::set<std::string> pictures;
    if (const auto sprite = engine::Sprite::Of(node);
        sprite.IsValid() && !sprite.Source().empty()) {
        pictures.insert(sprite.Source());
    }
    for (const auto& child : node.Children()) {
        // The walk does not ask whether a child is active, so hidden and pooled nodes below the
        // root are included.
        pictures.merge(PicturesUnder(*child));
    }
    return pictures;
}

// A family's hits never show another family's pictures: an artifact's caster raises an open
// palm, not the phantom fist of the fist family.
TEST_F(StageTest, EachWeaponFamilyShowsOnlyPicturesOfItsOwn) {
    Equip(ItemSubType::Fist, "art/items/fist_iron_gauntlet.svg");
    stage->RecheckEquipment(nullptr);
    Hit();
    const std::set<std::string> fist = PicturesUnder(stage->fistAttacker->GetNode());
    // Without this the comparison below could pass simply because the fist's pictures were never
    // collected.
    ASSERT_TRUE(fist.count("qrc:/art/main/phantom_fist.svg")) << "the fist's phantom was drawn";
    Equip(ItemSubType::Artifact, "art/items/artifact_bell.svg");
    stage->RecheckEquipment(nullptr);
    Hit();
    const std::set<std::string> spell = PicturesUnder(stage->spellAttacker->GetNode());
    for (const std::string& picture : spell) {
        EXPECT_FALSE(fist.count(picture)) << picture << " is drawn by both families";
    }
    // The same guard for the other side: the spell's set must hold at least the artifact that is
    // in hand.
    EXPECT_TRUE(spell.count("art/items/artifact_bell.svg"));
}

TEST_F(StageTest, SpellBulletsArriveAtTheHitPointAndTheFloatSurvivesTheGlow) {
    Equip(ItemSubType::Artifact, "art/items/artifact_gourd.svg");
    stage->RecheckEquipment(nullptr);
    auto* spell = stage->spellAttacker;
    // Each round launches one bullet and runs 0.5 s, so the bullet is back in the pool before the
    // next trajectory is set. Value 0 is tried with a critical hit, the others with plain ones.
    for (int trajectory : {1, 4, 0}) {  // straight, wavy, none (curved)
        spell->trajectory = trajectory;
        Hit(trajectory == 0);
        auto bullets = spell->bulletPool->GetActiveItems();
        ASSERT_EQ(bullets.size(), 1u);
        driver.Run(0.2);
        // Checked in mid-flight, because the hit's glow animates the same model and must not stop
        // the floating tween.
        EXPECT_TRUE(engine::IsTweening(*spell->artifactModel));  // the float goes on
        driver.Run(0.3);
        EXPECT_TRUE(spell->bulletPool->GetActiveItems().empty());
    }
    // The wavy path's offset vanishes at both ends.
    auto& node = driver.GetScene().CreateNode("bullet");
    auto& bullet = node.AddComponent<Tolvo::SpellBullet>();
    const auto pool = std::make_shared<Tolvo::SimpleObjectPool>();
    bullet.Init(pool);
    // The bullet has to end on the target itself, within 0.01 of (400, 300). A sideways offset
    // left over at the end would show as a miss.
    bullet.FireSine({100, 100}, {400, 300}, 0.3f, 15, 0.5f);
    driver.Run(0.5);
    EXPECT_NEAR(node.WorldPosition().x, 400, 1e-2);
    EXPECT_NEAR(node.WorldPosition().y, 300, 1e-2);
}

// Three lines go out, one of them with amount 0. Both currencies use the default pool and the
// treasure has its own, which gives counts of 2 and 1.
TEST_F(StageTest, AMinionsLootFliesLandsAndIsCollectedOncePerLine) {
    combattest::EventSpy<Tolvo::EvtArg_Loot> loot(Tolvo::GameEvent::OnLoot);
    using Tolvo::ResourceEntry;
    using Tolvo::ResourceType;
    Tolvo::EvtArg_EnemyDead dead;
    dead.rewards = std::vector<ResourceEntry>{
        ResourceEntry(ResourceType::Currency, static_cast<int>(Tolvo::CurrencyID::Coin), 10),
        ResourceEntry(ResourceType::Treasure, 1, 1),
        ResourceEntry(ResourceType::Currency, static_cast<int>(Tolvo::CurrencyID::ShopVipToken),
                      0)};
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEnemyDead, &dead);
    auto* controller = stage->GetLootController();
    EXPECT_EQ(controller->defaultLootPool.GetActiveItems().size(), 2u);
    EXPECT_EQ(controller->treasureLootPool.GetActiveItems().size(), 1u);
    driver.Run(0.8);
    EXPECT_EQ(loot.count, 0);  // not yet landed and waited
    // At 1.8 s in total the items have landed, waited and gone back. Two lines carried an amount,
    // so two notices are due.
    driver.Run(1.0);
    EXPECT_EQ(loot.count, 2);  // the empty line fades without a notice
    EXPECT_TRUE(controller->defaultLootPool.GetActiveItems().empty());
    EXPECT_TRUE(controller->treasureLootPool.GetActiveItems().empty());
    // A boss death carries no list; a death while hidden throws nothing.
    Tolvo::EvtArg_EnemyDead boss;
    // Two cases share the check at the end: a death without a list and a full list thrown at a
    // hidden stage. Neither may take an item from the pool.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEnemyDead, &boss);
    stage->PushViewRequest("tab", false, false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEnemyDead, &dead);
    stage->RemoveViewRequest("tab");
    EXPECT_TRUE(controller->defaultLootPool.GetActiveItems().empty());
}

// The first call settles the item's fate. Lost comes first here, so the later pick-up raises no
// OnLoot.
TEST_F(StageTest, LootPickedUpOrLostTwiceActsOnce) {
    combattest::EventSpy<Tolvo::EvtArg_Loot> loot(Tolvo::GameEvent::OnLoot);
    auto* controller = stage->GetLootController();
    controller->SpawnLoot({Tolvo::ResourceType::Currency, 1, 5});
    auto* item =
        controller->defaultLootPool.GetActiveItems().front()->GetComponent<Tolvo::LootItem>();
    item->PickLost();
    item->PickUp();
    EXPECT_EQ(loot.count, 0);
    driver.Run(0.5);
    EXPECT_TRUE(controller->defaultLootPool.GetActiveItems().empty());
    // The repo holds the item once.
    EXPECT_EQ(controller->defaultLootPool.Repo().size(), 1u);
}

// The dead state belongs to the view and outlives the fight, so a new challenge has to put the
// boss back to idle and show its shadow again.
TEST_F(StageTest, TheBossStandsAgainInTheNextChallengeAndBreathesWithinItsBounds) {
    battle->StartBossChallenge();
    auto* boss = stage->boss;
    ASSERT_NE(boss->anim, nullptr);
    boss->OnDead();
    EXPECT_EQ(boss->anim->CurrentState(), "dead");
    EXPECT_FALSE(boss->shadowRoot->ActiveSelf());
    battle->OnBossFailed(true);
    battle->PlayerConfirmBossResult();
    battle->StartBossChallenge();
    EXPECT_EQ(boss->anim->CurrentState(), "idle");
    EXPECT_TRUE(boss->shadowRoot->ActiveSelf());

    // Breathing swings the minion by at most 3.5 % in height and 1 % in width.
    battle->OnBossFailed(true);
    battle->PlayerConfirmBossResult();
    auto* minion = stage->minion;
    float height = 0;
    float width = 0;
    // 120 steps of 1/30 s cover 4 s, long enough to catch the peak of a breath. Dividing by the
    // rest scale keeps the limits independent of the model's own size.
    for (int i = 0; i < 120; ++i) {
        driver.Step(1.0 / 30);
        const base::Vec2 s = minion->model->LocalScale();
        const base::Vec2 rest = minion->OriginalModelScale();
        height = std::max(height, std::abs(s.y / rest.y - 1));
        width = std::max(width, std::abs(s.x / rest.x - 1));
    }
    // The lower bound shows that the model moves at all; the upper ones add a margin of 0.0001 for
    // rounding.
    EXPECT_GT(height, 0.03f);
    EXPECT_LE(height, 0.0351f);
    EXPECT_LE(width, 0.0101f);
}

// The two lists run in parallel: an entry of `landscapeFrom` is the first level of the name at the
// same index. Here level 2 picks "snow", and the layer's suffix completes the file name.
TEST_F(StageTest, EachStretchOfLevelsShowsItsLandscapeAndHidesALayerItLacks) {
    const auto source = [](engine::Node* layer) { return engine::Sprite::Of(*layer).Source(); };
    ASSERT_NE(stage->landscapeSky, nullptr);
    ASSERT_NE(stage->landscapeForeground, nullptr);
    EXPECT_EQ(source(stage->landscapeFar), "art/battle/bamboo_far.svg");
    stage->landscapeFrom = {1, 2, 3};
    stage->landscapeNames = {"bamboo", "snow", "undrawn"};
    levels->SetLevel(2);
    stage->RefreshModel();
    EXPECT_EQ(source(stage->landscapeSky), "art/battle/snow_sky.svg");
    EXPECT_EQ(source(stage->landscapeForeground), "art/battle/snow_foreground.svg");
    // A layer the landscape lacks is hidden rather than left from the one before.
    levels->SetLevel(3);
    stage->RefreshModel();
    EXPECT_FALSE(stage->landscapeGround->ActiveSelf());
    EXPECT_FALSE(stage->landscapeForeground->ActiveSelf());
    levels->SetLevel(1);
    stage->RefreshModel();
    EXPECT_EQ(source(stage->landscapeNear), "art/battle/bamboo_near.svg");
    EXPECT_TRUE(stage->landscapeForeground->ActiveSelf());
}

// Plays a popup on a driver of its own, without any combat manager, first with both suffixes and
// then with none, to show that Play resets what the previous run left behind.
TEST(DamagePopup, FliesFadesAndCallsBackUntilTakenBack) {
    engine::testing::Driver driver;
    auto* node = driver.GetScene().Instantiate("stage/DamagePopup");
    ASSERT_NE(node, nullptr);
    auto& popup = node->AddComponent<Tolvo::DamagePopup>();
    ASSERT_NE(popup.mainTxt, nullptr);
    Tolvo::DamagePopProfile profile;  // the defaults: 100 up (± 30°), one size, fading in 1 s
    profile.suffixType = Tolvo::DamagePopProfile::Text | Tolvo::DamagePopProfile::Icon;
    profile.suffixText = "!";
    int finished = 0;
    popup.Play("1,280", profile, [&] { ++finished; });
    EXPECT_TRUE(popup.suffixTxt->GetNode().ActiveSelf());
    EXPECT_TRUE(popup.suffixIcon->ActiveSelf());
    const base::Vec2 d = popup.ActualFlyDirection();
    EXPECT_NEAR(d.Length(), 1, 1e-4);
    // A unit vector at most 30 degrees off the vertical has a y of at least cos 30°, about 0.866.
    EXPECT_GE(d.y, std::cos(30 * base::kPi / 180) - 1e-4);
    driver.Run(0.5);
    // Half of the second has passed, so the content is about 50 of its 100 units out and the
    // opacity is near 0.5. The margins allow for the frame steps.
    EXPECT_NEAR(popup.contentRoot->LocalPosition().Length(), 50, 3);
    EXPECT_EQ(popup.contentRoot->LocalScale(), (base::Vec2{1, 1}));
    EXPECT_NEAR(node->Opacity(), 0.5f, 0.03f);
    EXPECT_EQ(finished, 0);
    driver.Run(0.6);
    // The callback comes again on each frame until the owner takes the popup back, so it has to
    // bear being called more than once.
    EXPECT_GE(finished, 2);  // every frame past the end

    profile.suffixType = Tolvo::DamagePopProfile::None;
    // A zero direction has no length to normalise; the popup must stay at its origin and not drift
    // or turn into invalid numbers.
    profile.baseDirection = {0, 0};
    popup.Play("5", profile, [] {});
    EXPECT_FALSE(popup.suffixTxt->GetNode().ActiveSelf());
    EXPECT_FALSE(popup.suffixIcon->ActiveSelf());
    driver.Run(0.5);
    EXPECT_EQ(popup.contentRoot->LocalPosition(), (base::Vec2{0, 0}));

    const auto loaded = Tolvo::LoadDamagePopProfiles();
    EXPECT_GT(loaded.critical.baseScale, loaded.normal.baseScale);
}

}  // namespace

namespace {

// Runs the stage inside the whole game. The driver is local to each test and so is gone before
// TearDown shuts the platform down, while the folder with its data lives until the fixture goes.
struct StageInGame : testing::Test {
    testsupport::TempDir folder;
    void TearDown() override { Tolvo::PlatformSDK::Shutdown(); }
};

TEST_F(StageInGame, TheGameShowsTheStageWithSoundOnceItPlaysAndARebirthMutesIt) {
    engine::testing::Driver driver(engine::testing::DriverOptions{.dataDir = folder.Path()});
    // The platform build has to be chosen before the game scene is made, since the scene starts on
    // top of it.
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    auto& game = Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
    auto* stage = BattleScene::Instance();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->IsVisualActive());  // nothing shows before entry
    bool mutedAtEntry = false;
    // The limit of 600 frames keeps a start that never finishes from hanging the test; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 600 && game.CurrentGameState() != Tolvo::GameState::Playing; ++i) {
        driver.Step();
        // The muted picture exists only during entry and is gone once the game plays, so it has to
        // be sampled on each frame.
        mutedAtEntry |= stage->IsVisualActive() && !stage->IsAudioActive();
    }
    ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
    EXPECT_TRUE(mutedAtEntry);
    EXPECT_TRUE(stage->IsVisualActive());
    EXPECT_TRUE(stage->IsAudioActive());
    EXPECT_TRUE(stage->ViewRequests().empty());
    EXPECT_EQ(stage->CurrentTarget, stage->minion);
    EXPECT_EQ(stage->Attacker, stage->fistAttacker);
    EXPECT_GT(game.ScreenWorldBounds().extents.x, 0);
    EXPECT_NE(std::find(game.gameplayModules.begin(), game.gameplayModules.end(), stage),
              game.gameplayModules.end());

    // Equipping a sword from the bag switches the stage to the formation of that sword.
    auto* inventory = Tolvo::Inventory::Instance();
    ASSERT_NE(inventory, nullptr);
    const Tolvo::EquipmentItem* sword = nullptr;
    for (const Tolvo::ItemData* item : inventory->Table()->AllItems()) {
        if (item->subType == ItemSubType::Sword) {
            // The cast gives null for an entry that is not equipment, which the assertion below
            // catches before the pointer is used.
            sword = dynamic_cast<const Tolvo::EquipmentItem*>(item);
            break;
        }
    }
    ASSERT_NE(sword, nullptr);
    ASSERT_TRUE(inventory->AddItem(sword, 0, true));
    // The item just added is the last of its kind in the list, so back() equips that one even if
    // the bag already held such a sword.
    inventory->EquipItem(inventory->GetItems(sword->ID).back(), *sword, false, true);
    driver.Step();
    EXPECT_EQ(stage->Attacker, stage->swordModFormation);
    const auto& slot = stage->swordModFormation->slots.front();
    ASSERT_TRUE(slot.IsLoaded());
    EXPECT_EQ(engine::Sprite::Of(slot.Instance->GetNode()).Source(), sword->icon);

    // A rebirth keeps the picture and takes only the sound away. Reset gives the sound back, and
    // Renew leaves the minion as the target.
    stage->OnRebirthPrepare();
    EXPECT_TRUE(stage->IsVisualActive());
    EXPECT_FALSE(stage->IsAudioActive());
    stage->OnRebirthReset();
    EXPECT_TRUE(stage->IsAudioActive());
    stage->OnRebirthRenew();
    EXPECT_EQ(stage->CurrentTarget, stage->minion);
}

// Plays the path from screen tap to collected loot through the real game loop: the touch area, the
// battle, the death event and the stage's loot.
TEST_F(StageInGame, TappingAMinionDeadThrowsItsLootWhichIsCollected) {
    engine::testing::Driver driver(engine::testing::DriverOptions{.dataDir = folder.Path()});
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    testsupport::PlayGame(driver);
    auto* stage = BattleScene::Instance();
    ASSERT_NE(stage, nullptr);
    combattest::EventSpy<Tolvo::EvtArg_Loot> loot(Tolvo::GameEvent::OnLoot);
    combattest::EventSpy<> dead(Tolvo::GameEvent::OnEnemyDead);
    auto* controller = stage->GetLootController();
    bool thrown = false;
    // Stops at the first death, so exactly one kill is counted. The limit of 40 taps ends the loop
    // if the minion does not fall.
    for (int tap = 0; tap < 40 && dead.count == 0; ++tap) {
        ASSERT_TRUE(driver.Tap("battleTouch"));
        driver.Run(1.05);  // the attack rate's cooldown
        // Looked at after each tap, because loot stays active only for a short time and would be
        // missed by a single check at the end.
        thrown |= !controller->defaultLootPool.GetActiveItems().empty() ||
                  !controller->treasureLootPool.GetActiveItems().empty();
    }
    ASSERT_EQ(dead.count, 1);
    EXPECT_TRUE(thrown);
    driver.Run(2.0);
    EXPECT_GE(loot.count, 1);  // at least the coin
    // front() on an empty vector is undefined, so the test stops here if no payload was stored.
    ASSERT_FALSE(loot.payloads.empty());
    EXPECT_EQ(loot.payloads.front().reward.type, Tolvo::ResourceType::Currency);
    EXPECT_TRUE(controller->defaultLootPool.GetActiveItems().empty());
}

}  // namespace
