#pragma once
// The feedback panel: the player picks a category, types the feedback and optionally a contact
// number, and the panel posts it to the publisher's feedback service. A sent feedback is
// acknowledged and closes the panel; one the service did not take keeps the panel and its text,
// so the player can send it again. FeedbackButton opens the panel. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/routine.h"
#include "engine/ui/view.h"
#include "sdk/core/vlt_types.h"

namespace engine {
class Button;
class InputField;
class Scene;
}  // namespace engine

namespace Veltra::Feedback {

// One category button: its name is sent to the service; its picture and its title, a text key in
// the player's script, show on the form.
class FeedbackType final : public engine::Component {
public:
    std::string Name;
    std::string TitleKey;
    engine::Node* NameImage = nullptr;

    const std::string& GetName() const { return Name; }
    // The source of the title picture.
    std::string GetNameSprite() const;

protected:
    void OnCreate() override;
};

// The form: the feedback text, the contact and the chosen category.
class FeedbackContent final : public engine::View {
public:
    static constexpr std::string_view kPath = "/game/misc/api/feedback";
    // Text keys (Texts::Get) of what the player reads.
    static constexpr std::string_view EmptyContentToast = "sdk_feedback_empty_toast";
    static constexpr std::string_view SuccessToast = "sdk_feedback_success_toast";
    // Which field is edited: 1 the feedback text, any other value the contact.
    static constexpr int kDetail = 1;
    static constexpr int kNumber = 2;

    // The feedback endpoint on the publisher's service host.
    static std::string FeedbackUri();
    // The platform name the service expects for a host.
    static std::string_view PlatformName(RuntimeHost host);
    // The request body: appId, content, platform, type, then contact and openId when not empty.
    static std::string RequestBody(const std::string& content, const std::string& type,
                                   const std::string& contact);

    // The category sent with the feedback, and its picture and title key shown on the form.
    void SetFeedbackType(std::string type, const std::string& sprite, std::string_view titleKey);
    void SelectFeedbackType();
    void SelectInput(int inputType);
    void UnSelectInput();
    // The host keyboard has closed with this text for the field being edited: editing ends and
    // the field lets go of the focus, so a later tap on it opens the keyboard again.
    void KeyboardCompleted(const std::string& text);
    void ValueChanged();
    void SetSubmitCallback(std::function<void()> action) { _submitCallback = std::move(action); }
    void SubmitFeedback();
    // Whether a submission waits for the service.
    bool Sending() const { return mSending; }

    engine::InputField* DetailInputField = nullptr;
    engine::Node* DetailInputPlaceHolder = nullptr;
    engine::InputField* NumberInputField = nullptr;
    engine::Node* NumberInputPlaceHolder = nullptr;
    engine::Node* FeedbackTypeImage = nullptr;
    engine::Node* FeedbackTypeTitle = nullptr;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    base::Routine Submit(std::string content, std::string contact);
    engine::InputField* Edited() const;
    engine::Node* EditedHint() const;

    int _inputType = kDetail;
    std::function<void()> _submitCallback;
    std::string _feedbackType;
    engine::Button* backButton = nullptr;
    engine::Button* submitButton = nullptr;
    bool mDetailFocused = false;
    bool mNumberFocused = false;
    bool mSending = false;
};

// The panel: the category page, and the form page that holds the form.
class Feedback final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/VeltraFeedBack";

    static Feedback* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    void Init();
    void SelectFeedbackType(int index);
    void Close();

    const std::vector<FeedbackType*>& FeedbackTypes() const { return mTypes; }
    FeedbackContent* Content() const { return _content; }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Node* FeedbackContainer = nullptr;
    engine::Node* FeedbackPage = nullptr;
    engine::Node* FeedbackTypePage = nullptr;
    engine::Node* Loading = nullptr;
    engine::Node* typeList = nullptr;
    engine::Template FeedbackContentTemplate;
    engine::Button* closeButton = nullptr;
    std::vector<FeedbackType*> mTypes;
    FeedbackContent* _content = nullptr;
    bool _typeSelected = false;
};

// Opens the panel from the resource "VeltraFeedBack".
class FeedbackButton final : public engine::Component {
public:
    Feedback* Click();

protected:
    void OnCreate() override;
};

}  // namespace Veltra::Feedback
