/*
 * Serves a notice with its pictures, redeem codes and player feedback, with one mutex guarding the
 * state behind them. The setters change that state and the handlers read it on each request, so a
 * change shows in the next answer. Each handler checks the host first, and those that use the
 * state check the shape of the request before they take the lock. The picture handler needs no
 * state and reads assets instead. The others capture this, so the service must outlive the
 * server's use of them.
 */
#include "standins/publisher/game_panel_service.h"

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "engine/resources/assets.h"
#include "sdk/core/service_hosts.h"
#include "standins/standin_server.h"

namespace standins {

namespace {

constexpr const char* kNoticeDate = "2026-12-28T08:00:00Z";

bool OnServiceHost(const StandinRequest& request) {
    return request.host == Veltra::ServiceHosts::kService;
}

StandinReply NotHere() {
    return StandinReply::Text("not found", 404);
}

// The contains test must come first, since indexing a const Json needs the key to exist.
bool HasText(const base::Json& json, const char* key) {
    return json.contains(key) && json[key].is_string();
}

}  // namespace

GamePanelService::GamePanelService()
    : mImages{SamplePicture("notice_update"), SamplePicture("notice_event"),
              SamplePicture("notice_service")},
      mLocalizedImages{{"zh-Hant",
                        {SamplePicture("notice_update_hant"), SamplePicture("notice_event_hant"),
                         SamplePicture("notice_service_hant")}}} {
    AddCode("XIANYUAN2027",
            base::Json::array(
                {{{"id", "1"}, {"product", "lingshi"}, {"number", 600}, {"appid", "Veltra"}},
                 {{"id", "2"}, {"product", "xianyu"}, {"number", 30}, {"appid", "Veltra"}}}));
    AddCode("QINGYUN888",
            base::Json::array(
                {{{"id", "3"}, {"product", "lingshi"}, {"number", 888}, {"appid", "Veltra"}}}));
}

std::string GamePanelService::SamplePicture(const std::string& name) {
    return "https://" + std::string(Veltra::ServiceHosts::kService) + "/game/notice/images/" +
           name + ".png";
}

void GamePanelService::SetNotice(std::vector<std::string> images,
                                 std::map<std::string, std::vector<std::string>> localized) {
    std::lock_guard guard(mMutex);
    mHasNotice = true;
    // Both sets are replaced together, so leaving out localized drops the earlier notice's
    // localized pictures.
    mImages = std::move(images);
    mLocalizedImages = std::move(localized);
}

void GamePanelService::ClearNotice() {
    std::lock_guard guard(mMutex);
    mHasNotice = false;
    mImages.clear();
    mLocalizedImages.clear();
}

void GamePanelService::AddCode(const std::string& code, base::Json products) {
    std::lock_guard guard(mMutex);
    // Adding a known code again replaces its products, but mUsed is untouched, so a player who has
    // redeemed it still gets 409.
    mCodes[code] = base::DumpJson(products);
}

void GamePanelService::RefuseFeedback(int errCode) {
    std::lock_guard guard(mMutex);
    mFeedbackErrCode = errCode;
}

std::vector<std::string> GamePanelService::Feedback() {
    std::lock_guard guard(mMutex);
    return mFeedback;
}

void GamePanelService::AddRoutes(StandinServer& server) {
    server.Route("GET", "/game/notice/api/latest", [this](const StandinRequest& request) {
        if (!OnServiceHost(request)) {
            return NotHere();
        }
        const auto appId = request.Param("appId");
        const auto version = request.Param("version");
        // Both must be present, but their values do not affect which notice is answered.
        if (!appId || !version) {
            return StandinReply::BadRequest("appId and version are required");
        }
        std::lock_guard guard(mMutex);
        if (!mHasNotice) {
            return StandinReply::Json(base::DumpJson({{"errCode", 1}, {"errMsg", "no notice"}}));
        }
        base::Json data = {{"images", mImages}, {"createdAt", kNoticeDate}};
        // The key is left out when there are no localized pictures, rather than sent as an empty
        // object.
        if (!mLocalizedImages.empty()) {
            data["localizedImages"] = mLocalizedImages;
        }
        base::Json reply = {{"errCode", 0}, {"errMsg", ""}, {"data", std::move(data)}};
        return StandinReply::Json(base::DumpJson(reply));
    });
    server.Route("GET", "/game/notice/images/([a-z_]+)[.]png", [](const StandinRequest& request) {
        if (!OnServiceHost(request)) {
            return NotHere();
        }
        // matches.at(0) is the captured name, not the whole path: notice_event reads
        // standins/notice/notice_event.png. The capture takes only lowercase letters and
        // underscores, so a name cannot bring in a slash or a dot.
        const auto bytes = engine::ReadAsset("standins/notice/" + request.matches.at(0) + ".png");
        if (!bytes) {
            return NotHere();
        }
        StandinReply reply;
        reply.body = *bytes;
        reply.contentType = "image/png";
        return reply;
    });
    server.Route(
        "POST", "/game/RedeemCode/newApi/getProduct", [this](const StandinRequest& request) {
            if (!OnServiceHost(request)) {
                return NotHere();
            }
            const auto json = base::ParseJson(request.body);
            if (!json || !json->is_object() || !HasText(*json, "appid") ||
                !HasText(*json, "openid") || !HasText(*json, "random")) {
                return StandinReply::BadRequest(
                    "a redeem request is {\"appid\",\"openid\",\"random\"}");
            }
            const std::string openId = (*json)["openid"].get<std::string>();
            const std::string code = (*json)["random"].get<std::string>();
            std::lock_guard guard(mMutex);
            // The code is looked up before it is marked used, so an unknown one leaves no mark and
            // can still be redeemed once it is added.
            const auto found = mCodes.find(code);
            if (found == mCodes.end()) {
                return StandinReply::Json(
                    base::DumpJson({{"code", 404}, {"productList", base::Json::array()}}));
            }
            // The insert is both check and mark: second is false when this player already has this
            // code. Lookup and insert share one lock, so two simultaneous requests cannot both be
            // granted. Player p1 gets 200 and then 409 for the same code, while p2 still gets 200.
            if (!mUsed.insert({openId, code}).second) {
                return StandinReply::Json(
                    base::DumpJson({{"code", 409}, {"productList", base::Json::array()}}));
            }
            base::Json reply = {{"code", 200}, {"productList", *base::ParseJson(found->second)}};
            return StandinReply::Json(base::DumpJson(reply));
        });
    server.Route("POST", "/game/misc/api/feedback", [this](const StandinRequest& request) {
        if (!OnServiceHost(request)) {
            return NotHere();
        }
        const auto json = base::ParseJson(request.body);
        if (!json || !json->is_object() || !HasText(*json, "appId") || !HasText(*json, "content") ||
            !HasText(*json, "platform") || !HasText(*json, "type")) {
            return StandinReply::BadRequest(
                "a feedback is {\"appId\",\"content\",\"platform\",\"type\"}");
        }
        std::lock_guard guard(mMutex);
        // Tested after the shape of the body, so a malformed feedback gets 400 even while refusal
        // is on.
        if (mFeedbackErrCode != 0) {
            return StandinReply::Json(
                base::DumpJson({{"errCode", mFeedbackErrCode}, {"errMsg", "refused"}}));
        }
        // The body is kept exactly as sent, with any extra keys and its own spacing.
        mFeedback.push_back(request.body);
        return StandinReply::Json(base::DumpJson({{"errCode", 0}, {"errMsg", ""}}));
    });
}

}  // namespace standins
