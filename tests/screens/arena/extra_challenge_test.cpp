/*
 * Plays a revenge on the one enemy of the arena's reply, once the free challenges are used up, and
 * checks how it is paid for. The fixture logs in, goes to the hub and opens the arena; each test
 * then taps through the payment and looks at request 24010. Its GoodsType tells the two payments
 * apart: 56 with one item, or -10 with ten gold.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "ui/view.h"

namespace palace::arena {
namespace {

/// A veteran in the arena with no challenge left.
class ExtraChallenge : public testing::Test {
protected:
    ExtraChallenge() {
        // The answer has to be queued before the tap that opens the arena. FightTimes 0 leaves no
        // challenge, and the Enemy entry gives the 265 expected later as OpponentID.
        play({"login veteran", "include tests/journeys/steps/to_hub.play",
              R"(answer 24001 {"Stat":1,"FightTimes":0,"TopTen":[],"OpponentList":[],"Rank":301,"Score":250,)"
              R"("AddScore":0,"Enemy":[[[265,"甲",3,265,0,[9],[0]],0]]})",
              "tap image mainScene/button/1.png", "wait 100"});
    }

    PlayerState& player() { return session.game().rt.data; }
    void play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) session.run(line);
    }

    playtest::Session session;
};

TEST_F(ExtraChallenge, IsPaidWithTheItemOnlyOnceAccepted) {
    // The first request is refused, so the same item must still be there to pay for the second.
    play({"refuse 24010", "tap image revenge", "tap image shiyong.png", "wait 1300", "expect mirror",
          "tap image revenge", "tap image shiyong.png", "expect request 24010 OpponentID=265 GoodsType=56 GoodsNum=1",
          "until scene fightScene.fightScene", "expect mirror"});
}

TEST_F(ExtraChallenge, IsPaidWithGold) {
    play({"tap image revenge", "tap image payGold", "expect request 24010 IsPlayer=0 GoodsType=-10 GoodsNum=10",
          "until scene fightScene.fightScene", "expect mirror"});
}

TEST_F(ExtraChallenge, SendsNothingForAPlayerWhoCannotPay) {
    // Both ways are closed: no item, and nine gold where ten are asked.
    player().treasure.set(item::arenaChallenge, 0);
    player().cost.gold = 9;
    play({"tap image revenge", "tap image grayShiyong", "tap image payGold", "expect text 元寶不足",
          "expect no image payGold", "expect no request 24010"});
}

}  // namespace
}  // namespace palace::arena
