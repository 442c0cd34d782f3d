#include <gtest/gtest.h>

#include "playtest/session.h"

// The tiers of the recharge rebate and the levels of the cumulative recharge: each has its claimed stamp under its
// claim button, or under the grey button in its place, and wholly covered by it, so that the stamp shows once a
// claim hides the button, and no sooner.
namespace palace {
namespace {

struct ClaimList {
    const char* name;
    std::vector<const char*> opening;
};

bool within(const Rect& inner, const Rect& outer) {
    constexpr double rounding = 0.01;
    return inner.x >= outer.x - rounding && inner.y >= outer.y - rounding &&
           inner.right() <= outer.right() + rounding && inner.bottom() <= outer.bottom() + rounding;
}

TEST(ClaimedStamps, LieUnderEveryClaimButtonAndShowNowhereAroundIt) {
    const ClaimList lists[] = {
        {"the recharge rebate",
         {"login patron", "include tests/journeys/steps/to_hub.play", "tap image promotion",
          "until scene promotion.promotionScene", "wait 300"}},
        {"the cumulative recharge", {"login patron", "enter activity.recharge", "until text 已購買元寶: ", "wait 300"}},
    };
    for (const ClaimList& list : lists) {
        SCOPED_TRACE(list.name);
        playtest::Session session;
        for (const char* line : list.opening) session.run(line);

        // The patron has bought the gold of the first tier, and not of the others.
        const std::vector<ShownObject> shown = session.platform().stage().shownObjects();
        int claimable = 0;
        int short_ = 0;
        int stamps = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const ShownObject& button = shown[i];
            if (button.value.ends_with("recharge/yilingqu.png")) ++stamps;
            const bool isClaim = button.value.ends_with("mailScene/button/get.png");
            const bool isShort = button.value.ends_with("mailScene/button/notGet.png");
            if (!isClaim && !isShort) continue;
            (isClaim ? claimable : short_) += 1;
            bool covered = false;
            for (std::size_t below = 0; below < i; ++below) {
                covered = covered || (shown[below].value.ends_with("recharge/yilingqu.png") &&
                                      within(shown[below].box, button.box));
            }
            EXPECT_TRUE(covered) << button.value << " at " << button.box.y << " covers no stamp";
        }
        EXPECT_EQ(claimable, 1);
        EXPECT_GE(short_, 1);
        EXPECT_EQ(stamps, claimable + short_);
    }
}

}  // namespace
}  // namespace palace
