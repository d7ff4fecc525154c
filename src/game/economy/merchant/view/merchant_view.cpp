/*
 * Draws the merchant street from MerchantManager and keeps its countdown moving. Bind collects the
 * widgets, Init attaches the close button and the balance, and Show loads the unit texts,
 * refreshes, then switches the panel on. Refresh hands the pooled cards back and deals them out
 * again, one per merchant, so card pointers taken before it are out of date. Between refreshes
 * OnFrame renews the countdown alone, and a currency event renews the balance alone.
 */
#include "game/economy/merchant/view/merchant_view.h"

#include <algorithm>
#include <cmath>

#include "base/text_format.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/merchant/view/merchant_entry_view.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/localization/localization.h"
#include "game/ui/widgets/ui_currency_item.h"

namespace Tolvo {

namespace {
using LocalizationSystem::Localization;
constexpr float kStayTimeRefreshSeconds = 1;
}  // namespace

// 3661.2 seconds round up to 3662 and split into 1 hour, 1 minute and 2 seconds, each padded to
// two digits and followed by its unit. A negative time reads as zero.
std::string FormatMerchantRemainTime(double seconds, const std::string& h, const std::string& m,
                                     const std::string& s) {
    // Narrowed to single precision before rounding up, and clamped before the cast.
    const float up = std::ceil(static_cast<float>(seconds));
    const auto n = static_cast<long long>(std::clamp(up, 0.f, 9.0e15f));
    return base::Format("{0:00}{1}{2:00}{3}{4:00}{5}", n / 3600, h, (n % 3600) / 60, m, n % 60, s);
}

void MerchantView::Bind(engine::Binder& b) {
    b.Required(rootCG, "rootCG");
    b.Required(btnX, "btnX");
    engine::Node* points = nullptr;
    b.Required(points, "refreshPoints");
    if (points) {
        // The currency item gets its widgets from this panel's binder, ahead of the Init call that
        // uses it. Its add button is the one part that may be absent.
        refreshPoints = &points->GetOrAddComponent<UICurrencyItem>();
        b.Required(refreshPoints->count, "refreshPointsCount");
        engine::Node* icon = nullptr;
        b.Required(icon, "refreshPointsIcon");
        refreshPoints->icon = icon ? engine::Sprite::Of(*icon) : engine::Sprite();
        engine::Node* bg = nullptr;
        b.Required(bg, "refreshPointsBg");
        refreshPoints->bg = bg ? engine::Sprite::Of(*bg) : engine::Sprite();
        b.Optional(refreshPoints->btnAdd, "refreshPointsAdd");
    }
    engine::Node* cards = nullptr;
    b.Required(cards, "merchantEntryPool");
    engine::Template card;
    b.Required(card, "merchantEntryTemplate");
    merchantEntryPool.SetTemplate(card);
    merchantEntryPool.SetRoot(cards);
    b.Required(stayTime, "stayTime");
    b.Required(storyText, "storyText");
}

void MerchantView::Init() {
    if (btnX) {
        // Drops earlier handlers, so a second Init does not stack another close callback.
        btnX->ClearCallback();
        auto weak = WeakAs<MerchantView>();
        mClose = btnX->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickClose();
            }
        });
    }
    if (refreshPoints) {
        refreshPoints->Init(CurrencyID::ShopRefreshPoint, CommonOptionCMD::None);
    }
    mMerchantViews.clear();
    mStayTimeRefreshTimer = 0;
}

void MerchantView::LoadUnitTexts() {
    h = Localization::Get("common_hour");
    m = Localization::Get("common_minute");
    s = Localization::Get("common_second");
}

bool MerchantView::IsShown() const {
    return GetNode().ActiveInHierarchy();
}

void MerchantView::Show() {
    // The unit texts come first because Refresh already formats the countdown with them.
    LoadUnitTexts();
    Refresh();
    GetNode().SetActive(true);
    RefreshStayTime();
    UIFunction::FadeIn(rootCG, kFadeInSeconds, engine::Ease::OutQuad);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_door_open", 1.f);
    }
}

void MerchantView::Hide() {
    GetNode().SetActive(false);
}

void MerchantView::Refresh() {
    if (refreshPoints) {
        refreshPoints->Refresh();
    }
    RefreshStayTime();
    RefreshStory();
    // The cards go back to the pool before new ones are fetched, and the raw pointers to them are
    // cleared at the same time.
    merchantEntryPool.ReleaseAll();
    mMerchantViews.clear();
    auto* merchants = MerchantManager::Instance();
    if (!merchants) {
        return;
    }
    // A copy: a card's click may rebuild the manager's list while this walks it.
    const auto street = merchants->GetCurrentActiveMerchants();
    for (const auto& merchant : street) {
        engine::Node* node = merchantEntryPool.Get();
        if (!node) {
            continue;
        }
        auto& card = node->GetOrAddComponent<MerchantEntryView>();
        // The pool may hand nodes out in another order than the street's, so the place is set
        // outright. Counting placed cards, not merchants, leaves no gap where a node was missing.
        node->SetSiblingIndex(static_cast<int>(mMerchantViews.size()));
        card.Init(merchant);
        mMerchantViews.push_back(&card);
    }
}

void MerchantView::RefreshStayTime() {
    if (!stayTime) {
        return;
    }
    const auto* merchants = MerchantManager::Instance();
    if (!merchants) {
        stayTime->SetText(base::Format("{0}{1}{2}{3}{4}{5}", 0, h, 0, m, 0, s));
        return;
    }
    stayTime->SetText(FormatMerchantRemainTime(merchants->GetRemainingWaveSeconds(), h, m, s));
}

void MerchantView::RefreshStory() {
    if (!storyText) {
        return;
    }
    const auto* merchants = MerchantManager::Instance();
    if (!merchants) {
        storyText->SetText("");
        storyText->GetNode().SetActive(false);
        return;
    }
    const auto* table = merchants->Table();
    // An empty story list leaves the label as it is; the clamp below needs at least one entry,
    // since last would otherwise be -1.
    if (!table || table->timelyStories.empty()) {
        return;
    }
    const int last = static_cast<int>(table->timelyStories.size()) - 1;
    // With 4 stories, wave index 6 shows the last one, at 3, and a negative index the first.
    const int index = std::clamp(merchants->GetCurrentDailyWaveIndex(), 0, last);
    storyText->GetNode().SetActive(true);
    storyText->SetText(table->GetTimelyStory(index));
}

void MerchantView::HandleCurrencyEvent(const EvtArg_CurrencyChange& evt) {
    if (refreshPoints && evt.id == CurrencyID::ShopRefreshPoint) {
        refreshPoints->Refresh();
    }
}

void MerchantView::OnFrame(double dt) {
    mStayTimeRefreshTimer += static_cast<float>(dt);
    if (mStayTimeRefreshTimer >= kStayTimeRefreshSeconds) {
        // Reset to zero, not reduced by a second: steps of 0.4 redraw on the third frame and the
        // surplus 0.2 is dropped. The shown time does not drift from this, since it is asked from
        // the manager each time.
        mStayTimeRefreshTimer = 0;
        RefreshStayTime();
    }
}

}  // namespace Tolvo
