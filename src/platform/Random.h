#pragma once
#include <random>

namespace dorkat {

class Random {
public:
    virtual ~Random() = default;
    // A uniform draw from [0, 1).
    virtual double Next() = 0;
    // Starts the sequence afresh from a seed (the rules seed from the clock).
    virtual void Seed(unsigned /*seed*/) {}
};

class StdRandom : public Random {
public:
    explicit StdRandom(unsigned seed) : engine_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void Seed(unsigned seed) override { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

}  // namespace dorkat
