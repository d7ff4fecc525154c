/*
 * Keeps the player's owned and worn skins in the save, works out which others can be claimed or
 * bought, and supplies portrait nodes for them. Skin states are computed on demand from the saved
 * list, the skin table and the level manager, while effect totals are cached and rebuilt when the
 * owned list changes. Claiming, buying and direct grants all end in UnlockSkin, which updates
 * list, cache and save before it announces the change. Portraits come from a pool first, then from
 * preloaded templates, then from the table, and finally from the Default skin. Init must run
 * before the effect totals and the progress events can be relied on.
 */
#include "game/progression/skin/skin_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/skin/view/skin_portrait_view.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

// Gives OwnedSkins something to refer to when there is no save; it is static because that method
// returns a reference, which must outlive the call.
const std::vector<int>& NoSkins() {
    static const std::vector<int> none;
    return none;
}

bool Contains(const std::vector<int>& owned, SkinID id) {
    return std::find(owned.begin(), owned.end(), static_cast<int>(id)) != owned.end();
}

void MarkSaveDirty() {
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

}  // namespace

// Null only without a save manager or its data. Otherwise the missing optional parts are created
// on the way, so callers may dereference owned_skins without a test, and even a const query such
// as OwnedSkins can add an empty section to the save. The pointer leads into the save data, which
// is why the methods fetch it on each call and do not store it.
SkinSave* SkinManager::Save() {
    auto* save = SaveManager::Instance();
    if (!save || !save->Data()) {
        return nullptr;
    }
    auto& skin = save->Data()->skin;
    if (!skin) {
        skin.emplace();
    }
    if (!skin->owned_skins) {
        skin->owned_skins.emplace();
    }
    return &*skin;
}

const SkinTable* SkinManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_skin : nullptr;
}

// May be called again: Default is added only when absent, a worn skin other than 0 is kept, and
// the listeners are registered once.
void SkinManager::Init() {
    if (SkinSave* save = Save()) {
        if (!Contains(*save->owned_skins, SkinID::Default)) {
            save->owned_skins->push_back(static_cast<int>(SkinID::Default));
        }
        // A stored id of 0 counts as nothing worn yet and becomes Default.
        if (save->current_skin_id == 0) {
            save->current_skin_id = static_cast<int>(SkinID::Default);
        }
    }
    // Without this flag a second Init would register the same handlers twice, and UnInit relies on
    // it to know whether there is anything to remove.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnLevelChange, this,
                                     &SkinManager::HandleProgressChange);
        EventManager::StartListening(GameEvent::OnRebirthRenew, this,
                                     &SkinManager::HandleProgressChange);
        mListening = true;
    }
    // Outside the listener guard, so a repeated Init also brings the totals in line with the saved
    // list.
    RebuildEffectCache();
}

// The handlers are registered with this object's pointer, so OnDestroy comes through here to
// remove them before the object goes. A second call does nothing.
void SkinManager::UnInit() {
    if (!mListening) {
        return;
    }
    EventManager::StopListening(GameEvent::OnLevelChange, this, &SkinManager::HandleProgressChange);
    EventManager::StopListening(GameEvent::OnRebirthRenew, this,
                                &SkinManager::HandleProgressChange);
    mListening = false;
}

void SkinManager::OnDestroy() {
    UnInit();
}

// A new level or run may make a skin claimable.
void SkinManager::HandleProgressChange(EventArg /*arg*/) {
    // Nothing needs recomputing first, since GetSkinState reads the current level and run count
    // each time it is asked. The event goes out whether or not some skin's state really changed.
    EventManager::TriggerEvent(GameEvent::OnCharacterSkinChanged);
}

SkinID SkinManager::CurrentSkin() const {
    const SkinSave* save = Save();
    return save ? static_cast<SkinID>(save->current_skin_id) : SkinID::None;
}

// The reference follows the saved vector itself: UnlockSkin appends to it, so iterators into it
// must not be held across an unlock.
const std::vector<int>& SkinManager::OwnedSkins() const {
    const SkinSave* save = Save();
    return save ? *save->owned_skins : NoSkins();
}

// Ownership is tested before the table and the unlock rule, so an owned skin stays Owned even if
// its row is gone or its level is no longer reached. An unknown id that is not owned is Locked.
SkinState SkinManager::GetSkinState(SkinID id) const {
    if (id == SkinID::None) {
        return SkinState::Locked;
    }
    if (Contains(OwnedSkins(), id)) {
        return SkinState::Owned;
    }
    const SkinTable* table = Table();
    const SkinEntry* row = table ? table->GetSkin(id) : nullptr;
    if (!row) {
        return SkinState::Locked;
    }
    const auto* levels = LevelManager::Instance();
    switch (row->unlockType) {
        // Unlockable here says nothing about money; for CostPrice the wallet is asked later, in
        // CheckBuySkin.
        case SkinUnlockType::Default:
        case SkinUnlockType::CostPrice:
            return SkinState::Unlockable;
        case SkinUnlockType::LevelReached:
            // The bound is inclusive: with reqLevel 30, level 29 gives Locked and level 30 gives
            // Unlockable. Without a level manager the skin stays Locked.
            return levels && levels->CurrentLevel() >= row->reqLevel ? SkinState::Unlockable
                                                                     : SkinState::Locked;
        case SkinUnlockType::NGReached:
            return levels && levels->NGCount() >= row->reqNG ? SkinState::Unlockable
                                                             : SkinState::Locked;
        case SkinUnlockType::SystemGrant:
            break;
    }
    // SystemGrant, and any value the enumeration does not know.
    return SkinState::Locked;
}

bool SkinManager::TryClaimSkin(SkinID id) {
    if (GetSkinState(id) != SkinState::Unlockable) {
        return false;
    }
    // GetSkinState reports priced skins as Unlockable too, so the row is read again to keep them
    // from being claimed without payment.
    const SkinEntry* row = Table() ? Table()->GetSkin(id) : nullptr;
    if (!row || row->unlockType == SkinUnlockType::CostPrice) {
        return false;
    }
    UnlockSkin(id);
    return true;
}

bool SkinManager::CheckBuySkin(SkinID id) const {
    if (GetSkinState(id) != SkinState::Unlockable) {
        return false;
    }
    const SkinEntry* row = Table() ? Table()->GetSkin(id) : nullptr;
    return row && row->unlockType == SkinUnlockType::CostPrice && CheckCost(row->unlockCost);
}

bool SkinManager::TryBuySkin(SkinID id) {
    // The order matters: CheckBuySkin returns true only when table and row exist, which makes the
    // dereference on the right valid, and UnlockSkin is reached only after the wallet has accepted
    // the charge.
    if (!CheckBuySkin(id) || !ConsumeCost(Table()->GetSkin(id)->unlockCost)) {
        return false;
    }
    UnlockSkin(id);
    return true;
}

// A price of zero or less passes without a wallet and whatever its type; above that, only Currency
// costs can be met. ConsumeCost applies the same conditions, so the two should change together.
bool SkinManager::CheckCost(const ResourceEntry& cost) const {
    if (cost.amount <= 0) {
        return true;
    }
    const auto* wallet = WalletManager::Instance();
    return cost.type == ResourceType::Currency && wallet && wallet->HasEnough(cost.id, cost.amount);
}

bool SkinManager::ConsumeCost(const ResourceEntry& cost) {
    if (cost.amount <= 0) {
        return true;
    }
    auto* wallet = WalletManager::Instance();
    return cost.type == ResourceType::Currency && wallet &&
           wallet->ConsumeCurrency(cost.id, cost.amount, "UnlockSkin");
}

// Checks neither price nor unlock rule; that is left to the callers. An id already owned is
// ignored, which keeps the list free of duplicates that would count their effects twice.
void SkinManager::UnlockSkin(SkinID id) {
    SkinSave* save = Save();
    if (!save || Contains(*save->owned_skins, id)) {
        return;
    }
    save->owned_skins->push_back(static_cast<int>(id));
    // Rebuilt before the event below, so a listener that reads GetEffectValue already sees the new
    // skin's share.
    RebuildEffectCache();
    if (auto* saves = SaveManager::Instance()) {
        saves->ForceSave();
    }
    EventManager::TriggerEvent(GameEvent::OnCharacterSkinChanged);
}

void SkinManager::UnlockSkinDirectly(SkinID id) {
    if (id != SkinID::None && GetSkinState(id) != SkinState::Owned) {
        UnlockSkin(id);
    }
}

// Only an owned skin can be worn. Effects are left alone, because they depend on what is owned and
// not on what is worn.
bool SkinManager::EquipSkin(SkinID id) {
    SkinSave* save = Save();
    if (id == SkinID::None || !save || !Contains(*save->owned_skins, id)) {
        return false;
    }
    save->current_skin_id = static_cast<int>(id);
    MarkSaveDirty();
    EventManager::TriggerEvent(GameEvent::OnCharacterSkinChanged);
    return true;
}

int SkinManager::CheckClaimableSkins() const {
    const SkinTable* table = Table();
    if (!table) {
        return 0;
    }
    // Stops at the first match, so the result is a flag and not a count: three claimable skins
    // still give 1.
    for (const SkinEntry& row : table->skins) {
        if (row.id != SkinID::None && row.unlockType != SkinUnlockType::CostPrice &&
            GetSkinState(row.id) == SkinState::Unlockable) {
            return 1;
        }
    }
    return 0;
}

float SkinManager::GetEffectValue(RelicEffectID effectId) const {
    const auto it = mEffectCache.find(effectId);
    return it == mEffectCache.end() ? 0.f : it->second;
}

// Starts from an empty map and adds up every owned skin, so repeated calls do not accumulate.
// Without a table the totals stay empty and no event is sent.
void SkinManager::RebuildEffectCache() {
    mEffectCache.clear();
    const SkinTable* table = Table();
    if (!table) {
        return;
    }
    for (const int owned : OwnedSkins()) {
        const SkinEntry* row = table->GetSkin(static_cast<SkinID>(owned));
        if (!row) {
            continue;
        }
        for (const SkinEffectEntry& effect : row->effects) {
            if (effect.id != RelicEffectID::None) {
                // A missing key starts at 0, so two owned skins with 5 and 3 on the same effect
                // give 8.
                mEffectCache[effect.id] += effect.value;
            }
        }
    }
    EventManager::TriggerEvent(GameEvent::OnSkinEffectChange);
}

// The callback is queued before the load starts, so it is already waiting when the routine
// answers. An empty callback is allowed and merely starts the load.
void SkinManager::RequestPreloadSkins(PreloadCallback onComplete) {
    if (onComplete) {
        mPreloadCallbacks.push_back(std::move(onComplete));
    }
    if (!mIsPreloading) {
        StartRoutine(PreloadAllSkinsRoutine());
    }
}

base::Routine SkinManager::PreloadAllSkinsRoutine() {
    mIsPreloading = true;
    base::LogInfo("[SkinManager] PreloadAllSkinsRoutine: started");
    const SkinTable* table = Table();
    if (!table || table->skins.empty()) {
        base::LogError("[SkinManager] PreloadAllSkinsRoutine: table is null or empty, aborting");
        // Cleared before the callbacks run, here and at the end, so that a callback may request
        // another preload.
        mIsPreloading = false;
        TriggerPreloadCallbacks(false);
        co_return;
    }
    // Turns true as soon as one skin has a template and is not reset by later failures: one loaded
    // and four failed still answers true.
    bool success = false;
    // By index: the table outlives the routine, and nothing adds rows while the game runs.
    for (std::size_t i = 0; i < table->skins.size(); ++i) {
        const SkinEntry& row = table->skins[i];
        const SkinID id = row.id;
        if (id == SkinID::None) {
            continue;
        }
        // Templates from an earlier run are kept. A skin that failed has no entry here, so the
        // next request tries it again.
        if (mPreloadedTemplates.contains(id)) {
            success = true;
            continue;
        }
        // A packed template wins over the asset key, so no download is made for a skin that has
        // both.
        if (row.asset && !row.asset->portraitTemplate.empty()) {
            mPreloadedTemplates[id] = row.asset->portraitTemplate;
            success = true;
        } else if (row.asset && !row.asset->assetKey.empty()) {
            const std::string key = row.asset->assetKey;
            base::LogInfo("[SkinManager] PreloadAllSkinsRoutine: {} loading from CDN (key={})...",
                          SkinIdText(id), key);
            SkinBundleHandle handle;
            // With no loader set the handle stays null and the skin ends in the failure branch
            // below. The lambda may refer to the local handle because the routine waits here until
            // the load is done.
            if (bundleLoader) {
                co_await bundleLoader(
                    key, [&handle](SkinBundleHandle loaded) { handle = std::move(loaded); });
            }
            if (handle && !handle->templateName.empty()) {
                mPreloadedTemplates[id] = handle->templateName;
                // Holding the handle keeps the downloaded asset loaded for as long as its template
                // name may be instantiated.
                mBundleHandles[id] = handle;
                success = true;
                base::LogInfo(
                    "[SkinManager] PreloadAllSkinsRoutine: {} loaded from CDN successfully",
                    SkinIdText(id));
            } else if (handle) {
                base::LogError(
                    "[SkinManager] PreloadAllSkinsRoutine: {} asset is not a portrait "
                    "template",
                    SkinIdText(id));
            } else {
                base::LogError("[SkinManager] PreloadAllSkinsRoutine: {} CDN load failed (key={})",
                               SkinIdText(id), key);
            }
        } else if (row.asset) {
            base::LogWarning(
                "[SkinManager] PreloadAllSkinsRoutine: {} is misconfigured: no "
                "template and no asset key",
                SkinIdText(id));
        }
        // Spreads the work over frames, one processed row each; the rows skipped above do not
        // wait.
        co_await base::NextFrame{};
    }
    base::LogInfo("[SkinManager] PreloadAllSkinsRoutine: completed, success={}",
                  success ? "True" : "False");
    mIsPreloading = false;
    TriggerPreloadCallbacks(success);
}

void SkinManager::TriggerPreloadCallbacks(bool success) {
    std::vector<PreloadCallback> waiting;
    // The queue is emptied before the first call, so a callback that requests a new preload
    // appends to a fresh list and not to the one being walked.
    waiting.swap(mPreloadCallbacks);
    for (const auto& callback : waiting) {
        callback(success);
    }
}

std::string SkinManager::GetPreloadedTemplate(SkinID id) const {
    const auto it = mPreloadedTemplates.find(id);
    return it == mPreloadedTemplates.end() ? std::string() : it->second;
}

SkinPortraitView* SkinManager::GetSkinInstance(SkinID id) {
    const SkinTable* table = Table();
    if (id == SkinID::None || !table) {
        return nullptr;
    }
    if (auto it = mPool.find(id); it != mPool.end()) {
        // Takes the most recently released portrait first. The pool holds weak references, so
        // entries whose node has gone or been destroyed are dropped until a usable one turns up.
        while (!it->second.empty()) {
            const auto node = it->second.back().lock();
            it->second.pop_back();
            if (!node || node->IsDestroyed()) {
                continue;
            }
            if (auto* view = node->GetComponent<SkinPortraitView>()) {
                node->SetActive(true);
                return view;
            }
        }
    }
    // Covers packed and downloaded templates alike. A skin that exists only as a download is found
    // here after its preload, and before that it falls through to Default.
    if (const auto preloaded = mPreloadedTemplates.find(id);
        preloaded != mPreloadedTemplates.end()) {
        base::LogInfo("[SkinManager] GetSkinInstance({}): instantiated from preloaded assets",
                      SkinIdText(id));
        return InstantiatePortrait(preloaded->second, id);
    }
    const SkinEntry* row = table->GetSkin(id);
    if (row && row->asset && !row->asset->portraitTemplate.empty()) {
        base::LogInfo("[SkinManager] GetSkinInstance({}): instantiated from the packed template",
                      SkinIdText(id));
        return InstantiatePortrait(row->asset->portraitTemplate, id);
    }
    if (id != SkinID::Default) {
        base::LogWarning(
            "[SkinManager] GetSkinInstance({}): skin not available, falling back to Default",
            SkinIdText(id));
        // Recurses at most once, since the call for Default cannot enter this branch again. It
        // goes through the pool as well, and the portrait it returns carries the Default ID.
        return GetSkinInstance(SkinID::Default);
    }
    base::LogError(
        "[SkinManager] GetSkinInstance({}): FAILED — no resource found, even Default is missing!",
        SkinIdText(id));
    return nullptr;
}

SkinPortraitView* SkinManager::InstantiatePortrait(const std::string& templateName, SkinID id) {
    engine::Node* node = GetScene().Instantiate(templateName, &GetNode());
    if (!node) {
        return nullptr;
    }
    auto& view = node->GetOrAddComponent<SkinPortraitView>();
    // A node that cannot serve as a portrait is destroyed at once, so it does not linger under the
    // manager's node.
    if (!view.Bound() || !view.texture.IsValid()) {
        base::LogError("[SkinManager] the template {} of {} is no portrait", templateName,
                       SkinIdText(id));
        node->Destroy();
        return nullptr;
    }
    // ReleaseSkinInstance picks the pool by this ID, so it has to match the skin whose template
    // was used.
    view.ID = id;
    return &view;
}

void SkinManager::ReleaseSkinInstance(SkinPortraitView* instance) {
    if (!instance) {
        return;
    }
    engine::Node& node = instance->GetNode();
    // GetSkinInstance answers null for None, so a portrait pooled under that key could never be
    // handed out again.
    if (instance->ID == SkinID::None) {
        node.Destroy();
        return;
    }
    // Moved under the manager's node so that the pooled portrait no longer depends on the view
    // that showed it, and deactivated until GetSkinInstance wakes it.
    node.SetParent(GetNode(), false);
    node.SetActive(false);
    mPool[instance->ID].push_back(node.Ref());
}

// Reaches released portraits only; those still on loan are not in the pool and can be released
// into it afterwards.
void SkinManager::ClearAllCache() {
    for (auto& [id, stack] : mPool) {
        for (const auto& ref : stack) {
            if (const auto node = ref.lock()) {
                node->Destroy();
            }
        }
    }
    mPool.clear();
}

// Counts stored references, including those whose node has since been destroyed, as these are
// dropped only when GetSkinInstance meets them.
std::size_t SkinManager::PooledCount(SkinID id) const {
    const auto it = mPool.find(id);
    return it == mPool.end() ? 0 : it->second.size();
}

void SkinManager::DebugClearAllSkins() {
    if (SkinSave* save = Save()) {
        *save->owned_skins = {static_cast<int>(SkinID::Default)};
        save->current_skin_id = static_cast<int>(SkinID::Default);
    }
    // Needed because the list was replaced directly, without UnlockSkin; otherwise the removed
    // skins' effects would still count.
    RebuildEffectCache();
    MarkSaveDirty();
    EventManager::TriggerEvent(GameEvent::OnCharacterSkinChanged);
}

}  // namespace Tolvo
