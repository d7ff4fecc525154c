// How much a big number costs over a plain double in the battle loop's mix of work: multiply the
// attack, subtract it from the hit points, compare, and add up the rewards.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/big_double.h"
#include "figure.h"

namespace {

constexpr std::size_t kValues = 4096;
constexpr int kPasses = 2000;
constexpr int kTrials = 15;

template <typename Number>
struct Inputs {
    std::vector<Number> attack;
    std::vector<Number> factor;
    Number maxHp;
};

template <typename Number>
Inputs<Number> MakeInputs() {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> attack(10.0, 5000.0);
    std::uniform_real_distribution<double> factor(0.5, 3.0);
    Inputs<Number> inputs{{}, {}, Number(40000.0)};
    for (std::size_t i = 0; i < kValues; ++i) {
        inputs.attack.push_back(Number(attack(rng)));
        inputs.factor.push_back(Number(factor(rng)));
    }
    return inputs;
}

// Keeps a value alive and unknown to the optimiser.
template <typename T>
void Escape(T& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

template <typename Number>
Number BattleMix(const Inputs<Number>& in) {
    Number hp = in.maxHp;
    Number gold = 0.0;
    for (std::size_t i = 0; i < kValues; ++i) {
        const Number damage = in.attack[i] * in.factor[i];
        hp = hp - damage;
        if (hp <= Number(0.0)) {
            hp = hp + in.maxHp;
            gold = gold + in.attack[i];
        }
    }
    return gold + hp;
}

template <typename Number>
double Seconds(const Inputs<Number>& inputs) {
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPasses; ++pass) {
        Number result = BattleMix(inputs);
        Escape(result);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// Trials alternate between the two kinds, so that a change of clock speed or a neighbour's load
// hits both alike; the best trial of each is its least disturbed run.
double BigDoubleOverDouble() {
    auto plain = MakeInputs<double>();
    auto big = MakeInputs<base::BigDouble>();
    Escape(plain);
    Escape(big);
    Seconds(plain);  // warm up caches and clocks
    Seconds(big);
    double plainBest = std::numeric_limits<double>::max();
    double bigBest = std::numeric_limits<double>::max();
    for (int trial = 0; trial < kTrials; ++trial) {
        plainBest = std::min(plainBest, Seconds(plain));
        bigBest = std::min(bigBest, Seconds(big));
    }
    return bigBest / plainBest;
}

const bench::Register kFigure(0, "bigdouble_vs_double", BigDoubleOverDouble);

}  // namespace
