/*
 * Pins the reading of time texts at a fixed eight-hour offset, and the texts that must not parse.
 */
#include "base/calendar.h"

#include <gtest/gtest.h>

namespace palace {
namespace {

TEST(Calendar, ReadsServerTimeTexts) {
    const Calendar taipei = Calendar::fixed(8 * 3600);
    // 08:00:01 at eight hours ahead is 00:00:01 UTC on the second day: 86,400 + 1.
    EXPECT_EQ(taipei.timeToNum("1970-01-02 08:00:01"), 86'401);
    EXPECT_EQ(taipei.toText(86'401), "1970-01-02 08:00:01");
    // A date alone means noon.
    EXPECT_EQ(parseDateTime("2026-3-5"), (DateTime{2026, 3, 5, 12, 0, 0}));
    EXPECT_EQ(parseDateTime("2026-03-05 08"), (DateTime{2026, 3, 5, 8, 0, 0}));
    for (const char* broken : {"", "2026-03", "2026-03-x", "99999999999-1-1", "2026-03-05 8:0:0:0"}) {
        EXPECT_EQ(parseDateTime(broken), std::nullopt) << broken;
    }
}

}  // namespace
}  // namespace palace
