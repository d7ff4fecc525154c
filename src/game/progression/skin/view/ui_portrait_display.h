#pragma once
// Shows the worn skin's portrait, on the main screen's avatar and in the attribute summary. A skin
// the player does not own is never shown: Default stands in for it.

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/progression/skin/skin_table.h"

namespace Tolvo {

class SkinPortraitView;

class UIPortraitDisplay : public engine::Component {
public:
    engine::Node* skinRoot = nullptr;    // where the portrait goes; the display itself when unset
    engine::Node* offsetRoot = nullptr;  // set on the template, never read

    void SetSkin(SkinID skinId);
    void ClearActive();
    SkinPortraitView* Shown() const;

protected:
    void OnDestroy() override;

private:
    engine::NodeRef mShown;
};

}  // namespace Tolvo
