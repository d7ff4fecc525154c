#include <algorithm>
#include <cstdio>

#include "figure.h"

namespace bench {
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}
}  // namespace bench

int main() {
    auto figures = bench::Figures();
    std::stable_sort(figures.begin(), figures.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    for (const auto& figure : figures) {
        std::printf("%s %.6g\n", figure.name.c_str(), figure.measure());
        std::fflush(stdout);
    }
    return 0;
}
