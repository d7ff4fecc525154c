#include "campaign/player/hands.h"

#include <cmath>

#include "campaign/player/fault_watch.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace campaign {

void Hands::Wait(double seconds, double frame) {
    const double end = mPlayed + seconds;
    const long frames = std::lround(seconds / frame);
    for (long i = 0; i < frames; ++i) {
        mDriver->Step(frame);
        mPlayed += frame;
        mSinceScan += frame;
        if (mSinceScan >= kScanEvery) {
            ScanScreen();
        }
    }
    mPlayed = end;
}

bool Hands::Press(std::string_view name, double after) {
    const bool reached = mDriver->Tap(name);
    Wait(after);
    LookAfterPress();
    return reached;
}

// A press counts only when that node (or something inside it) took it: a press that a pop-up
// over it or a neighbour takes is a miss, even where the node shares its name with others.
bool Hands::Press(engine::Node& node, double after) {
    const bool reached = mDriver->Tap(node);
    Wait(after);
    LookAfterPress();
    return reached;
}

bool Hands::Press(engine::Component& control, double after) {
    return Press(control.GetNode(), after);
}

bool Hands::Tap(std::string_view name) {
    return mDriver->Tap(name);
}

void Hands::Drag(const std::vector<base::Vec2>& path) {
    mDriver->GetScene().Layout();
    mDriver->DragPath(path);
    if (!path.empty()) {
        mPlayed += static_cast<double>(path.size() - 1) / 60;
    }
}

bool Hands::Visible(std::string_view name) const {
    return mDriver->Find(name) != nullptr;
}

bool Hands::Lit(std::string_view badge) const {
    const engine::Node* node = mDriver->Find(badge);
    const engine::Node* dot = node ? node->FindRecursive("root") : nullptr;
    return dot && dot->ActiveInHierarchy();
}

bool Hands::PressSideEntry(std::string_view name) {
    if (!Visible(name) && Visible("btnRightMore")) {
        Press("btnRightMore", 0.3);
    }
    return Visible(name) && Press(name, 0.4);
}

void Hands::ScanScreen() {
    mSinceScan = 0;
    mWatch.Scan(mDriver->GetScene(), Now());
}

void Hands::Fault(const std::string& text) {
    mWatch.Fault(text, Now());
}

// A burst of presses is looked at a few times a second, as the screen is between them.
void Hands::LookAfterPress() {
    if (mSinceScan >= kScanAfterPressEvery) {
        ScanScreen();
    }
}

}  // namespace campaign
