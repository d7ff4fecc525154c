/*
 * Runs the registered benchmark figures and prints their values. Register objects fill the list
 * during static initialisation; main then parses the options, sorts by rank and calls each chosen
 * measure in turn. Parsing has to come first, because the pace figures read their path and seed
 * when measured.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "figure.h"

namespace bench {
// A local static is built on first call, so registrations from other files work in any
// initialisation order.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}
std::string& PaceCsvPath() {
    static std::string path;
    return path;
}
int& PaceSeed() {
    static int seed = 1;
    return seed;
}
}  // namespace bench

int main(int argc, char** argv) {
    CLI::App cli("Measures the project's figures and prints one \"name value\" line each.");
    std::vector<std::string> only;
    std::string dataDir;
    cli.add_option("--only", only, "just the figures of these names (comma-separated)")
        ->delimiter(',');
    cli.add_option("--data-dir", dataDir, "accepted for symmetry; the figures write no files");
    cli.add_option("--pace-csv", bench::PaceCsvPath(),
                   "also write the game minutes of each level of both runs to this file");
    cli.add_option("--pace-seed", bench::PaceSeed(),
                   "the seed of the player whose game the pace figures measure (default 1)");
    CLI11_PARSE(cli, argc, argv);
    auto figures = bench::Figures();
    // Stable, so figures of equal rank keep their registration order.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    for (const auto& figure : figures) {
        if (!only.empty() && std::find(only.begin(), only.end(), figure.name) == only.end()) {
            continue;
        }
        std::printf("%s %.6g\n", figure.name.c_str(), figure.measure());
        // Shows each result before the next, possibly long, measurement starts.
        std::fflush(stdout);
    }
    return 0;
}
