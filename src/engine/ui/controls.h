#pragma once
// The kit's interactive controls beyond the button: slider, drop-down, input field, scroll view,
// and the canvas group that fades and locks a subtree. Each drives the look of its kit template
// through the template's properties; the rules stay here.

#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "engine/ui/view.h"

namespace engine {

class Slider : public Component {
public:
    base::Signal<float> onValueChanged;

    float Value() const { return mValue; }
    // Sets the value without telling the listeners, as code showing a stored state does.
    void SetValueWithoutNotify(float value);
    void SetValue(float value);
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { mWholeNumbers = whole; }

protected:
    void OnCreate() override;

private:
    void FollowPointer(const PointerEvent& event);
    void Show();

    float mMin = 0;
    float mMax = 1;
    float mValue = 0;
    bool mWholeNumbers = false;
    base::ScopedConnection mDown;
    base::ScopedConnection mDrag;
};

class Dropdown : public Component {
public:
    base::Signal<int> onValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return mOptions; }
    int Value() const { return mValue; }
    void SetValueWithoutNotify(int index);
    bool IsOpen() const { return mOpen; }
    void Open();
    void Close();

protected:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override;

private:
    void Choose(int index);
    void Show();

    std::vector<std::string> mOptions;
    int mValue = 0;
    bool mOpen = false;
    Node* List() const { return mList.lock().get(); }
    void PlaceList();

    NodeRef mList;
    NodeRef mRows;
    Template mRowTemplate;
    base::ScopedConnection mToggle;
    std::vector<base::ScopedConnection> mOptionClicks;
};

class InputField : public Component {
public:
    base::Signal<const std::string&> onValueChanged;
    base::Signal<const std::string&> onEndEdit;
    // Return or keypad Enter pressed in the field; told in the frame that follows, with the text.
    base::Signal<const std::string&> onSubmit;

    std::string Text() const;
    void SetText(const std::string& text);
    void SetPlaceholder(const std::string& text);
    void SetCharacterLimit(int limit);
    bool Focused() const;
    void Focus();
    // Ends editing: the field gives up the input focus it holds.
    void Unfocus();

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    std::string mLast;
    bool mWasFocused = false;
    // Set by the text input's key watch; shared with it, since the input may outlive the field.
    std::shared_ptr<bool> mSubmitPressed = std::make_shared<bool>(false);
};

class ScrollView : public Component {
public:
    // 1 at the top, 0 at the bottom, as list code expects.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    Node* Content() const { return mContent.lock().get(); }

protected:
    void OnCreate() override;

private:
    NodeRef mContent;
};

// Opacity and input for a node and everything under it.
class CanvasGroup : public Component {
public:
    float Alpha() const;
    void SetAlpha(float alpha);
    bool Interactable() const;
    void SetInteractable(bool interactable);
};

}  // namespace engine
