/*
 * Takes an order from created to paid: the order route stores it under a new id, the paid mark
 * moves it to its player's list, and either paid route returns that list. AddPaidOrder skips the
 * first two steps and puts an order straight into the list. Orders are kept as JSON text, and one
 * mutex guards both stores and the id counter. Reading the paid list removes nothing, so asking
 * again still returns those orders.
 */
#include "standins/publisher/payment_service.h"

#include <nlohmann/json.hpp>

#include "base/gzip.h"
#include "base/json_document.h"
#include "standins/standin_server.h"

namespace standins {

namespace {

// The line break keeps the two parts apart: without it, ab with c and a with bc would share the
// key abc.
std::string PlayerKey(const std::string& appId, const std::string& openId) {
    return appId + "\n" + openId;
}

std::string Envelope(base::Json data, int errCode = 0, std::string errMsg = {}) {
    base::Json reply = {{"errCode", errCode}, {"errMsg", std::move(errMsg)}};
    // Only null leaves out data; an empty array is still sent, so a player without orders gets
    // "data":[].
    if (!data.is_null()) {
        reply["data"] = std::move(data);
    }
    return base::DumpJson(reply);
}

// Gives nullopt when inflating fails, the text does not parse or the JSON is not an object, so
// callers can index the result by key.
std::optional<base::Json> JsonBody(const StandinRequest& request) {
    std::string body = request.body;
    if (base::LooksGzipped(body)) {
        auto inflated = base::GzipDecompress(body);
        if (!inflated) {
            return std::nullopt;
        }
        body = std::move(*inflated);
    }
    auto json = base::ParseJson(body);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    return std::move(*json);
}

std::string TextOf(const base::Json& object, const char* key) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

}  // namespace

void PaymentService::AddRoutes(StandinServer& server) {
    const auto paid = [this](const StandinRequest& request) {
        const auto appId = request.Param("gameAppId");
        const auto openId = request.Param("openId");
        if (!appId || !openId || appId->empty() || openId->empty()) {
            return StandinReply::BadRequest("gameAppId and openId are required");
        }
        std::lock_guard guard(mMutex);
        base::Json list = base::Json::array();
        for (const auto& order : mPaid[PlayerKey(*appId, *openId)]) {
            list.push_back(*base::ParseJson(order));
        }
        return StandinReply::Json(Envelope(std::move(list)));
    };
    server.Route("GET", "/api/v3/midas/token/paid", paid);
    server.Route("GET", "/api/v3/wechat-pay/paid", paid);

    server.Route("POST", "/api/pay/debug/order", [this](const StandinRequest& request) {
        const auto body = JsonBody(request);
        // TextOf gives "" for a missing or non-text value, so one test for emptiness covers
        // absent, mistyped and empty fields.
        if (!body || TextOf(*body, "productId").empty() || TextOf(*body, "openId").empty()) {
            return StandinReply::BadRequest("an order needs openId and productId");
        }
        std::lock_guard guard(mMutex);
        const std::string orderId = "dev-" + std::to_string(mNextOrder++);
        base::Json order = {{"orderId", orderId},
                            {"gameAppId", TextOf(*body, "gameAppId")},
                            {"openId", TextOf(*body, "openId")},
                            {"productId", TextOf(*body, "productId")},
                            {"amount", 100},
                            {"status", "Created"},
                            {"productName", TextOf(*body, "productId")},
                            {"diamondPay", false},
                            {"createdAt", ""}};
        mCreated[orderId] = base::DumpJson(order);
        return StandinReply::Json(Envelope(std::move(order)));
    });
    server.Route("PUT", "/api/pay/debug/dev-server-paid", [this](const StandinRequest& request) {
        const auto body = JsonBody(request);
        if (!body) {
            return StandinReply::BadRequest("a paid mark is {\"orderId\"}");
        }
        std::lock_guard guard(mMutex);
        // A body without orderId looks up the empty text, which matches no order since created ids
        // begin with dev-, and so gets errCode 404.
        const auto found = mCreated.find(TextOf(*body, "orderId"));
        if (found == mCreated.end()) {
            return StandinReply::Json(Envelope(nullptr, 404, "no such order"));
        }
        base::Json order = *base::ParseJson(found->second);
        order["status"] = "Paid";
        mPaid[PlayerKey(TextOf(order, "gameAppId"), TextOf(order, "openId"))].push_back(
            base::DumpJson(order));
        // Taken out of the created orders so that a second mark for the same id gets 404 instead
        // of listing the order twice.
        mCreated.erase(found);
        return StandinReply::Json(Envelope({{"errcode", "0"}, {"errmsg", "ok"}}));
    });
}

// The order must be valid JSON text: it is stored as given and parsed only when a paid route lists
// it.
void PaymentService::AddPaidOrder(const std::string& appId, const std::string& openId,
                                  std::string order) {
    std::lock_guard guard(mMutex);
    mPaid[PlayerKey(appId, openId)].push_back(std::move(order));
}

std::size_t PaymentService::PaidCount(const std::string& appId, const std::string& openId) {
    std::lock_guard guard(mMutex);
    return mPaid[PlayerKey(appId, openId)].size();
}

}  // namespace standins
