// How fast the game runs in one process, on a late save: game seconds per real second in a
// battle, a drawn battle frame against a frame of one full-screen picture, the slowest opening of
// a screen, and a forced save against a bare durable commit of the same bytes.

#include <sqlite3.h>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "figure.h"
#include "game/combat/battle/battle_manager.h"
#include "game/save/save_manager.h"
#include "game/save/save_text.h"
#include "perf_screens.h"
#include "perf_support.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A tap on the battle about once a second, as a player who watches would give.
void Attack(int frame) {
    if (frame % 60 == 0) {
        if (auto* battle = Tolvo::BattleManager::Instance()) {
            battle->PlayerAttack();
        }
    }
}

double SimSpeed() {
    perf::LateGame late(perf::CopyOfLateSave("sim"));
    if (!late) {
        return 0;
    }
    auto& driver = late.Driver();
    driver.Run(5);
    constexpr int kSteps = 60 * 120;
    const auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i) {
        Attack(i);
        driver.Step(kStep);
    }
    return kSteps * kStep / Since(start);
}

// A window that shows nothing but one picture over its whole area, and repaints all of it on each
// grab: two copies of the picture take turns, so every frame draws the whole picture anew, as a
// frame that changes everywhere would. A window left unchanged would only copy its last frame.
class PictureWindow {
public:
    explicit PictureWindow(QSize size) {
        mWindow.resize(size);
        QQmlComponent component(&mEngine);
        component.setData(QByteArrayLiteral("import QtQuick\n"
                                            "Image { source: \"qrc:/art/battle/bamboo_sky.svg\"; "
                                            "fillMode: Image.Stretch }"),
                          QUrl());
        for (auto& item : mItems) {
            item.reset(qobject_cast<QQuickItem*>(component.create()));
            if (!item) {
                std::fprintf(stderr, "the picture window: %s\n",
                             component.errorString().toStdString().c_str());
                return;
            }
            item->setParentItem(mWindow.contentItem());
            item->setSize(size);
            item->setProperty("sourceSize", size);
        }
    }
    QImage Grab() {
        mShown = 1 - mShown;
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i]) {
                mItems[i]->setVisible(static_cast<int>(i) == mShown);
            }
        }
        return GrabUnchanged();
    }
    // The last frame again, with nothing changed: what a window costs that repaints nothing.
    QImage GrabUnchanged() { return mWindow.grabWindow(); }

private:
    QQmlEngine mEngine;
    QQuickWindow mWindow;
    std::array<std::unique_ptr<QQuickItem>, 2> mItems;
    int mShown = 0;
};

// The median of `values`, which it reorders.
double Median(std::vector<double>& values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Processor time of the whole process: it counts Qt's drawing threads too, and not the time
// spent waiting for a busy machine.
double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a frame costs on average over a round of frames, on the clock and in processor time.
struct FrameCost {
    double seconds = 0;
    double processor = 0;
};

// Times `draw` for `frames` frames, each after an untimed `prepare(frame)`; what `draw` returns
// (the frame's picture) is let go after the count.
template <class Prepare, class Draw>
FrameCost TimeFrames(int frames, Prepare&& prepare, Draw&& draw) {
    FrameCost cost;
    for (int i = 0; i < frames; ++i) {
        prepare(i);
        const auto start = Clock::now();
        const double processor = ProcessorSeconds();
        const auto drawn = draw();
        cost.processor += ProcessorSeconds() - processor;
        cost.seconds += Since(start);
    }
    cost.seconds /= frames;
    cost.processor /= frames;
    return cost;
}

// Battle frames and picture frames are timed in turns, a round of each at a time, and the figure
// is the median of the rounds' ratios: a burst of load on the shared machine then spoils a round
// or two, not the figure.
double DrawVsBackground() {
    perf::LateGame late(perf::CopyOfLateSave("draw"));
    if (!late) {
        return 0;
    }
    auto& driver = late.Driver();
    auto& scene = driver.GetScene();
    driver.Run(2);
    // The first picture of each window builds every look on it once, before the count starts;
    // the battle's is reported on its own.
    scene.Layout();
    const auto firstStart = Clock::now();
    scene.Grab();
    const double first = Since(firstStart);
    PictureWindow background(scene.Window().size());
    background.Grab();
    constexpr int kRounds = 9;
    constexpr int kFrames = 60;
    std::vector<double> battles, pictures, battleProcessor, pictureProcessor, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const FrameCost battle = TimeFrames(
            kFrames,
            [&](int i) {
                Attack((round * kFrames + i) * 20);
                driver.Step(kStep);
                scene.Layout();
            },
            [&] { return scene.Grab(); });
        const FrameCost picture = TimeFrames(
            kFrames, [](int) {}, [&] { return background.Grab(); });
        battles.push_back(battle.seconds);
        pictures.push_back(picture.seconds);
        battleProcessor.push_back(battle.processor);
        pictureProcessor.push_back(picture.processor);
        ratios.push_back(picture.seconds > 0 ? battle.seconds / picture.seconds : 0);
    }
    const FrameCost unchanged = TimeFrames(
        kFrames, [](int) {}, [&] { return background.GrabUnchanged(); });
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    std::fprintf(stderr,
                 "battle frame %.2f ms (the first %.1f ms), picture frame %.2f ms (%.2f ms when "
                 "nothing is repainted); processor time %.2f and %.2f ms; medians of %d rounds "
                 "of %d frames, whose ratios run from %.2f to %.2f\n",
                 Median(battles) * 1e3, first * 1e3, Median(pictures) * 1e3,
                 unchanged.seconds * 1e3, Median(battleProcessor) * 1e3,
                 Median(pictureProcessor) * 1e3, kRounds, kFrames, *lowest, *highest);
    return Median(ratios);
}

double WorstScreenOpenFrames() {
    perf::LateGame late(perf::CopyOfLateSave("screens"));
    if (!late) {
        return 0;
    }
    auto& driver = late.Driver();
    auto& scene = driver.GetScene();
    auto openings = perf::OpenEveryScreen(
        scene,
        [&] {
            driver.Step(kStep);
            scene.Layout();
        },
        [&] { driver.Run(0.5); });
    if (openings.empty()) {
        return 0;
    }
    std::sort(openings.begin(), openings.end(),
              [](const auto& a, const auto& b) { return a.seconds > b.seconds; });
    std::fprintf(stderr, "slowest screens of %zu:", openings.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(4, openings.size()); ++i) {
        std::fprintf(stderr, " %s %.1f ms (%.1f in the call)", openings[i].name.c_str(),
                     openings[i].seconds * 1e3, openings[i].callSeconds * 1e3);
    }
    std::fprintf(stderr, "\n");
    return openings.front().seconds / kStep;
}

// The same bytes committed to a store of the same kind: write-ahead log, full synchronisation,
// one row replaced in one transaction.
double BareCommitSeconds(const std::string& bytes, int rounds) {
    const auto file = perf::TempFolder("bare-commit") / "bare.db";
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE prefs (key "
                 "TEXT PRIMARY KEY, type INTEGER, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, 5, ?2)", -1,
                       &upsert, nullptr);
    const auto commit = [&] {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, "GAME_SAVE", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert, 2, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_step(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    commit();
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        commit();
    }
    const double seconds = Since(start) / rounds;
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    return seconds;
}

double SaveVsBareCommit() {
    perf::LateGame late(perf::CopyOfLateSave("save"));
    auto* saves = Tolvo::SaveManager::Instance();
    if (!late || !saves || !saves->Data()) {
        return 0;
    }
    constexpr int kRounds = 30;
    saves->ForceSave();
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        saves->ForceSave();
    }
    const double forced = Since(start) / kRounds;
    const std::string bytes = Tolvo::WriteSaveText(*saves->Data());
    std::fprintf(stderr, "late save: %zu bytes, ForceSave %.2f ms\n", bytes.size(), forced * 1e3);
    const double bare = BareCommitSeconds(bytes, kRounds);
    return bare > 0 ? forced / bare : 0;
}

const bench::Register kSimSpeed(32, "sim_speed", SimSpeed);
const bench::Register kDraw(33, "draw_vs_background", DrawVsBackground);
const bench::Register kScreens(34, "worst_screen_open_frames", WorstScreenOpenFrames);
const bench::Register kSave(35, "save_vs_bare_commit", SaveVsBareCommit);

}  // namespace
