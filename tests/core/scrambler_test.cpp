/*
 * Pins the exact digits for fixed offsets, then checks round trips with a seeded generator and
 * that malformed digits decode to an empty text.
 */
#include "core/scrambler.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace palace::security {
namespace {

/// Draws the offsets 10 and 200 in turn.
class FixedOffsets : public Random {
public:
    // A new seed starts the pair again, so one object can serve several calls; without this the
    // second call would draw 200 twice.
    void seed(std::uint64_t) override { draws_ = 0; }
    int between(int, int) override { return draws_++ == 0 ? 10 : 200; }
    double fraction() override { return 0; }

private:
    int draws_ = 0;
};

TEST(Scrambler, WritesTheOffsetsAndThenOneFieldForEachByte) {
    FixedOffsets random;
    // 65 * 3 + 10, 66 * 5 + 200, 67 * 7 + 210
    EXPECT_EQ(Encrypt("ABC", random, 0), "2103200320535303679");
    // The same digits cut into pairs, last pair first: 21 03 20 ... 67 9 becomes 9 67 ... 20 03
    // 21.
    EXPECT_EQ(Encrypt1("ABC", random, 0), "9670353532003200321");
    EXPECT_EQ(Encrypt("", random, 0), "");
}

TEST(Scrambler, EveryByteComesBackWhateverTheSecond) {
    std::string bytes;
    for (int byte = 0; byte <= 255; ++byte) bytes.append(3, static_cast<char>(byte));
    const auto random = makeRandom(1);
    for (Seconds clock = 0; clock < 20; ++clock) {
        const std::string digits = Encrypt(bytes, *random, clock);
        EXPECT_EQ(digits, Encrypt(bytes, *random, clock));
        EXPECT_EQ(Decrypt(digits), bytes);
        EXPECT_EQ(Decrypt1(Encrypt1(bytes, *random, clock)), bytes);
    }
}

TEST(Scrambler, ForeignTextsGiveNothing) {
    // After the first three, a length digit without its number, a number cut short, 206 - 10 that
    // 3 does not divide, and 9000 / 3, too large for a byte.
    for (const char* text : {"", "2103200", "hello", "21032009", "210320092", "21032003206", "210320049010"}) {
        EXPECT_EQ(Decrypt(text), "") << text;
    }
}

}  // namespace
}  // namespace palace::security
