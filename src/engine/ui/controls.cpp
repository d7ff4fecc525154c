/*
 * Connects kit controls to the engine: each class finds the parts of its control in the node's
 * template, pushes its state into item properties and reports user changes through signals. Slider
 * and Dropdown react to pointer signals and keep the value themselves, with a WithoutNotify setter
 * for changes that must stay silent. InputField instead leaves the text in the input item and
 * compares it once per frame. ScrollView reads and writes the scroll offset of its item, and
 * CanvasGroup forwards to its node.
 */
#include "engine/ui/controls.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace engine {

namespace {

// Notes Return and keypad Enter pressed in a text input, and lets the key through.
class SubmitKeyWatch : public QObject {
public:
    // The input is the QObject parent, so Qt deletes the filter together with it.
    SubmitKeyWatch(QObject* input, std::shared_ptr<bool> pressed)
        : QObject(input), mPressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                *mPressed = true;
            }
        }
        // The base implementation returns false, which lets the event travel on to the input.
        return QObject::eventFilter(watched, event);
    }

private:
    // Shared with the InputField, so the flag stays valid whichever of the two is destroyed first.
    std::shared_ptr<bool> mPressed;
};

// A part of a kit control, found by its id inside the control's own file.
QQuickItem* Part(Node& node, const char* id) {
    // The cast yields null both for a missing part and for one that is not a QQuickItem, so
    // callers need a single check.
    return qobject_cast<QQuickItem*>(FindInTemplate(node, id));
}

}  // namespace

void Slider::OnCreate() {
    auto& pointer = GetNode().GetOrAddComponent<PointerTarget>();
    auto weak = WeakAs<Slider>();
    mDown = pointer.onDown.Connect([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) {
            self->FollowPointer(e);
        }
    });
    mDrag = pointer.onDrag.Connect([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) {
            self->FollowPointer(e);
        }
    });
    if (auto* item = GetNode().Item(); item && item->property("value").isValid()) {
        // The item stores a fraction of the range, not the value: 0.25 on a range of 0 to 8 starts
        // the slider at 2.
        mValue = mMin + item->property("value").toFloat() * (mMax - mMin);
    }
}

void Slider::FollowPointer(const PointerEvent& event) {
    const Rect rect = GetNode().LocalRect();
    // A node without width would make the division below meaningless, so the pointer is ignored.
    if (rect.width <= 0) {
        return;
    }
    const base::Vec2 local = GetNode().SceneToLocal(event.position);
    // With xMin -50 and width 200, a pointer at local x 0 gives 50 / 200 = 0.25, or 2.5 on a range
    // of 0 to 10. The clamp holds the value at an end when a drag leaves the slider.
    const float t = std::clamp((local.x - rect.xMin) / rect.width, 0.f, 1.f);
    SetValue(mMin + t * (mMax - mMin));
}

void Slider::SetRange(float min, float max) {
    mMin = min;
    // A max below min collapses the range to the single value min, which keeps the bounds valid
    // for std::clamp.
    mMax = std::max(min, max);
    // Fits the current value into the new range and redraws; listeners are not told even if it
    // changes.
    SetValueWithoutNotify(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    value = std::clamp(value, mMin, mMax);
    if (mWholeNumbers) {
        value = std::round(value);
    }
    mValue = value;
    Show();
}

void Slider::SetValue(float value) {
    const float before = mValue;
    SetValueWithoutNotify(value);
    // Compares the stored result, after clamping and rounding, rather than the argument. With
    // whole numbers, a drag from 2.6 to 3.2 stays at 3 and emits nothing.
    if (mValue != before) {
        onValueChanged.Emit(mValue);
    }
}

void Slider::Show() {
    if (auto* item = GetNode().Item()) {
        const float span = mMax - mMin;
        // An empty range shows as 0 instead of dividing by zero.
        item->setProperty("value", span > 0 ? (mValue - mMin) / span : 0.f);
    }
}

void Dropdown::OnCreate() {
    auto& pointer = GetNode().GetOrAddComponent<PointerTarget>();
    auto weak = WeakAs<Dropdown>();
    mToggle = pointer.onClick.Connect([weak](const PointerEvent&) {
        if (auto self = weak.lock()) {
            self->mOpen ? self->Close() : self->Open();
        }
    });
    if (auto* list = Part(GetNode(), "list")) {
        if (Node* node = GetScene().NodeOf(list)) {
            // Keeps a reference to the node rather than looking the part up again, because Open
            // moves the list out of this control.
            mList = node->Ref();
        }
    }
    if (auto* rows = Part(GetNode(), "rows")) {
        if (Node* node = GetScene().NodeOf(rows)) {
            mRows = node->Ref();
        }
    }
    Binder binder(GetNode());
    binder.Required(mRowTemplate, "optionTemplate");
    if (!List() || !mRowTemplate.Valid()) {
        base::LogError("[UI] drop-down '{}' has no option list", GetNode().Name());
    }
    // Starts hidden, whatever the template's own active state.
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    mOptions = std::move(options);
    // Keeps the selection inside the new options without an event: index 5 with three options
    // becomes 2, and an empty list gives 0.
    mValue = std::clamp(mValue, 0, std::max(0, static_cast<int>(mOptions.size()) - 1));
    // Lets go of the connections to the old rows before the rows are destroyed.
    mOptionClicks.clear();
    if (auto rows = mRows.lock(); rows && mRowTemplate.Valid()) {
        rows->DestroyChildren();
        auto weak = WeakAs<Dropdown>();
        for (std::size_t i = 0; i < mOptions.size(); ++i) {
            Node* row = mRowTemplate.Instantiate(*rows);
            if (!row) {
                // A row that fails to instantiate is skipped, but i still advances, so the other
                // rows keep the index of their option.
                continue;
            }
            row->SetName("option" + std::to_string(i));
            row->Item()->setProperty("text", QString::fromStdString(mOptions[i]));
            auto& button = row->GetOrAddComponent<Button>();
            mOptionClicks.emplace_back(button.onClick.Connect([weak, i] {
                if (auto self = weak.lock()) {
                    self->Choose(static_cast<int>(i));
                }
            }));
        }
    }
    Show();
}

void Dropdown::Open() {
    Node* list = List();
    if (!list || mOptions.empty()) {
        return;
    }
    mOpen = true;
    // The open list lies above everything else on the screen, just below the box.
    list->SetParent(GetScene().Root());
    // Being the last sibling puts the list on top of the root's other children.
    list->SetAsLastSibling();
    list->SetActive(true);
    PlaceList();
}

void Dropdown::PlaceList() {
    Node* list = List();
    if (!list) {
        return;
    }
    // The sizes and positions read below must be up to date, so layout runs first.
    GetScene().Layout();
    const Rect box = GetNode().LocalRect();
    const base::Vec2 boxBottom = GetNode().LocalToScene({0, box.yMin});
    const float gap = 8;
    list->SetSize({box.width, list->Size().y});
    // Scene y grows upward. With the box's bottom at 300 and a list 120 high, y becomes 300 - 8 -
    // 60 = 232, half the height being taken off to reach the list's middle.
    list->SetWorldPosition({boxBottom.x, boxBottom.y - gap - list->Size().y / 2});
}

void Dropdown::Close() {
    mOpen = false;
    if (Node* list = List()) {
        list->SetActive(false);
        // Undoes the move made by Open. A box already being destroyed must not take the list back;
        // OnDestroy removes it then.
        if (list->Parent() != &GetNode() && !GetNode().IsDestroyed()) {
            list->SetParent(GetNode());
            list->SetLocalPosition({0, 0});
        }
    }
}

void Dropdown::OnDestroy() {
    // An open list lives under the root; it goes with its box.
    if (Node* list = List(); list && list->Parent() != &GetNode()) {
        list->Destroy();
    }
}

void Dropdown::Choose(int index) {
    const int before = mValue;
    SetValueWithoutNotify(index);
    // Closes before emitting, so listeners find the drop-down already shut. Choosing the current
    // option just closes it.
    Close();
    if (mValue != before) {
        onValueChanged.Emit(mValue);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (mOptions.empty()) {
        mValue = 0;
    } else {
        mValue = std::clamp(index, 0, static_cast<int>(mOptions.size()) - 1);
    }
    Show();
}

void Dropdown::Show() {
    if (auto* item = GetNode().Item()) {
        // The index is in range because SetOptions and SetValueWithoutNotify clamp mValue before
        // calling here.
        item->setProperty("currentText",
                          mOptions.empty() ? QString() : QString::fromStdString(mOptions[mValue]));
    }
}

void InputField::OnCreate() {
    if (auto* input = Part(GetNode(), "input")) {
        input->installEventFilter(new SubmitKeyWatch(input, mSubmitPressed));
    } else {
        base::LogError("[UI] input field '{}' has no text input", GetNode().Name());
    }
    mLast = Text();
}

std::string InputField::Text() const {
    auto* input = Part(GetNode(), "input");
    return input ? input->property("text").toString().toStdString() : std::string();
}

void InputField::SetText(const std::string& text) {
    if (auto* input = Part(GetNode(), "input")) {
        input->setProperty("text", QString::fromStdString(text));
    }
    // Reads the text back from the input, so that OnFrame sees no difference and a change made by
    // code raises no onValueChanged.
    mLast = Text();
}

void InputField::SetPlaceholder(const std::string& text) {
    if (auto* item = GetNode().Item()) {
        item->setProperty("placeholder", QString::fromStdString(text));
    }
}

void InputField::SetCharacterLimit(int limit) {
    if (auto* input = Part(GetNode(), "input")) {
        // Zero or less selects 32767, since a maximumLength of 0 would admit no text at all.
        input->setProperty("maximumLength", limit > 0 ? limit : 32767);
    }
}

bool InputField::Focused() const {
    auto* input = Part(GetNode(), "input");
    return input && input->hasActiveFocus();
}

void InputField::Focus() {
    if (auto* input = Part(GetNode(), "input")) {
        input->forceActiveFocus();
    }
}

void InputField::Unfocus() {
    if (auto* input = Part(GetNode(), "input")) {
        input->setFocus(false);
    }
}

// Turns polled state into signals, using one copy of the text for the whole frame. The order is
// fixed: value change, end of edit, submit, so a submit listener runs after the change has been
// reported. Several edits between two frames give one onValueChanged.
void InputField::OnFrame(double) {
    const std::string text = Text();
    if (text != mLast) {
        mLast = text;
        onValueChanged.Emit(text);
    }
    const bool focused = Focused();
    if (mWasFocused && !focused) {
        onEndEdit.Emit(text);
    }
    mWasFocused = focused;
    // The flag is cleared before emitting, and several presses of Return within one frame count as
    // one submit.
    if (*mSubmitPressed) {
        *mSubmitPressed = false;
        onSubmit.Emit(text);
    }
}

void ScrollView::OnCreate() {
    if (auto* content = Part(GetNode(), "content")) {
        if (Node* node = GetScene().NodeOf(content)) {
            mContent = node->Ref();
        }
    }
    if (!Content()) {
        base::LogError("[UI] scroll view '{}' has no content", GetNode().Name());
    }
}

float ScrollView::VerticalPosition() const {
    auto* item = GetNode().Item();
    if (!item) {
        return 1;
    }
    const double range = item->property("contentHeight").toDouble() - item->height();
    // Content that fits the view cannot scroll and counts as being at the top, which is 1.
    if (range <= 0) {
        return 1;
    }
    // The item measures down from the top, while the position runs from 1 at the top to 0 at the
    // bottom. Content 1000 high in a view of 400 has a range of 600, so contentY 150 gives 0.75.
    return static_cast<float>(1.0 - item->property("contentY").toDouble() / range);
}

void ScrollView::SetVerticalPosition(float position) {
    auto* item = GetNode().Item();
    if (!item) {
        return;
    }
    const double range = item->property("contentHeight").toDouble() - item->height();
    const double clamped = std::clamp(static_cast<double>(position), 0.0, 1.0);
    // The inverse of VerticalPosition: 0.75 over a range of 600 sets contentY to 150.
    item->setProperty("contentY", range > 0 ? (1.0 - clamped) * range : 0.0);
}

// The node holds the opacity, so a change made directly on it shows up here too.
float CanvasGroup::Alpha() const {
    return GetNode().Opacity();
}
void CanvasGroup::SetAlpha(float alpha) {
    GetNode().SetOpacity(alpha);
}
bool CanvasGroup::Interactable() const {
    return GetNode().Interactable();
}
void CanvasGroup::SetInteractable(bool interactable) {
    GetNode().SetInteractable(interactable);
}

}  // namespace engine
