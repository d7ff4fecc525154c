/*
 * Fills the "KitGallery" template with behaviour that exercises the kit's controls.
 * BuildKitGallery instantiates the node and adds the component; Bind ties the fields to named
 * nodes, and OnBound uses those fields to set starting values, start the music and connect the
 * handlers. After that the handlers drive the page, with mBreaths as the state behind the progress
 * label and bar.
 */
#include "engine/kit/gallery.h"

#include <fmt/format.h>
#include <cmath>

#include <QQuickItem>

#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

namespace engine {

namespace {

class KitGallery final : public View {
protected:
    void Bind(Binder& b) override {
        b.Required(greeting, "greeting");
        b.Required(btnCultivate, "btnCultivate");
        b.Required(btnSeal, "btnSeal");
        b.Required(btnLocked, "btnLocked");
        b.Required(volumeLabel, "volumeLabel");
        b.Required(volume, "volume");
        b.Required(language, "language");
        b.Required(nameField, "nameField");
        b.Required(progressLabel, "progressLabel");
        b.Required(progress, "progress");
    }

    void OnBound() override {
        auto& scene = GetScene();
        mClick = std::make_unique<AudioSource>(scene.Audio());
        mMusic = std::make_unique<AudioSource>(scene.Audio());
        mMusic->SetLoop(true);
        mMusic->SetVolume(0.7f);
        mMusic->Play(scene.Clips().Load("bgm_main"));
        // The sound hangs on the PointerTarget beside each Button, not on Button::onClick, and
        // btnLocked is included.
        for (Button* button : {btnCultivate, btnSeal, btnLocked}) {
            mClicks.emplace_back(button->GetNode().GetComponent<PointerTarget>()->onClick.Connect(
                [this](const PointerEvent&) {
                    mClick->PlayOneShot(GetScene().Clips().Load("sfx_btn_common"), 1.f);
                }));
        }
        greeting->SetText(
            "道友，欢迎来到<color=#3D8B73>墨仙录</color>。<size=22>轻点按钮试试。</size>");
        btnLocked->SetInteractable(false);
        mCultivate = btnCultivate->onClick.Connect([this] {
            ++mBreaths;
            ShowProgress();
        });
        mSeal = btnSeal->onClick.Connect([this] {
            mBreaths = 0;
            greeting->SetText("<color=#B5392A>封印已落。</color>修为归零，再来一次。");
            ShowProgress();
        });
        // No handler is connected yet, so the label is written by hand; 0.7 repeats the volume
        // given to mMusic above, and the two must agree.
        volume->SetValueWithoutNotify(0.7f);
        ShowVolume(0.7f);
        mVolume = volume->onValueChanged.Connect([this](float v) {
            ShowVolume(v);
            mMusic->SetVolume(v);
        });
        language->SetOptions({"简体中文", "繁體中文"});
        mLanguage = language->onValueChanged.Connect([this](int index) {
            // The index follows the order of SetOptions above. Just the greeting changes; no other
            // text is translated.
            greeting->SetText(index == 0 ? "已切换为简体中文。" : "已切換為繁體中文。");
        });
        mName = nameField->onEndEdit.Connect([this](const std::string& name) {
            // An edit that ends empty leaves the greeting as it was. The name is typed by the
            // user, so it is escaped before it lands between colour tags.
            if (!name.empty()) {
                greeting->SetText(
                    fmt::format("见过<color=#B38A3C>{}</color>道友。", EscapeRichText(name)));
            }
        });
        ShowProgress();
    }

private:
    void ShowVolume(float v) {
        // Rounds to the nearest percent: 0.256 shows as 26.
        volumeLabel->SetText(fmt::format("乐声 {}%", std::lround(v * 100)));
    }
    void ShowProgress() {
        // Wraps after a full bar: 10 breaths show 10 / 10 and the 11th shows 0 / 10. mBreaths
        // itself goes on counting.
        const int capped = mBreaths % 11;
        progressLabel->SetText(fmt::format("吐纳 {} / 10", capped));
        SetBar(static_cast<float>(capped) / 10.f);
    }
    void SetBar(float value) {
        // Without an item the label still changes but the bar does not. The value passed runs from
        // 0 to 1.
        if (auto* item = progress->Item()) {
            item->setProperty("value", value);
        }
    }

    Label* greeting = nullptr;
    Button* btnCultivate = nullptr;
    Button* btnSeal = nullptr;
    Button* btnLocked = nullptr;
    Label* volumeLabel = nullptr;
    Slider* volume = nullptr;
    Dropdown* language = nullptr;
    InputField* nameField = nullptr;
    Label* progressLabel = nullptr;
    Node* progress = nullptr;
    int mBreaths = 3;
    base::ScopedConnection mCultivate;
    base::ScopedConnection mSeal;
    base::ScopedConnection mVolume;
    base::ScopedConnection mLanguage;
    base::ScopedConnection mName;
    std::vector<base::ScopedConnection> mClicks;
    std::unique_ptr<AudioSource> mClick;
    std::unique_ptr<AudioSource> mMusic;
};

}  // namespace

Node* BuildKitGallery(Scene& scene) {
    Node* page = scene.Instantiate("KitGallery");
    if (page) {
        page->AddComponent<KitGallery>();
    }
    return page;
}

}  // namespace engine
