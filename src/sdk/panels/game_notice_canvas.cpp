/*
 * Fetches the publisher's notice into state held by the Runtime and turns its pictures into a
 * column of nodes. OnStart launches Setup, which awaits Load when no notice is stored, then
 * downloads, registers and instantiates the pictures one by one and ends in UpdateHeight. The
 * notice and the picture counter are shared by the boards of a Runtime, while each board keeps the
 * names of the pictures it registered and releases them itself. Build hands out a board only once
 * its required nodes are bound, because the later steps use them unchecked.
 */
#include "sdk/panels/game_notice_canvas.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/render/memory_pictures.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "sdk/config/native_config.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/http/http.h"
#include "sdk/ui/sdk_texts.h"
#include "sdk/widgets/spinner.h"

namespace Veltra {

namespace {

struct NoticeState {
    std::optional<GameNotice> notice;
    // Names of the memory pictures, unique within the process.
    int nextPicture = 0;
};

// Null when no Runtime is current, so each caller has to test the result.
NoticeState* State() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->State<NoticeState>() : nullptr;
}

}  // namespace

std::string GameNoticeCanvas::ApiUrl() {
    return "https://" + std::string(ServiceHosts::kService) + std::string(kPath);
}

const std::optional<GameNotice>& GameNoticeCanvas::Notice() {
    // A static empty value gives the returned reference something lasting to point at when there
    // is no state.
    static const std::optional<GameNotice> kNone;
    const NoticeState* state = State();
    return state != nullptr ? state->notice : kNone;
}

std::string GameNoticeCanvas::GetAppId() {
    const NativeConfig* config = NativeConfig::Instance();
    return config != nullptr ? config->nativeData().applicationIdentifier : std::string();
}

std::string GameNoticeCanvas::GetAppVersion() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->Env().appVersion : std::string();
}

std::string GameNoticeCanvas::ScriptTag() {
    return Texts::CurrentScript() == Texts::Script::Traditional ? "zh-Hant" : "";
}

std::vector<std::pair<std::size_t, std::string>> GameNoticeCanvas::FetchableImages(
    const GameNotice& notice) {
    return NoticePictureAddresses(notice, ScriptTag());
}

base::Routine GameNoticeCanvas::Load() {
    const std::string address = ApiUrl() + "?appId=" + GetAppId() + "&version=" + GetAppVersion();
    // Shared between this routine and the callback, so the answer has a place to land even if the
    // routine's frame has gone by then.
    auto reply = std::make_shared<HttpResponse<std::string>>();
    base::Routine request = Http::Get<std::string>(
        address, {}, [reply](HttpResponse<std::string> response) { *reply = std::move(response); },
        true);
    co_await std::move(request);
    if (reply->error) {
        base::LogWarning("{} The notice could not be fetched: {}", Tag, reply->error->message);
        co_return;
    }
    // Unreadable text and a nonzero code end in the same branch: {"errCode": 5} parses but is
    // refused. {"errCode": 0} without data passes, and then stores nothing.
    const auto parsed = reply->data ? ReadGameNoticeResponse(*reply->data) : std::nullopt;
    if (!parsed || parsed->errCode != 0) {
        base::LogWarning("{} The notice service refused: {}", Tag, reply->data.value_or(""));
        co_return;
    }
    // The state is looked up only after the wait, since the Runtime may have gone while the
    // request ran.
    if (NoticeState* state = State(); state != nullptr && parsed->data) {
        state->notice = parsed->data;
    }
}

GameNoticeCanvas* GameNoticeCanvas::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate(kTemplate, parent);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& board = root->AddComponent<GameNoticeCanvas>();
    if (!board.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &board;
}

void GameNoticeCanvas::Bind(engine::Binder& b) {
    b.Required(scrollView, "scrollView");
    b.Required(viewPort, "viewPort");
    b.Required(content, "content");
    b.Required(spinner, "spinner");
    b.Required(noNotice, "noNotice");
    b.Required(picture, "noticePicture");
    // The wait indicator turns while the notice is on its way.
    if (spinner != nullptr) {
        // Reuses a Spinner the template already carries instead of adding a second one.
        spinner->GetOrAddComponent<Spinner>();
    }
}

void GameNoticeCanvas::OnStart() {
    spinner->SetActive(true);
    noNotice->SetActive(false);
    StartRoutine(Setup());
}

// A routine of the board: destroying the board mid-download stops it at its wait.
base::Routine GameNoticeCanvas::Setup() {
    if (!Notice()) {
        base::Routine load = Load();
        co_await std::move(load);
    }
    spinner->SetActive(false);
    // A copy, not a reference: the loop below waits on downloads, during which the shared notice
    // may be replaced or go away.
    const std::optional<GameNotice> notice = Notice();
    noNotice->SetActive(!notice);
    if (!notice) {
        mReady = true;
        co_return;
    }
    // Walks backwards, so destroying a child cannot shift those still to come. The test precedes
    // the decrement: three children give 2, 1, 0, and none gives no pass instead of an unsigned
    // wrap.
    for (std::size_t i = content->ChildCount(); i-- > 0;) {
        content->Child(i)->Destroy();
    }
    ReleasePictures();

    const float width = content->Size().x;
    // Each picture keeps the place it has in the notice's list, skipped entries included.
    for (const auto& [index, address] : FetchableImages(*notice)) {
        auto texture = std::make_shared<HttpResponse<engine::ImageData>>();
        base::Routine download =
            Http::GetTexture2D(address, {}, [texture](HttpResponse<engine::ImageData> response) {
                *texture = std::move(response);
            });
        co_await std::move(download);
        // A failed picture costs only itself. Refusing sizes of zero or less also protects the
        // division by width below.
        if (texture->error || !texture->data || texture->data->width <= 0 ||
            texture->data->height <= 0) {
            base::LogWarning("{} A notice picture could not be downloaded: {}", Tag, address);
            continue;
        }
        NoticeState* state = State();
        if (state == nullptr) {
            co_return;
        }
        // The counter lives in the shared state, so two boards never take the same name from it:
        // the first picture is memory:notice/0, the next memory:notice/1, whichever board asks.
        const std::string source = fmt::format("memory:notice/{}", state->nextPicture++);
        engine::render::AddMemoryPicture(source, *texture->data);
        // Recorded before the node is made, so the picture is still released if instantiation
        // fails.
        mPictures.push_back(source);

        engine::Node* item = picture.Instantiate(*content);
        if (item == nullptr) {
            continue;
        }
        item->SetName("notice-" + std::to_string(index));
        engine::Sprite::Of(*item).SetSource(source);
        item->SetLocalScale(1.f);
        const float ratio =
            static_cast<float>(texture->data->height) / static_cast<float>(texture->data->width);
        // Keeps the proportions: an 800 by 1200 picture has ratio 1.5, so in a column 400 wide it
        // becomes 600 high.
        item->SetSize({width, width * ratio});
    }
    UpdateHeight();
    mReady = true;
}

// The margin is what the scroll view has beyond its viewport. With a margin of 40 and the default
// limits, pictures totalling 300 give a column of 360 and a height of 400; pictures totalling 2000
// give a column of 2000 and a height capped at 1200, the rest being scrolled. The first Layout
// makes the measured sizes current, the last applies the new ones.
void GameNoticeCanvas::UpdateHeight() {
    GetScene().Layout();
    const float margin = scrollView->Size().y - viewPort->Size().y;
    float sum = 0;
    for (const auto& child : content->Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            sum += child->Size().y;
        }
    }
    const float column = std::max(sum, minHeight - margin);
    content->SetSize({content->Size().x, column});
    // std::clamp needs ordered bounds, so a maxHeight below minHeight is raised to it.
    const float height = std::clamp(margin + column, minHeight, std::max(minHeight, maxHeight));
    scrollView->SetSize({scrollView->Size().x, height});
    GetScene().Layout();
}

void GameNoticeCanvas::OnDestroy() {
    ReleasePictures();
}

void GameNoticeCanvas::ReleasePictures() {
    for (const auto& source : mPictures) {
        engine::render::RemoveMemoryPicture(source);
    }
    // Emptying the list lets both Setup and OnDestroy call this without removing a name twice.
    mPictures.clear();
}

}  // namespace Veltra
