#pragma once
#include <random>

namespace dorkat {

class Random {
public:
    virtual ~Random() = default;
    // A uniform draw from [0, 1).
    virtual double Next() = 0;
};

class StdRandom : public Random {
public:
    explicit StdRandom(unsigned seed) : engine_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace dorkat
