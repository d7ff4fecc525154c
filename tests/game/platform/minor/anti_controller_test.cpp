// The gate's rules: input patterns, the adult rule, the daily allowance of checks, the identity
// check's answers and failures, and the permitted-day rule with its calendar and fallback.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "anti_world.h"
#include "game/platform/platform_sdk.h"
#include "sdk/ios/ios_manager.h"

namespace {

using antitest::AntiWorld;
using antitest::GateServices;
using antitest::LocalTime;
using Tolvo::Anti::AntiaddictionData;
using Tolvo::Anti::AntiController;

// Digits 7 to 14 of an 18-digit number are the birth date: 1990-03-07 here and 2010-06-15 in
// kMinorId, so at these tests' clock in late December 2026 the holders are 36 and 16. The last
// digit is a checksum.
constexpr const char* kAdultId = "110101199003070011";
constexpr const char* kMinorId = "110101201006150017";

struct Verdict {
    bool result = false;
    bool isAdult = false;
    std::string msg;
};

// The helpers turn the controller's callback answers into return values by pumping the world until
// the callback has run.
class AntiControllerTest : public testing::Test {
protected:
    // Runs one identity check to its answer.
    std::optional<Verdict> Verify(AntiWorld& world, const std::string& name,
                                  const std::string& id) {
        // Empty means no answer came, which is different from a negative answer. ASSERT_TRUE on
        // the returned optional therefore proves only that the callback ran; the tests check
        // result separately.
        std::optional<Verdict> verdict;
        AntiController::Instance().AliyunAntiVerify(
            name, id, [&verdict](bool result, bool isAdult, std::string msg) {
                verdict = Verdict{result, isAdult, std::move(msg)};
            });
        world.Pump([&] { return verdict.has_value(); });
        return verdict;
    }
    // Comparing the returned optional with false fails when it is empty, so a missing answer
    // cannot pass for a refusal.
    std::optional<bool> CanPlay(AntiWorld& world) {
        std::optional<bool> canPlay;
        AntiController::Instance().MatchPlayTime([&canPlay](bool can) { canPlay = can; });
        world.Pump([&] { return canPlay.has_value(); });
        return canPlay;
    }

    // Lives as long as the test, so scripted replies, faults and the request log carry over when a
    // test builds more than one world.
    GateServices services;
};

TEST(AntiRules, NamesAndNumbersFollowTheirPatterns) {
    const struct {
        const char* text;
        bool name;
        bool number;
    } cases[] = {
        {"李逍遥", true, false},
        {"阿依古丽·买买提", true, false},  // groups joined by the middle dot
        {"·李", false, false},
        {"Li Xiaoyao", false, false},
        {"李a", false, false},
        {"李", true, false},  // one ideograph matches the first alternative
        {"110101199003070011", false, true},
        {"11010119880801002x", false, true},
        {"11010119880801002X", false, true},
        {"110101900307001", false, true},
        {"1101011990030700", false, false},
        {"１１０１０１９００３０７００１", false, false},  // full-width digits
        {"110101199003070011\n", false, false},
    };
    // Each text goes through both checks, so a valid name must also be refused as a number and the
    // other way round.
    for (const auto& c : cases) {
        EXPECT_EQ(AntiController::CheckName(c.text), c.name) << c.text;
        EXPECT_EQ(AntiController::CheckIdNum(c.text), c.number) << c.text;
    }
}

TEST_F(AntiControllerTest, AdultFromTheEighteenthBirthday) {
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    auto& controller = AntiController::Instance();
    // Born 2008-12-29, the player turns 18 on the clock's own date and counts as adult that day;
    // born one day later, they are still 17. A date that cannot be parsed counts as not adult.
    EXPECT_TRUE(controller.IsAdult("20081229"));
    EXPECT_FALSE(controller.IsAdult("20081230"));
    EXPECT_FALSE(controller.IsAdult("not a date"));
}

TEST_F(AntiControllerTest, ThreeChecksADayEachSpentBeforeItsRequest) {
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    // A wrong number: every answer is a failure with the attempts left.
    const auto first = Verify(world, "李逍遥", "110101199003070019");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->result);
    EXPECT_EQ(first->msg, AntiController::FailureText(2));
    // The allowance of three is stored as what remains: 3 - 1 = 2 after the first check.
    EXPECT_EQ(world.Prefs().GetInt("OverCount"), 2);
    Verify(world, "李逍遥", "110101199003070019");
    Verify(world, "李逍遥", "110101199003070019");
    // Taken after the third check, so an unchanged count below shows that the fourth was refused
    // without a request.
    const std::size_t sent = services.Server().CountRequests("/game/id-check");
    // The number is a valid adult's, so the refusal can come only from the spent allowance.
    const auto fourth = Verify(world, "李逍遥", kAdultId);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->msg, "可用实名次数:0");
    EXPECT_EQ(services.Server().CountRequests("/game/id-check"), sent);

    // The next local day restores three before taking one.
    world.driver.Clock().Advance(14 * base::kTicksPerHour);
    // 10:00 plus 14 hours is exactly midnight, the first moment of the 30th. The count goes from 0
    // to 3, and this check takes it to 2, as a successful check costs an attempt too.
    const auto nextDay = Verify(world, "李逍遥", kAdultId);
    ASSERT_TRUE(nextDay);
    EXPECT_TRUE(nextDay->result);
    EXPECT_EQ(world.Prefs().GetInt("OverCount"), 2);
}

TEST_F(AntiControllerTest, AnAdultIsStoredAndAMinorIsNotAndNeitherNumberIs) {
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    // The flag is static and outlives a world, so it is cleared first; otherwise a value left by
    // an earlier test could hide what these two checks do.
    Veltra::IOSManager::IsAntiaddiction = false;
    const auto minor = Verify(world, "  李逍遥 ", kMinorId);
    ASSERT_TRUE(minor);
    // result says the identity was confirmed, isAdult says the age: a minor gets true and false.
    // The blanks around the name do not spoil the check.
    EXPECT_TRUE(minor->result);
    EXPECT_FALSE(minor->isAdult);
    EXPECT_FALSE(world.Prefs().HasKey("IsAdult"));
    EXPECT_FALSE(Veltra::IOSManager::IsAntiaddiction);

    const auto adult = Verify(world, "李逍遥", kAdultId);
    ASSERT_TRUE(adult);
    EXPECT_TRUE(adult->result && adult->isAdult);
    EXPECT_EQ(adult->msg, "认证成功");
    EXPECT_EQ(world.Prefs().GetInt("IsAdult"), 1);
    EXPECT_TRUE(Veltra::IOSManager::IsAntiaddiction);

    // The peer's format: the name and the number in the query, escaped.
    const auto requests = services.Server().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().query.find("idCard=110101199003070011"), std::string::npos);
    EXPECT_NE(requests.back().query.find("appId=com.moxian.idle"), std::string::npos);
    // The raw UTF-8 bytes of the name must not appear, since escaping turns them into percent
    // codes; the digits of the number pass through escaping unchanged.
    EXPECT_EQ(requests.back().query.find("李"), std::string::npos);
    for (const char* key : {"IdentifyNum", "Birthday", "isNonOverCount"}) {
        EXPECT_FALSE(world.Prefs().HasKey(key)) << key;
    }
}

// A phone build names itself by its profile's package; a build whose profile has none sends the
// configured id.
TEST_F(AntiControllerTest, TheAppIdIsThePackageOfTheBuildsProfile) {
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    // app_id is static, so the configured value is kept here and put back at the end for the tests
    // that follow.
    const std::string configured = AntiaddictionData::app_id;
    AntiaddictionData::app_id = "desktop.configured";
    const auto lastQuery = [&] {
        const auto requests = services.Server().Requests();
        return requests.empty() ? std::string() : requests.back().query;
    };
    ASSERT_TRUE(Verify(world, "李逍遥", kAdultId));
    // The trailing ampersand marks the end of the value, so a longer id with the same beginning
    // would not match.
    EXPECT_NE(lastQuery().find("appId=desktop.configured&"), std::string::npos) << lastQuery();

    Tolvo::PlatformSDK::SetBuild(
        Tolvo::PlatformBuild{.shippedProfile = "PlatformProfile/AndroidBuildProfile"});
    ASSERT_TRUE(Verify(world, "李逍遥", kAdultId));
    EXPECT_NE(lastQuery().find("appId=com.moxian.idle&"), std::string::npos) << lastQuery();
    Tolvo::PlatformSDK::SetBuild({});
    AntiaddictionData::app_id = configured;
}

TEST_F(AntiControllerTest, AnswersThatAreNotTheServicesRecordAreFailedAttempts) {
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    const struct {
        standins::Fault fault;
        const char* why;
    } faults[] = {
        {{.kind = standins::Fault::Kind::Status, .status = 500}, "an error status"},
        {{.kind = standins::Fault::Kind::Wrong}, "a page that is not JSON"},
    };
    // The first failure leaves 3 - 1 = 2 attempts and the second leaves 1, so a failed reply costs
    // as much as a wrong number.
    int left = 2;
    for (const auto& f : faults) {
        services.Server().SetFault("", "/game/id-check", f.fault);
        const auto verdict = Verify(world, "李逍遥", kAdultId);
        ASSERT_TRUE(verdict) << f.why << ": the form must hear back";
        EXPECT_FALSE(verdict->result) << f.why;
        EXPECT_EQ(verdict->msg, AntiController::FailureText(left)) << f.why;
        --left;
    }
    EXPECT_FALSE(world.Prefs().HasKey("IsAdult"));
}

// A reply without the record, and no reply at all, are failed attempts the form hears of too.
TEST_F(AntiControllerTest, AReplyWithoutItsRecordOrNoReplyIsAFailedAttempt) {
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    // The reply reports errCode 0 but carries no data, so the code alone must not count as a
    // confirmed identity.
    services.ScriptCheck(standins::StandinReply::Json(R"({"errCode":0})"));
    auto verdict = Verify(world, "李逍遥", kAdultId);
    ASSERT_TRUE(verdict) << "a reply without data";
    EXPECT_FALSE(verdict->result);
    EXPECT_EQ(verdict->msg, AntiController::FailureText(2));
    services.ScriptCheck(std::nullopt);
    const std::string address = AntiaddictionData::verity_url;
    // The .invalid domain is reserved and never resolves, so this request gets no reply at all.
    AntiaddictionData::verity_url = "https://unreachable.invalid/game/id-check";
    verdict = Verify(world, "李逍遥", kAdultId);
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the static address changed.
    AntiaddictionData::verity_url = address;
    ASSERT_TRUE(verdict) << "no reply";
    EXPECT_FALSE(verdict->result);
    EXPECT_EQ(verdict->msg, AntiController::FailureText(1));
    EXPECT_FALSE(world.Prefs().HasKey("IsAdult"));
}

TEST_F(AntiControllerTest, PermittedDaysByCalendarAndByTheLocalFallback) {
    const struct {
        const char* reply;
        bool canPlay;
    } calendar[] = {
        {R"({"code":0,"type":{"type":0,"name":"周三","week":3}})", false},
        {R"({"code":0,"type":{"type":1,"name":"周六","week":6}})", true},
        {R"({"code":0,"type":{"type":2,"name":"国庆节","week":2}})", true},
    };
    {
        AntiWorld world(services, LocalTime(2026, 12, 29, 10));  // a Tuesday
        // The clock stays on a Tuesday while the replies change, so the two true answers show that
        // the calendar's type outranks the local weekday.
        for (const auto& c : calendar) {
            services.ScriptCalendar(standins::StandinReply::Json(c.reply));
            EXPECT_EQ(CanPlay(world), c.canPlay) << c.reply;
        }
        // Replies the calendar cannot give fall to the local rule: not on a Tuesday.
        for (const char* bad : {R"({"code":1})", R"({"code":0})", "rubbish", ""}) {
            // The last good reply gave true, so false here comes from the weekday rule and not
            // from a remembered answer.
            services.ScriptCalendar(standins::StandinReply::Json(bad));
            EXPECT_EQ(CanPlay(world), false) << bad;
        }
    }
    services.ScriptCalendar(std::nullopt);
    services.Server().SetFault("", "/api/holiday/info/", {.kind = standins::Fault::Kind::Status});
    AntiWorld saturday(services, LocalTime(2027, 1, 2, 10));
    // It is 10:00, outside the evening hour, and the answer is still true: MatchPlayTime judges
    // the day alone.
    EXPECT_EQ(CanPlay(saturday), true);
    AntiWorld monday(services, LocalTime(2027, 1, 4, 10));
    EXPECT_EQ(CanPlay(monday), false);
}

}  // namespace
