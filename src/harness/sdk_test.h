#pragma once
// The older all-in-one test screen, apart from the menu of panels: four tab pages whose buttons
// start the SDK, save and load a small cloud record, buy a test product, log events chosen from
// drop-down lists, show advertisements, and exercise the SDK's HTTP utility against a
// developer's local test server (GET, POST, PUT, DELETE, a picture and a sound, each as a
// routine and awaited), and post a test order to that server.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/routine.h"
#include "base/task.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/image_data.h"
#include "engine/ui/view.h"
#include "harness/memory_picture.h"

namespace engine {
class AudioSource;
class Button;
class Dropdown;
class Scene;
}  // namespace engine

namespace Veltra::Demo {

class SdkTest final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "harness/SdkTest";
    static constexpr std::string_view CloudStorageKey = "Data";

    struct SaveData {
        std::string message;
        std::int32_t num = 0;
        BOOST_DESCRIBE_CLASS(SaveData, (), (message, num), (), ())
    };
    struct Payload {
        std::string hello;
        BOOST_DESCRIBE_CLASS(Payload, (), (hello), (), ())
    };

    // The screen under `parent` (the scene's root when none); null when the template is broken.
    static SdkTest* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    // The local test server's base address.
    std::string baseUrl;
    base::Color buttonNormalColor{1, 1, 1, 1};
    base::Color buttonActiveColor{1, 1, 1, 1};

    SaveData saveData{"Hello!", 0};
    Payload payload{"你好"};

    void InitSDK();
    void SwitchTab(int idx);
    void OnMessageChange();
    void OnNumChange();
    void TestSave();
    void TestLoad();
    void OnSaveDataLoaded(const SaveData& data);
    void TestIAP();
    void TestCreateOrder();
    void LogEvent();
    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitialAd();
    void ShowRewardedVideoAd();
    void TestPullBack();
    void Share();
    void ShowGameClubButton();
    void TestAA();
    void OpenCustomerService() {}
    void TestIosPayment() {}
    void TestLoadPaidOrders() {}
    void TestCompleteOrders() {}
    void GetCoroutine();
    void PostCoroutine();
    void PutCoroutine();
    void DeleteCoroutine();
    base::Task<> GetAsync();
    base::Task<> PostAsync();
    base::Task<> PutAsync();
    base::Task<> DeleteAsync();
    void GetTextureCoroutine();
    base::Task<> GetTextureAsync();
    void GetAudioClipCoroutine();
    base::Task<> GetAudioClipAsync();
    void CloseTextureDialog();
    void CloseAudioClipDialog();

    // For tests and pictures.
    engine::AudioSource& AudioSource() const { return *audioSource; }
    engine::Node& TextureDialog() const { return *textureDialog; }
    engine::Node& AudioClipDialog() const { return *audioClipDialog; }
    engine::Node& WaitingModal() const { return *waitingModal; }
    engine::Node& Image() const { return *image; }
    std::size_t TabCount() const { return tabs.size(); }
    engine::Node& Tab(std::size_t index) const { return *tabs.at(index); }
    base::Color TabButtonColor(std::size_t index) const;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnDestroy() override;

private:
    base::Routine StartUp();
    base::Routine PurchaseRoutine();
    base::Routine OrderRoutine();
    std::string Url(std::string_view path) const;
    void ShowPicture(const engine::ImageData& picture);
    void PlayClip(engine::AudioClipPtr clip);
    void Wire(engine::Node* node, void (SdkTest::*run)());
    void WireTask(engine::Node* node, base::Task<> (SdkTest::*run)());

    std::vector<engine::Node*> tabs;
    std::vector<engine::Node*> tabButtons;
    std::vector<base::Color> mTabColors;
    engine::Dropdown* eventNameDropdown = nullptr;
    engine::Dropdown* logLevelDropdown = nullptr;
    engine::Dropdown* messageDropdown = nullptr;
    engine::Dropdown* numDropdown = nullptr;
    engine::Node* modal = nullptr;
    engine::Node* waitingModal = nullptr;
    engine::Node* audioClipDialog = nullptr;
    std::unique_ptr<engine::AudioSource> audioSource;
    engine::Node* textureDialog = nullptr;
    engine::Node* image = nullptr;
    engine::Node* aaImage = nullptr;
    engine::Node* closeButton = nullptr;
    MemoryPicture mPicture;
    std::vector<base::Task<>> mTasks;
};

}  // namespace Veltra::Demo
