// Figures of whole programs, each started as its own process on a copy of the late save: the
// editor build's start to `Playing` and its peak memory after every screen, each against an empty
// Qt Quick window of the same size; what a minimised game still spends; and resident memory after
// eight game hours against after ten minutes.

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "faults/child_process.h"
#include "figure.h"
#include "perf_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The size the desktop programs open their window at: the design size at 0.6.
constexpr const char* kWindowSize = "420x900";
// The editor build says so at the end of the frame in which the game turned `Playing`.
constexpr const char* kGameReady = "Event_Game_Ready";

void HeadlessChildren() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Seconds from starting the program to the first line holding the fragment; the program is then
// asked to stop. None when the line never came.
std::optional<double> SecondsToLine(const std::vector<std::string>& args,
                                    const std::string& fragment) {
    HeadlessChildren();
    const auto start = Clock::now();
    faults::ChildProcess child({args, std::nullopt});
    const auto line = child.WaitForLine(fragment, 120s);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    child.Signal(SIGTERM);
    if (!child.Wait(30s)) {
        child.Signal(SIGKILL);
        child.Wait(10s);
    }
    if (!line) {
        std::fprintf(stderr, "%s never said \"%s\"\n", args.front().c_str(), fragment.c_str());
        return std::nullopt;
    }
    return seconds;
}

// The "name value" lines a probe run prints, by name.
std::map<std::string, double> ProbeValues(const std::vector<std::string>& probeArgs) {
    HeadlessChildren();
    std::vector<std::string> args{MOXIAN_BENCH_PROBE};
    args.insert(args.end(), probeArgs.begin(), probeArgs.end());
    faults::ChildProcess child({args, std::nullopt});
    std::map<std::string, double> values;
    const auto status = child.Wait(600s);
    if (!status) {
        child.Signal(SIGKILL);
        child.Wait(10s);
    }
    for (const auto& line : child.Lines()) {
        if (line.rfind("probe ", 0) != 0) {
            continue;
        }
        const auto space = line.find(' ', 6);
        if (space != std::string::npos) {
            values[line.substr(6, space - 6)] = std::atof(line.c_str() + space + 1);
        }
    }
    if (values.empty()) {
        std::fprintf(stderr, "the probe %s printed no values\n", probeArgs.front().c_str());
    }
    return values;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double StartVsEmptyWindow() {
    std::vector<double> game;
    std::vector<double> empty;
    for (int round = 0; round < 3; ++round) {
        const auto folder = perf::CopyOfLateSave("start-" + std::to_string(round));
        if (auto seconds =
                SecondsToLine({MOXIAN_EDITOR_PROGRAM, "--data-dir", folder.string()}, kGameReady)) {
            game.push_back(*seconds);
        }
        if (auto seconds =
                SecondsToLine({MOXIAN_BENCH_PROBE, "--empty-window", kWindowSize}, "probe frame")) {
            empty.push_back(*seconds);
        }
    }
    const double window = Median(empty);
    std::fprintf(stderr, "start to Playing %.3f s, empty window %.3f s\n", Median(game), window);
    return window > 0 && !game.empty() ? Median(game) / window : 0;
}

double MemoryVsEmptyWindow() {
    const auto game =
        ProbeValues({"--screens", perf::CopyOfLateSave("memory").string()})["peak_kb"];
    const auto empty = ProbeValues({"--empty-window", kWindowSize})["peak_kb"];
    std::fprintf(stderr, "peak resident: game %.0f kB, empty window %.0f kB\n", game, empty);
    return empty > 0 ? game / empty : 0;
}

double MinimisedCpuShare() {
    auto values = ProbeValues({"--minimised", perf::CopyOfLateSave("minimised").string()});
    std::fprintf(stderr, "minimised: %.0f frames stepped, cpu %.4f of %.4f s per s\n",
                 values["minimised_frames"], values["minimised_cpu"], values["visible_cpu"]);
    return values["visible_cpu"] > 0 ? values["minimised_cpu"] / values["visible_cpu"] : 0;
}

double SoakMemoryGrowth() {
    auto values = ProbeValues({"--soak", perf::CopyOfLateSave("soak").string()});
    std::fprintf(stderr, "resident after 10 game minutes %.0f kB, after 8 game hours %.0f kB\n",
                 values["rss_kb_10min"], values["rss_kb_8h"]);
    return values["rss_kb_10min"] > 0 ? values["rss_kb_8h"] / values["rss_kb_10min"] : 0;
}

const bench::Register kStart(30, "start_vs_empty_window", StartVsEmptyWindow);
const bench::Register kMemory(31, "memory_vs_empty_window", MemoryVsEmptyWindow);
const bench::Register kSoak(36, "soak_memory_growth", SoakMemoryGrowth);
const bench::Register kMinimised(37, "minimised_cpu_share", MinimisedCpuShare);

}  // namespace
