// The bag as a player uses it, by taps in the running game: three weapons worn in turn, a forge
// with a craft tool, parts merged into a book that is then learnt, goods exchanged, an item sold,
// the category tabs and the sort, and a locked cell that buys three more places.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/fist_attacker.h"
#include "game/combat/stage/spell_attacker.h"
#include "game/combat/stage/sword_modules.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_view.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/item_data.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/ui/popups/common_cost_confirm_panel.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::ItemData;
using Tolvo::ItemPtr;
using Tolvo::ItemSubType;
using State = Tolvo::InventorySlot::State;

// Plays the bag through real taps, with items picked from the game's tables by their properties
// rather than by fixed numbers. The usual path is Find or Weapon to choose the data, Add to put it
// in the bag, Select to touch its cell, and Press to use a button of the detail panel bound to it.
// Each test starts on the open bag page with plenty of coin and the guides completed. Results are
// read both from the managers and from what the screen shows.
struct BagJourney : progressiontest::GameScreenTest {
    void SetUp() override {
        GameScreenTest::SetUp();
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        inventory = Tolvo::Inventory::Instance();
        tables = Tolvo::TableManager::Instance();
        wallet = Tolvo::WalletManager::Instance();
        wallet->AddCurrency(CurrencyID::Coin, base::BigDouble(1e9), "test", false);
        driver->Run(2.0);
        ASSERT_TRUE(Press("tabInventory"));
        bag = ui->inventory;
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs against a
        // bag page that did not open.
        ASSERT_TRUE(ui->navigation->IsPageActive(bag));
    }

    // Returns the first match in table order, or null when nothing fits; Add turns that null into
    // a test failure.
    const ItemData* Find(const std::function<bool(const ItemData&)>& test) const {
        for (const ItemData* item : tables->table_item.AllItems()) {
            if (test(*item)) {
                return item;
            }
        }
        return nullptr;
    }
    // A weapon of that kind that anyone may wear.
    const ItemData* Weapon(ItemSubType type) const {
        // The cast keeps out items without equipment data, and one with even a single requirement
        // is passed over, so the hero's present stats cannot prevent wearing it.
        return Find([type](const ItemData& item) {
            const auto* equipment = dynamic_cast<const Tolvo::EquipmentItem*>(&item);
            return item.subType == type && equipment && equipment->requirements.empty() &&
                   item.factor == 0;
        });
    }
    ItemPtr Add(const ItemData* item) {
        EXPECT_NE(item, nullptr);
        if (!item) {
            return nullptr;
        }
        EXPECT_TRUE(inventory->AddItem(item, 0, true));
        driver->Step();
        // Relies on a new item going to the end of the inventory's list. Callers keep this pointer
        // to select the very same item later.
        return inventory->GetAllItems().back();
    }
    // Touches the cell that shows the item.
    bool Select(const ItemPtr& item) {
        Tolvo::InventorySlot* cell = bag->GetSlotByItem(item);
        if (!cell || !Tap(*cell)) {
            return false;
        }
        driver->Run(0.1);
        // Reaching the cell is not enough: the detail panel must be bound to this item, or the
        // next button press would act on another one.
        return bag->itemDetails->BindingItem == item;
    }
    bool Press(std::string_view name) {
        const bool reached = driver->Tap(name);
        driver->Run(0.1);
        return reached;
    }
    bool Press(engine::Component& control) {
        const bool reached = Tap(control);
        driver->Run(0.1);
        return reached;
    }
    std::size_t Toasts() const {
        const auto* overlay = Tolvo::UIManager::Instance()->Overlay();
        return overlay->QueuedTips() + overlay->PlayingTips();
    }

    Tolvo::Inventory* inventory = nullptr;
    Tolvo::TableManager* tables = nullptr;
    Tolvo::WalletManager* wallet = nullptr;
    Tolvo::InventoryView* bag = nullptr;
};

TEST_F(BagJourney, EachWeaponKindChangesTheAttackTheIconThePowerAndTheAttributes) {
    const auto& params = tables->table_params;
    struct Kind {
        ItemSubType type;
        std::string icon;
    };
    auto* stage = Tolvo::BattleScene::Instance();
    for (const Kind& kind :
         {Kind{ItemSubType::Sword, params.font_jian}, Kind{ItemSubType::Fist, params.font_quan},
          Kind{ItemSubType::Artifact, params.font_zhou}}) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        const ItemPtr weapon = Add(Weapon(kind.type));
        ASSERT_TRUE(weapon);
        ASSERT_TRUE(Select(weapon));
        // Counted before the weapon is put on. The check below asks for more tips than this, not
        // for an exact number.
        const std::size_t toasts = Toasts();
        ASSERT_TRUE(Press("btnUse"));
        ASSERT_TRUE(weapon->IsEquiped);
        driver->Run(0.1);
        EXPECT_GT(Toasts(), toasts) << "the stat and power toasts";
        const std::string power =
            base::FormatFixed(Tolvo::AttributeManager::Instance()->TotalPower(), 0);
        EXPECT_EQ(driver->Read("quickPowerLookUp"), power);

        ASSERT_TRUE(Press("tabBattle"));
        // The three modules are of different classes, so each is cast to the shared interface to
        // give the conditional expression one type. Swords use the formation, fists the fist
        // attacker and artifacts the spell attacker.
        const Tolvo::IAttackModule* expected =
            kind.type == ItemSubType::Sword
                ? static_cast<Tolvo::IAttackModule*>(stage->swordModFormation)
            : kind.type == ItemSubType::Fist
                ? static_cast<Tolvo::IAttackModule*>(stage->fistAttacker)
                : static_cast<Tolvo::IAttackModule*>(stage->spellAttacker);
        EXPECT_EQ(stage->Attacker, expected);
        EXPECT_EQ(ui->battle->weaponTypeIcon.Source(), kind.icon);
        ASSERT_TRUE(Press("btnAvatar"));
        ASSERT_TRUE(ui->attributes->GetNode().ActiveSelf());
        const std::string shown = driver->Read("totalPowerValue");
        // The leading space guards against a longer number with the same ending: for a power of
        // 120, "Power 120" passes but "Power 1120" does not.
        EXPECT_TRUE(shown.ends_with(" " + power)) << shown;
        ui->attributes->Close();
        driver->Run(0.4);
        // The next weapon is selected from the bag, so each pass has to end on that page.
        ASSERT_TRUE(Press("tabInventory"));
    }
}

TEST_F(BagJourney, ForgeMergeLearnExchangeAndSell) {
    // The forge needs a craft tool; over a few attempts the stars go both up and down.
    const ItemPtr sword = Add(Weapon(ItemSubType::Sword));
    Add(Find([](const ItemData& item) { return item.subType == ItemSubType::CraftTool; }));
    const auto& items = tables->table_item;
    int level = 0;
    // Climbs to the first level whose success chance is 0.75 or less. With chances of 1.0, 0.9 and
    // 0.7 at levels 0, 1 and 2 it stops at 2. The bound of one below the maximum leaves room for
    // the stars to rise.
    while (level < items.GetItemMaxLevel(*sword->Prototype) - 1 &&
           items.CalculateItemUpgradeProbability(level) > 0.75f) {
        ++level;
    }
    sword->SetLevel(level);  // where forging starts to fail now and then
    ASSERT_TRUE(Select(sword));
    bool rose = false;
    bool fell = false;
    // Forging is a matter of chance, so the loop ends as soon as both a rise and a fall were seen,
    // or gives up after 200 attempts. An attempt that leaves the level unchanged counts as
    // neither.
    for (int attempt = 0; attempt < 200 && !(rose && fell); ++attempt) {
        const int before = sword->Level;
        ASSERT_TRUE(Press(*bag->itemDetails->btnSpecialFunc));
        rose |= sword->Level > before;
        fell |= sword->Level < before;
        // The label is compared just for levels above zero; nothing is assumed about what it shows
        // at level 0.
        if (sword->Level > 0) {
            EXPECT_EQ(driver->Read("upgradeLevelLabel"), "+" + std::to_string(sword->Level));
        }
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(fell);

    // Three parts merge into their book; the book teaches its skill once the hero meets its
    // requirement.
    auto* skills = Tolvo::SkillManager::Instance();
    // A first part has an ID ending in 1, and its two companions follow it: 5011 would go with
    // 5012 and 5013. The book is tested for null before its skill is looked up, and books whose
    // skill is already known are left out, since learning must be seen to happen.
    const ItemData* firstPart = Find([&](const ItemData& item) {
        const auto* book = dynamic_cast<const Tolvo::BookItem*>(items.GetMergeItem(item.ID));
        return item.subType == ItemSubType::BookPart && book && item.ID % 10 == 1 &&
               !skills->GetSkill(book->skillID);
    });
    ASSERT_NE(firstPart, nullptr);
    const auto* book = dynamic_cast<const Tolvo::BookItem*>(items.GetMergeItem(firstPart->ID));
    const Tolvo::SkillData* skill = tables->table_skill.GetSkillByID(book->skillID);
    ASSERT_NE(skill, nullptr);
    const ItemPtr part = Add(firstPart);
    Add(items.GetItem(firstPart->ID + 1));
    Add(items.GetItem(firstPart->ID + 2));
    ASSERT_TRUE(Select(part));
    ASSERT_TRUE(Press("btnUse"));
    EXPECT_EQ(inventory->GetItemCount(firstPart->ID), 0);
    // This has to be an ASSERT, because the next line takes the front of the list of books, which
    // must not be empty.
    ASSERT_EQ(inventory->GetItemCount(book->ID), 1);
    ASSERT_TRUE(Select(inventory->GetItems(book->ID).front()));
    if (const Tolvo::StatPtr& need = skill->learnRequirement) {
        auto* attributes = Tolvo::AttributeManager::Instance();
        // The refusal can be tested just when the hero is still too weak. If the requirement is
        // already met, or there is none, the test goes straight to learning.
        if (attributes->GetStatValue(need->id) < need->BaseValue()) {
            ASSERT_TRUE(Press("btnUse"));
            EXPECT_EQ(skills->GetSkill(book->skillID), nullptr) << "not yet strong enough";
            EXPECT_EQ(inventory->GetItemCount(book->ID), 1) << "the book is kept";
            // The gap is filled by a flat modifier: with 50 needed and 20 present, it adds 30.
            const base::BigDouble missing = need->BaseValue() - attributes->GetStatValue(need->id);
            attributes->AuthorizedMods([&](Tolvo::StatCollection& stats) {
                stats.AddModifier(need->id, missing, Tolvo::StatModType::Flat, "GM");
            });
            driver->Run(0.1);
            // The book stays selected and no new touch rebinds the panel, so it is refreshed by
            // hand after the stat change.
            bag->itemDetails->Refresh();
        }
    }
    ASSERT_TRUE(Press("btnUse"));
    EXPECT_NE(skills->GetSkill(book->skillID), nullptr) << "learnt";
    EXPECT_EQ(inventory->GetItemCount(book->ID), 0);

    // Goods are exchanged rather than sold.
    const ItemPtr goods =
        Add(Find([](const ItemData& item) { return item.subType == ItemSubType::Goods; }));
    ASSERT_TRUE(Select(goods));
    EXPECT_EQ(driver->Find("btnSell"), nullptr);
    ASSERT_TRUE(Press("btnUse"));
    EXPECT_EQ(inventory->GetItemCount(goods->Prototype->ID), 0);

    // A sale asks first, then pays.
    const ItemPtr robe = Add(Find([](const ItemData& item) {
        return item.subType == ItemSubType::Armor && item.factor == 0;
    }));
    ASSERT_TRUE(Select(robe));
    ASSERT_TRUE(Press("btnSell"));
    ASSERT_TRUE(ui->itemSellPop->GetNode().ActiveSelf());
    // Read while the confirm popup is open, so the later comparison covers just what the confirmed
    // sale pays.
    const base::BigDouble coin = wallet->GetBalance(CurrencyID::Coin);
    ASSERT_TRUE(Press(*ui->itemSellPop->btnConfirm));
    driver->Run(0.3);
    EXPECT_EQ(inventory->GetItemCount(robe->Prototype->ID), 0);
    EXPECT_TRUE(wallet->GetBalance(CurrencyID::Coin) > coin);
}

TEST_F(BagJourney, TheForgeButtonIsDimmedAndDeadWhileTheForgeWouldRefuse) {
    const ItemPtr sword = Add(Weapon(ItemSubType::Sword));
    ASSERT_TRUE(Select(sword));
    // The panel's button is held by reference through the later selections, so the checks follow
    // one control as its state changes.
    Tolvo::UIButton& forge = *bag->itemDetails->btnSpecialFunc;
    EXPECT_FALSE(forge.Interactable()) << "no craft tool in the bag";

    Add(Find([](const ItemData& item) { return item.subType == ItemSubType::CraftTool; }));
    ASSERT_TRUE(Select(sword));
    EXPECT_TRUE(forge.Interactable());

    // Coin running out or coming back changes the button without a new selection.
    const base::BigDouble purse = wallet->GetBalance(CurrencyID::Coin);
    wallet->SetBalance(CurrencyID::Coin, base::BigDouble(0));
    driver->Run(0.1);
    EXPECT_FALSE(forge.Interactable());
    const int before = sword->Level;
    // The result of the tap is ignored on purpose: what matters is that neither the level nor the
    // coin changes.
    Press(forge);
    EXPECT_EQ(sword->Level, before);
    EXPECT_EQ(wallet->GetBalance(CurrencyID::Coin), base::BigDouble(0));
    wallet->SetBalance(CurrencyID::Coin, purse);
    driver->Run(0.1);
    EXPECT_TRUE(forge.Interactable());
}

TEST_F(BagJourney, TabsSortAndALockedCellThatBuysThreePlaces) {
    const ItemPtr goods =
        Add(Find([](const ItemData& item) { return item.subType == ItemSubType::Goods; }));
    const ItemPtr sword = Add(Weapon(ItemSubType::Sword));
    const auto& cells = bag->Slots();
    // The grid shows the newest item first, so the sword, added last, comes before the goods.
    ASSERT_EQ(cells[0]->BindingItem, sword);
    ASSERT_EQ(cells[1]->BindingItem, goods);

    // The equipment tab leaves the goods out; the first tab shows everything again.
    ASSERT_TRUE(Press("category1"));
    EXPECT_EQ(cells[0]->BindingItem, sword);
    // The filtered grid closes up: with the goods left out, the second cell is empty rather than
    // still holding them.
    EXPECT_EQ(cells[1]->CurrentState, State::Empty);
    ASSERT_TRUE(Press("category0"));
    EXPECT_EQ(cells[1]->BindingItem, goods);

    // Sorting by kind puts the equipment before the goods whatever came last.
    ASSERT_TRUE(Press("sortDropdown"));
    ASSERT_TRUE(Press("option1"));
    driver->Run(0.1);
    EXPECT_EQ(bag->sortDropdown->Value(), 1);
    // The grid runs through the inventory's list from the end, so its first cell must show the
    // list's last item after the sort too.
    EXPECT_EQ(cells[0]->BindingItem, inventory->GetAllItems().back()) << "the grid follows";

    // The first locked cell, scrolled into view, offers three more places and buys them.
    const int capacity = inventory->Capacity();
    // Cells count from zero, so the capacity is itself the index of the first locked one: with 20
    // places, cells 0 to 19 are open and cell 20 is locked.
    Tolvo::InventorySlot& locked = *cells[static_cast<std::size_t>(capacity)];
    ASSERT_EQ(locked.CurrentState, State::Locked);
    // The locked cells lie below the fold: the player drags the grid up until one shows.
    const engine::Node& view = bag->gridScroll->GetNode();
    // Drags until the cell is at least 60 units above the view's lower edge. For a view at y = 0
    // and 400 high, that means a cell position of -140 or more. Ten drags are the limit, so a grid
    // that does not move cannot hang the test.
    for (int i = 0; i < 10 && locked.GetNode().WorldPosition().y <
                                  view.WorldPosition().y - view.Size().y / 2 + 60;
         ++i) {
        ASSERT_TRUE(driver->Drag("gridScroll", {0, 300}));
        driver->Run(1.0);
    }
    ASSERT_TRUE(Tap(locked));
    driver->Run(0.1);
    ASSERT_TRUE(ui->costConfirmPop->GetNode().ActiveSelf());
    ASSERT_TRUE(Press(*ui->costConfirmPop->btnConfirm));
    EXPECT_FALSE(ui->costConfirmPop->GetNode().ActiveSelf());
    EXPECT_EQ(inventory->Capacity(), capacity + 3);
    // The last of the three new places: from a capacity of 20, cells 20, 21 and 22 open, and this
    // looks at 22.
    EXPECT_EQ(cells[static_cast<std::size_t>(capacity) + 2]->CurrentState, State::Empty);
    EXPECT_NE(driver->Read("capacityLabel").find(std::to_string(capacity + 3)), std::string::npos);
}

}  // namespace
