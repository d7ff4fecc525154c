#pragma once
// The main screen's hint that coin can be had: shown on the early levels until the player has
// opened the add-coin pop-up once in this run of the application.

#include "engine/scene/component.h"

namespace Tolvo {

class UICoinTips : public engine::Component {
public:
    static constexpr int kFirstLevel = 2;
    static constexpr int kLastLevel = 8;

    void Refresh();
    void OnAddCoinPanelOpened();

    static bool HasBeenClickedInSession() { return sHasBeenClickedInSession; }

private:
    static inline bool sHasBeenClickedInSession = false;
};

}  // namespace Tolvo
