#pragma once
// The payment service: the paid orders of a player (GET /api/v3/midas/token/paid and
// /api/v3/wechat-pay/paid with gameAppId and openId) and the development payment server, which
// creates an order (POST /api/pay/debug/order) and marks it paid (PUT
// /api/pay/debug/dev-server-paid), after which the order is among the player's paid orders.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standins {

class StandinServer;

class PaymentService {
public:
    void AddRoutes(StandinServer& server);

    // Adds a paid order (the JSON text of an object with the service's keys) for the player.
    void AddPaidOrder(const std::string& appId, const std::string& openId, std::string order);
    std::size_t PaidCount(const std::string& appId, const std::string& openId);

private:
    std::mutex mMutex;
    // JSON texts of the orders: app and open id -> paid orders, order id -> created order.
    std::map<std::string, std::vector<std::string>> mPaid;
    std::map<std::string, std::string> mCreated;
    std::int64_t mNextOrder = 1;
};

}  // namespace standins
