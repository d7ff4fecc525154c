/*
 * Builds the scene that skill tests run in and gives them short helpers to learn skills, fill the
 * wallet, set stats and equip items. SetUp adds the managers, loads the core and then runs each
 * Init, with the skills last, after the wallet, stats and inventory. Only then does it start
 * recording the skill events, so what Init raises is not in the record. TearDown ends the
 * recording while the recorder still exists.
 */
#pragma once
// A scene with the save, the shipped tables and texts, the wallet, the hero's stats, the
// inventory, the skills and a Game whose start hook stays off, for the skill rules.

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/achievement_backfill.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "support/manager_test.h"

namespace skilltest {

// Rows of the shipped skill table.
inline constexpr int kLongFist = 8;      // the default: White fist, no requirement
inline constexpr int kTigerFist = 2;     // Blue fist
inline constexpr int kArhatFist = 12;    // Green fist
inline constexpr int kGreenBlade = 1;    // Blue sword
inline constexpr int kCloudSword = 11;   // Green sword
inline constexpr int kTaiyiSword = 21;   // the Orange sword
inline constexpr int kBreathing = 4;     // WhiteEx internal art
inline constexpr int kIronShirt = 5;     // WhiteEx external art
inline constexpr int kIronSword = 1001;  // a sword to wield
inline constexpr int kTigerBook = 5002;

// Counts the two skill events in the order they came.
struct SkillHeard {
    // Both handlers append here, so a test can check how the two kinds of event interleave;
    // entered grows with the active-skill events alone.
    std::vector<Tolvo::GameEvent> order;
    // Plain pointers taken from the event argument. They do not keep a skill alive, so compare
    // them while its owner still holds it.
    std::vector<const Tolvo::Skill*> entered;
    void List(Tolvo::EventArg) { order.push_back(Tolvo::GameEvent::OnSkillListChange); }
    void Active(Tolvo::EventArg arg) {
        order.push_back(Tolvo::GameEvent::OnActiveSkillChanged);
        entered.push_back(arg.As<Tolvo::Skill>());
    }
    int Lists() const {
        return static_cast<int>(
            std::count(order.begin(), order.end(), Tolvo::GameEvent::OnSkillListChange));
    }
    // Forgets what was heard so far, so a test can do its preparation first and then look at the
    // events of one step.
    void Clear() {
        order.clear();
        entered.clear();
    }
};

class SkillTest : public gametest::ManagerTest {
protected:
    void SetUp() override {
        AddCore();
        // All four managers are added before LoadCore and initialised after it, so keep new ones
        // in the same two stages.
        wallet = AddManager<Tolvo::WalletManager>("wallet");
        attributes = AddManager<Tolvo::AttributeManager>("attributes");
        inventory = AddManager<Tolvo::Inventory>("inventory");
        skills = AddManager<Tolvo::SkillManager>("skills");
        LoadCore();
        wallet->Init();
        attributes->Init();
        inventory->Init();
        skills->Init();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnSkillListChange, &heard,
                                            &SkillHeard::List);
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnActiveSkillChanged, &heard,
                                            &SkillHeard::Active);
    }
    void TearDown() override {
        // The recorder is a member of the fixture and the event manager was given its address.
        // Without these calls an event raised later would reach a destroyed object.
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnSkillListChange, &heard,
                                           &SkillHeard::List);
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnActiveSkillChanged, &heard,
                                           &SkillHeard::Active);
    }

    // Points into the loaded table and is null for an id that has no row.
    const Tolvo::SkillData* Row(int id) const { return tables->table_skill.GetSkillByID(id); }
    // None is the answer for success. A refusal fails the test with the id in the message but does
    // not stop it, so the returned skill is whatever the manager holds under that id.
    Tolvo::SkillPtr Learn(int id) {
        EXPECT_EQ(skills->LearnSkill(Row(id), false), Tolvo::SkillLearnRsp::None) << id;
        return skills->GetSkill(id);
    }
    void GiveCoin(double amount) {
        wallet->AddCurrency(Tolvo::CurrencyID::Coin, amount, "test", true);
    }
    double Coin() const { return wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(); }
    double Stat(Tolvo::StatID id) const { return attributes->GetStatValue(id).ToDouble(); }
    // Writes the base value, whereas Stat reads the value the attribute manager reports.
    void SetPhysique(double value) {
        attributes->GetStat(Tolvo::StatID::Physique)->SetBaseValue(value);
    }
    // Returns a copy, so a list taken before a step can be compared with one taken after it.
    std::vector<Tolvo::SkillSave> Saved() const { return *save->Data()->battle->skills; }
    // Takes an item id, not a skill id. The last slot is assumed to hold the item just added, so
    // the inventory must have room for it.
    Tolvo::ItemPtr Equip(int id) {
        EXPECT_TRUE(inventory->AddItem(id, 0, true));
        Tolvo::ItemPtr item = inventory->slots.back();
        inventory->EquipItem(item);
        return item;
    }

    // Set by SetUp and not owned here; they are null until it has run.
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::AttributeManager* attributes = nullptr;
    Tolvo::Inventory* inventory = nullptr;
    Tolvo::SkillManager* skills = nullptr;
    SkillHeard heard;
};

}  // namespace skilltest
