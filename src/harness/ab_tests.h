#pragma once
// The two ways experiment assignments are read: the player's group of every configured A/B key
// from the publisher's player-group service, and the outside A/B-testing client's events,
// experiment parameters and configuration values (written to the log).

#include <string_view>

#include "base/task.h"
#include "harness/test_frame.h"

namespace Veltra::Demo {

// Rows appear one by one, each after its key's answer, in the order of the key list.
class ABTest final : public AbstractTest {
protected:
    void Start() override;
    void CreateTest() override;

private:
    base::Task<> FillRows(Panel* panel);
    base::Task<> mRows;
};

class ExperimentClientTest final : public AbstractTest {
public:
    static constexpr std::string_view Tag = "[ExperimentClientTest]";
    static constexpr std::string_view Title = "ExperimentClient Test";

protected:
    void CreateTest() override;

private:
    Panel* panel = nullptr;
};

}  // namespace Veltra::Demo
