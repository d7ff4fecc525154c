/*
 * Covers two kinds of single instance. SceneSingleton registers a component when it is created,
 * removes the node of a later duplicate and frees its place when the component or its scene goes.
 * SingletonTemplate builds its object on first use, and several threads may ask for it at the same
 * time.
 */
#include "game/core/scene_singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/testing/driver.h"
#include "game/core/singleton_template.h"

namespace {

using engine::testing::Driver;

struct Manager : Tolvo::SceneSingleton<Manager> {
    int created = 0;

protected:
    void OnCreate() override {
        // The base hook does the registering, so an override has to call it. It also returns for a
        // duplicate, which is why the counter below still reaches 1 on a node already marked for
        // removal.
        SceneSingleton::OnCreate();
        ++created;
    }
};

TEST(SceneSingleton, FirstInstanceWinsAndADuplicateRemovesItsNode) {
    Driver driver;
    auto& scene = driver.GetScene();
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto& first = scene.CreateNode("first").AddComponent<Manager>();
    auto& duplicateNode = scene.CreateNode("second");
    auto& duplicate = duplicateNode.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(duplicate.created, 1) << "the subclass hook still runs";
    // The mark is set at once, while the node is looked up in the tree only after a step has
    // carried the removal out.
    EXPECT_TRUE(duplicateNode.IsDestroyed());
    driver.Step();
    EXPECT_EQ(scene.Root().Find("second"), nullptr);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST(SceneSingleton, RegistersOnCreationAndGoesWithItsComponent) {
    Driver driver;
    auto& scene = driver.GetScene();
    auto& sleeping = scene.CreateNode("sleeping");
    sleeping.SetActive(false);
    auto& manager = sleeping.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr) << "not created while its node is inactive";
    // Activation runs the creation hook that adding the component to an inactive node had left
    // waiting.
    sleeping.SetActive(true);
    EXPECT_EQ(Manager::Instance(), &manager);
    sleeping.Destroy();
    driver.Step();
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto& next = scene.CreateNode("next").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &next);
}

TEST(SceneSingleton, NothingCarriesOverToTheNextScene) {
    {
        Driver driver;
        driver.GetScene().CreateNode("manager").AddComponent<Manager>();
        ASSERT_NE(Manager::Instance(), nullptr);
    }
    // Nothing was destroyed by hand: the end of the driver's scope alone must empty the slot.
    EXPECT_EQ(Manager::Instance(), nullptr);
    Driver second;
    auto& again = second.GetScene().CreateNode("manager").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &again);
}

class Registry : public Tolvo::SingletonTemplate<Registry> {
public:
    static inline std::atomic<int> constructed = 0;

private:
    // The constructor is private, so the template needs friendship to build the one instance.
    friend class Tolvo::SingletonTemplate<Registry>;
    Registry() { ++constructed; }
};

TEST(SingletonTemplate, ThreadsRacingForTheFirstInstanceShareOne) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so the elements do not move and each thread writes its own
    // without a lock. The joins below come before the first read.
    std::vector<Registry*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &Registry::Instance(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (Registry* instance : seen) {
        EXPECT_EQ(instance, &Registry::Instance());
    }
    EXPECT_EQ(Registry::constructed, 1);
}

}  // namespace
