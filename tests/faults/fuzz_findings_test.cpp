// Every input the fuzzers found a fault with, and every seed they start from, replayed through the
// same checks in the ordinary build: a mended fault that comes back fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/checks.h"

namespace {

struct Target {
    const char* name;
    std::function<void(std::string_view)> check;
};

const Target kTargets[] = {
    {"number_text_fuzz", fuzzchecks::NumberText},
    {"save_text_fuzz", fuzzchecks::SaveText},
    {"backend_reply_fuzz", fuzzchecks::BackendReply},
    {"bundle_catalog_fuzz", fuzzchecks::BundleCatalog},
    {"sdk_reply_fuzz", fuzzchecks::SdkReply},
    {"rich_text_fuzz", fuzzchecks::RichText},
    {"remote_config_fuzz", fuzzchecks::RemoteConfig},
};

TEST(FuzzFindings, EveryKeptInputPassesItsTargetsChecks) {
    const std::filesystem::path root = MOXIAN_FUZZ_DIR;
    int replayed = 0;
    for (const auto& target : kTargets) {
        for (const char* kind : {"findings", "seeds"}) {
            const auto folder = root / kind / target.name;
            if (!std::filesystem::is_directory(folder)) {
                continue;
            }
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                SCOPED_TRACE(entry.path().string());
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(file), {}};
                target.check(bytes);
                ++replayed;
            }
        }
    }
    EXPECT_GT(replayed, 0);
}

// Found by the back-end reply fuzzer: a number beyond its field was converted anyway (wrapped, or
// undefined for a decimal). It is now an error of the reply.
TEST(FuzzFindings, ABackEndNumberBeyondItsFieldIsAnError) {
    const struct {
        const char* reply;
        bool ok;
    } rows[] = {
        {R"({"code":0,"data":{"revision":3}})", true},
        {R"({"code":2147483647,"data":{"revision":3.0}})", true},
        {R"({"code":13300000039360350390})", false},
        {R"({"code":1.33e20})", false},
        {R"({"code":2147483648})", false},
        {R"({"code":-2147483649})", false},
        {R"({"code":0,"data":{"revision":1e300}})", false},
        {R"({"code":0,"data":{"revision":-1e300}})", false},
        {R"({"code":0,"data":{"revision":2.5}})", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        EXPECT_EQ(static_cast<bool>(Tolvo::ParseCloudSavePushRsp(row.reply)), row.ok);
    }
    // A time in ticks takes the whole 64-bit range, and no more.
    EXPECT_TRUE(Tolvo::ParseCloudSavePullRsp(R"({"data":{"save_time":639341313903381760}})"));
    EXPECT_FALSE(Tolvo::ParseCloudSavePullRsp(R"({"data":{"save_time":9.3e18}})"));
}

}  // namespace
