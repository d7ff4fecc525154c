#pragma once
// The notice board: a scrolling column of the pictures of the latest notice the publisher posted
// for this app. The notice is fetched once per process (a failed fetch is tried again by the next
// board that starts); each board downloads the notice's pictures one after the other when it
// starts, stacks them at its width and fits its height between minHeight and maxHeight. The
// pictures it made go when it goes. Only http and https picture addresses are fetched. A game
// places the board in its screens; the SDK never does. Main thread only.
//
// The request names no language, so a notice posted in both scripts carries the traditional
// pictures beside the default ones ("localizedImages": {"zh-Hant": [...]}), and each board shows
// those of the player's script when the notice has them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/routine.h"
#include "engine/ui/view.h"
#include "sdk/panels/game_notice_reply.h"

namespace engine {
class Scene;
}

namespace Veltra {

class GameNoticeCanvas final : public engine::View {
public:
    static constexpr std::string_view Tag = "[GameNoticeCanvas]";
    static constexpr std::string_view kTemplate = "sdk/GameNoticeCanvas";
    static constexpr std::string_view kPath = "/game/notice/api/latest";

    // The notice endpoint on the publisher's service host.
    static std::string ApiUrl();
    // The notice fetched in this process, shared by every board.
    static const std::optional<GameNotice>& Notice();
    // Fetches the notice into Notice(); a failed or refused fetch stores nothing.
    static base::Routine Load();
    static std::string GetAppId();
    static std::string GetAppVersion();
    // The language tag of the pictures a board shows for the player's script; empty: `images`.
    static std::string ScriptTag();
    // The picture addresses of a notice that may be fetched (http and https only), in the
    // player's script when the notice has pictures for it, each with its place in that list.
    static std::vector<std::pair<std::size_t, std::string>> FetchableImages(
        const GameNotice& notice);

    // A board from its template under `parent` (the scene's root when none).
    static GameNoticeCanvas* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    float minHeight = 400;
    float maxHeight = 1200;

    // Sizes the column to its pictures and the scroll view to the column.
    void UpdateHeight();
    // Whether the board has shown what it will show (the spinner is gone).
    bool Ready() const { return mReady; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    base::Routine Setup();
    void ReleasePictures();

    engine::Node* scrollView = nullptr;
    engine::Node* viewPort = nullptr;
    engine::Node* content = nullptr;
    engine::Node* spinner = nullptr;
    engine::Node* noNotice = nullptr;
    engine::Template picture;
    // The memory pictures this board registered.
    std::vector<std::string> mPictures;
    bool mReady = false;
};

}  // namespace Veltra
