#pragma once
// The merchant street panel: the refresh-point balance, the countdown of the current wave, the
// wave's story line and one card per slot. It holds no rules: every card is drawn from the
// merchant manager at each refresh, and the cards call its trade, keep and call operations.

#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tolvo {

class MerchantEntryView;
class UICurrencyItem;
struct EvtArg_CurrencyChange;

// "{0:00}{1}{2:00}{3}{4:00}{5}" of hours, minutes and seconds, rounded up to whole seconds.
std::string FormatMerchantRemainTime(double seconds, const std::string& h, const std::string& m,
                                     const std::string& s);

class MerchantView : public engine::View {
public:
    static constexpr float kFadeInSeconds = 0.3f;

    engine::CanvasGroup* rootCG = nullptr;
    UIButton* btnX = nullptr;
    UICurrencyItem* refreshPoints = nullptr;
    UIItemPool merchantEntryPool;
    engine::Label* stayTime = nullptr;
    engine::Label* storyText = nullptr;

    void Init();
    void Show();
    void Hide();
    void Refresh();
    void RefreshStayTime();
    void RefreshStory();
    void HandleCurrencyEvent(const EvtArg_CurrencyChange& evt);
    void OnClickClose() { Hide(); }

    bool IsShown() const;
    const std::vector<MerchantEntryView*>& Cards() const { return mMerchantViews; }

protected:
    void Bind(engine::Binder& b) override;
    void OnFrame(double dt) override;

private:
    void LoadUnitTexts();

    std::vector<MerchantEntryView*> mMerchantViews;
    float mStayTimeRefreshTimer = 0;
    std::string h;
    std::string m;
    std::string s;
    base::ScopedConnection mClose;
};

}  // namespace Tolvo
