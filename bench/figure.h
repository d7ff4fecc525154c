#pragma once
// A benchmark figure is one named number. Figures print as "name value" lines in the order of
// their rank, so the headline figure stays first whatever the link order of the files.

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    int rank;
    std::string name;
    std::function<double()> measure;
};

std::vector<Figure>& Figures();

struct Register {
    Register(int rank, std::string name, std::function<double()> measure) {
        Figures().push_back({rank, std::move(name), std::move(measure)});
    }
};

}  // namespace bench
