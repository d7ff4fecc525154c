#pragma once
// The SDK's test bench on a driven scene, over the phone build's stand-ins (the mediation SDK
// scripted, so advertisements end by themselves) and the local test server; played with taps.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "apps/harness/local_test_server.h"
#include "engine/testing/driver.h"

namespace moxian {
struct PhoneServices;
}
namespace Veltra::Demo {
class TestManager;
class NativeSdkTestPanel;
}  // namespace Veltra::Demo

namespace harnesstest {

class BenchWorld {
public:
    // The bench is built unless `build` is false (the SDK's runtime and stand-ins are there).
    explicit BenchWorld(bool build = true);
    ~BenchWorld();

    engine::testing::Driver& Driver() { return mDriver; }
    engine::Scene& Scene() { return mDriver.GetScene(); }
    moxian::PhoneServices& Services() { return *mServices; }
    harness::LocalTestServer& LocalServer() { return *mLocal; }
    Veltra::Demo::TestManager* Manager() const { return mManager; }

    // Frames, with Qt's events in between, until the condition holds; false after the limit.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(15),
                   double dt = 1.0 / 60);
    // Builds the bench and waits until the SDK is up and all 14 panels are listed; `setup` runs
    // after the bench is built and before its first frame.
    bool BuildBench(const std::function<void()>& setup = {});
    // Opens the menu and chooses the panel, by taps.
    bool OpenPanel(const std::string& title);
    // The component of a panel of the scene.
    template <class T>
    T* Panel() const;
    std::string Read(const std::string& name) const { return mDriver.Read(name); }
    // What the label `child` inside the first shown node named `parent` shows.
    std::string ReadIn(const std::string& parent, const std::string& child) const;

private:
    mutable engine::testing::Driver mDriver;
    std::unique_ptr<harness::LocalTestServer> mLocal;
    std::shared_ptr<moxian::PhoneServices> mServices;
    Veltra::Demo::TestManager* mManager = nullptr;
};

template <class T>
T* BenchWorld::Panel() const {
    engine::Node* tests = mDriver.GetScene().Root().FindRecursive("Tests");
    return tests != nullptr ? tests->GetComponentInChildren<T>() : nullptr;
}

}  // namespace harnesstest
