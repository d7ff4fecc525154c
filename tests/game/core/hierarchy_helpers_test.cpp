/*
 * Checks two helpers on small node trees built in a driver's scene: the component search, which
 * tries the node itself before going up or down, and the mover, which hangs listed children under
 * another parent. The mover is run twice, first without a target and then with one, so the same
 * node shows both outcomes.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/component_extension.h"
#include "game/core/safe_area_mover.h"
#include "support/log_capture.h"

namespace {

using engine::Node;
using Tolvo::ComponentExtension::ComponentSearch;
using Tolvo::ComponentExtension::GetComponentSearch;

struct Marker : engine::Component {};

TEST(ComponentExtension, SearchesTheOwnerThenTheChosenDirection) {
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    Node& top = scene.CreateNode("top");
    Node& middle = scene.CreateNode("middle", &top);
    Node& bottom = scene.CreateNode("bottom", &middle);
    auto& above = top.AddComponent<Marker>();
    auto& below = bottom.AddComponent<Marker>();
    EXPECT_EQ(GetComponentSearch<Marker>(middle, ComponentSearch::SearchParent), &above);
    EXPECT_EQ(GetComponentSearch<Marker>(middle, ComponentSearch::SearchChildren), &below);
    // Without a direction the search ends at the node itself, and the middle node has no marker.
    EXPECT_EQ(GetComponentSearch<Marker>(middle, ComponentSearch::None), nullptr);
    // The top node also has a marker, but the node's own one wins.
    EXPECT_EQ(GetComponentSearch<Marker>(bottom, ComponentSearch::SearchParent), &below);
}

TEST(SafeAreaMover, MovesChildrenUnderTheTargetKeepingTheirLocalPlace) {
    engine::testing::Driver driver;
    auto& scene = driver.GetScene();
    Node& holder = scene.CreateNode("holder");
    Node& safe = scene.CreateNode("safe");
    Node& bar = scene.CreateNode("bar", &holder);
    bar.SetLocalPosition({12, -30});
    bar.SetLocalScale(0.5f);
    auto& mover = holder.AddComponent<Tolvo::SafeAreaMover>();
    // The empty reference must be skipped without stopping the move of the bar.
    mover.childrenToMove = {bar.Ref(), engine::NodeRef()};

    testsupport::LogCapture log;
    mover.DoReparentKeepLocal();
    EXPECT_EQ(bar.Parent(), &holder) << "no target, no move";
    EXPECT_FALSE(log.Contains("SafeArea move complete"));

    // The refused attempt changed nothing, so the same mover can simply be run again once it has a
    // target.
    mover.targetParent = safe.Ref();
    mover.DoReparentKeepLocal();
    EXPECT_EQ(bar.Parent(), &safe);
    EXPECT_EQ(bar.LocalPosition(), (base::Vec2{12, -30}));
    EXPECT_EQ(bar.LocalScale(), (base::Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(log.Contains(base::LogLevel::Info, "SafeArea move complete"));
}

}  // namespace
