/*
 * Builds the nursery's boxes: speeding up a childhood, naming a child, its details, buying a seat,
 * gold that is short, and the certificate of a grown child. A function here draws its box and
 * returns at once; what follows runs in button and animation callbacks, which hold the box and the
 * prices worked out at opening. Time left is looked up again at the tap, since it may have run out
 * while the box stood open. The callbacks keep `game`, and some also `parent`, by reference, so
 * both must outlive the boxes.
 */
#include "screens/harem/nursery/dialogs.h"

#include <fmt/format.h>

#include "platform/widgets/text_field.h"
#include "screens/harem/nursery/nursery_actions.h"
#include "screens/harem/nursery/texts.h"
#include "ui/animations.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/router/router.h"
#include "ui/scenes/shop_scenes.h"

namespace palace::prince {

namespace {

constexpr FigureStyle figureStyle{.label = {.size = 23, .color = color::apricot},
                                  .value = {.size = 23, .color = color::willow, .bold = true}};
constexpr TextStyle offerStyle{.size = 24, .color = color::amber, .bold = true};
// Just the x of these two points is used; addQuestionButtons takes the height from its caller.
constexpr Point okButton{324, 0};
constexpr Point cancelButton{157, 0};

// The speed-up dialog
constexpr double speedUpTop = 270;
constexpr double speedUpHeight = 300;
constexpr double offerIconX = 100;
constexpr Size offerIconSize{84, 80};
constexpr double offerTextX = 156;
constexpr double useButtonX = 380;  // clear of the frame
// Heights in this dialog are measured on the screen, not from the top of the box, which spans 270
// to 570. Moving speedUpTop alone would leave both offers behind.
constexpr double itemY = 352;
constexpr double goldY = 478;
constexpr double offerLineStep = 28;
constexpr double speedUpGoldShortTop = 300;

// The naming dialog
constexpr double namingTop = 294;
constexpr double namingHeight = 270;
constexpr double keyboardRise = 200;
constexpr Point namingPrompt{240, 370};
constexpr Point nameFrame{240, 424};
constexpr Size nameFieldSize{180, 60};
constexpr double nameFontSize = 26;
constexpr double namingButtonsY = 500;
constexpr TextStyle promptStyle{.size = 26, .color = color::apricot, .bold = true};

// The child's details
constexpr double infoHeight = 400;
constexpr Point infoPortrait{110, 340};
constexpr Size infoPortraitSize{100, 120};
constexpr double infoTextX = 180;
constexpr Place infoName{infoTextX, 310, ReferencePoint::CenterLeft};
constexpr Point infoAbility{infoTextX, 346};
constexpr Place infoAbilityNote{infoTextX, 378, ReferencePoint::CenterLeft};
constexpr Point motherCard{110, 476};
constexpr Place motherName{infoTextX, 432, ReferencePoint::CenterLeft};
// Four lines stand at 462, 485, 508 and 531, and the closing note follows at 554. With fewer lines
// the note moves up.
constexpr double motherLinesY = 462;
constexpr double motherLineStep = 23;
constexpr std::size_t motherLinesShown = 4;
constexpr TextStyle infoNameStyle{.size = 28, .color = color::amber, .bold = true};
constexpr TextStyle noteStyle{.size = 19, .color = color::silver};
constexpr TextStyle motherLineStyle{.size = 20, .color = color::apricot};
/// Who brings up a child whose mother has left the harem.
constexpr int fosterMother = 1;

// Buying a seat, and gold that is short
constexpr double seatBoxTop = 350;
constexpr double questionBoxHeight = 250;
// Offsets from the top of the box, unlike the heights of the speed-up dialog, because the same
// layout serves boxes at different heights. For the seat box at 350 the lines fall at 420 and 462
// and the buttons at 530.
constexpr double questionLineY = 70;
constexpr double priceLineY = 112;
// The label ends at 200 and the figure starts at 244, with the gold icon centred between them at
// 222, so a longer price grows to the right without touching the icon.
constexpr double priceLabelRight = 200;
constexpr double priceGoldX = 222;
constexpr double priceFigureX = 244;
constexpr TextStyle priceStyle{.size = 27, .color = color::amber, .bold = true};
constexpr double questionButtonsY = 180;

// The certificate
constexpr Size glowSize{600, 600};
// Places on the certificate are measured from the middle of the screen, where its group has its
// origin: this one is 140 above it.
constexpr Point certificatePortrait{0, -140};
constexpr Size grownPortraitSize{120, 144};
// Five rows, 40 apart, at -20, 20, 60, 100 and 140, which leaves the seal its place at 196.
constexpr double firstLineY = -20;
constexpr double certificateLineStep = 40;
constexpr double certificateTextX = -150;
constexpr Point sealAt{130, 196};
constexpr TextStyle decreeStyle{.size = 26, .color = color::umber, .bold = true};
constexpr FigureStyle decreeFigureStyle{.label = decreeStyle, .value = decreeStyle.withColor(color::crimson), .gap = 6};
constexpr int certificateDim = 160;
// It swells in and settles, then writes its lines one by one, each a little quicker than the one before
constexpr double decreeStartScale = 0.5;
constexpr double decreeSwell = 1.2;
constexpr double decreeSettle = 0.9;
constexpr Millis swellTime = 300ms;
constexpr Millis settleTime = 300ms;
constexpr Millis restTime = 200ms;
// Equals the swell, settle and rest together, 300 + 300 + 200 ms, so the writing starts when the
// certificate has come to stand still. Change it along with them.
constexpr Millis firstLineDelay = 800ms;
constexpr Millis lineTime = 600ms;
constexpr Millis lineQuickening = 50ms;
// After the tap, the portrait shrinks and leaves for the top of the screen
constexpr double portraitShrink = 0.8;
constexpr Millis portraitShrinkTime = 500ms;
constexpr double portraitLeftY = 60;
constexpr double portraitLeftScale = 0.4;
constexpr double portraitLeftAlpha = 0.2;
constexpr Millis portraitLeaveTime = 500ms;

/// Removes `box` after `delay`.
Callback closing(Handle<Group> box, Millis delay = 100ms) {
    // Nothing happens until the returned callback is called. The wait is then set on the box
    // itself, so the box must still be there at that moment.
    return [box, delay] { box->after(delay, [box] { box->remove(); }); };
}

// Neither button closes the box by itself; the callbacks have to do that. Confirm stands on the
// right, cancel on the left.
void addQuestionButtons(Game& game, Group& box, double y, Callback onConfirm, Callback onCancel) {
    addButton(game, box, ButtonImages::withOver("image/prince/button/queding2.png"), {okButton.x, y},
              std::move(onConfirm));
    addButton(game, box, ButtonImages::withOver("image/prince/button/quxiao2.png"), {cancelButton.x, y},
              std::move(onCancel));
}

// An empty seat counts as 0 seconds, so the speed-up callbacks treat a child that has left its
// seat like one that has grown up, instead of looking up a missing key.
Seconds childhoodLeft(const Game& game, std::size_t seat) {
    const PlayerState& player = game.rt.data;
    const auto key = player.seat.at(seat).childrenIndex;
    if (!key) return 0;
    return nursery::childhoodLeft(game.gSetting, player.children.at(*key), game.serverNow());
}

/// Toasts what a confirmed speed-up did, then lets the row move on.
Then<> grown(Game& game, TextId message, Callback onGrown) {
    return [&game, message, onGrown = std::move(onGrown)] {
        prompt(game, game.gString[message]);
        onGrown();
    };
}

}  // namespace

// `y` is the top of the box, and the texts and buttons are placed from it: at 300 they stand at
// 370, 412 and 480. The question takes the row that the seat box uses for its price.
void showGoldShortBox(Game& game, Group& parent, double y, TextId shortText, TextId question) {
    const auto box = getBoxInfo(game, parent, {.y = y, .heightCount = questionBoxHeight});
    box->addText(game.gString[shortText], styles::message, {screenCenter.x, y + questionLineY});
    box->addText(game.gString[question], styles::message, {screenCenter.x, y + priceLineY});
    addQuestionButtons(
        game, *box, y + questionButtonsY,
        [&game, box] {
            // The box goes before the scene changes.
            box->remove();
            gotoScene(game, scene::recharge);
        },
        closing(box));
}

void showSpeedUpGoldShort(Game& game, Group& parent) {
    showGoldShortBox(game, parent, speedUpGoldShortTop, texts::speedUpGoldShort, texts::speedUpRecharge);
}

// `countdown` is shown as the caller formatted it and does not tick while the dialog is open. The
// gold price is likewise fixed at opening, so the player pays the figure on show even if some
// childhood has passed since.
void showSpeedUpDialog(Game& game, Group& parent, std::size_t seat, const std::string& countdown, Callback onGrown) {
    const Tables& tables = game.gSetting;
    const PlayerState& player = game.rt.data;
    // A speed-up item without a price enters the calculation as 0.
    const nursery::SpeedUpPrice price =
        nursery::speedUpPrice(tables, childhoodLeft(game, seat), player.priceOf(item::childSpeedUp).value_or(0));
    const Amount owned = player.treasure.count(item::childSpeedUp);

    const auto box = getBoxInfo(game, parent, {.y = speedUpTop, .heightCount = speedUpHeight});
    box->addText(game.gString[texts::speedUpTitle], styles::title, box->frame().titlePosition());

    box->addImage("image/treasure/prop/4.png", offerIconSize, {offerIconX, itemY});
    addFigure(*box, game.gString[texts::itemRemoves], formatTime(nursery::itemSpeedUp(tables)),
              {offerTextX, itemY - offerLineStep / 2}, figureStyle);
    addFigure(*box, game.gString[texts::itemsOwned], owned, {offerTextX, itemY + offerLineStep / 2}, figureStyle);
    // With no item left, a toast appears and the dialog stays open, so the gold offer is still
    // within reach. Otherwise the dialog closes first, and the childhood is checked again: had it
    // ended meanwhile, an item would be spent on a grown child.
    const auto useItem = [&game, box, seat, owned, onGrown] {
        if (owned <= 0) return prompt(game, game.gString[texts::noItem]);
        box->remove();
        if (childhoodLeft(game, seat) <= 0) return prompt(game, game.gString[texts::grownBeforeItem]);
        speedUpWithItem(game, seat, grown(game, texts::spedUpByItem, onGrown));
    };
    // The grey button keeps the same callback, which is how a tap on it brings up the toast about
    // having no item.
    addButton(game, *box,
              owned > 0 ? ButtonImages::withOver("image/prince/button/shiyong.png")
                        : ButtonImages::still("image/common/other/grayShiyong.png"),
              {useButtonX, itemY}, useItem);

    box->addImage("image/common/awardGold.png", offerIconSize, {offerIconX, goldY});
    box->addText(
        fmt::format("{}{}{}", game.gString[texts::goldPriceStart], price.gold, game.gString[texts::goldPriceEnd]),
        offerStyle, {offerTextX, goldY - offerLineStep, ReferencePoint::CenterLeft});
    addFigure(*box, game.gString[texts::timeLeft], countdown, {offerTextX, goldY}, figureStyle);
    addFigure(*box, game.gString[texts::goldOwned], player.cost.gold, {offerTextX, goldY + offerLineStep}, figureStyle);
    // The price is the one from the opening, but the gold is read at the tap, so gold gained or
    // spent in between counts. The dialog is gone before the check, which lets the box about short
    // gold take its place instead of lying on top.
    const auto useGold = [&game, &parent, box, seat, gold = price.gold, onGrown] {
        box->remove();
        if (!nursery::canPayInGold(game.rt.data.cost.gold, gold)) {
            return showSpeedUpGoldShort(game, parent);
        }
        if (childhoodLeft(game, seat) <= 0) return prompt(game, game.gString[texts::grownBeforeGold]);
        growUpForGold(game, seat, gold, grown(game, texts::grownForGold, onGrown));
    };
    addButton(game, *box, ButtonImages::withOver("image/prince/button/shiyong.png"), {useButtonX, goldY}, useGold);
}

void showNamingDialog(Game& game, Group& parent, Amount price, std::function<void(const std::string&)> onName) {
    // Confirm weighs the price against this figure, not against the gold held at the tap.
    const Amount goldAtOpening = game.rt.data.cost.gold;
    // Its own close button lets go of the keyboard too.
    const auto dialog = getBoxInfo(game, parent, {.y = namingTop, .heightCount = namingHeight}, CloseButton::None);
    const Frame& frame = dialog->frame();
    dialog->addImage("image/prince/other/ciming.png", frame.titlePosition());
    dialog->addText("請輸入皇子名稱", promptStyle, namingPrompt);
    dialog->addImage("image/prince/backGround/nameBox.png", nameFrame);
    const auto field = addTextField(game.platform, *dialog,
                                    {.size = nameFieldSize,
                                     .fontSize = nameFontSize,
                                     .color = color::ivory,
                                     .hasBackground = false,
                                     .placeholder = "8個中文字符內"},
                                    nameFrame);
    dialog->riseWhileTyping(*field, keyboardRise);
    // Shared, because the field's callback writes the text and the confirm callback reads it, both
    // after this function has returned. It starts empty and takes the whole text of the field at
    // each input event.
    const auto typed = std::make_shared<std::string>();
    field->onInput([typed](const FieldEvent& event) { *typed = event.text; });
    // The field is checked first because the handle may outlast the field it points to.
    const auto dropFocus = [field] {
        if (field) field->blur();
    };
    // A fault in the name brings a toast and leaves the dialog open with the text in place, so the
    // player can correct it. A good name closes the dialog, and just then is the gold looked at.
    // Holding exactly the price is enough: with a price of 100, 100 gold passes and 99 does not.
    const auto confirm = [&game, dialog, typed, dropFocus, price, goldAtOpening, onName = std::move(onName)] {
        dropFocus();
        // The checks and onName both get this result of nameAsTyped, not the raw text, so what is
        // checked is also what is handed on.
        const std::string name = nursery::nameAsTyped(*typed);
        switch (nursery::nameFault(game.rt.data, name)) {
            case nursery::NameFault::ForbiddenCharacter: return prompt(game, game.gString[texts::forbiddenCharacter]);
            case nursery::NameFault::TooLong: return prompt(game, game.gString[texts::nameTooLong]);
            case nursery::NameFault::Empty: return prompt(game, game.gString[texts::noName]);
            case nursery::NameFault::Taken: return prompt(game, game.gString[texts::nameTaken]);
            case nursery::NameFault::None: break;
        }
        dialog->remove();
        // onName is not called on this path, so the name is dropped and has to be typed again
        // after a recharge.
        if (goldAtOpening < price) {
            alertView(game, {.text = {game.gString[texts::namingGoldShort], game.gString[texts::namingRecharge]},
                             .okListener = [&game] { gotoScene(game, scene::recharge); }});
            return;
        }
        // Nothing is charged or stored here; that is left to the callback.
        onName(name);
    };
    // Serves both the cancel button and the close button in the corner.
    const auto cancel = [dialog, dropFocus] {
        dropFocus();
        dialog->remove();
    };
    addQuestionButtons(game, *dialog, namingButtonsY, confirm, cancel);
    addButton(game, *dialog, ButtonImages::withOver("image/prompt/close.png"), frame.closePosition(), cancel);
}

// `key` must belong to a child the player has. A mother who is no longer among the player's
// beauties is replaced by the foster mother, whose card is shown with 0 added stars.
void showChildInfo(Game& game, Group& parent, ChildKey key) {
    const Tables& tables = game.gSetting;
    const Child& child = game.rt.data.children.at(key);
    const auto popup = getBoxInfo(game, parent, {.heightCount = infoHeight});
    popup->addImage("image/prince/other/huangzishuxing.png", popup->frame().titlePosition());
    popup->addImage(fmt::format("image/prince/{}/1_{}.png", static_cast<int>(child.sex), child.imgNum),
                    infoPortraitSize, infoPortrait);
    popup->addText(child.name, infoNameStyle, infoName);
    addFigure(*popup, game.gString[texts::ability], child.att, infoAbility, figureStyle);
    popup->addText("(能力決定繁榮度)", noteStyle, infoAbilityNote);

    const Beauty* const mother = findIn(game.rt.data.userBeauty, child.motherId);
    const int beautyId = mother ? mother->beautyid : fosterMother;
    newHead(game, *popup,
            {.typeID = AwardType::Beauty,
             .sizeID = CardSize::Small,
             .setID = beautyId,
             .addedStarlv = mother ? mother->breakStarLevel : 0},
            motherCard);
    // The foster mother has a name and a card, but neither lines nor the note on stars, so the
    // drawing ends here.
    if (!mother) {
        popup->addText("養母-蘇婉卿", infoNameStyle, motherName);
        return;
    }
    // The table's name comes first; without a row, the name in the player's own record stands in.
    // That record exists here, since a missing mother has already returned.
    const BeautyRow* const row = tables.beauty.find(beautyId);
    popup->addText("母妃-" + (row ? row->name : mother->name), infoNameStyle, motherName);
    double lineY = motherLinesY;
    if (const Lines* const lines = tables.galleryDetail.beauty.find(beautyId)) {
        for (std::size_t i = 0; i < std::min(lines->size(), motherLinesShown); ++i) {
            popup->addText((*lines)[i], motherLineStyle, {infoTextX, lineY, ReferencePoint::CenterLeft});
            lineY += motherLineStep;
        }
    }
    // Uses the height left by the loop: right after the last line, or at 462 when the table has no
    // lines for her.
    popup->addText("(母妃的星級決定皇子的星級范圍)", noteStyle, {infoTextX, lineY, ReferencePoint::CenterLeft});
}

// The price is worked out once, and the same figure is shown, compared with the gold and passed to
// buySeat, so the player is not charged by a price they did not see.
void offerSeat(Game& game, Group& parent, Callback onBought) {
    const Amount price = nursery::nextSeatPrice(game.gSetting, game.rt.data);
    const auto box = getBoxInfo(game, parent, {.y = seatBoxTop, .heightCount = questionBoxHeight});
    box->addText(game.gString[texts::seatQuestion], styles::message, {screenCenter.x, seatBoxTop + questionLineY});
    const double priceY = seatBoxTop + priceLineY;
    box->addText(game.gString[texts::seatPrice], styles::message,
                 {priceLabelRight, priceY, ReferencePoint::CenterRight});
    box->addImage("image/common/gold.png", {priceGoldX, priceY});
    box->addText(std::to_string(price), priceStyle, {priceFigureX, priceY, ReferencePoint::CenterLeft});
    const auto buy = [&game, &parent, box, price, onBought = std::move(onBought)] {
        if (game.rt.data.cost.gold < price) {
            // The seat box goes 100 ms later, while the new box opens at once at the same height
            // and covers it.
            closing(box)();
            return showGoldShortBox(game, parent, seatBoxTop, texts::seatGoldShort, texts::seatRecharge);
        }
        // The box stays open until the purchase calls back. The player may have cancelled by then,
        // hence the check of the handle before closing; the toast and onBought come either way.
        buySeat(game, price, [&game, box, onBought] {
            prompt(game, game.gString[texts::seatAdded]);
            onBought();
            if (box) closing(box)();
        });
    };
    addQuestionButtons(game, *box, seatBoxTop + questionButtonsY, buy, closing(box));
}

// Runs in stages, each started by the one before: the certificate swells in, its texts appear, the
// seal is stamped, a tap sends the portrait off, and at the end the box goes and onClose is
// called. Without a tap it stays on the last certificate view.
void showEnnobleCertificate(Game& game, Group& parent, ChildKey key, const nursery::Ennoblement& result,
                            Callback onClose) {
    const Child& child = game.rt.data.children.at(key);
    const auto box = addPanelBox(game, parent, certificateDim);
    // The certificate has a group of its own at the middle of the screen, so it scales around its
    // centre while the dimmed box behind it keeps its size.
    const auto decree = box->addGroup(screenCenter);
    decree->addImage("image/prince/other/glow.png", glowSize, {});
    decree->addImage("image/prince/backGround/fengjueBox.png");
    const auto portrait =
        decree->addImage(fmt::format("image/prince/{}/2_{}.png", static_cast<int>(child.sex), child.imgNum),
                         grownPortraitSize, certificatePortrait);

    // The order in this list is the order of appearance, so texts must be added from top to
    // bottom, a label before its figure.
    std::vector<Handle<Text>> lines;
    const auto hidden = [&](Handle<Text> line) {
        line->setAlpha(0);
        lines.push_back(line);
    };
    const auto addLine = [&](std::string_view line, double y) {
        hidden(decree->addText(line, decreeStyle, {certificateTextX, y, ReferencePoint::CenterLeft}));
    };
    const std::array<std::string, 3> figures{child.name, std::to_string(result.prosperity), result.title};
    double y = firstLineY;
    addLine(game.gString[texts::certificateLines[0]], y);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        y += certificateLineStep;
        const auto figure = addFigureTexts(*decree, game.gString[texts::certificateLines[i + 1]], figures[i],
                                           {certificateTextX, y}, decreeFigureStyle);
        hidden(figure.label);
        hidden(figure.value);
    }
    addLine(game.gString[texts::certificateLines[4]], y + certificateLineStep);

    decree->setScale(decreeStartScale);
    animations::playSteps(*decree, {{.time = swellTime, .xScale = decreeSwell, .yScale = decreeSwell},
                                    {.time = settleTime, .xScale = decreeSettle, .yScale = decreeSettle},
                                    {.time = restTime, .xScale = 1, .yScale = 1}});
    // One opening line, three labels with their figures and one closing line make 8 texts. Their
    // times run from 550 ms down to 200 ms in steps of 50, 3000 ms in all, so `delay` ends at 3800
    // ms. A twelfth text would be left with no time at all.
    Millis delay = firstLineDelay;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Millis time = lineTime - lineQuickening * static_cast<double>(i + 1);
        lines[i]->animate({.time = time, .delay = delay, .alpha = 1});
        delay += time;
    }

    // Placed now but kept hidden until the last text has appeared.
    const auto seal = decree->addImage("image/prince/other/bigjade.png", sealAt);
    seal->setVisible(false);
    decree->after(delay, [box, decree, seal, portrait, onClose = std::move(onClose)] {
        seal->setVisible(true);
        animations::apply7(
            *seal, {.notDisappear = true, .listener = [box, decree, portrait, onClose] {
                        decree->addImage("image/prince/other/stamp.png", sealAt);
                        // Added after the stamp, so a tap during the writing cannot dismiss the
                        // certificate early.
                        const auto waiter = addBlocker(*box);
                        // Shared by the copies of the tap callback. The first tap reads false and
                        // leaves true behind; later taps return at once. Otherwise a second tap
                        // during the one-second farewell would start it again and call onClose
                        // twice.
                        const auto closed = std::make_shared<bool>(false);
                        waiter->onTap([box, portrait, onClose, closed] {
                            if (std::exchange(*closed, true)) return;
                            // The portrait is placed from the middle of the screen, so the screen
                            // height of 60 has to be turned into an offset from there.
                            const Point top{0, portraitLeftY - screenCenter.y};
                            animations::playSteps(
                                *portrait,
                                {{.time = portraitShrinkTime, .xScale = portraitShrink, .yScale = portraitShrink},
                                 {.time = portraitLeaveTime,
                                  .x = top.x,
                                  .y = top.y,
                                  .xScale = portraitLeftScale,
                                  .yScale = portraitLeftScale,
                                  .alpha = portraitLeftAlpha}},
                                [box, onClose] {
                                    // The box goes before onClose runs, so whatever the caller
                                    // opens next does not share the screen with the certificate.
                                    box.remove();
                                    onClose();
                                });
                        });
                    }});
    });
}

}  // namespace palace::prince
