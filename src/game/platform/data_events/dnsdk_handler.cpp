/*
 * Turns game calls and data events into named user actions with a small JSON object, and hands
 * them to native entry points kept in one shared table. ReportDataEvent and the Track helpers
 * choose the action and build the payload, TrackJson turns it into text, and Track makes the last
 * check and the native call. The finished tutorial goes another way, through an entry point of its
 * own without a payload. The native calls run inside Guard, so callers see neither an exception
 * nor a result.
 */
#include "game/platform/data_events/dnsdk_handler.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>

#include "base/enum_names.h"
#include "base/log.h"

namespace Tolvo::DataAnalysis {

namespace {

// Runs one entry point; a failure is logged with its message and swallowed.
template <class Call>
void Guard(const char* failure, Call&& call) {
    // An entry that holds no function is covered too, since calling an empty std::function throws
    // std::bad_function_call, a std::exception. A throw also skips the rest of the lambda, so the
    // success messages placed after a native call appear only when that call returned.
    try {
        call();
    } catch (const std::exception& error) {
        base::LogError("{}{}", failure, error.what());
    } catch (...) {
        base::LogError("{}unknown failure", failure);
    }
}

// Holds for empty text as well as for text made only of spaces, tabs and line breaks, because
// find_first_not_of returns npos for both.
bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void TrackJson(const char* action, const nlohmann::ordered_json& params) {
    std::string text = "{}";
    // dump() throws on a string that is not valid UTF-8. The action is then still sent, with an
    // empty object in place of its parameters.
    try {
        text = params.dump();
    } catch (const std::exception& error) {
        base::LogError("[DNSDK] SerializeActionParam failed: {}", error.what());
        text = "{}";
    }
    DNSDKHandler::Track(action, text);
}

void TrackAd(const char* action, const char* label, RewardSenario senario) {
    const int code = DNSDKHandler::MapDnSdkAdPlacementName(senario);
    // A negative code means that the scenario has no placement, and nothing is sent. Revive maps
    // to 1, so it goes out as {"ad_placement_name":1}.
    if (code < 0) {
        base::LogWarning("[DNSDK] {} skipped: unmapped RewardSenario {}", label,
                         base::EnumName(senario));
        return;
    }
    TrackJson(action, {{"ad_placement_name", code}});
}

}  // namespace

DNSDKHandler::Native DNSDKHandler::Placeholders() {
    Native native;
    native.IsAvailable = [] { return 0; };
    // The parameter is left unnamed here and in the next two entries, so the message can't carry
    // the id.
    native.SetOpenId = [](const std::string&) { base::LogInfo("[DNSDK] Editor mock SetOpenId"); };
    native.SetUnionId = [](const std::string&) { base::LogInfo("[DNSDK] Editor mock SetUnionId"); };
    native.SetUserUniqueId = [](const std::string&) {
        base::LogInfo("[DNSDK] Editor mock SetUserUniqueId");
    };
    native.OnPurchase = [](double value) {
        base::LogInfo("[DNSDK] Editor mock OnPurchase: {}", value);
    };
    native.OnRegister = [] { base::LogInfo("[DNSDK] Editor mock OnRegister"); };
    native.OnTutorialFinish = [] { base::LogInfo("[DNSDK] Editor mock OnTutorialFinish"); };
    native.Flush = [] { base::LogInfo("[DNSDK] Editor mock Flush"); };
    native.OnCreateRole = [](const std::string& name) {
        base::LogInfo("[DNSDK] Editor mock OnCreateRole: {}", name);
    };
    native.Track = [](const std::string& type, const std::string& json) {
        base::LogInfo("[DNSDK] Editor mock Track: {}, params={}", type, json);
    };
    return native;
}

DNSDKHandler::Native& DNSDKHandler::Entry() {
    // Built on the first call and shared from then on. Callers get a reference to the table
    // itself, so an entry assigned through it serves all later calls.
    static Native native = Placeholders();
    return native;
}

bool DNSDKHandler::IsAvailable() {
    return false;
}

void DNSDKHandler::SetOpenId(std::string_view openid) {
    Guard("[DNSDK] SetOpenId failed: ", [&] {
        Entry().SetOpenId(std::string(openid));
        base::LogInfo("[DNSDK] Set OpenId");
    });
}

void DNSDKHandler::SetUnionId(std::string_view unionid) {
    Guard("[DNSDK] SetUnionId failed: ", [&] {
        Entry().SetUnionId(std::string(unionid));
        base::LogInfo("[DNSDK] Set UnionId");
    });
}

void DNSDKHandler::SetUserUniqueId(std::string_view userUniqueId) {
    Guard("[DNSDK] SetUserUniqueId failed: ", [&] {
        Entry().SetUserUniqueId(std::string(userUniqueId));
        base::LogInfo("[DNSDK] Set User Unique ID");
    });
}

void DNSDKHandler::OnPurchase(double purchaseValue) {
    Guard("[DNSDK] OnPurchase failed: ", [&] { Entry().OnPurchase(purchaseValue); });
}

void DNSDKHandler::OnRegister() {
    Guard("[DNSDK] OnRegister failed: ", [] {
        Entry().OnRegister();
        base::LogInfo("[DNSDK] Report OnRegister");
    });
}

void DNSDKHandler::OnCreateRole(std::string_view roleName) {
    Guard("[DNSDK] OnCreateRole failed: ", [&] {
        Entry().OnCreateRole(std::string(roleName));
        base::LogInfo("[DNSDK] Report OnCreateRole");
    });
}

void DNSDKHandler::OnTutorialFinish() {
    Guard("[DNSDK] OnTutorialFinish failed: ", [] {
        Entry().OnTutorialFinish();
        base::LogInfo("[DNSDK] Report OnTutorialFinish");
    });
}

void DNSDKHandler::Track(std::string_view actionType, std::string_view actionParamJson) {
    if (Blank(actionType)) {
        base::LogError("[DNSDK] Track failed: actionType is empty");
        return;
    }
    Guard("[DNSDK] Track failed: ", [&] {
        // The views are copied into strings inside the guarded lambda because the entry point
        // takes std::string references. The JSON text is passed on without being parsed.
        Entry().Track(std::string(actionType),
                      actionParamJson.empty() ? std::string("{}") : std::string(actionParamJson));
        base::LogInfo("[DNSDK] Track Event: {}", actionType);
    });
}

void DNSDKHandler::Flush() {
    Guard("[DNSDK] Flush failed: ", [] { Entry().Flush(); });
}

void DNSDKHandler::TrackReActive(int backFlowDay) {
    TrackJson(ActionReActive, {{"backFlowDay", backFlowDay}});
}
void DNSDKHandler::TrackAddToWishlist(std::string_view type) {
    TrackJson(ActionAddToWishlist, {{"type", std::string(type)}});
}
void DNSDKHandler::TrackShare(std::string_view target) {
    TrackJson(ActionShare, {{"target", std::string(target)}});
}
void DNSDKHandler::TrackUpdateLevel(int level, double power) {
    // ordered_json keeps the order of insertion, so level 5 with power 2.5 is sent as
    // {"level":5,"power":2.5}.
    TrackJson(ActionUpdateLevel, {{"level", level}, {"power", power}});
}
void DNSDKHandler::TrackViewContent(std::string_view item) {
    TrackJson(ActionViewContent, {{"item", std::string(item)}});
}
void DNSDKHandler::TrackLoadFinish() {
    // The empty object is spelled out because a default-constructed JSON value is null and would
    // be sent as the text "null" instead of "{}".
    TrackJson(ActionLoadFinish, nlohmann::ordered_json::object());
}
void DNSDKHandler::TrackTutorialStart() {
    TrackJson(ActionTutorialStart, nlohmann::ordered_json::object());
}
void DNSDKHandler::TrackAdClick(RewardSenario senario) {
    TrackAd(ActionAdClick, "AD_CLICK", senario);
}
void DNSDKHandler::TrackAdVideoFinish(RewardSenario senario) {
    TrackAd(ActionAdVideoFinish, "AD_VIDEO_FINISH", senario);
}
void DNSDKHandler::TrackRewardVideoAdImpression() {
    TrackJson(ActionAdImpression, {{"ad_type", DnSdkAdTypeRewardVideo}});
}

// Several scenarios share a code, 68 and 4 among them, so a code can't be turned back into a
// scenario. A scenario without a case falls to -1, which makes TrackAd skip its reports.
int DNSDKHandler::MapDnSdkAdPlacementName(RewardSenario senario) {
    switch (senario) {
        case RewardSenario::Revive:
            return 1;
        case RewardSenario::AddSkill:
        case RewardSenario::BuyQuickCurrency:
        case RewardSenario::BuyShopItem:
            return 68;
        case RewardSenario::ShopRefresh:
            return 25;
        case RewardSenario::OfflineReward:
            return 12;
        case RewardSenario::UnlockAutoAtk:
            return 41;
        case RewardSenario::AtkApeedBuff:
            return 9;
        case RewardSenario::KeepMerchant:
            return 5;
        case RewardSenario::CallMerchant:
            return 22;
        case RewardSenario::DailyGetCoin:
        case RewardSenario::DailyCoinDouble:
            return 4;
        default:
            return -1;
    }
}

// Only Guide and LevelResult lead to a report; other events return silently. Entering a level is
// reported from a LevelResult whose result is "Begin", not from LevelStart.
void DNSDKHandler::ReportDataEvent(DataEventID evt, const DataEventPropertyPack* properties) {
    if (evt == DataEventID::Guide) {
        std::int32_t step = 0;
        std::optional<std::string> stage;
        // The null test must come first, as the lookups dereference the pack. The last test
        // rejects a stage that is found but holds no string.
        if (!properties || !properties->TryGetInt("guide_id", step) ||
            !properties->TryGetString("stage", stage) || !stage) {
            return;
        }
        // "New" starts the tutorial whatever the step is, while "Complete" counts only at
        // kTutorialFinishStep: step 11000 finishes it, step 10999 reports nothing.
        if (*stage == "New") {
            TrackTutorialStart();
        } else if (step == kTutorialFinishStep && *stage == "Complete") {
            OnTutorialFinish();
        }
        return;
    }
    if (evt != DataEventID::LevelResult || !properties) {
        return;
    }
    std::optional<std::string> result;
    if (!properties->TryGetString("result", result) || !result) {
        base::LogWarning("[DNSDK] LevelResult skipped: missing result");
        return;
    }
    const char* action = nullptr;
    if (*result == "Begin") {
        action = ActionLevelEnter;
    } else if (*result == "Win") {
        action = ActionLevelPass;
    } else if (*result == "Fail") {
        action = ActionLevelLose;
    } else if (*result == "Cancel") {
        action = ActionLevelExit;
    } else {
        base::LogWarning("[DNSDK] LevelResult skipped: unsupported result {}", *result);
        return;
    }
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    std::int32_t level = 0, ng = 0;
    // A property that the pack lacks is left out of the payload rather than sent as 0. A "Win"
    // with level_id 12 and ng 3 becomes LEVEL_PASS with {"level_id":12,"ad_cnt":0,"chapter_id":3}.
    if (properties->TryGetInt("level_id", level)) {
        payload["level_id"] = level;
    }
    // This compares pointers, not text. It works because action was assigned from these same
    // constants above; an action built as a new string would need a text comparison.
    if (action == ActionLevelEnter) {
        std::optional<std::string> name;
        if (properties->TryGetString("level_name", name) && name) {
            payload["enter_level_name"] = *name;
        }
    } else {
        payload["ad_cnt"] = 0;
    }
    if (properties->TryGetInt("ng", ng)) {
        payload["chapter_id"] = ng;
    }
    TrackJson(action, payload);
}

}  // namespace Tolvo::DataAnalysis
