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

constexpr double tokenY = 375;
constexpr double goldY = 497;
constexpr double buttonX = 368;
constexpr const char* levyImage = "image/prince/button/levy.png";

bool isUsedUp(const Game& game) {
    return game.rt.data.levy.compelLevyTimes <= 0;
}

}  // namespace

ForcedLevyView::ForcedLevyView(Parent parent, Game& game, Then<LevyYield> onLevied)
    : ModalBox(parent, game, {.heightCount = isUsedUp(game) ? 250.0 : 470.0}, CloseButton::None),
      onLevied_(*this, std::move(onLevied)) {
    const Point title = frame().titlePosition();
    addImage("image/diligence/zhengShou.png", title);
    addButton(game, *this, "image/prompt/close.png", {425, title.y - 10}, [this] { remove(); });
    isUsedUp(game) ? addUsedUp() : addOffers();
}

void ForcedLevyView::addUsedUp() {
    addRuns(*addGroup({240, 385, ReferencePoint::Center}),
            {{text(texts::noForcedLevyStart), color::apricot},
             {std::to_string(forcedLeviesADay(game_)), color::lemon},
             {text(texts::noForcedLevyEnd), color::apricot}},
            {}, {.size = 28});
    addButton(game_, *this, "image/prince/button/queding2.png", {324, 470}, [this] { remove(); });
    addButton(game_, *this, "image/prince/button/quxiao2.png", {157, 470}, [this] { remove(); });
}

void ForcedLevyView::addOffers() {
    addImage("image/diligence/qiangZhengBackground.png", {240, 240});
    addText("強  徵", {.size = 32, .color = color::amber, .bold = true}, {240, 240});
    addBaseAmount();

    const Amount tokens = player().treasure.count(item::levyToken);
    addOffer(tokenY, "image/treasure/prop/3.png", tables().treasure.at(item::levyToken).title, 1, tokens);
    if (tokens >= 1) {
        addButton(game_, *this, levyImage, {buttonX, tokenY}, [this] { force(LevyPayment::Token); });
    } else {
        addButton(game_, *this, ButtonImages::still("image/prince/button/levy_dark.png"), {buttonX, tokenY}, {});
    }

    addOffer(goldY, "image/common/awardGold.png", text(texts::goldOption), forcedLevyPrice(game_), player().cost.gold);
    addButton(game_, *this, levyImage, {buttonX, goldY}, [this] { force(LevyPayment::Gold); });

    addCountdown();
}

void ForcedLevyView::addBaseAmount() {
    std::string amount = std::to_string(tables().kingLv.atOrLast(player().king.level).taxation.min);
    if (const Amount bonus = scienceLevyBonus(game_); bonus > 0) amount += " + " + std::to_string(bonus);
    addText(text(texts::baseAmount), {.size = 26, .color = color::apricot}, {222, 290, ReferencePoint::CenterRight});
    addImage("image/common/bigMoney.png", {244, 290});
    addText(amount, {.size = 26, .color = color::willow}, {266, 290, ReferencePoint::CenterLeft});
}

void ForcedLevyView::addOffer(double y, const char* icon, const std::string& title, Amount price, Amount owned) {
    addImage("image/smallBackGround/9.png", {370, 112}, {240, y});
    addImage(icon, {86, 82}, {112, y});
    addText(title, {.size = 28, .color = color::amber, .bold = true}, {170, y - 30, ReferencePoint::CenterLeft});
    addRuns(*this, {{text(texts::price), color::apricot}, {std::to_string(price), color::lemon}}, {170, y},
            {.size = 25});
    addRuns(*this, {{text(texts::owned), color::apricot}, {std::to_string(owned), color::willow}}, {170, y + 28},
            {.size = 25});
}

void ForcedLevyView::addCountdown() {
    addText(text(texts::nextLevyIn), {.size = 26, .color = color::apricot}, {245, 586, ReferencePoint::CenterRight});
    const auto countdown = addText("", {.size = 26, .color = color::willow}, {248, 586, ReferencePoint::CenterLeft});
    const auto refresh = [this, countdown] {
        if (player().levy.times != levyMax(game_)) countdown->setText(formatTime(secondsToNextLevy(game_)));
    };
    refresh();
    every(1s, refresh);
}

void ForcedLevyView::force(LevyPayment payment) {
    if (payment == LevyPayment::Gold && forcedLevyPrice(game_) > player().cost.gold) {
        return prompt(game_, text(texts::tooLittleGold));
    }
    remove();
    sendForcedLevy(game_, payment, *onLevied_);
}

}  // namespace palace::court
