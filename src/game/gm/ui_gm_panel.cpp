/*
 * Runs the cheat panel: each button handler reads its field if it has one, acts through the game's
 * singleton managers or edits the save directly, and usually answers with a toast through
 * GMConsole. Bind finds the controls, OnStart wires them, and OnShow puts the panel back on its gm
 * page. Repeated quick taps on the switcher swap that page with the dev page. Nearly all controls
 * are optional, so a layout may leave them out and the wiring skips them. Managers are looked up
 * at the moment of use and checked for null, because none is owned here.
 */
#include "game/gm/ui_gm_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/gm/gm_console.h"
#include "game/gm/gm_parse.h"
#include "game/platform/platform_sdk.h"
#include "game/platform/review/app_review_trigger.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

namespace {

// Used as the upper bound for a typed level when the level manager, the game or its level table is
// unavailable, or the table's maximum is not positive.
constexpr int kFallbackMaxLevel = 21;
constexpr double kGmCoin = 10'000'000;
constexpr double kGmCultivationExp = 1'000'000;
constexpr double kGmNgToken = 10;
constexpr double kGmVipToken = 3000;
// Both limits are percentages as typed in the field and both are inclusive; OnSetCrit divides by
// 100 only after checking them.
constexpr double kCritMin = 1;
constexpr double kCritMax = 30;
constexpr base::Color kOn{0.f, 1.f, 0.f, 1.f};
constexpr base::Color kOff{1.f, 0.f, 0.f, 1.f};

// Goes through the game's general resource grant rather than writing a wallet balance, so the
// amount is passed on as a reward with a single notification. Without a Game nothing happens.
void Grant(CurrencyID id, double amount) {
    if (Game* game = Game::Instance()) {
        game->GrantResource(
            ResourceEntry(ResourceType::Currency, static_cast<int>(id), base::BigDouble(amount)),
            ResourceNotification::Single);
    }
}

// Asks before running an action that cannot be undone from this panel. With no overlay to ask
// through, the action is dropped rather than run unconfirmed. It may run well after the click, so
// an action should look up the managers it needs itself instead of capturing pointers to them.
void Confirm(const std::string& what, std::function<void()> action) {
    UIManager* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!overlay) {
        return;
    }
    overlay->ShowMessageBox(Localization::Get("gm_confirm_title"), what,
                            [action = std::move(action)](bool confirmed) {
                                if (confirmed) {
                                    action();
                                }
                            });
}

}  // namespace

void UIGMPanel::Bind(engine::Binder& b) {
    b.Required(btnClose, "btnClose");
    b.Required(btnSwitcher, "btnSwitcher");
    b.Optional(devRoot, "devRoot");
    b.Optional(cmdInput, "cmdInput");
    b.Optional(btnExecuteCmd, "btnExecuteCmd");
    b.Optional(btnDeleteSkills, "btnDeleteSkills");
    b.Optional(btnDeleteItems, "btnDeleteItems");
    b.Optional(btnLogDevice, "btnLogDevice");
    b.Optional(btnLogLocalRev, "btnLogLocalRev");
    b.Optional(gmRoot, "gmRoot");
    // Each of these controls is a row node named after the field plus "Row", such as
    // "gmSetLevelRow", with children called "input" and "btn". The components are added if the
    // nodes lack them. A missing row or child leaves a null pointer, which InputText and the
    // wiring in OnStart both accept.
    for (auto& [control, name] :
         {std::pair{&gmSetLevel, "gmSetLevel"}, std::pair{&gmSetQuest, "gmSetQuest"},
          std::pair{&gmAddItem, "gmAddItem"}, std::pair{&gmSetCrit, "gmSetCrit"}}) {
        engine::Node* row = nullptr;
        b.Optional(row, std::string(name) + "Row");
        engine::Node* input = row ? row->Find("input") : nullptr;
        engine::Node* button = row ? row->Find("btn") : nullptr;
        control->input = input ? &input->GetOrAddComponent<engine::InputField>() : nullptr;
        control->btn = button ? &button->GetOrAddComponent<UIButton>() : nullptr;
    }
    b.Optional(gmSkipAD, "gmSkipAD");
    b.Optional(gmFinishGuide, "gmFinishGuide");
    b.Optional(gmAddCoin, "gmAddCoin");
    b.Optional(gmAddCultivationExp, "gmAddCultivationExp");
    b.Optional(gmAddNgToken, "gmAddNgToken");
    b.Optional(gmAddVipToken, "gmAddVipToken");
    b.Optional(gmClearAllCurrency, "gmClearAllCurrency");
    b.Optional(gmClearVIP, "gmClearVIP");
    b.Optional(gmClearAppReview, "gmClearAppReview");
}

void UIGMPanel::OnStart() {
    LocalizationSystem::TextLocalizationAdapter::AttachAll(GetNode());
    auto weak = WeakAs<UIGMPanel>();
    // Skips controls the layout did not provide, so optional buttons can be listed below without a
    // check at each call. The value returned by AddCallback is kept in mButtons with the others.
    const auto bind = [this](UIButton* button, void (UIGMPanel::*handler)()) {
        if (!button) {
            return;
        }
        mButtons.emplace_back(button->AddCallback(*this, handler));
    };
    // Drops the entries of an earlier run before wiring again, so the list holds just the current
    // set.
    mButtons.clear();
    // The close button is required by Bind, so it is used without a null check. The callback holds
    // a weak reference: it neither keeps the panel alive nor touches it once it is gone.
    mButtons.emplace_back(btnClose->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->GetNode().SetActive(false);
        }
    }));
    bind(btnSwitcher, &UIGMPanel::OnClickSwitcher);
    bind(btnExecuteCmd, &UIGMPanel::OnExecuteCmd);
    bind(btnDeleteSkills, &UIGMPanel::OnDeleteSkills);
    bind(btnDeleteItems, &UIGMPanel::OnDeleteItems);
    bind(btnLogDevice, &UIGMPanel::OnLogDevice);
    bind(btnLogLocalRev, &UIGMPanel::OnLogLocalRev);
    bind(gmSetLevel.btn, &UIGMPanel::OnSetLevel);
    bind(gmSetQuest.btn, &UIGMPanel::OnSetQuest);
    bind(gmAddItem.btn, &UIGMPanel::OnAddItem);
    bind(gmSetCrit.btn, &UIGMPanel::OnSetCrit);
    bind(gmSkipAD, &UIGMPanel::OnSkipAD);
    bind(gmFinishGuide, &UIGMPanel::OnFinishGuide);
    bind(gmAddCoin, &UIGMPanel::OnAddCoin);
    bind(gmAddCultivationExp, &UIGMPanel::OnAddCultivationExp);
    bind(gmAddNgToken, &UIGMPanel::OnAddNgToken);
    bind(gmAddVipToken, &UIGMPanel::OnAddVipToken);
    bind(gmClearAllCurrency, &UIGMPanel::OnClearAllCurrency);
    bind(gmClearVIP, &UIGMPanel::OnClearVIP);
    bind(gmClearAppReview, &UIGMPanel::OnClearAppReview);
    // Return or keypad Enter in the console's field runs the command as its button does.
    if (cmdInput) {
        mCmdEnd = cmdInput->onSubmit.Connect([weak](const std::string&) {
            if (auto self = weak.lock()) {
                self->OnExecuteCmd();
            }
        });
    }
    RefreshSkipAdLook();
}

// Every opening starts on the gm page with the tap count cleared, so taps from an earlier visit
// cannot complete a switch now.
void UIGMPanel::OnShow(const std::any&) {
    if (gmRoot) {
        gmRoot->SetActive(true);
    }
    if (devRoot) {
        devRoot->SetActive(false);
    }
    switcherClickCount = 0;
    lastSwitcherClickTime = 0;
    RefreshSkipAdLook();
}

// A control without an input reads as empty text. Handlers give empty text its own meaning, such
// as "next level" in OnSetLevel, so blanks around the text are trimmed first.
std::string UIGMPanel::InputText(const UIInputWithButton& control) {
    return control.input ? GMParse::Trim(control.input->Text()) : std::string();
}

// Counts taps that follow each other closely. The window is measured from the previous tap, not
// from the first, so a long run counts as long as no single gap exceeds kSwitchTapWindow. A slower
// tap starts a new run at 1, as it is itself the first tap of that run.
void UIGMPanel::OnClickSwitcher() {
    const double now = GetScene().RealTime();
    if (now - lastSwitcherClickTime <= kSwitchTapWindow) {
        ++switcherClickCount;
    } else {
        switcherClickCount = 1;
    }
    lastSwitcherClickTime = now;
    if (switcherClickCount < kSwitchTaps) {
        return;
    }
    // Reset even when a root is missing, so the next switch needs a full run of taps again.
    switcherClickCount = 0;
    if (devRoot && gmRoot) {
        // The old state is read once before either root changes; the gm page then takes the state
        // the dev page had, which leaves exactly one of them active.
        const bool devWasOn = devRoot->ActiveSelf();
        devRoot->SetActive(!devWasOn);
        gmRoot->SetActive(devWasOn);
    }
}

// The flag lives in PlatformSDK, not in the panel, so the colour is read from it afresh on start,
// on show and after each toggle.
void UIGMPanel::RefreshSkipAdLook() {
    if (gmSkipAD) {
        gmSkipAD->icon.SetColor(PlatformSDK::SKIP_REWARD_AD ? kOn : kOff);
        gmSkipAD->SetMainColor(PlatformSDK::SKIP_REWARD_AD ? kOn : kOff);
    }
}

void UIGMPanel::OnSetLevel() {
    const std::string text = InputText(gmSetLevel);
    const LevelManager* levels = LevelManager::Instance();
    const Game* game = Game::Instance();
    int highest = kFallbackMaxLevel;
    if (levels && game && game->Tables() && game->Tables()->table_level.maxLevel > 0) {
        highest = game->Tables()->table_level.maxLevel;
    }
    int level = 0;
    // An empty field means one level up, held at the maximum: with a maximum of 21, level 20 gives
    // 21 and level 21 stays at 21. Without a level manager it means level 1.
    if (text.empty()) {
        level = std::min(levels ? levels->CurrentLevel() + 1 : 1, highest);
    } else if (!GMParse::Int(text, level)) {
        GMConsole::Say(Localization::Get("gm_level_invalid"));
        return;
    }
    // Typed numbers outside the range are pulled in rather than refused, so 0 becomes 1 and 99
    // becomes the highest level. The toast below names the clamped value.
    level = std::clamp(level, 1, highest);
    // Without the manager that owns it nothing was set, so nothing is announced.
    BattleManager* battle = BattleManager::Instance();
    if (!battle) {
        return;
    }
    battle->DebugSetLevel(level);
    GMConsole::Say(Localization::Get("gm_level_set", level));
}

void UIGMPanel::OnSetQuest() {
    const std::string text = InputText(gmSetQuest);
    QuestManager* quests = QuestManager::Instance();
    // An empty field completes the current quest instead of jumping to another one; a number
    // selects a quest.
    if (text.empty()) {
        if (quests && quests->CurrentQuest()) {
            quests->DebugCompleteCurrentQuest();
            GMConsole::Say(Localization::Get("gm_quest_completed"));
        } else {
            GMConsole::Say(Localization::Get("gm_quest_none"));
        }
        return;
    }
    int id = 0;
    if (!GMParse::Int(text, id)) {
        GMConsole::Say(Localization::Get("gm_quest_invalid"));
        return;
    }
    const Game* game = Game::Instance();
    // The number is held between 1 and the count of main quests, so with 40 quests 99 becomes 40.
    // If the tables are absent or hold no main quests, it is passed on as typed.
    if (game && game->Tables() && !game->Tables()->table_quest.MainQuests.empty()) {
        id = std::clamp(id, 1, static_cast<int>(game->Tables()->table_quest.MainQuests.size()));
    }
    // Without a quest manager nothing was set, so nothing is announced.
    if (!quests) {
        return;
    }
    quests->DebugSetQuest(id);
    GMConsole::Say(Localization::Get("gm_quest_set", id));
}

void UIGMPanel::OnAddItem() {
    const std::string text = InputText(gmAddItem);
    if (text.empty()) {
        GMConsole::Say(Localization::Get("gm_item_missing"));
        return;
    }
    // Only the empty field is answered here. Any other text goes whole to the item routine shared
    // with the console, and its result is not used.
    GMConsole::TryAddItem(text);
}

void UIGMPanel::OnSetCrit() {
    double percent = 0;
    // Empty text fails to parse too, so it gets the same "invalid" answer as a word.
    if (!GMParse::Double(InputText(gmSetCrit), percent)) {
        GMConsole::Say(Localization::Get("gm_crit_invalid"));
        return;
    }
    if (percent < kCritMin || percent > kCritMax) {
        GMConsole::Say(Localization::Get("gm_crit_out_of_range"));
        return;
    }
    AttributeManager* attributes = AttributeManager::Instance();
    if (!attributes) {
        return;
    }
    // The change is made inside the callback that AttributeManager hands its stats to. The
    // percentage is captured by value.
    attributes->AuthorizedMods([percent](StatCollection& stats) {
        if (Stat* crit = stats.GetStat(StatID::CriticalChance)) {
            // The previous modifier of this source is removed first, so setting the chance twice
            // replaces it instead of adding up: 5 and then 10 leaves a flat 0.10, not 0.15. Both
            // calls must use the same source name for this to hold.
            crit->RemoveAllModifiersFromSource(StatSource("GMCrit"));
            crit->AddModifier(base::BigDouble(percent / 100), StatModType::Flat,
                              StatSource("GMCrit"));
        }
    });
    GMConsole::Say(Localization::Get("gm_crit_set", fmt::format("{}", percent)));
}

void UIGMPanel::OnSkipAD() {
    PlatformSDK::SKIP_REWARD_AD = !PlatformSDK::SKIP_REWARD_AD;
    RefreshSkipAdLook();
    GMConsole::Say(
        Localization::Get("gm_skip_ad_switched", PlatformSDK::SKIP_REWARD_AD ? "ON" : "OFF"));
}

void UIGMPanel::OnFinishGuide() {
    GuideManager* guide = GuideManager::Instance();
    if (!guide) {
        return;
    }
    guide->CompleteAllGuides();
    GMConsole::Say(Localization::Get("gm_guide_finished"));
}

void UIGMPanel::OnAddCoin() {
    Grant(CurrencyID::Coin, kGmCoin);
}

void UIGMPanel::OnAddCultivationExp() {
    if (CultivationManager* cultivation = CultivationManager::Instance()) {
        // This experience is not a wallet currency, so it goes to its own manager instead of
        // through Grant, and the toast is shown here.
        cultivation->AddExp(kGmCultivationExp);
        GMConsole::Say(Localization::Get("gm_cultivation_exp_added"));
    }
}

void UIGMPanel::OnAddNgToken() {
    Grant(CurrencyID::NgToken, kGmNgToken);
}

void UIGMPanel::OnAddVipToken() {
    Grant(CurrencyID::ShopVipToken, kGmVipToken);
}

void UIGMPanel::OnClearAllCurrency() {
    // The wallet is fetched when the player confirms, not when the button is clicked, since the
    // dialog stays open in between.
    Confirm("Clear all currency", [] {
        WalletManager* wallet = WalletManager::Instance();
        if (!wallet) {
            return;
        }
        // The list is written out by hand: a currency missing from it keeps its balance, so a new
        // CurrencyID has to be added here to be cleared.
        for (CurrencyID id : {CurrencyID::Coin, CurrencyID::Gem, CurrencyID::ShopRefreshToken,
                              CurrencyID::BattleExp, CurrencyID::ShopVipToken, CurrencyID::NgToken,
                              CurrencyID::ShopRefreshPoint}) {
            wallet->SetBalance(id, base::BigDouble(0));
        }
        GMConsole::Say(Localization::Get("gm_currency_cleared"));
    });
}

void UIGMPanel::OnClearVIP() {
    Confirm("Reset shop VIP level", [] {
        WalletManager* wallet = WalletManager::Instance();
        if (!wallet) {
            return;
        }
        // Only the token balance is set to zero; no other currency or save record is touched here.
        wallet->SetBalance(CurrencyID::ShopVipToken, base::BigDouble(0));
        GMConsole::Say(Localization::Get("gm_vip_cleared"));
    });
}

void UIGMPanel::OnClearAppReview() {
    SaveManager* save = SaveManager::Instance();
    if (!save || !save->Data() || !save->Data()->platform) {
        return;
    }
    // Replacing the whole record resets all its fields to their defaults. It is marked dirty and
    // saved before the trigger is initialised again, so an Init that reads the save sees the
    // cleared record.
    save->Data()->platform->ask_review = AskReviewSave{};
    save->MarkDirty();
    save->Save();
    if (Game* game = Game::Instance()) {
        if (AppReviewTrigger* trigger = game->AppReviewer()) {
            trigger->Init();
        }
    }
    GMConsole::Say("[GM] App Review data cleared!");
}

void UIGMPanel::OnDeleteSkills() {
    SaveManager* save = SaveManager::Instance();
    if (save && save->Data() && save->Data()->battle) {
        // The saved list is emptied and written before the manager is initialised again; in the
        // other order, skills loaded from the save would come back.
        save->Data()->battle->skills = std::vector<SkillSave>{};
        save->ForceSave();
    }
    if (SkillManager* skills = SkillManager::Instance()) {
        skills->Init();
    }
    GMConsole::Say("Skills Cleared");
}

void UIGMPanel::OnDeleteItems() {
    Inventory* inventory = Inventory::Instance();
    if (inventory) {
        // Iterates over a copy because RemoveItem may change slots, which would invalidate the
        // loop's iterators. The copy also holds its own ItemPtr for each item being removed.
        const std::vector<ItemPtr> copy = inventory->slots;
        for (const ItemPtr& item : copy) {
            inventory->RemoveItem(item);
        }
    }
    SaveManager* save = SaveManager::Instance();
    if (save && save->Data() && save->Data()->inventory) {
        // Items leave the live bag first, then the saved list is emptied and written, and Init
        // comes last so that it starts from an empty record.
        save->Data()->inventory->items = std::vector<ItemSave>{};
        save->ForceSave();
    }
    if (inventory) {
        inventory->Init();
    }
    GMConsole::Say("Inventory Cleared");
}

void UIGMPanel::OnLogDevice() {
    const auto device = PlatformSDK::GetDeviceInfo();
    // Device information may be absent; that is logged as such, and the fields are read only when
    // it exists.
    if (!device) {
        base::LogInfo("[Device] DeviceData is null");
        return;
    }
    base::LogInfo(
        "[Device] sdk:{}, brand:{}, model:{}, platform:{}, system:{}, tier:{}, os_class:{}, "
        "summary:{}, language:{}, raw_pixel_ratio:{}",
        device->sdk_version, device->brand, device->model, device->platform, device->system,
        base::EnumName(device->tier), base::EnumName(device->os_type), device->device_summary,
        device->language, device->pixel_ratio);
}

void UIGMPanel::OnLogLocalRev() {
    SaveManager* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        base::LogInfo("Debug Save Key Info: null");
        return;
    }
    // Logs the cloud revision and last synced time beside the local data's own save time, so the
    // two can be compared.
    const CloudMetaSave& meta = save->CloudMetas();
    base::LogInfo("Debug Save Key Info:\nrevision: {}\nsynced_save_time: {}\ndata_save_time: {}",
                  meta.revision, meta.last_synced_save_time, save->Data()->last_save_time);
}

void UIGMPanel::OnExecuteCmd() {
    // The text is passed on untrimmed and stays in the field, so the same command can be run
    // again. The button and the field's submit event both end up here.
    if (cmdInput) {
        GMConsole::Execute(cmdInput->Text());
    }
}

}  // namespace Tolvo
