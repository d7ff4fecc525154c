#pragma once
// The purchase path of games whose orders a game server confirms: a purchase carries the server,
// user, platform and game app ids, and the waiting view stays up until the game reports the
// order completed (or 20 seconds of real time pass). The device buys through the store bridge;
// the editor drives a development payment server. Nothing in this build starts it. Main thread.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/routine.h"
#include "sdk/core/action.h"
#include "sdk/iap/iap_types.h"

namespace Veltra::IAP::BrenmoPayment {

struct PaymentServerStruct {
    std::string openId;
    std::string serverId;
    std::string uid;
    std::string productId;
    std::string platform;
    std::string gameAppId;
    std::string env;
};
BOOST_DESCRIBE_STRUCT(PaymentServerStruct, (),
                      (openId, serverId, uid, productId, platform, gameAppId, env))

struct FakePaid {
    std::string orderId;
};
BOOST_DESCRIBE_STRUCT(FakePaid, (), (orderId))

struct FakePaidResp {
    std::string errcode;
    std::string errmsg;
};
BOOST_DESCRIBE_STRUCT(FakePaidResp, (), (errcode, errmsg))

class AbstractBrenmoPaymentImplementation {
public:
    virtual ~AbstractBrenmoPaymentImplementation() = default;

    Action<> ShowWaitView;
    Action<> HideWaitView;

    virtual base::Routine PurchaseProductPayment(std::string productId, std::int32_t price,
                                                 std::string token, std::string serverId,
                                                 std::string uid, std::string platform,
                                                 std::string gameAppId, std::string env) = 0;
    virtual void PaymentSuccessAnalityLog(Order order) = 0;

    // Hides the waiting view once the game reports the order, or after 20 s of real time.
    base::Routine WaitUntilServerBack(std::string orderId);
};

namespace GooglePlay {
class BrenmoPaymentImplementation final : public AbstractBrenmoPaymentImplementation {
public:
    // Only the product id is used.
    base::Routine PurchaseProductPayment(std::string productId, std::int32_t price,
                                         std::string token, std::string serverId, std::string uid,
                                         std::string platform, std::string gameAppId,
                                         std::string env) override;
    void PaymentSuccessAnalityLog(Order order) override;
    void OnPaymentServerSuccess(const Order& order);
};
}  // namespace GooglePlay

namespace Debugging {
class BrenmoPaymentImplementation final : public AbstractBrenmoPaymentImplementation {
public:
    static constexpr std::string_view orderPath = "/api/pay/debug/order";
    static constexpr std::string_view fakePaidPath = "/api/pay/debug/dev-server-paid";
    // The development payment server.
    static std::string veltraPaymentPath();

    base::Routine PurchaseProductPayment(std::string productId, std::int32_t price,
                                         std::string token, std::string serverId, std::string uid,
                                         std::string platform, std::string gameAppId,
                                         std::string env) override;
    void PaymentSuccessAnalityLog(Order order) override;
    void OnPaymentServerSuccess(const std::string& orderId);
    void OnPaymentServerFail();

private:
    base::Routine Purchase(PaymentServerStruct payload);
};
}  // namespace Debugging

class BrenmoPayment {
public:
    static constexpr std::string_view Tag = "[BrenmoPayment]";
    static constexpr double WaitLimitSeconds = 20.0;

    // The editor's implementation in the editor, the device's otherwise; once.
    static void Init();
    static AbstractBrenmoPaymentImplementation* impl();

    static Action<> ShowWaitView();
    static void SetShowWaitView(Action<> action);
    static Action<> HideWaitView();
    static void SetHideWaitView(Action<> action);

    // Lazy: the first step runs the implementation's purchase.
    static base::Routine PurchaseProductPayment(std::string productId, std::int32_t price,
                                                std::string token, std::string serverId,
                                                std::string uid, std::string platform,
                                                std::string gameAppId, std::string env);
    // The game's server completed the order: its id waits for a wait to take it.
    static void CompelteOrder(Order order);
    static std::vector<std::string>& compeltedOrderIds();
};

}  // namespace Veltra::IAP::BrenmoPayment
