#pragma once
// Larger views made on demand from templates named in a design table, placed under layered roots,
// one instance per id, kept or destroyed when hidden. Pop-up pages are sub-UIs too.

#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/view.h"

namespace Tolvo {

enum class SUID {
    Undefined = 0,
    SkinView = 1,
    TreasureView = 2,
    AppReview = 3,
    CultivationView = 4
};
BOOST_DESCRIBE_ENUM(SUID, Undefined, SkinView, TreasureView, AppReview, CultivationView)

enum class SURootTier { None = 0, Tier0 = 1, Tier1 = 2, Tier2 = 3 };
BOOST_DESCRIBE_ENUM(SURootTier, None, Tier0, Tier1, Tier2)

enum class SUHideAction { Cache = 0, Destroy = 1 };
BOOST_DESCRIBE_ENUM(SUHideAction, Cache, Destroy)

// The payload of OnUIChange: the page that was shown or hidden.
struct EvtArg_UIChange {
    engine::Node* ui = nullptr;
};

class SubUIController;

// The base of every sub-UI and pop-up page. Views bind their template's ids in Bind.
class SubUIBase : public engine::View {
public:
    SUID subUIId = SUID::Undefined;
    SUHideAction hideAction = SUHideAction::Cache;
    // The controller that made it; empty for pages placed in a scene. Held weakly: the page may
    // be switched off after its controller has gone.
    std::weak_ptr<SubUIController> controller;

    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;

protected:
    void OnDisable() override;
};

// One row of the table: the template is named by its resource ("scenes/<template>.qml").
struct SubUIEntry {
    SUID id = SUID::Undefined;
    std::string templateName;
    std::string component;  // the registered view class the template carries
    SURootTier rootTier = SURootTier::None;
    SUHideAction hideAction = SUHideAction::Cache;
};
BOOST_DESCRIBE_STRUCT(SubUIEntry, (), (id, templateName, component, rootTier, hideAction))

struct SubUITable {
    std::vector<SubUIEntry> subs;
    const SubUIEntry* GetSubUI(SUID id) const;
};
BOOST_DESCRIBE_STRUCT(SubUITable, (), (subs))

struct RootMap {
    SURootTier type = SURootTier::None;
    engine::Node* root = nullptr;
};

class SubUIController : public engine::Component {
public:
    using Factory = std::function<SubUIBase&(engine::Node&)>;

    SubUITable table;
    bool hasTable = false;
    std::vector<RootMap> rootMaps;

    // The class a template's view is, by the name a table row gives.
    static void RegisterView(const std::string& component, Factory factory);

    template <class T>
    T* GetSubUI(SUID id) {
        return dynamic_cast<T*>(GetSubUIBase(id, typeid(T), [](SubUIBase& base) {
            if constexpr (std::is_same_v<T, SubUIBase>) {
                return true;  // any sub-UI will do
            } else {
                return dynamic_cast<T*>(&base) != nullptr;
            }
        }));
    }
    template <class T>
    T* GetSubUIInstance(SUID id) {
        return dynamic_cast<T*>(Instance(id));
    }
    engine::Node& GetRoot(SURootTier tier);
    void OnSubUIDestroyed(SUID id);

private:
    SubUIBase* GetSubUIBase(SUID id, const std::type_info& type,
                            const std::function<bool(SubUIBase&)>& isWanted);
    SubUIBase* Instance(SUID id);

    std::map<SUID, engine::NodeRef> mInstances;
};

}  // namespace Tolvo
