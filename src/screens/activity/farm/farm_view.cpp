/*
 * Shows the farm and carries out what the player does on it. The view asks for the farm's record,
 * and `build` draws from the reply; from then on `record_` is the one state that drawing reads and
 * that actions change. An action sends its request, edits the plot's row when the reply comes, and
 * calls `create_crop` to draw that plot again, so the row must be right before the call. The boxes
 * at the end know nothing of the view: they report back through the callback they are given.
 */
#include "screens/activity/farm/farm_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "screens/activity/farm/scenes.h"
#include "screens/activity/farm/texts.h"
#include "screens/activity/hub/event_views.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/controls.h"
#include "ui/pieces/image_number.h"
#include "ui/router/router.h"

namespace palace::activity {

namespace {

using namespace farm_texts;

constexpr std::string_view resourceDir = "image/activity/resource/";

// The field, under the hub's bar
constexpr Rect fieldArea{5, viewTop + 8, 470, 490};
constexpr Size fieldSize{952, 490};
constexpr double fieldFriction = 0.8;
constexpr double scrollCentre = 240;
// The offset that shows the field's right end: 480 - 952 = -472.
constexpr double fieldMinOffset = 480 - 952;
struct PlotPlace {
    const char* name;
    Point at;
};
// Plot ids start at 1, so plot 1 is the first entry here. The order matters: the first `frontRow`
// entries are drawn at full size, the rest smaller.
constexpr std::array<PlotPlace, farmPlots> plotPlaces{{{"left_bottom", {200, 315}},
                                                       {"mid_bottom", {420, 315}},
                                                       {"right_bottom", {635, 315}},
                                                       {"left_top", {350, 200}},
                                                       {"mid_top", {520, 200}},
                                                       {"right_top", {685, 200}}}};
constexpr int frontRow = 3;
constexpr double backRowScale = 0.8;
// Within a plot, from the plot's centre
constexpr Point cropBottom{0, 20};
constexpr Point badgeAt{0, -120};
/// Over a ripe crop the badge stands above the harvest button.
constexpr Point badgeOverButton{0, -148};
constexpr double badgeAlpha = 0.8;
constexpr Point floatingButton{0, -95};
constexpr Point growingLabel{-52, 44};
constexpr Point countdownAt{-12, 44};
constexpr double figureScale = 0.75;
constexpr Point harvestFigures{0, 44};
constexpr Point plantButton{0, -20};
constexpr Point extendButton{0, -10};
constexpr double bobRise = 5;
constexpr Millis bobTime = 1200ms;
// Under the field
constexpr Point headlineAt{240, fieldArea.y + fieldArea.height + 22};
constexpr TextStyle headlineStyle{.size = 22, .color = color::willow};
constexpr Place bottomBarAt{0, 690, ReferencePoint::TopLeft};
constexpr Point raidButton{90, 748};
constexpr Point rulesButton{240, 748};
constexpr Point reportButton{390, 748};
// The cost dialog
constexpr double costTop = 280;
constexpr double costHeight = 370;
constexpr double costFirstLineY = 340;
constexpr double costButtonY = 388;
constexpr double costPriceY = 436;
constexpr double costGoldY = 472;
constexpr Size goldIconSize{30, 24};
constexpr double iconGap = 4;
constexpr double costNoteY = 512;
constexpr Point costOk{150, 600};
constexpr Point costCancel{330, 600};
constexpr TextStyle costStyle{.size = 24, .color = color::apricot};
constexpr TextStyle costNoteStyle{.size = 21, .color = color::bisque, .wrapWidth = 295, .align = TextAlign::Center};
// The rules box
constexpr double rulesHeight = 470;
constexpr double rulesLineX = 70;
constexpr double rulesFirstY = 300;
constexpr double rulesLineStep = 34;
constexpr double rulesHeadingGap = 10;
constexpr Point rulesOk{240, 620};
constexpr TextStyle rulesHeadingStyle{.size = 25, .color = color::amber, .bold = true};
constexpr TextStyle rulesLineStyle{.size = 21, .color = color::apricot, .wrapWidth = 340};
// The gift pop-up
constexpr Point giftLight{240, 400};
constexpr Point giftTitle{240, 250};
constexpr double giftCardsY = 390;
/// At most four cards, centred as a row, so that a fourth stays on the screen.
constexpr std::size_t giftCards = 4;
constexpr double giftCardStep = 105;
constexpr Size giftCardSize{95, 90};
constexpr Point giftPlate{0, 62};
constexpr TextStyle giftPlateStyle{.size = 20, .color = color::ivory};
constexpr Point giftBar{240, 500};
constexpr TextStyle giftBarStyle{.size = 22, .color = color::ivory};
constexpr Point giftStore{240, 580};
constexpr double lightTurn = 5;
constexpr Millis lightStep = 10ms;
constexpr Millis giftGoes = 100ms;

std::string resource(std::string_view path) {
    return fmt::format("{}{}.png", resourceDir, path);
}

Point plotPoint(int plot) {
    return plotPlaces.at(static_cast<std::size_t>(plot - 1)).at;
}

// Both heights are worked out from where the object stands at the call, so it must be in its place
// before. From y = -95 it rises to -100 and comes back, 2.4 seconds for the round.
void bob(DisplayObject& object) {
    animations::repeatSteps(object, {{.time = bobTime, .y = object.y() - bobRise}, {.time = bobTime, .y = object.y()}});
}

/// The turning light of a pop-up, for as long as it stands.
void turnLight(DisplayObject& light) {
    // At 5 degrees every 10 ms a full turn takes 72 steps, or 720 ms. The timer is the light's
    // own, which is why it may hold a reference to it.
    light.every(lightStep, [&light] { light.setRotation(std::fmod(light.rotation() + lightTurn, 360)); });
}

/// The farm's pop-ups lie over the hub's tab bar too.
Group& popups(Game& game) {
    return *game.platform.scenes().current();
}

/// A centred line of words, the gold icon, and more words after it.
void addPriceLine(Group& parent, const std::vector<TextRun>& before, const std::vector<TextRun>& after, double y) {
    // The line is laid out from x = 0 and then centred as a whole, icon included. If the first
    // words end at 100, the icon's centre is at 100 + 15 + 4 = 119 and the next words start at 100
    // + 30 + 8 = 138.
    const auto line = parent.addGroup({screenW / 2, y});
    const double end = addRuns(*line, before, {}, costStyle);
    line->addImage("image/common/bigGold.png", goldIconSize, {end + goldIconSize.width / 2 + iconGap, 0});
    addRuns(*line, after, {end + goldIconSize.width + 2 * iconGap, 0}, costStyle);
    line->setReferencePoint(ReferencePoint::Center);
}

bool isGrowing(PlotState state) {
    return state == PlotState::Growing || state == PlotState::Middle;
}

// A raided crop counts as ripe: it keeps its harvest button, and its figures show what is left of
// the yield.
bool isRipe(PlotState state) {
    return state == PlotState::Ripe || state == PlotState::Raided;
}

}  // namespace

// A plot outside 1 to `farmPlots`, such as 0 or 7, falls back to the first. Nothing is drawn until
// the reply arrives.
FarmView::FarmView(Parent parent, Game& game, int lastPlot)
    : View(parent, game), lastPlot_(lastPlot >= 1 && lastPlot <= farmPlots ? lastPlot : 1) {
    loadFarm(game_, whileShown([this](FarmRecord record) { build(std::move(record)); }));
}

// Works the state out from the server's clock and leaves the row as it is; callers store the
// result. It needs the loaded record: before that `plots` is empty, and `row` throws
// `std::out_of_range`.
PlotState FarmView::chkCropGrowState(int plot) const {
    const FarmPlotRow& plotRow = row(plot);
    return cropGrowState(plotRow.state, plotRow.seed, plotRow.start, plotRow.ripe, game_.serverNow());
}

void FarmView::build(FarmRecord record) {
    // Must come first, since the field, the controls and the gifts all read `record_`.
    record_ = std::move(record);
    addField();
    addControls();
    showGift(0);
}

void FarmView::addField() {
    field_ = add<ScrollView>(ScrollViewOptions{
        .area = fieldArea, .verticalScrollDisabled = true, .friction = fieldFriction, .isBounceEnabled = false});
    Group& content = field_->content();
    content.addImage(fmt::format("{}backGround/bg.jpg", resourceDir), fieldSize, {0, 0, ReferencePoint::TopLeft});
    for (const PlotPlace& place : plotPlaces) {
        content.addImage(resource(fmt::format("backGround/{}", place.name)), place.at);
    }
    // Back plots go in first, so that the front row's crops overlap them and not the other way
    // round. Each plot keeps its own holder for good; `create_crop` only swaps the content, which
    // preserves this order.
    for (int plot = farmPlots; plot >= 1; --plot) {
        tLand_[plot] = content.addGroup();
        create_crop(plot);
    }
    // Brings the last plot to the middle as far as the field reaches. Plot 6 at x = 685 gives 240
    // - 685 = -445; plot 1 at x = 200 would give 40 and is held at 0, so no gap opens on the left.
    const double offset = std::clamp(scrollCentre - plotPoint(lastPlot_).x, fieldMinOffset, 0.0);
    field_->scrollTo({offset, 0});
}

void FarmView::addControls() {
    addText(text(headline), headlineStyle, headlineAt);
    addImage("image/bigBackGround/3.png", bottomBarAt);
    addButton(game_, *this, ButtonImages::withOver(resource("button/lootBtn")), raidButton,
              [this] { gotoScene(game_, scene::farmRaids); });
    // The rate is read at the press, from the record as it then stands.
    addButton(game_, *this, ButtonImages::withOver(resource("button/ruleBtn")), rulesButton,
              [this] { popups(game_).add<FarmRulesBox>(game_, record_.protectRate); });
    addButton(game_, *this, ButtonImages::withOver(resource("button/report")), reportButton,
              [this] { gotoScene(game_, scene::raidReports, {.isGoLootView = false}); });
}

// Clears the plot's holder and fills it again from the row. A plot passes one of four ways: not
// yet opened, empty, growing or ripe. Clearing destroys whatever the previous drawing added, so
// code that runs inside the old group, such as its countdown, must touch nothing of it after this
// call.
void FarmView::create_crop(int plot) {
    Group& holder = *tLand_.at(plot);
    holder.clear();
    const Point at = plotPoint(plot);
    // Every timer and bobbing of the plot belongs to this group, and ends with it.
    const auto crop = holder.addGroup({at.x, at.y});
    if (plot > frontRow) crop->setScale(backRowScale);
    if (plot > record_.farmNum) {
        const auto extend = addButton(game_, *crop, ButtonImages::withOver(resource("button/extendBtn")), extendButton,
                                      [this, plot] { onExtendPressed(plot); });
        // With two plots open, plot 3 shows its button while those of plots 4 to 6 stay hidden, so
        // plots are opened in order.
        extend->setVisible(plot == record_.farmNum + 1);
        return;
    }
    FarmPlotRow& plotRow = row(plot);
    // Stored as well as drawn: the countdown compares later states with this one to see when a new
    // picture is due.
    plotRow.state = chkCropGrowState(plot);
    if (plotRow.state == PlotState::Empty) {
        const auto plant = addButton(game_, *crop, ButtonImages::withOver(resource("button/plantBtn")), plantButton,
                                     [this, plot] { gotoScene(game_, scene::seedChoice, {.nLandId = plot}); });
        bob(*plant);
        return;
    }
    // A seed or state without a picture leaves the name empty; the badge, buttons and figures are
    // still added.
    if (const std::string picture = cropPicture(plotRow.seed, plotRow.state); !picture.empty()) {
        crop->addImage(resource(fmt::format("crop/{}", picture)), {cropBottom, ReferencePoint::BottomCenter});
    }
    if (plotRow.isProtected) {
        crop->addImage(resource("other/protect"), isRipe(plotRow.state) ? badgeOverButton : badgeAt)
            ->setAlpha(badgeAlpha);
    }
    if (isGrowing(plotRow.state)) {
        if (!plotRow.isProtected) {
            bob(*addButton(game_, *crop, ButtonImages::withOver(resource("button/protectBtn")), floatingButton,
                           [this, plot] { onProtectPressed(plot); }));
        }
        crop->addImage(resource("other/growing"), growingLabel);
        addCountdown(*crop, plot);
    } else if (isRipe(plotRow.state)) {
        bob(*addButton(game_, *crop, ButtonImages::withOver(resource("button/harvestBtn")), floatingButton,
                       [this, plot] { onHarvestPressed(plot); }));
        // Left and whole are joined by an underscore: 80 left of 100 becomes `80_100`.
        const auto figures = newImgNum(*crop, fmt::format("{}_{}", plotRow.harvestLeft, plotRow.harvestWhole),
                                       "image/common/number/aqua/");
        figures->setPosition(harvestFigures);
        figures->setScale(figureScale);
        figures->setReferencePoint(ReferencePoint::Center);
    }
}

// Shows the time to ripeness and refreshes it each second. The time is taken anew from the
// server's clock on every tick and not counted down, so a late tick causes no drift.
void FarmView::addCountdown(Group& crop, int plot) {
    const auto clock = crop.addGroup({countdownAt.x, countdownAt.y});
    clock->setScale(figureScale);
    const auto tick = [this, &crop, clock, plot] {
        // Held at 0, so that a ripening time already past counts as ripe now.
        const Seconds left = std::max<Seconds>(row(plot).ripe - game_.serverNow(), 0);
        if (left == 0) {
            row(plot).state = PlotState::Ripe;
            // Drawing the plot anew removes this timer with its group.
            return create_crop(plot);
        }
        // A change of growth is looked for when whole minutes are left, at 120 or 60 seconds but
        // not at 119. Between those ticks only the figures change.
        if (left % 60 == 0) {
            const PlotState shown = chkCropGrowState(plot);
            if (shown != row(plot).state) {
                // Stored before the redraw, because `create_crop` derives its state from the row.
                row(plot).state = shown;
                return create_crop(plot);
            }
        }
        std::string time = formatTime(left);
        std::ranges::replace(time, ':', ';');
        clock->clear();
        newImgNum(*clock, time, "image/common/number/aqua/")->setReferencePoint(ReferencePoint::CenterLeft);
    };
    tick();
    // The first tick may already have redrawn the plot. Then `clock` is gone and `crop` with it,
    // and starting a timer on `crop` would use a destroyed group.
    if (clock) crop.every(1000ms, tick);
}

// Opens the plot in three stages: the king's level is checked, the cost box asks for the gold, and
// only its confirmation sends the request. A level equal to `nextGrade` is enough.
void FarmView::onExtendPressed(int plot) {
    if (player().king.level < record_.nextGrade) {
        return prompt(game_, text(levelBefore) + std::to_string(record_.nextGrade) + text(levelAfter));
    }
    popups(game_).add<FarmCostBox>(
        game_, FarmCost{"extendBtn", 1, record_.nextGold, {text(openLine1), text(openLine2), text(openLine3)}},
        whileShown([this, plot] {
            openNextPlot(game_, whileShown([this, plot](const FarmOpening& opening) {
                             // Terms missing from the reply leave the old ones standing.
                             if (opening.nextGrade) record_.nextGrade = *opening.nextGrade;
                             if (opening.nextGold) record_.nextGold = *opening.nextGold;
                             // The pressed plot counts as open even if the reply names a lower
                             // number: plot 4 with a reply of 0 gives 4. It is set before the
                             // drawing, which compares each plot with it.
                             record_.farmNum = std::max(opening.farmNum, plot);
                             row(plot) = {.id = plot};
                             create_crop(plot);
                             // The neighbour is drawn again so that its hidden extend button
                             // appears; after the last plot there is none.
                             if (plot < farmPlots) create_crop(plot + 1);
                             prompt(game_, text(opened), ToastMode::CanTouch);
                         }));
        }));
}

void FarmView::onProtectPressed(int plot) {
    const std::string note = text(protectRateBefore) + std::to_string(record_.protectRate) + text(protectRateAfter);
    popups(game_).add<FarmCostBox>(
        game_, FarmCost{"protectBtn", 1.3, record_.protectGold, {text(protectLine1), text(protectLine2), note}},
        whileShown([this, plot] {
            protectPlot(game_, plot, whileShown([this, plot] {
                            // Marked once the request has succeeded; the redraw then replaces the
                            // protect button with the badge.
                            row(plot).isProtected = true;
                            create_crop(plot);
                            prompt(game_, text(protectedDone), ToastMode::CanTouch);
                        }));
        }));
}

void FarmView::onHarvestPressed(int plot) {
    harvestPlot(game_, plot, whileShown([this, plot](const std::optional<std::vector<AwardCard>>& cards) {
                    // Without cards the plot stays as it was, crop and harvest button included.
                    if (!cards) return;
                    bounceOff(game_, *cards, whileShown([this, plot] {
                                  // Resets every field but the id: state empty, no seed, no
                                  // protection. This waits for `bounceOff` to call back, so the
                                  // crop stands while the cards are shown.
                                  row(plot) = {.id = plot};
                                  create_crop(plot);
                              }));
                }));
}

// Shows the bundles one after another: each box, once closed by its button, calls this with the
// next index. The chain ends past the last bundle, and an empty list opens no box. A bundle is
// stored here, before its box opens, so the box itself only displays.
void FarmView::showGift(std::size_t bundle) {
    if (bundle >= record_.gifts.size()) return;
    const std::vector<AwardCard> cards = storeFarmGift(game_, record_.gifts[bundle]);
    popups(game_).add<FarmGiftBox>(game_, cards, whileShown([this, bundle] { showGift(bundle + 1); }));
}

FarmCostBox::FarmCostBox(Parent parent, Game& game, const FarmCost& cost, Callback onConfirm)
    : ModalBox(parent, game, {.y = costTop, .heightCount = costHeight}), onConfirm_(*this, std::move(onConfirm)) {
    // Stands in an empty line for a message that the caller left out.
    const auto line = [](std::size_t index, const FarmCost& of) {
        return index < of.messages.size() ? of.messages[index] : std::string{};
    };
    addText(line(0, cost), costStyle.withColor(color::amber), {screenW / 2, costFirstLineY});
    addImage(fmt::format("{}button/{}.png", resourceDir, cost.button), {screenW / 2, costButtonY})
        ->setScale(cost.buttonScale);
    addPriceLine(*this, {{line(1, cost), costStyle.color}, {text(spent), costStyle.color}},
                 {{std::to_string(cost.price), color::lemon}, {")", costStyle.color}}, costPriceY);
    addPriceLine(*this, {{text(goldNow), costStyle.color}}, {{std::to_string(player().cost.gold), color::lemon}},
                 costGoldY);
    addText(line(2, cost), costNoteStyle, {screenW / 2, costNoteY, ReferencePoint::TopCenter});
    // Copied for the button, because `cost` is a reference that need not outlive the constructor.
    const Amount price = cost.price;
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/queding2.png"), costOk, [this, price] {
        // Compared at the press and not at the opening, so gold that changed meanwhile counts.
        // With a price of 50, 50 gold passes; with 49 the box stays open behind the message.
        if (player().cost.gold < price) return prompt(game_, text(tooLittleGold));
        // Copied out first: `onConfirm_` belongs to the box, and the action runs after the box is
        // removed.
        const Callback confirm = *onConfirm_;
        DisplayObject::remove();
        confirm();
    });
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/quxiao2.png"), costCancel,
              [this] { DisplayObject::remove(); });
}

FarmRulesBox::FarmRulesBox(Parent parent, Game& game, int protectRate)
    : ModalBox(parent, game, {.heightCount = rulesHeight}) {
    addText(text(rulesTitle), styles::title, frame().titlePosition());
    // The running height, shared by both helpers below. It marks the middle of the next line, so a
    // rule, placed by its top, starts half a step higher.
    double y = rulesFirstY;
    const auto heading = [this, &y](TextId id) {
        addText(text(id), rulesHeadingStyle, {rulesLineX, y, ReferencePoint::CenterLeft});
        y += rulesLineStep;
    };
    const auto ruleLine = [this, &y](const std::string& line) {
        const auto shown = addText(line, rulesLineStyle, {rulesLineX, y - rulesLineStep / 2, ReferencePoint::TopLeft});
        // A rule 20 high moves on by the full step of 34, a wrapped one 50 high by 60, so long
        // text pushes the rest down instead of running into it.
        y += std::max(rulesLineStep, shown->height() + rulesHeadingGap);
    };
    heading(growHeading);
    for (const TextId id : {growRule1, growRule2, growRule3}) ruleLine(text(id));
    y += rulesHeadingGap;
    heading(raidHeading);
    ruleLine(text(raidRule1));
    ruleLine(text(raidRuleBefore) + std::to_string(protectRate) + text(raidRuleAfter));
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/queding2.png"), rulesOk,
              [this] { DisplayObject::remove(); });
}

FarmGiftBox::FarmGiftBox(Parent parent, Game& game, const std::vector<AwardCard>& cards, Callback onStored)
    : ModalBox(parent, game, 178), onStored_(*this, std::move(onStored)) {
    // The group's origin is the screen's centre, so positions given for the screen have the centre
    // subtracted.
    const auto content = addGroup({screenCenter.x, screenCenter.y});
    turnLight(*content->addImage("image/common/backGround/awardBg.png", giftLight - screenCenter));
    content->addImage(resource("other/award_title"), giftTitle - screenCenter);
    std::vector<AwardCard> shown;
    for (const AwardCard& card : cards) {
        // Awards that are not drawn as cards, and those beyond the fourth, are left out of the
        // picture only; the whole bundle has been stored.
        if (isShownAsCard(card.type) && shown.size() < giftCards) shown.push_back(card);
    }
    // Four cards start at -157.5 and end at 157.5; a single one stands at 0. The size becomes a
    // double before 1 is taken off, so an empty row does not wrap round.
    const double firstX = -giftCardStep * (static_cast<double>(shown.size()) - 1) / 2;
    for (std::size_t place = 0; place < shown.size(); ++place) {
        const AwardCard& card = shown[place];
        const auto slot =
            content->addGroup({firstX + giftCardStep * static_cast<double>(place), giftCardsY - screenCenter.y});
        const auto head = newHead(game_, *slot, {.typeID = card.type, .sizeID = CardSize::Small, .setID = card.id});
        head->setSize(giftCardSize);
        slot->addImage("image/civilization/boxname.png", giftPlate);
        slot->addText(fmt::format("X{}", card.count), giftPlateStyle, giftPlate);
    }
    content->addImage(resource("other/colourBar"), giftBar - screenCenter);
    content->addText(text(stored), giftBarStyle, giftBar - screenCenter);
    // Shared, so that copies of the button's callback see the same flag. A second press within the
    // 100 ms before the box goes would otherwise run the next step twice.
    const auto store = std::make_shared<bool>(false);
    addButton(game_, *content, ButtonImages::withOver("image/common/button/ruku.png"), giftStore - screenCenter,
              [this, store] {
                  if (std::exchange(*store, true)) return;
                  after(giftGoes, [this] {
                      // Taken out before the box, which owns it, is removed. The next gift's box
                      // thus opens after this one has gone.
                      const Callback next = *onStored_;
                      DisplayObject::remove();
                      if (next) next();
                  });
              });
    animations::apply3(*content);
}

}  // namespace palace::activity
