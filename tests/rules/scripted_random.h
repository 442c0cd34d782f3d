#pragma once

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "base/random.h"

namespace palace {

/// Answers each draw with the n-th value of its range, from 1, and records each range asked for.
class DrawScript : public Random {
public:
    explicit DrawScript(std::deque<int> picks) : picks_(std::move(picks)) {}

    void seed(std::uint64_t value) override { seeds.push_back(value); }
    int between(int low, int high) override {
        ranges.push_back(high - low + 1);
        const int value = low + (picks_.empty() ? 1 : picks_.front()) - 1;
        if (!picks_.empty()) picks_.pop_front();
        EXPECT_LE(value, high);
        return value;
    }
    double fraction() override { return 0.5; }

    std::vector<std::uint64_t> seeds;
    std::vector<int> ranges;

private:
    std::deque<int> picks_;
};

}  // namespace palace
