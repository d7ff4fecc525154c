#pragma once
// Panels for the host-platform calls of the facade and for the SDK's identity and clock: share,
// favourites, desktop, side bar, official account, game-club button, toast, customer service and
// clipboard; the network clock; screen size and ids; subscription messages. RankingTest places
// the host's leaderboard over an element of the scene; AddressableAssetTest adds nothing.

#include <string>
#include <vector>

#include "base/task.h"
#include "engine/scene/node.h"
#include "harness/test_frame.h"

namespace Veltra::Demo {

class MiscTest final : public AbstractTest {
public:
    // The game-club button found last, shared by every panel.
    static engine::NodeRef& GameClubButton();
    void ShowGameClubButton();
    void HideGameClubButton();

protected:
    void CreateTest() override;

private:
    base::Task<> AddFavorite();
    base::Task<> AddDesktop();
    void FindGameClubButton();
};

// Built once the SDK is initialised; both rows follow the network clock every frame.
class NetworkDateTimeTest final : public AbstractTest {
protected:
    void Start() override;
    void CreateTest() override;
    void OnFrame(double dt) override;

private:
    InfoRow* _nowRow = nullptr;
    InfoRow* _utcNowRow = nullptr;
};

class SystemInfoTest final : public AbstractTest {
public:
    static std::string TruncateMiddle(const std::string& input, int keepFirst, int keepLast,
                                      const std::string& separator);

protected:
    void Start() override;
    void CreateTest() override;
};

class SubscribeMessageTest final : public AbstractTest {
public:
    // A message-template id of the host's subscription service; nothing reads it.
    const std::vector<std::string> TemplateIds = {"standin-template-0001"};

protected:
    void CreateTest() override;

private:
    Panel* panel = nullptr;
};

class RankingTest final : public engine::Component {
public:
    // Where the host draws its leaderboard.
    engine::Node* RankBody = nullptr;
    // The canvas reference width the placement scales by.
    float referenceWidth = 700;

    void SetScore();
    void ShowRanking();
    void Show();
    void HideRanking();
};

class AddressableAssetTest final : public AbstractTest {
public:
    void LoadSprite() {}

protected:
    void CreateTest() override {}
};

}  // namespace Veltra::Demo
