/*
 * Runs purchases, paid orders and the subsidy table through the IAP facade. The panel's purchase
 * is a routine that keeps the loading overlay up until it ends. Each paid-order load replaces the
 * rows of the one before, which are tracked by node references. CreateTest must have stored the
 * panel before any order rows can be added.
 */
#include "harness/iap_test.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "base/enum_names.h"
#include "sdk/iap/iap.h"

namespace Veltra::Demo {

namespace {

constexpr float kTestPrice = 600;
constexpr float kMiniPayPrice = 30;
constexpr float kDiamondPayPrice = 3000;
constexpr float kSpacer = 50;

void ShowSucceeded(const std::string& productId) {
    if (Modal* modal = Modal::Instance()) {
        modal->Show("Purchase Succeeded", "You have purchased " + productId + " successfully",
                    "OK");
    }
}

void ShowFailed(IAP::ErrCode code) {
    if (Modal* modal = Modal::Instance()) {
        modal->Show("Purchase Failed",
                    fmt::format("Purchase failed with error code: {}", base::EnumName(code)), "OK");
    }
}

}  // namespace

void IapTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    // Kept as a member because order rows are added to it later, when a load answers.
    panel = manager != nullptr ? manager->CreateTest("IAP Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    std::weak_ptr<IapTest> weak = WeakAs<IapTest>();
    // The helper's reference captures are used only during CreateTest. The button handler outlives
    // it, and so copies the weak reference and the method pointer.
    auto add = [&](const char* title, void (IapTest::*run)()) {
        if (ControlRow* row = panel->AddControlRow(title)) {
            row->AddButton("Test", [weak, run] {
                if (auto self = weak.lock(); self && !self->Deaf()) {
                    ((*self).*run)();
                }
            });
        }
    };
    add("Purchase", &IapTest::TestPurchase);
    add("Load Paid Orders", &IapTest::TestLoadPaidOrders);
    add("Load Subsidy", &IapTest::TestSubsidy);
}

void IapTest::TestPurchase() {
    StartRoutine(PurchaseRoutine());
}

base::Routine IapTest::PurchaseRoutine() {
    if (LoadingModal* loading = LoadingModal::Instance()) {
        loading->Show();
    }
    base::Routine purchase = IAP::IAP::PurchaseProduct(
        std::string(kTestProductId), kTestPrice, "test", false, [](std::string) {}, &ShowSucceeded,
        &ShowFailed);
    co_await std::move(purchase);
    // Looked up afresh, since the overlay may have gone while the purchase was running.
    if (LoadingModal* loading = LoadingModal::Instance()) {
        loading->Hide();
    }
}

void IapTest::TestLoadPaidOrders() {
    std::weak_ptr<IapTest> weak = WeakAs<IapTest>();
    IAP::IAP::LoadPaidOrders([weak] {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->OnPaidOrdersLoaded();
        }
    });
}

void IapTest::OnPaidOrdersLoaded() {
    // Old rows go before the new list is looked at, so a load that finds no orders also clears the
    // panel.
    for (const engine::NodeRef& ref : paidOrdersGo) {
        if (auto node = ref.lock()) {
            node->Destroy();
        }
    }
    // The rows are gone with their list, so a later load never destroys them twice.
    paidOrdersGo.clear();
    const auto& orders = IAP::IAP::PaidOrders();
    if (orders.empty() || panel == nullptr) {
        return;
    }
    // The spacer is tracked like a row: two orders give a PaidOrderRows() of 3, and the next load
    // removes all three.
    if (engine::Node* spacer = panel->AddSpacer(kSpacer)) {
        paidOrdersGo.push_back(spacer->Ref());
    }
    for (const IAP::Order& order : orders) {
        if (InfoRow* row = panel->AddInfoRow("Order-" + order.id.value_or(""), order.productId)) {
            paidOrdersGo.push_back(row->GetNode().Ref());
        }
    }
}

std::size_t IapTest::PaidOrderRows() const {
    return paidOrdersGo.size();
}

void IapTest::TestSubsidy() {
    // The lookup waits for the load's callback, and its result is discarded.
    IAP::IAP::LoadSubsidy([] { static_cast<void>(IAP::IAP::GetSubsidyAfterMoneyByMoney(1)); });
}

void IapTest::PurchaseWithoutOverlay(std::string_view productId, float price) {
    // Support is checked first, so on an unsupported host the modal explains and no purchase
    // starts.
    if (!IAP::IAP::SupportStarkMiniPay()) {
        if (Modal* modal = Modal::Instance()) {
            modal->Show("Purchase Failed", "Purchase failed with not support good type", "OK");
        }
        return;
    }
    // The product id is copied into a string because the routine may run on after the caller's
    // view has ended.
    StartRoutine(IAP::IAP::PurchaseProduct(
        std::string(productId), price, "测试", true, [](std::string) {}, &ShowSucceeded,
        &ShowFailed));
}

void IapTest::TestPurchaseStarkMiniPay() {
    PurchaseWithoutOverlay(kMiniPayProductId, kMiniPayPrice);
}

void IapTest::TestPurchaseStarkDiamondPay() {
    PurchaseWithoutOverlay(kDiamondPayProductId, kDiamondPayPrice);
}

}  // namespace Veltra::Demo
