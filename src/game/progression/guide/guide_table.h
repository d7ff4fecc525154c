#pragma once
// The guide's design table (tables/GuideTable.json): its steps in order, each with the control
// it points at, the event that ends it and what it switches on.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Tolvo {

// What ends a step.
struct GuideTriggerRow {
    int evt = 0;  // a GameEvent
    int intData = 0;
    bool boolData = false;
    std::string objData;  // a node name; empty for any
};
BOOST_DESCRIBE_STRUCT(GuideTriggerRow, (), (evt, intData, boolData, objData))

struct GuideUnlockRow {
    std::string go;  // the node switched on once the step is done
    std::string cmd;
};
BOOST_DESCRIBE_STRUCT(GuideUnlockRow, (), (go, cmd))

struct GuideStepRow {
    int id = 0;
    std::string desc;
    std::string target;
    std::vector<float> handRotation;  // Euler angles in degrees
    std::string requiredUI;
    GuideTriggerRow trigger;
    bool screenTips = false;
    std::string screenText;
    std::string screenIcon;
    std::vector<GuideUnlockRow> unlocks;
};
BOOST_DESCRIBE_STRUCT(GuideStepRow, (),
                      (id, desc, target, handRotation, requiredUI, trigger, screenTips, screenText,
                       screenIcon, unlocks))

struct GuideTable {
    std::vector<GuideStepRow> steps;
};
BOOST_DESCRIBE_STRUCT(GuideTable, (), (steps))

}  // namespace Tolvo
