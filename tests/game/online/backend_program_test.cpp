// The back end as a program of its own: started on a free port, it serves two game clients with
// data folders of their own, which share one account's cloud save through it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/online/network_define.h"
#include "online_world.h"
#include "support/temp_dir.h"

// Qt last: its keyword macros clash with field names of the save records.
#include <QProcess>
#include <QStringList>

namespace {

using Tolvo::CloudSyncResult;
using Tolvo::CloudSyncSenario;

// Starts the program and reads the base address it prints; stops it at the end.
class BackendProgram {
public:
    explicit BackendProgram(const std::filesystem::path& database) {
        mProcess.setProgram(QString::fromUtf8(MOXIAN_BACKEND_PROGRAM));
        mProcess.setArguments({"--port", "0", "--db", QString::fromStdString(database.string())});
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.start();
        if (mProcess.waitForStarted(10'000) && mProcess.waitForReadyRead(10'000)) {
            mUrl = mProcess.readLine().trimmed().toStdString();
        }
    }
    ~BackendProgram() {
        mProcess.terminate();
        if (!mProcess.waitForFinished(5'000)) {
            mProcess.kill();
            mProcess.waitForFinished(5'000);
        }
    }
    const std::string& Url() const { return mUrl; }

private:
    QProcess mProcess;
    std::string mUrl;
};

TEST(BackendProgram, TwoClientsShareOneAccountThroughTheProgram) {
    testsupport::TempDir data;
    testsupport::TempDir folderA;
    testsupport::TempDir folderB;
    BackendProgram program(data.Path() / "backend.sqlite");
    ASSERT_TRUE(program.Url().starts_with("http://127.0.0.1:")) << program.Url();
    struct BaseAddress {
        std::string saved = Tolvo::NetworkDefine::SERVER_URL;
        explicit BaseAddress(std::string url) { Tolvo::NetworkDefine::SERVER_URL = std::move(url); }
        ~BaseAddress() { Tolvo::NetworkDefine::SERVER_URL = saved; }
    } address(program.Url());

    auto sync = [](onlinetest::OnlineWorld& world, CloudSyncSenario senario) {
        std::optional<CloudSyncResult> result;
        world.cloud->Sync(senario, [&result](CloudSyncResult r) { result = r; });
        world.Pump([&] { return result.has_value(); });
        return result;
    };
    {
        onlinetest::OnlineWorld a(folderA.Path());
        ASSERT_TRUE(a.Login("shared-guest"));
        a.cloud->Init();
        a.save->Data()->level->current_level = 6;
        a.save->ForceSave();
        const auto pushed = sync(a, CloudSyncSenario::AutoSync);
        ASSERT_TRUE(pushed);
        EXPECT_EQ(pushed->state, CloudSyncResult::State::Success);
        EXPECT_EQ(a.save->CloudMetas().revision, 1);
    }
    onlinetest::OnlineWorld b(folderB.Path());
    ASSERT_TRUE(b.Login("shared-guest"));
    b.cloud->Init();
    std::optional<CloudSyncResult> started;
    b.cloud->StartRoutine(
        b.cloud->Bootstrap([&started](CloudSyncResult r) { started = r; }, false));
    ASSERT_TRUE(b.Pump([&] { return started.has_value(); }));
    EXPECT_EQ(started->state, CloudSyncResult::State::Success);
    EXPECT_EQ(started->source, CloudSyncResult::Source::Cloud);
    EXPECT_EQ(b.save->Data()->level->current_level, 6);
    EXPECT_EQ(b.save->CloudMetas().revision, 1);
}

}  // namespace
