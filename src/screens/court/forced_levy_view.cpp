/*
 * Builds a box with one of two layouts, picked once in the constructor from the forced levies that
 * remain today. With none left it shows a message and two buttons that both close it. Otherwise it
 * shows the base amount, a token offer, a gold offer and a running countdown. Both offers end in
 * force(), which checks the gold, closes the box and sends the request with the callback that the
 * opener passed in.
 */
#include "screens/court/forced_levy_view.h"

#include "screens/court/texts.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/controls.h"

namespace palace::court {

namespace {

constexpr double usedUpHeight = 250;
constexpr double offersHeight = 470;
constexpr TextStyle usedUpStyle{.size = 28};
constexpr Place usedUpMessage{240, 385, ReferencePoint::Center};
constexpr Point okButton{324, 470};
constexpr Point cancelButton{157, 470};
constexpr Point banner{240, 240};
// The three parts of this line leave equal room around the coin: the label ends at 222, the icon
// is centred on 244 and the value starts at 266, 22 units to each side.
constexpr double baseAmountY = 290;
constexpr Place baseLabel{222, baseAmountY, ReferencePoint::CenterRight};
constexpr Point baseIcon{244, baseAmountY};
constexpr Place baseValue{266, baseAmountY, ReferencePoint::CenterLeft};
// The centres of the two offers. They lie 122 apart and an offer is 112 high, which leaves a gap
// of 10 between them.
constexpr double tokenY = 375;
constexpr double goldY = 497;
constexpr Size offerSize{370, 112};
constexpr Size offerIconSize{86, 82};
constexpr double offerIconX = 112;
constexpr double offerTextX = 170;
constexpr double offerTitleOver = 30;
constexpr double ownedBelow = 28;
constexpr TextStyle offerLineStyle{.size = 25};
constexpr double buttonX = 368;
constexpr double countdownY = 586;
constexpr Place countdownLabel{245, countdownY, ReferencePoint::CenterRight};
constexpr Place countdownValue{248, countdownY, ReferencePoint::CenterLeft};
constexpr TextStyle valueStyle{.size = 26, .color = color::willow};
constexpr const char* levyImage = "image/prince/button/levy.png";

// A free function, because the constructor needs the answer for the box's height before the base
// class exists.
bool isUsedUp(const Game& game) {
    return game.rt.data.levy.compelLevyTimes <= 0;
}

}  // namespace

// The height passed here and the layout chosen in the body both depend on isUsedUp(), so a change
// to one layout's size has to go into the matching height constant.
ForcedLevyView::ForcedLevyView(Parent parent, Game& game, Then<LevyYield> onLevied)
    : ModalBox(parent, game, {.heightCount = isUsedUp(game) ? usedUpHeight : offersHeight}, CloseButton::None),
      onLevied_(*this, std::move(onLevied)) {
    const Point title = frame().titlePosition();
    addImage("image/diligence/zhengShou.png", title);
    addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), frame().closePosition(),
              [this] { remove(); });
    isUsedUp(game) ? addUsedUp() : addOffers();
}

void ForcedLevyView::addUsedUp() {
    // The three runs share one centred group, so the sentence stays centred however many digits
    // the number has. The number is the whole day's allowance, not what is left.
    addRuns(*addGroup(usedUpMessage),
            {{text(texts::noForcedLevyStart), color::apricot},
             {std::to_string(forcedLeviesADay(game_)), color::lemon},
             {text(texts::noForcedLevyEnd), color::apricot}},
            {}, usedUpStyle);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/queding2.png"), okButton, [this] { remove(); });
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/quxiao2.png"), cancelButton,
              [this] { remove(); });
}

void ForcedLevyView::addOffers() {
    addImage("image/diligence/qiangZhengBackground.png", banner);
    addText("強  徵", styles::heading, banner);
    addBaseAmount();

    const Amount tokens = player().treasure.count(item::levyToken);
    addOffer(tokenY, "image/treasure/prop/3.png", tables().treasure.at(item::levyToken).title, 1, tokens);
    // Only this branch gives the token button a handler, so force() can take the token payment
    // without counting tokens again. With no token a dark picture stands in the same place, with
    // an empty handler.
    if (tokens >= 1) {
        addButton(game_, *this, ButtonImages::withOver(levyImage), {buttonX, tokenY},
                  [this] { force(LevyPayment::Token); });
    } else {
        addButton(game_, *this, ButtonImages::still("image/prince/button/levy_dark.png"), {buttonX, tokenY}, {});
    }

    addOffer(goldY, "image/common/awardGold.png", text(texts::goldOption), forcedLevyPrice(game_), player().cost.gold);
    // This button works whatever the player owns; force() compares the price with the gold.
    addButton(game_, *this, ButtonImages::withOver(levyImage), {buttonX, goldY}, [this] { force(LevyPayment::Gold); });

    addCountdown();
}

void ForcedLevyView::addBaseAmount() {
    // Shows the minimum of the level's taxation and, only when science adds something, the bonus
    // as a separate term: 500 with a bonus of 20 reads "500 + 20", and without a bonus just "500".
    std::string amount = std::to_string(tables().kingLv.atOrLast(player().king.level).taxation.min);
    if (const Amount bonus = scienceLevyBonus(game_); bonus > 0) amount += " + " + std::to_string(bonus);
    addText(text(texts::baseAmount), styles::body, baseLabel);
    addImage("image/common/bigMoney.png", baseIcon);
    addText(amount, valueStyle, baseValue);
}

// Lays out one offer around its centre line `y`. For the token offer at 375 the title stands at
// 345, the price at 375 and the owned amount at 403.
void ForcedLevyView::addOffer(double y, const char* icon, const std::string& title, Amount price, Amount owned) {
    addImage("image/smallBackGround/9.png", offerSize, {screenCenter.x, y});
    addImage(icon, offerIconSize, {offerIconX, y});
    addText(title, styles::title, {offerTextX, y - offerTitleOver, ReferencePoint::CenterLeft});
    addRuns(*this, {{text(texts::price), color::apricot}, {std::to_string(price), color::lemon}}, {offerTextX, y},
            offerLineStyle);
    addRuns(*this, {{text(texts::owned), color::apricot}, {std::to_string(owned), color::willow}},
            {offerTextX, y + ownedBelow}, offerLineStyle);
}

void ForcedLevyView::addCountdown() {
    addText(text(texts::nextLevyIn), styles::body, countdownLabel);
    const auto countdown = addText("", valueStyle, countdownValue);
    // Leaves the text as it is while the levies are at their maximum, since no period is then
    // being waited for.
    const auto refresh = [this, countdown] {
        if (player().levy.times != levyMax(game_)) countdown->setText(formatTime(secondsToNextLevy(game_)));
    };
    // The text starts out empty, so without this first call it would stay blank until the timer's
    // first second had passed.
    refresh();
    every(1s, refresh);
}

void ForcedLevyView::force(LevyPayment payment) {
    // Gold that exactly equals the price is enough: 50 pays for 50, while 49 brings up the prompt.
    // After the prompt the box stays open, so the player can still choose the token.
    if (payment == LevyPayment::Gold && forcedLevyPrice(game_) > player().cost.gold) {
        return prompt(game_, text(texts::tooLittleGold));
    }
    remove();
    sendForcedLevy(game_, payment, *onLevied_);
}

}  // namespace palace::court
