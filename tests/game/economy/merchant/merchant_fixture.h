#pragma once
// The economy scene with the shop and the merchant street on a clock set to the start of a wave;
// states can be written into the merchant record and loaded as a restart would.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/clock.h"
#include "game/economy/economy_fixture.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/online/network_manager.h"

namespace merchanttest {

inline constexpr base::Ticks kWave = 144'000'000'000;  // the shipped 240 minutes
inline constexpr int kPeddler = 101;
inline constexpr int kCaravan = 102;

struct ChangeCounter {
    int raised = 0;
    void Hear(Tolvo::EventArg) { ++raised; }
};

class MerchantTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        SetNow(kWave * 4'437'504);  // a wave boundary that is also a midnight, in 2026
        auto& scene = driver.GetScene();
        scene.CreateNode("network").AddComponent<Tolvo::NetworkManager>();
        shop = &scene.CreateNode("shop").AddComponent<Tolvo::ShopManager>();
        merchants = &scene.CreateNode("merchants").AddComponent<Tolvo::MerchantManager>();
        shop->Init();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnMerchantChange, &changes,
                                            &ChangeCounter::Hear);
        merchants->Init();
    }
    void TearDown() override {
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnMerchantChange, &changes,
                                           &ChangeCounter::Hear);
        shop->UnInit();
        EconomyTest::TearDown();
    }

    // The game clock reads local time; the wall clock moves so that it shows this.
    void SetNow(base::Ticks local) {
        auto& clock = driver.Clock();
        clock.JumpWallClock(local - (clock.UtcNow() + clock.LocalOffset(clock.UtcNow())));
    }
    base::Ticks Now() const { return Tolvo::NetworkManager::ServerTime(); }

    Tolvo::MerchantsSave& Record() { return *save->Data()->merchant; }
    Tolvo::MerchantStateSave State(std::int64_t id, int prototype, Tolvo::MerchantType type,
                                   std::vector<int> items, int extended = 0) {
        Tolvo::MerchantStateSave state;
        state.instance_id = id;
        state.prototype_id = prototype;
        state.type = static_cast<int>(type);
        state.extended_waves = extended;
        state.item_list = std::move(items);
        return state;
    }
    // Writes the street of the current wave into the record and loads it, as a restart does.
    void LoadStreet(std::vector<Tolvo::MerchantStateSave> states) {
        Record().currentWaveIndex = Now() / kWave;
        Record().merchant_states = std::move(states);
        merchants->Init();
    }
    Tolvo::MerchantPtr Slot(int i) const { return merchants->GetCurrentActiveMerchants().at(i); }

    Tolvo::ShopManager* shop = nullptr;
    Tolvo::MerchantManager* merchants = nullptr;
    ChangeCounter changes;
};

}  // namespace merchanttest
