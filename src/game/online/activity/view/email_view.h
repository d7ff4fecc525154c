#pragma once
// The mail: one row per pending server gift, with its picture, name, amount and a claim button.
// The rows follow the pending list that the game keeps; a claim redraws the list.

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/core/event_arg.h"
#include "game/save/game_save.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct ServerRewardConfig;

class EmailRewardEntryView : public engine::View {
public:
    engine::Sprite giftIcon;
    engine::Label* giftName = nullptr;
    engine::Label* amount = nullptr;
    UIButton* btnClaim = nullptr;

    const std::optional<PlatformPendingGiftSave>& BindingGift() const { return mBindingGift; }
    void Init(const PlatformPendingGiftSave& gift);
    void OnClickClaim();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void Draw();

    std::optional<PlatformPendingGiftSave> mBindingGift;
    const ServerRewardConfig* mRewardConfig = nullptr;
};

class EmailView : public UIPopPage {
public:
    engine::Node* emptyLabel = nullptr;
    UIItemPool rewardPool;

    void Init() override;
    void Show() override;
    void Close() override;
    void Refresh();
    void OnClaimPlatformGift(EventArg args);
    const std::vector<EmailRewardEntryView*>& Rows() const { return mRewardList; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<EmailRewardEntryView*> mRewardList;
    bool mListening = false;
};

}  // namespace Tolvo
