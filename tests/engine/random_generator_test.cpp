// The generator: ranges, seeding and scripted values.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random_generator.h"

namespace {

// Checks the generator through calls that share one hidden state, in which scripted values are
// served before the seeded sequence. Each test therefore seeds or scripts before drawing, and
// draws often enough to leave no scripted value for the next.
TEST(RandomGenerator, DrawsStayInTheirRangeAndNonPositiveRangesDrawNothing) {
    SeedRandom(7);
    for (int i = 0; i < 1000; ++i) {
        const int value = Draw(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
    }
    ScriptRandomValues({41});
    EXPECT_EQ(Draw(0), 0);
    EXPECT_EQ(Draw(-3), 0);
    EXPECT_EQ(Draw(10), 1); // the scripted 41 was not used up by the empty ranges
}

TEST(RandomGenerator, TheSameSeedGivesTheSameSequence) {
    std::vector<int> first;
    SeedRandom(20009);
    for (int i = 0; i < 50; ++i) {
        first.push_back(Draw(1000));
    }
    SeedRandom(20009);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Draw(1000), first[std::size_t(i)]);
    }
    SeedRandom(20010);
    int same = 0;
    for (int i = 0; i < 50; ++i) {
        same += Draw(1000) == first[std::size_t(i)];
    }
    // Unrelated sequences over 1000 values agree about 0.05 times in 50 draws, so five matches
    // would mean the seeds hardly matter.
    EXPECT_LT(same, 5);
}

TEST(RandomGenerator, EveryValueOfASmallRangeComesUpEvenly) {
    SeedRandom(1);
    int counts[5] = {};
    for (int i = 0; i < 50000; ++i) {
        ++counts[Draw(5)];
    }
    for (const int count : counts) {
        // 50000 / 5 = 10000 expected; the spread is about 89, so 400 allows some four and a half
        // deviations.
        EXPECT_NEAR(count, 10000, 400);
    }
}

TEST(RandomGenerator, ScriptedValuesComeFirstTakenModuloTheirRange) {
    ScriptRandomValues({7, 25, 3});
    // 7 % 5 = 2, 25 % 25 = 0 and 3 % 100 = 3.
    EXPECT_EQ(Draw(5), 2);
    EXPECT_EQ(Draw(25), 0);
    EXPECT_EQ(Draw(100), 3);
}

} // namespace
