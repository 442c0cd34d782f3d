/*
 * Offers talking, playing and giving for one palace, then shows the picture and the gains of the
 * one chosen. A row's button leads to `choose`, which compares the price with what the player
 * holds, and on to `send`; a gift the player lacks the items for goes through `offerGold` first.
 * By the time `showResult` runs, `sendInteraction` has already booked the cost and the gains, so
 * it and `keep` only play them out and close the panel. The prices checked come from `paymentOf`,
 * which also makes the payment that is sent.
 */
#include "screens/harem/consort/interaction_panel.h"

#include <fmt/format.h>

#include "rules/harem/palaces.h"
#include "screens/harem/consort/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"

namespace palace::harem {

namespace {

using namespace consort_texts;

constexpr FrameSlices panelFrame{"image/harem/others/popup/box1.png", "image/harem/others/popup/box2.png",
                                 "image/harem/others/popup/box3.png"};
// A height, not a position: the frame is built with it, and the rows are placed by measuring it up
// from the frame's bottom.
constexpr double panelMiddle = 240;
constexpr int panelDim = 120;
/// The middle slice stands this far above the frame's bottom.
constexpr double middleAboveBottom = 60;

// Under the title: what the player holds as the panel opens.
constexpr double toCurrencies = 46;
constexpr double goldX = 130;
constexpr double silverX = 280;
constexpr double toAmount = 24;
constexpr TextStyle amountStyle{.size = 24, .color = color::ivory};

// The rows, from the top of the middle slice.
constexpr double toFirstRow = 52;
// The rows sit at 52, 130 and 208 within the 240 of the middle slice, with the cut lines halfway
// between them at 91 and 169.
constexpr double rowStep = 78;
constexpr double gainsX = 56;
constexpr double intimacyX = 206;
constexpr double toGains = -15;
constexpr double toCost = 17;
constexpr double buttonX = 384;
constexpr TextStyle gainStyle{.size = 24, .color = color::apricot};
constexpr TextStyle costStyle{.size = 24, .color = color::willow};
constexpr double toHint = 30;
constexpr TextStyle hintStyle{.size = 24, .color = color::lilac};

// The offer to pay a gift in gold.
constexpr double offerHeight = 300;
constexpr double toOfferLine = 62;
constexpr double offerLineStep = 36;
constexpr TextStyle offerStyle = styles::message;
constexpr TextStyle offerGoldStyle{.size = 28, .color = color::willow};
constexpr double toOfferButtons = 190;
constexpr double confirmX = 324;
constexpr double cancelX = 157;

// The kind's picture, and the figures that float up once it is kept.
constexpr Size pictureSize{480, 480};
constexpr Millis pictureFade = 1000ms;
// Fade and hold must add up to `interactionShown`, here 1000 + 1000 ms, because `keepInteraction`
// starts the cooldown at the end of that span.
constexpr Millis pictureHold = interactionShown - pictureFade;
constexpr Point intimacyFloat{150, 420};
constexpr Point etiquetteFloat{150, 470};

// Fully opaque, so nothing of the panel shows around the picture once the group has faded in.
constexpr int resultDim = 255;
constexpr int talkVoices = 3;

// Gives the picture's file name. A gift uses its item's id, also when it was paid in gold; talking
// and playing have no item and use negative numbers.
int pictureNumber(const ConfirmedInteraction& interaction) {
    switch (interaction.kind) {
        case Interaction::Talk: return -1;
        case Interaction::Play: return -2;
        case Interaction::Gift: return item::consortGift;
    }
    // A value that the switch does not name falls back to the talk picture.
    return -1;
}

}  // namespace

// `position` counts the palaces from 1, as `keepInteraction` expects when it subtracts one to
// index them.
InteractionPanel::InteractionPanel(Parent parent, Game& game, int position, Callback onKept)
    : ModalBox(parent, game, {.height = panelMiddle, .images = panelFrame}, CloseButton::Shown, panelDim),
      position_(position),
      onKept_(*this, std::move(onKept)) {
    addImage("image/harem/others/popup/interactTitle.png", frame().titlePosition());
    addCurrencies();
    const double top = frame().area().y + frame().area().height - panelMiddle - middleAboveBottom;
    double y = top + toFirstRow;
    for (const Interaction kind : {Interaction::Talk, Interaction::Play, Interaction::Gift}) {
        if (kind != Interaction::Talk) addImage("image/harem/others/cutLine.png", {screenW / 2, y - rowStep / 2});
        addRow(kind, y);
        y += rowStep;
    }
    addText(text(dailyHint), hintStyle, {screenW / 2, top + panelMiddle + toHint});
}

void InteractionPanel::addCurrencies() {
    const double y = frame().titlePosition().y + toCurrencies;
    addImage("image/common/bigGold.png", {goldX, y});
    addText(std::to_string(player().cost.gold), amountStyle, {goldX + toAmount, y, ReferencePoint::CenterLeft});
    addImage("image/common/bigMoney.png", {silverX, y});
    addText(std::to_string(player().king.silver), amountStyle, {silverX + toAmount, y, ReferencePoint::CenterLeft});
}

void InteractionPanel::addRow(Interaction kind, double y) {
    const InteractionRow& row = tables().get<ConsortTables>().interactAdd.at(static_cast<int>(kind));
    addText(fmt::format("{}+{}", "禮儀值: ", row.etiquette), gainStyle,
            {gainsX, y + toGains, ReferencePoint::CenterLeft});
    addText(fmt::format("{}+{}", text(intimacyGain), row.intimacy), gainStyle,
            {intimacyX, y + toGains, ReferencePoint::CenterLeft});
    addText(costLine(kind), costStyle, {gainsX, y + toCost, ReferencePoint::CenterLeft});
    // Listed in the order of the kinds, which count from 1 while the array counts from 0. A new
    // kind needs its picture here, as `at` throws past the end.
    constexpr std::array buttons{"image/harem/button/talk.png", "image/harem/button/play.png",
                                 "image/harem/button/award.png"};
    addButton(game_, *this, ButtonImages::withOver(buttons.at(static_cast<std::size_t>(kind) - 1)), {buttonX, y},
              [this, kind] { choose(kind); });
}

std::string InteractionPanel::costLine(Interaction kind) const {
    switch (kind) {
        case Interaction::Talk: return text(freeCost) + "免費";
        case Interaction::Play:
            return fmt::format("{}{}{}", text(cost), paymentOf(game_, kind, false).num.value_or(0), text(silverUnit));
        case Interaction::Gift: return text(cost) + text(giftCost);
    }
    return {};
}

void InteractionPanel::choose(Interaction kind) {
    // A payment without a number counts as 0. Only a price above the holding is turned away: at a
    // price of 100, exactly 100 silver is enough.
    const Amount price = paymentOf(game_, kind, false).num.value_or(0);
    switch (kind) {
        case Interaction::Talk: return send(kind, false);
        case Interaction::Play:
            if (price > player().king.silver) return prompt(game_, text(tooLittleSilver));
            return send(kind, false);
        case Interaction::Gift:
            // Too few gift items is not a refusal: the gold offer opens, and nothing is sent until
            // it is confirmed there.
            if (price > player().treasure.count(item::consortGift)) return offerGold();
            return send(kind, false);
    }
}

void InteractionPanel::offerGold() {
    const Amount price = paymentOf(game_, Interaction::Gift, true).num.value_or(0);
    const auto offer = getBoxInfo(game_, *this, {.heightCount = offerHeight, .images = frames::popup});
    const Point title = offer->frame().titlePosition();
    double y = title.y + toOfferLine;
    for (const TextId line : {goldOfferLine1, goldOfferLine2}) {
        offer->addText(text(line), offerStyle, {title.x, y});
        y += offerLineStep;
    }
    const auto last = offer->addText(text(goldOfferLine3), offerStyle, {title.x, y});
    const auto amount = offer->addText(std::to_string(price), offerGoldStyle, {0, y, ReferencePoint::CenterLeft});
    // The line and its amount are centred together.
    const double width = last->width() + amount->width();
    last->setX(title.x - amount->width() / 2);
    amount->setX(title.x - width / 2 + last->width());

    const double buttonsY = title.y + toOfferButtons;
    addButton(game_, *offer, ButtonImages::withOver("image/prince/button/queding2.png"), {confirmX, buttonsY},
              [this, offer, price] {
                  // The offer closes whether or not the gold suffices. When it does not, the panel
                  // stays open behind the prompt for another choice.
                  offer->remove();
                  if (price > player().cost.gold) return prompt(game_, text(tooLittleGold));
                  send(Interaction::Gift, true);
              });
    addButton(game_, *offer, ButtonImages::withOver("image/prince/button/quxiao2.png"), {cancelX, buttonsY},
              [offer] { offer->remove(); });
}

// The cost and gains are booked inside `sendInteraction`, before this callback, so a panel closed
// ahead of the reply misses only the picture and the floating figures.
void InteractionPanel::send(Interaction kind, bool inGold) {
    sendInteraction(game_, position_, kind, inGold,
                    whileShown([this](const ConfirmedInteraction& confirmed) { showResult(confirmed); }));
}

void InteractionPanel::showResult(const ConfirmedInteraction& interaction) {
    // Blocker and picture share a group, so that one alpha fades both in.
    const auto result = addGroup();
    addBlocker(*result, resultDim);
    result->addImage(fmt::format("image/harem/others/hudong/{}.jpg", pictureNumber(interaction)), pictureSize,
                     screenCenter);
    result->setAlpha(0);
    // Talking picks one of a few shared voice files. The other kinds play the seated beauty's own
    // file, and stay silent when `seatedBeautyRow` finds none.
    if (interaction.kind == Interaction::Talk) {
        game_.gMusic.playFile(fmt::format("music/beauty/tianyan/{}.mp3", game_.platform.random().roll(talkVoices)));
    } else if (const BeautyRow* const row = seatedBeautyRow()) {
        game_.gMusic.playFile(fmt::format("music/beauty/shangci/{}.mp3", row->music2));
    }
    // The interaction is captured by value, as it has to last through the fade and the hold, long
    // after the reference passed in has ended.
    result->animate({.time = pictureFade, .alpha = 1, .onComplete = [this, interaction] {
                         after(pictureHold, [this, interaction] { keep(interaction); });
                     }});
}

// Null when the palace is empty, when its beauty is not among the player's, or when the table has
// no row for her. `contains` is asked first because `at` would throw for a missing key.
const BeautyRow* InteractionPanel::seatedBeautyRow() const {
    const auto& key = palaceAt(player(), position_).beauty;
    if (!key || !player().userBeauty.contains(*key)) return nullptr;
    return tables().beauty.find(player().userBeauty.at(*key).beautyid);
}

void InteractionPanel::keep(const ConfirmedInteraction& interaction) {
    remove();
    // The same table row that `addRow` printed, so the figures that float up match the ones
    // offered.
    const InteractionRow& row = tables().get<ConsortTables>().interactAdd.at(static_cast<int>(interaction.kind));
    animation2(game_, "image/harem/others/intimacyAdd.png", row.intimacy, intimacyFloat);
    animation2(game_, "image/harem/others/liyizhi.png", row.etiquette, etiquetteFloat);
    // Lets the opener redraw its figures; it may be empty, as it is in the showcases.
    if (onKept_) onKept_();
}

}  // namespace palace::harem
