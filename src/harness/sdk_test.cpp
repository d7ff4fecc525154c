/*
 * Runs a four-tab test screen: Build instantiates the template and attaches the component, Bind
 * resolves the named nodes, and OnBound wires buttons to methods, starts the SDK and shows the
 * first tab. Longer work runs either as a routine or as a task kept in mTasks. The cloud record in
 * saveData follows the message and number drop-downs, both when the user picks and after a load.
 * Downloads raise the waiting modal and lower it when the reply comes, after checking that the
 * screen is still live.
 */
#include "harness/sdk_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/json_codec.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/http/http_client.h"
#include "engine/render/memory_pictures.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "harness/bench_http.h"
#include "sdk/analytics/analytics.h"
#include "sdk/cloud/cloud_storage.h"
#include "sdk/cloud/cloud_storage_json.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"
#include "sdk/http/http_json.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iap/iap.h"
#include "sdk/iap/iap_types.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra::Demo {

namespace {

constexpr std::string_view kQueryPath = "/test?hello=你好";
constexpr std::string_view kTestPath = "/test";
constexpr std::string_view kTexturePath = "/texture.jpg";
constexpr std::string_view kAudioPath = "/audioclip.mp3";
constexpr std::string_view kOrderPath = "/wx/payment/order";
// Bind asks for page0 to page3 and tab0 to tab3, so a change here needs matching nodes in the
// template.
constexpr int kTabs = 4;

using Reply = HttpResponse<SdkTest::Payload>;

}  // namespace

SdkTest* SdkTest::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate(kTemplate, parent);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& screen = root->AddComponent<SdkTest>();
    // A screen that did not bind is taken down with its whole node tree, so the caller gets a
    // complete screen or null, and no half-made one stays in the scene.
    if (!screen.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &screen;
}

void SdkTest::Bind(engine::Binder& b) {
    for (int i = 0; i < kTabs; ++i) {
        engine::Node* page = nullptr;
        engine::Node* button = nullptr;
        b.Required(page, fmt::format("page{}", i));
        b.Required(button, fmt::format("tab{}", i));
        // Page and button are appended together, so one index names the same tab in both vectors;
        // SwitchTab relies on it.
        tabs.push_back(page);
        tabButtons.push_back(button);
    }
    b.Required(eventNameDropdown, "eventNameDropdown");
    b.Required(logLevelDropdown, "logLevelDropdown");
    b.Required(messageDropdown, "messageDropdown");
    b.Required(numDropdown, "numDropdown");
    b.Required(modal, "modal");
    b.Required(waitingModal, "waitingModal");
    b.Required(audioClipDialog, "audioClipDialog");
    b.Required(textureDialog, "textureDialog");
    b.Required(image, "image");
    b.Required(aaImage, "aaImage");
    b.Required(closeButton, "btnLegacyClose");
}

// Ties a node's click to a method, adding the Button component when the node has none. A null node
// is passed over, so a failed lookup by name leaves that button unwired and the rest working.
void SdkTest::Wire(engine::Node* node, void (SdkTest::*run)()) {
    if (node == nullptr) {
        return;
    }
    auto& button = node->GetOrAddComponent<engine::Button>();
    Listen(button.onClick, [this, run] { (this->*run)(); });
}

// The returned task is stored in mTasks, so it is not discarded while its request is under way.
// With two finished tasks and one running, the next click leaves two: the running one and the new
// one.
void SdkTest::WireTask(engine::Node* node, base::Task<> (SdkTest::*run)()) {
    if (node == nullptr) {
        return;
    }
    auto& button = node->GetOrAddComponent<engine::Button>();
    Listen(button.onClick, [this, run] {
        // Finished tasks are dropped as new ones start.
        std::erase_if(mTasks, [](const base::Task<>& task) { return task.IsCompleted(); });
        mTasks.push_back((this->*run)());
    });
}

void SdkTest::OnBound() {
    audioSource = std::make_unique<engine::AudioSource>(GetScene().Audio());
    messageDropdown->SetOptions({"Hello!", "你好！", "道友请留步"});
    numDropdown->SetOptions({"0", "1", "2", "3", "4", "5"});
    eventNameDropdown->SetOptions({"StartGame", "LevelStart", "LevelComplete", "LevelFail"});
    logLevelDropdown->SetOptions({"Level 0", "Level 1", "Level 2"});
    // Attached after the options are filled, so setting up the lists does not go through these
    // handlers. saveData starts as "Hello!" and 0, which agrees with the first entry of each list.
    Listen(messageDropdown->onValueChanged, [this](int) { OnMessageChange(); });
    Listen(numDropdown->onValueChanged, [this](int) { OnNumChange(); });

    engine::Node& root = GetNode();
    const std::pair<const char*, void (SdkTest::*)()> buttons[] = {
        {"btnInitSDK", &SdkTest::InitSDK},
        {"btnSave", &SdkTest::TestSave},
        {"btnLoad", &SdkTest::TestLoad},
        {"btnIAP", &SdkTest::TestIAP},
        {"btnCreateOrder", &SdkTest::TestCreateOrder},
        {"btnPullBack", &SdkTest::TestPullBack},
        {"btnShare", &SdkTest::Share},
        {"btnGameClub", &SdkTest::ShowGameClubButton},
        {"btnCustomerService", &SdkTest::OpenCustomerService},
        {"btnIosPayment", &SdkTest::TestIosPayment},
        {"btnPaidOrders", &SdkTest::TestLoadPaidOrders},
        {"btnCompleteOrders", &SdkTest::TestCompleteOrders},
        {"btnTestAA", &SdkTest::TestAA},
        {"btnLogEvent", &SdkTest::LogEvent},
        {"btnShowBanner", &SdkTest::ShowBannerAd},
        {"btnHideBanner", &SdkTest::HideBannerAd},
        {"btnInterstitial", &SdkTest::ShowInterstitialAd},
        {"btnRewarded", &SdkTest::ShowRewardedVideoAd},
        {"btnGetCoroutine", &SdkTest::GetCoroutine},
        {"btnPostCoroutine", &SdkTest::PostCoroutine},
        {"btnPutCoroutine", &SdkTest::PutCoroutine},
        {"btnDeleteCoroutine", &SdkTest::DeleteCoroutine},
        {"btnTextureCoroutine", &SdkTest::GetTextureCoroutine},
        {"btnAudioCoroutine", &SdkTest::GetAudioClipCoroutine},
        {"btnCloseTexture", &SdkTest::CloseTextureDialog},
        {"btnCloseAudio", &SdkTest::CloseAudioClipDialog},
    };
    for (const auto& [name, run] : buttons) {
        Wire(root.FindRecursive(name), run);
    }
    const std::pair<const char*, base::Task<> (SdkTest::*)()> awaited[] = {
        {"btnGetAsync", &SdkTest::GetAsync},
        {"btnPostAsync", &SdkTest::PostAsync},
        {"btnPutAsync", &SdkTest::PutAsync},
        {"btnDeleteAsync", &SdkTest::DeleteAsync},
        {"btnTextureAsync", &SdkTest::GetTextureAsync},
        {"btnAudioAsync", &SdkTest::GetAudioClipAsync},
    };
    for (const auto& [name, run] : awaited) {
        WireTask(root.FindRecursive(name), run);
    }
    // Closing hides the screen and keeps it, along with its record, so it can be shown again.
    Listen(closeButton->GetOrAddComponent<engine::Button>().onClick,
           [this] { GetNode().SetActive(false); });

    StartRoutine(StartUp());
    // Sized before the SwitchTab(0) call below, which writes one colour per button by index.
    mTabColors.assign(tabButtons.size(), buttonNormalColor);
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        auto& button = tabButtons[i]->GetOrAddComponent<engine::Button>();
        const int index = static_cast<int>(i);
        Listen(button.onClick, [this, index] { SwitchTab(index); });
    }
    SwitchTab(0);
    modal->SetActive(false);
    waitingModal->SetActive(false);
    audioClipDialog->SetActive(false);
    textureDialog->SetActive(false);
}

void SdkTest::OnDestroy() {
    // Gives up the memory picture in case the screen goes while the texture dialog is still open.
    mPicture.Release();
}

// Wraps the initialisation in a routine that both opening the screen and the init button can
// start; each press starts a new one.
base::Routine SdkTest::StartUp() {
    co_await Vlt::Init();
}

void SdkTest::InitSDK() {
    StartRoutine(StartUp());
}

// SwitchTab(2) turns page 2 on and pages 0, 1 and 3 off. An index outside the range hides every
// page and gives each button the normal colour.
void SdkTest::SwitchTab(int idx) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->SetActive(static_cast<int>(i) == idx);
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        // Recorded even when the button has no face node, so TabButtonColor reports the state
        // either way.
        mTabColors[i] = static_cast<int>(i) == idx ? buttonActiveColor : buttonNormalColor;
        // Only the button's normal colour changes; its face shows it.
        if (engine::Node* face = tabButtons[i]->Find("face")) {
            engine::Sprite::Of(*face).SetColor(mTabColors[i]);
        }
    }
}

base::Color SdkTest::TabButtonColor(std::size_t index) const {
    return mTabColors.at(index);
}

// Cloud record

void SdkTest::OnMessageChange() {
    const auto& options = messageDropdown->Options();
    const int index = messageDropdown->Value();
    // With no valid selection, such as in an empty list, the record keeps its message.
    if (index >= 0 && index < static_cast<int>(options.size())) {
        saveData.message = options[static_cast<std::size_t>(index)];
    }
}

void SdkTest::OnNumChange() {
    // The options run from 0 to 5 in order, so the chosen index is the number itself; reordering
    // them would break that.
    saveData.num = numDropdown->Value();
}

void SdkTest::TestSave() {
    CloudStorage::CloudStorage::Save(std::string(CloudStorageKey), saveData);
}

void SdkTest::TestLoad() {
    std::weak_ptr<SdkTest> weak = WeakAs<SdkTest>();
    // A blob without a record ends in the failure callback, which is absent: the record shown
    // stays as it is.
    CloudStorage::CloudStorage::Load<SaveData>(std::string(CloudStorageKey),
                                               [weak](SaveData data) {
                                                   if (auto self = weak.lock();
                                                       self && !self->Deaf()) {
                                                       self->OnSaveDataLoaded(data);
                                                   }
                                               },
                                               {});
}

void SdkTest::OnSaveDataLoaded(const SaveData& data) {
    saveData = data;
    const auto& options = messageDropdown->Options();
    // Stays -1 for a message that is not in the list, and the clamp below then selects entry 0.
    int match = -1;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == data.message) {
            match = static_cast<int>(i);
            break;
        }
    }
    const int last = static_cast<int>(options.size()) - 1;
    // std::clamp needs an upper bound no lower than its lower one; an empty list makes last -1,
    // which std::max lifts to 0. The setter is silent, so the handlers run only through the direct
    // calls at the end.
    messageDropdown->SetValueWithoutNotify(std::clamp(match, 0, std::max(last, 0)));
    const int lastNum = static_cast<int>(numDropdown->Options().size()) - 1;
    // With six options lastNum is 5: a loaded 9 is shown as 5 and a loaded -3 as 0.
    numDropdown->SetValueWithoutNotify(std::clamp(data.num, 0, std::max(lastNum, 0)));
    // The record follows what the drop-downs show, so a loaded value they cannot show is not
    // saved back unseen.
    OnMessageChange();
    OnNumChange();
}

// Purchases and orders

void SdkTest::TestIAP() {
    StartRoutine(PurchaseRoutine());
}

// The modal goes up before the purchase routine is made and comes down once that routine finishes.
// The callbacks passed in are empty, so success and failure look the same here.
base::Routine SdkTest::PurchaseRoutine() {
    modal->SetActive(true);
    base::Routine purchase = IAP::IAP::PurchaseProduct(
        "dummy-product", 100, "test", false, [](std::string) {}, [](std::string) {},
        [](IAP::ErrCode) {});
    co_await std::move(purchase);
    modal->SetActive(false);
}

void SdkTest::TestCreateOrder() {
    StartRoutine(OrderRoutine());
}

// Posts through the scene's HTTP client, not the SDK's Http helper, so the content type and JSON
// body are set by hand. The routine ends when the wait does; the reply is not looked at.
base::Routine SdkTest::OrderRoutine() {
    IAP::CreateOrderPayload order;
    order.appId = Vlt::AppId();
    order.openId = Vlt::OpenId();
    order.productId = "dummy-product";
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = Url(kOrderPath);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = base::SerializeJson(order);
    base::Routine wait = SendAndWait(GetScene().Http(), std::move(request));
    co_await std::move(wait);
}

// Analytics and advertisements

void SdkTest::LogEvent() {
    const auto& names = eventNameDropdown->Options();
    const int index = eventNameDropdown->Value();
    // An index outside the list logs nothing. The level sent is the drop-down's index, so "Level
    // 2" goes out as 2.
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return;
    }
    Analytics::LogEvent(names[static_cast<std::size_t>(index)], logLevelDropdown->Value());
}

void SdkTest::ShowBannerAd() {
    IAA::IAA::ShowBannerAd(IAA::BannerAdSize::MaxSizeBanner);
}

void SdkTest::HideBannerAd() {
    IAA::IAA::HideBannerAd();
}

void SdkTest::ShowInterstitialAd() {
    IAA::IAA::ShowInterstitialAd({}, {}, std::nullopt);
}

void SdkTest::ShowRewardedVideoAd() {
    IAA::IAA::ShowRewardedVideoAd([](bool) {}, std::nullopt, std::nullopt, true);
}

void SdkTest::TestPullBack() {
    Vlt::PullBack(10);
}

void SdkTest::Share() {
    Vlt::Share(
        {}, "Test Share", {}, {}, R"({"hello":"world"})", "test", [] {}, [] {});
}

void SdkTest::ShowGameClubButton() {
    Vlt::ShowGameClubButton(30, 60, 40, 40);
}

void SdkTest::TestAA() {
    // Sizes the image to its picture's own dimensions. A picture reported without width or height
    // leaves the node's size as it is, so the image does not collapse.
    const base::Vec2 size = engine::render::PictureSize(engine::Sprite::Of(*aaImage).Source());
    if (size.x > 0 && size.y > 0) {
        aaImage->SetSize(size);
    }
}

// HTTP

std::string SdkTest::Url(std::string_view path) const {
    // Joined without a separator: each path constant starts with a slash, so baseUrl should not
    // end with one. An unset baseUrl yields the bare path.
    return baseUrl + std::string(path);
}

void SdkTest::GetCoroutine() {
    StartRoutine(Http::Get<Payload>(
        Url(kQueryPath), {}, [](Reply) {}, true, -1, false));
}

void SdkTest::PostCoroutine() {
    // The body is serialised before the request starts, so a later change to payload does not
    // reach it.
    StartRoutine(Http::Post<Payload>(
        Url(kTestPath), Http::HeadersJson(), base::SerializeJson(payload), [](Reply) {}, true, -1,
        false));
}

void SdkTest::PutCoroutine() {
    StartRoutine(Http::Put<Payload>(
        Url(kTestPath), Http::HeadersJson(), base::SerializeJson(payload), [](Reply) {}, true, -1,
        false));
}

void SdkTest::DeleteCoroutine() {
    StartRoutine(Http::Delete<Payload>(
        Url(kQueryPath), {}, [](Reply) {}, true, -1));
}

// Nothing of the screen is used after the await, so the four awaited verbs need no liveness check,
// unlike the awaited downloads further down.
base::Task<> SdkTest::GetAsync() {
    base::Task<Reply> reply = Http::GetAsync<Payload>(Url(kQueryPath), {}, true, false);
    co_await reply;
}

base::Task<> SdkTest::PostAsync() {
    base::Task<Reply> reply = Http::PostAsync<Payload>(Url(kTestPath), Http::HeadersJson(),
                                                       base::SerializeJson(payload), true, false);
    co_await reply;
}

base::Task<> SdkTest::PutAsync() {
    base::Task<Reply> reply = Http::PutAsync<Payload>(Url(kTestPath), Http::HeadersJson(),
                                                      base::SerializeJson(payload), true, false);
    co_await reply;
}

base::Task<> SdkTest::DeleteAsync() {
    base::Task<Reply> reply = Http::DeleteAsync<Payload>(Url(kQueryPath), {}, true);
    co_await reply;
}

// Put returns the source the sprite has to use, so it runs first. The node then takes the
// picture's pixel size, and the dialog opens last, with the new picture already in place.
void SdkTest::ShowPicture(const engine::ImageData& picture) {
    engine::Sprite::Of(*image).SetSource(mPicture.Put(picture));
    image->SetSize({static_cast<float>(picture.width), static_cast<float>(picture.height)});
    textureDialog->SetActive(true);
}

void SdkTest::GetTextureCoroutine() {
    // Raised before the request and lowered in the reply handler on success and failure alike;
    // otherwise a failed download would leave the screen waiting.
    waitingModal->SetActive(true);
    std::weak_ptr<SdkTest> weak = WeakAs<SdkTest>();
    StartRoutine(
        Http::GetTexture2D(Url(kTexturePath), {}, [weak](HttpResponse<engine::ImageData> reply) {
            auto self = weak.lock();
            if (!self || self->Deaf()) {
                return;
            }
            if (!reply.error && reply.data) {
                self->ShowPicture(*reply.data);
            }
            self->waitingModal->SetActive(false);
        }));
}

base::Task<> SdkTest::GetTextureAsync() {
    waitingModal->SetActive(true);
    // Taken before the await, while the screen still exists. After it the method works through
    // self and not through this, because the screen may have gone in the meantime.
    std::weak_ptr<SdkTest> weak = WeakAs<SdkTest>();
    base::Task<HttpResponse<engine::ImageData>> download =
        Http::GetTexture2DAsync(Url(kTexturePath));
    const HttpResponse<engine::ImageData> reply = co_await download;
    auto self = weak.lock();
    if (!self || self->Deaf()) {
        co_return;
    }
    if (!reply.error && reply.data) {
        self->ShowPicture(*reply.data);
    }
    self->waitingModal->SetActive(false);
}

void SdkTest::PlayClip(engine::AudioClipPtr clip) {
    // The clip is set before Play, so that the new sound starts and not the previous one.
    audioSource->SetClip(std::move(clip));
    audioClipDialog->SetActive(true);
    audioSource->Play();
}

// Both forms open the sound dialog only for a sound that arrived: a failed download plays
// nothing and shows nothing.
void SdkTest::GetAudioClipCoroutine() {
    waitingModal->SetActive(true);
    std::weak_ptr<SdkTest> weak = WeakAs<SdkTest>();
    StartRoutine(
        Http::GetAudioClip(Url(kAudioPath), {}, [weak](HttpResponse<engine::AudioClipPtr> reply) {
            auto self = weak.lock();
            if (!self || self->Deaf()) {
                return;
            }
            // Checks for no error, a value present and a clip pointer that is not null; a null
            // clip would open the dialog with nothing to play.
            if (!reply.error && reply.data && *reply.data) {
                self->PlayClip(*reply.data);
            }
            self->waitingModal->SetActive(false);
        }));
}

base::Task<> SdkTest::GetAudioClipAsync() {
    waitingModal->SetActive(true);
    std::weak_ptr<SdkTest> weak = WeakAs<SdkTest>();
    base::Task<HttpResponse<engine::AudioClipPtr>> download =
        Http::GetAudioClipAsync(Url(kAudioPath));
    const HttpResponse<engine::AudioClipPtr> reply = co_await download;
    // Locking yields an owning pointer that keeps the screen alive until the method returns, so
    // the modal can still be lowered after PlayClip.
    auto self = weak.lock();
    if (!self || self->Deaf()) {
        co_return;
    }
    if (!reply.error && reply.data && *reply.data) {
        self->PlayClip(*reply.data);
    }
    self->waitingModal->SetActive(false);
}

void SdkTest::CloseTextureDialog() {
    // The sprite's source is replaced along with the release, so it no longer names a picture that
    // mPicture has given up.
    mPicture.Release();
    engine::Sprite::Of(*image).SetSource("");
    textureDialog->SetActive(false);
}

void SdkTest::CloseAudioClipDialog() {
    // Playback stops before the clip is taken away; the audio source itself stays for the next
    // PlayClip.
    audioSource->Stop();
    audioSource->SetClip(nullptr);
    audioClipDialog->SetActive(false);
}

}  // namespace Veltra::Demo
