#pragma once
// The purchase panel: a purchase of a fixed test product behind the loading overlay, the
// player's paid orders listed as rows, and the subsidy table loaded. Outcomes show in the modal.

#include <string_view>
#include <vector>

#include "base/routine.h"
#include "engine/scene/node.h"
#include "harness/test_frame.h"

namespace Veltra::Demo {

class IapTest final : public AbstractTest {
public:
    // Products of the test store account.
    static constexpr std::string_view kTestProductId = "moxian.jade.60";
    static constexpr std::string_view kMiniPayProductId = "moxian.jade.330";
    static constexpr std::string_view kDiamondPayProductId = "moxian.jade.680";

    void TestPurchase();
    void TestLoadPaidOrders();
    void TestSubsidy();
    // Not on the panel; a scene may bind them.
    void TestPurchaseStarkMiniPay();
    void TestPurchaseStarkDiamondPay();

    // The rows the last paid-order load added (its spacer first).
    std::size_t PaidOrderRows() const;

protected:
    void CreateTest() override;

private:
    base::Routine PurchaseRoutine();
    void PurchaseWithoutOverlay(std::string_view productId, float price);
    void OnPaidOrdersLoaded();

    Panel* panel = nullptr;
    std::vector<engine::NodeRef> paidOrdersGo;
    std::vector<engine::NodeRef> subsidyGo;
};

}  // namespace Veltra::Demo
