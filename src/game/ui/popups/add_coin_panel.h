#pragma once
// The add-coin pop-up: one advertisement gives a fixed amount of coin, a second one multiplies it
// by a random factor, and the player takes it. Once an advertisement has been watched, closing
// the pop-up in any way still pays what is pending, once.

#include "base/big_double.h"
#include "engine/render/sprite.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AddCoinPanel : public UIPopPage {
public:
    UIButton* btnWatch = nullptr;
    UIButton* btnDraw = nullptr;
    UIButton* btnGet = nullptr;
    engine::Label* coinAmount = nullptr;
    engine::Node* iconDefault = nullptr;
    engine::Node* iconMultiple = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    void OnClickWatch();
    void OnClickGet();
    void OnClickDraw();

    bool AdWatched() const { return mAdWatched; }
    bool RewardClaimed() const { return mRewardClaimed; }
    const base::BigDouble& PendingAmount() const { return mCurrentPendingAmount; }
    // The amount in units of ten thousand, as the pop-up shows it.
    static int AmountInTenThousands(const base::BigDouble& amount);

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void UpdateAmountText();
    void Grant();

    bool mAdWatched = false;
    bool mRewardClaimed = false;
    base::BigDouble mCurrentPendingAmount = 0;
    base::ScopedConnection mWatch;
    base::ScopedConnection mGet;
    base::ScopedConnection mDraw;
};

}  // namespace Tolvo
