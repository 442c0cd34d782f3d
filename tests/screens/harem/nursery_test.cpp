/*
 * Takes a child through the nursery: speeding up the childhood (6006), naming (6003), playing
 * (6004) and ennoblement (6005), and buys further seats (6002). Each test starts in the nursery
 * scene after a parent's login. It edits times, gold, items or seats in the player state and,
 * where the rows depend on them, enters the scene again so that they are drawn anew. Then it taps
 * as a player would and compares the request, the screen and the state. Some tests script the
 * server's answer to fix what comes back.
 */
#include "rules/nursery/nursery.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/string_util.h"
#include "core/net/net_module.h"
#include "playtest/session.h"
#include "ui/router/router.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: children at the edges of their stages, and players short of gold, items or levels.
namespace palace::prince {
namespace {

class Nursery : public testing::Test {
protected:
    Nursery() {
        session.run("login parent");
        goInto(game(), way::nursery);
        play({"until scene imperialGarden.princeScene", "wait 600"});
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    NurserySeat& seat() { return player().seat.at(0); }
    // Throws once the seat is empty. An ennoblement empties it, so a test that looks at the child
    // afterwards has to keep the key from before.
    ChildKey childKey() { return seat().childrenIndex.value(); }
    Child& child() { return player().children.at(childKey()); }
    Seconds now() { return game().serverNow(); }
    void play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) session.run(line);
    }
    /// Draws the seats again from the state.
    void reenter() {
        gotoScene(game(), scene::nursery);
        play({"until scene imperialGarden.princeScene", "wait 100"});
    }
    std::size_t shown(std::string_view kind, std::string_view part) { return session.find(kind, part).size(); }
    /// The latest such request as it went out, its fields in their order, the login's own without their values.
    std::string sentForm(const std::string& cmd) {
        const playtest::WireTap::Sent* sent = session.wire().last(cmd);
        // Throws instead of returning an empty form, so that a request that never went out is
        // named as the cause.
        if (sent == nullptr) throw std::logic_error{cmd + " was not sent"};
        const std::string body = unwrapBody(sent->request.body.value_or("")).value_or("");
        std::string form;
        for (const std::string_view pair : split(body, '&')) {
            const std::string_view name = pair.substr(0, pair.find('='));
            if (!form.empty()) form += '&';
            // The two login fields keep their names, so their places in the order are still
            // checked. For example cmd=6002&UCGuid=x&SessionID=y&Gold=100 becomes
            // cmd=6002&UCGuid&SessionID&Gold=100. Other fields stay exactly as sent, escapes
            // included.
            form += name == "UCGuid" || name == "SessionID" ? name : pair;
        }
        return form;
    }
    std::string sentField(const std::string& cmd, const std::string& name) {
        return session.wire().last(cmd)->fields.at(name);
    }

    /// The childhood has `left` seconds to run.
    void growUntil(Seconds left) {
        // The childhood ends at birthTime + coolingBirth, which this sets to now + left: with left
        // = 2 it is over two seconds later.
        child().birthTime = now() - game().gSetting.children.coolingBirth + left;
        reenter();
    }
    /// Named, with `left` seconds of the juvenile stage to run.
    void nameWith(Seconds left) {
        // Puts the end of the childhood at this very moment, so that from here on the countdown
        // runs from seatTime.
        child().birthTime = now() - game().gSetting.children.coolingBirth;
        child().name = "長平";
        // The stage lasts as long as the table gives for the child's stars and is counted from
        // seatTime, so it ends at now + left. With left = 0 it is already over and the child can
        // be ennobled.
        seat().seatTime = now() - game().gSetting.seatCooltimes.at(child().starLv) + left;
        seat().playType = 1;
        reenter();
    }

    playtest::Session session;
};

TEST_F(Nursery, ASpeedUpNamesTheMotherAndTheChild) {
    // The dialog has two buttons with the same picture: the first spends one item (GoodsType=4),
    // the second pays 20 gold (GoodsType=-10).
    play({"tap image jiasu2.png", "tap image shiyong.png 2"});
    play({fmt::format("expect request 6006 BeautyID={} PrinceID={} GoodsType=-10 GoodsNum=20", child().motherId.value,
                      childKey().value)});
}

TEST_F(Nursery, EachStepOfAChildhoodSendsItsFieldsInTheirOrder) {
    const BeautyKey mother = child().motherId;
    const ChildKey key = childKey();
    // The refusal leaves the childhood running, so the dialog can be opened again for the item.
    play({"refuse 6006", "tap image jiasu2.png", "tap image shiyong.png 2", "wait 1300"});
    EXPECT_EQ(sentForm("6006"),
              fmt::format("cmd=6006&UCGuid&SessionID&BeautyID={}&PrinceID={}&GoodsType=-10&GoodsNum=20", mother.value,
                          key.value));
    play({"tap image jiasu2.png", "tap image shiyong.png 1", "wait 1300"});
    EXPECT_EQ(sentForm("6006"), fmt::format("cmd=6006&UCGuid&SessionID&BeautyID={}&PrinceID={}&GoodsType=4&GoodsNum=1",
                                            mother.value, key.value));

    // Each character that the form gives a meaning is escaped, so that the name arrives as typed.
    play({"tap image button/ciming.png", "tap image nameBox.png", "type 小%41+ =寶", "key enter",
          "tap image queding2.png"});
    // The kind of play is chosen while the test runs, so it is read from the request; what matters
    // is that the seat then holds the same one.
    const std::string firstPlay = sentField("6003", "Type");
    // %41 goes out as %2541, so it cannot be read back as the letter A. The space that was typed
    // is left out of the name, and the Chinese characters go out as they are.
    EXPECT_EQ(sentForm("6003"), "cmd=6003&UCGuid&SessionID&SeatID=1&Name=小%2541%2B%3D寶&Type=" + firstPlay);
    EXPECT_EQ(seat().playType, std::stoi(firstPlay));

    const int ability = child().att;
    play({"tap 400 217", "wait 2100"});
    const std::string gain = sentField("6004", "Att");
    EXPECT_EQ(sentForm("6004"),
              fmt::format("cmd=6004&UCGuid&SessionID&SeatID=1&Att={}&Type={}", gain, sentField("6004", "Type")));
    EXPECT_TRUE(gain == "2" || gain == "4" || gain == "6") << gain;  // the gains of two stars
    // The ability rises by the very gain that the request named, whichever of the three it was.
    EXPECT_EQ(child().att, ability + std::stoi(gain));
    EXPECT_EQ(seat().playType, std::stoi(sentField("6004", "Type")));
}

TEST_F(Nursery, GoldEqualToThePriceIsShortAndLeadsToTheStore) {
    // A speed-up for 20 needs more than 20 gold, unlike a seat, which can be bought with exactly
    // its price.
    player().cost.gold = 20;
    play({"tap image jiasu2.png", "tap image shiyong.png 2", "expect text 元寶不足", "expect text 是否前往充值？"});
    play({"expect no request 6006", "tap image queding2.png", "until scene rechargeSceneForTreasure"});
}

TEST_F(Nursery, WithoutAnItemItsButtonIsGreyAndTheDialogStays) {
    player().treasure.set(item::childSpeedUp, 0);
    // The dialog's title is looked for after the wait, so it is the dialog that has stayed and not
    // just the message.
    play({"tap image jiasu2.png", "tap image grayShiyong.png", "expect text 沒有可用的加速道具", "wait 1300"});
    play({"expect text 加速皇嗣成長", "expect no request 6006"});
}

TEST_F(Nursery, AChildhoodThatEndsWhileItsDialogIsOpenCostsNothing) {
    // The dialog is opened with two seconds left and its button tapped after three, so the
    // childhood has ended in between. The check has to be made at the tap, not only when the
    // dialog opens.
    growUntil(2);
    play({"tap image jiasu2.png", "wait 3000", "tap image shiyong.png 1", "expect text 皇嗣已經長大，無須使用道具"});
    // Opening the naming and cancelling it shows that the row has moved on to the next stage
    // although nothing was spent.
    play({"wait 1300", "tap image button/ciming.png", "tap image quxiao2.png"});
    // Sets the same child back to the last two seconds, so that the gold button meets the case
    // that the item button has just met.
    growUntil(2);
    play({"tap image jiasu2.png", "wait 3000", "tap image shiyong.png 2", "expect text 皇嗣已經長大，無須花費元寶"});
    play({"expect no request 6006"});
}

TEST_F(Nursery, ACountdownAtItsEndShowsNoTimeLeftAndMovesTheRowOn) {
    // One second left and a wait of 1000 ms land exactly on the end, where the time left is 0 and
    // the row has to change.
    growUntil(1);
    play({"expect text 00:00:01", "wait 1000", "expect no text 01:00:00", "expect text 父皇，兒臣還沒有名字"});
    nameWith(1);
    play({"expect text 00:00:01", "wait 1000", "expect no text 01:00:00", "expect image fengjue.png"});
}

TEST_F(Nursery, AStageThatEndsWhileItsCommandIsOutLeavesOneRow) {
    // The childhood ends by itself after two seconds while the answer is held back for four. Both
    // the countdown and the answer can then move the row on, and the counts of exactly one would
    // show a row drawn twice.
    growUntil(2);
    // The toast of the speed-up goes before the next tap.
    play({"lag 4000", "tap image jiasu2.png", "tap image shiyong.png 1", "wait 5300"});
    EXPECT_EQ(shown("text", "父皇，兒臣還沒有名字"), 1U);
    EXPECT_EQ(shown("image", "button/ciming.png"), 1U);

    nameWith(2);
    const int ability = child().att;
    play({R"(answer 6004 {"Stat":1,"Diplomacy":12.7})", "tap 400 213", "wait 5000"});
    EXPECT_EQ(shown("image", "fengjue.png"), 1U);
    EXPECT_EQ(shown("image", "prince/button/4.png"), 0U);
    EXPECT_GT(child().att, ability);
    // The answer's figure is the new total, not a gain, and its fraction is cut off: 12.7 is
    // stored as 12.
    EXPECT_EQ(player().king.diplomacy, 12);
}

TEST_F(Nursery, APlaysGainsRiseSixtyUnitsInTwoSecondsFromTheirRowInsideTheListUncut) {
    nameWith(3000);
    // The answer carries the total, so the gain shown is its difference from the present value:
    // +78.
    const Amount diplomacy = player().king.diplomacy + 78;
    play({fmt::format(R"(answer 6004 {{"Stat":1,"Diplomacy":{}}})", diplomacy), "tap 400 213"});
    const auto gains = session.find("image", "prince/other/nengli.png");
    const auto rows = session.find("image", "smallBackGround/1.png");
    ASSERT_EQ(gains.size(), 1U);
    ASSERT_EQ(rows.size(), 1U);
    // The gains and the row are compared through their parent groups, because the pictures found
    // are only parts of them.
    const Group* floating = gains.front().object->parent();
    const DisplayObject* row = rows.front().object->parent();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->parent(), row->parent()) << "in the list's content, beside the rows";
    EXPECT_EQ(floating->y(), row->y());
    const auto inGains = [&](std::string_view part) {
        std::vector<ShownObject> found;
        for (ShownObject& shown : session.find("image", part)) {
            // The same digit pictures can stand elsewhere on the stage, so only those directly in
            // the floating group or one group deeper count.
            const Group* parent = shown.object->parent();
            if (parent == floating || (parent != nullptr && parent->parent() == floating)) found.push_back(shown);
        }
        return found;
    };
    // The diplomacy, +78, a line below the ability, its digits 10 apart after the plus.
    const auto icon = session.find("image", "common/other/wenmingdian.png");
    const auto seven = inGains("diligence/num/7.png");
    const auto eight = inGains("diligence/num/8.png");
    const auto pluses = inGains("diligence/num/+.png");
    ASSERT_EQ(icon.size(), 1U);
    ASSERT_EQ(seven.size(), 1U);
    ASSERT_EQ(eight.size(), 1U);
    // One plus for the ability and one for the diplomacy; the later one found belongs to the lower
    // line.
    ASSERT_EQ(pluses.size(), 2U);
    EXPECT_GT(icon.front().box.center().y, gains.front().box.center().y);
    EXPECT_NEAR(eight.front().box.center().x - seven.front().box.center().x, 10, 0.01);
    EXPECT_EQ(seven.front().box.center().y, icon.front().box.center().y);
    EXPECT_LT(pluses.back().box.center().x, seven.front().box.center().x);

    const double start = gains.front().box.y;
    // Frame by frame, to the last before its end.
    for (const auto& [elapsed, risen] : {std::pair{1000ms, 30.0}, std::pair{900ms, 57.0}, std::pair{66ms, 59.0}}) {
        session.wait(elapsed);
        const auto rising = session.find("image", "prince/other/nengli.png");
        ASSERT_EQ(rising.size(), 1U);
        EXPECT_NEAR(start - rising.front().box.y, risen, 0.01);
        for (const ShownObject& part : inGains("")) {
            EXPECT_EQ(part.visibleBox, part.box) << part.value << " cut by the list's top edge";
        }
    }
    session.wait(34ms);
    EXPECT_EQ(shown("image", "prince/other/nengli.png"), 0U);
    EXPECT_EQ(shown("image", "common/other/wenmingdian.png"), 0U);
}

TEST_F(Nursery, TheLastPlayOfTheDayLeavesAGreyButtonThatOutlastsItsWait) {
    nameWith(3000);
    // playNum counts the plays still left today, so this tap uses the last one.
    seat().playNum = 1;
    reenter();
    play({R"(answer 6004 {"Stat":1})", "tap 400 213", "expect image hudong_gray.png", "wait 5000"});
    // Ten further minutes pass without the button turning active again: what is missing is a play,
    // not time.
    play({"expect no image prince/other/yellow.png", "expect no image dot.png", "wait 600000"});
    // The play above has already sent a 6004, so the record is cleared before the check that the
    // second tap sends none.
    play({"expect image hudong_gray.png", "forget", "tap 400 213", "expect text 今日的陪伴次數已用完"});
    play({"expect no request 6004"});
}

TEST_F(Nursery, RowsFollowTheOccupiedSeatsAndCommandsCountSeatsFromOne) {
    // The first child is past childhood but unnamed, so the row offers the naming button; the
    // second is given a name and must not offer it, which makes the expected count 1.
    child().birthTime = now() - game().gSetting.children.coolingBirth;
    const ChildKey key = childKey();
    const NurserySeat occupied = seat();
    // A second child, named, in the last seat.
    const ChildKey second{key.value + 1000};
    player().children[second] = player().children.at(key);
    player().children.at(second).name = "長樂";
    NurserySeat juvenile = occupied;
    juvenile.childrenIndex = second;
    juvenile.seatTime = now();
    // The occupied seats have the indices 2 and 4, so that a row's position on the screen differs
    // from its seat's number.
    player().seat = {NurserySeat{}, NurserySeat{}, occupied, NurserySeat{}, juvenile};
    reenter();
    // The k-th occupied seat's row stands 70 + 130 (k - 1) below the list's top, which is at 157.
    const auto rows = session.find("image", "smallBackGround/1.png");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows.at(0).box.center().y, 157 + 70);
    EXPECT_EQ(rows.at(1).box.center().y, 157 + 200);
    EXPECT_EQ(shown("image", "button/ciming.png"), 1U);
    play({"expect text 座位：2/5", "tap image button/ciming.png", "tap image nameBox.png", "type 長 平", "key enter"});
    // The first row shows seat index 2 and is sent as SeatID=3: empty seats are counted too, and
    // the row's own position would name the wrong seat.
    play({R"(answer 6003 {"Stat":1})", "tap image queding2.png", "expect request 6003 SeatID=3 Name=長平"});
    EXPECT_EQ(player().children.at(key).name, "長平");
    // Naming starts the juvenile stage, so its countdown begins at the present moment.
    EXPECT_EQ(player().seat.at(2).seatTime, now());
}

TEST_F(Nursery, AChildWhoseMotherLeftIsShownWithHisFosterMother) {
    nameWith(600);
    // No beauty is held under this key, so the search for the mother finds nobody and the foster
    // mother is shown in her place.
    child().motherId = BeautyKey{987654};
    play({"tap 84 223", "expect text 養母-蘇婉卿", "expect no text 母妃-"});
}

TEST_F(Nursery, AChildsPageCountsDownToTheComingOfAgeAndNoFurther) {
    nameWith(2);
    // The wait runs one second past the end: the countdown has to stop at zero and not go on with
    // a minus sign.
    play({"enter nursery.childPage", "expect text 00:00:02", "expect text 母妃簡介：", "wait 3000"});
    play({"expect text 00:00:00", "expect no text -00:", "tap image back1.png", "wait 100",
          "expect no text 母妃簡介："});
    child().motherId = BeautyKey{987654};
    play({"enter nursery.childPage", "expect text 生母已不在宮中", "expect no text 母妃簡介："});
}

TEST_F(Nursery, EnnoblementTakesTheFirstRankThatTheAbilityWithItsBonusReaches) {
    nameWith(0);
    child().starLv = 2;
    child().aptitude = 2;
    child().att = 396;  // 396 + 24 reaches the 420 of the first rank exactly
    const Amount prosperity = player().king.prosperity;
    // Both keys are kept now, because the ennoblement clears the seat through which child() finds
    // the child.
    const ChildKey key = childKey();
    const BeautyKey mother = child().motherId;
    reenter();
    play({R"(answer 6005 {"Stat":1})", "tap image fengjue.png"});
    // ExAtt is the ability with its bonus, 396 + 24 = 420, and the child keeps the same figure
    // afterwards.
    EXPECT_EQ(sentForm("6005"), fmt::format("cmd=6005&UCGuid&SessionID&SeatID=1&Knighthood=1&BeautyID={}&BeautyLv=0&"
                                            "BeautyExp=0&BeautyAtt=0&AddPros=620&ExAtt=420",
                                            mother.value));
    play({"wait 4500", "expect text 620", "expect text 親王"});
    // The answer holds nothing but Stat, so the 620 is added from the game's own reckoning, the
    // same figure that went out as AddPros.
    EXPECT_EQ(player().king.prosperity, prosperity + 620);
    EXPECT_EQ(player().counter(Counter::Prosperity), prosperity + 620);
    EXPECT_EQ(player().children.at(key).att, 420);
    EXPECT_EQ(player().children.at(key).nobility, 1);
    EXPECT_FALSE(seat().childrenIndex);
    // The emptied seat gets its full number of plays back, ready for the next child.
    EXPECT_EQ(seat().playNum, dailyPlays);
    // Once the seal is stamped, the first tap closes the certificate and a second does nothing more.
    play({"wait 1500", "tap 240 400", "tap 240 400", "wait 1200", "expect no text 長平", "expect text 座位：0/2"});
}

TEST_F(Nursery, SeatsAskForTheFirstLevelNotReached) {
    // At level 5 the next seat is still out of reach, and the message names level 10 as the one to
    // attain.
    player().king.level = 5;
    play({"tap image kuojian.png", "expect text 君王等級達到10級後可擴建", "wait 1300"});
    player().king.level = 40;
    player().cost.VIPlv = 8;
    // As many seats as the extension table has entries is the limit, and beyond it no request goes
    // out.
    player().seat.resize(game().gSetting.seatExtension.size());
    play({"tap image kuojian.png", "expect text 座位已達上限", "wait 1300", "expect no request 6002"});
}

TEST_F(Nursery, GoldEqualToASeatsPriceBuysIt) {
    // One gold short of the price of 100: the purchase leads to the shortage message. With exactly
    // 100 it goes through and leaves 0.
    player().cost.gold = 99;
    play({"tap image kuojian.png", "tap image queding2.png", "wait 200", "expect text 元寶不足",
          "tap image quxiao2.png"});
    play({"wait 200", "expect no request 6002"});
    player().cost.gold = 100;
    play({R"(answer 6002 {"Stat":1,"Time":"not a time"})", "tap image kuojian.png", "tap image queding2.png"});
    EXPECT_EQ(sentForm("6002"), "cmd=6002&UCGuid&SessionID&Gold=100");
    play({"expect text 座位：1/3"});
    EXPECT_EQ(player().cost.gold, 0);
    // The answer's Time cannot be read as a time, so the new seat falls back to the game's present
    // server time.
    EXPECT_EQ(player().seat.back().playTime, now());
    EXPECT_EQ(player().seat.back().playNum, dailyPlays);
}

TEST_F(Nursery, TheFirstEntryOfANewDayRenewsThePlaysOfOccupiedSeatsOnly) {
    seat().playNum = 0;
    // The second seat has no child, so its 0 must outlast the change of day while the occupied
    // seat is renewed.
    player().seat.at(1).playNum = 0;
    // 86,400 seconds are one day, so the next entry is sure to fall on a new date.
    game().setServerNow(now() + 86'400);
    reenter();
    EXPECT_EQ(seat().playNum, dailyPlays);
    EXPECT_EQ(player().seat.at(1).playNum, 0);
    // Plays are renewed once a day: another entry on the same date must leave the 2 remaining ones
    // as they are.
    seat().playNum = 2;
    reenter();
    EXPECT_EQ(seat().playNum, 2);
}

}  // namespace
}  // namespace palace::prince
