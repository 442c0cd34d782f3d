/*
 * Lets the player feed one heir and see the result before anything is sent. Each tap on a material
 * changes only the tally in inheritance_; the bar, the figures and the cells are then redrawn from
 * it. OK hands the tally to sendInheritance, after a question if a rare spare is in it.
 * inheritView starts a new tally and rebuilds everything in view_, so the reset, the cancel and
 * the reply all end there.
 */
#include "screens/hanlin/inherit/inherit_scene.h"

#include <limits>

#include "rules/acquisition.h"
#include "rules/levelling.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/inherit/inherit_actions.h"
#include "screens/hanlin/inherit/texts.h"
#include "ui/animations.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {

using namespace inherit_texts;

namespace {

// The heir's panel
constexpr Point heirPanel{240, 203};
constexpr Point cardCenter{92, 170};
constexpr double nameY = 246;
constexpr double firstFigureY = 130;
constexpr double figureStep = 36;
constexpr double figureX = 176;
constexpr double nextValueX = 316;
constexpr double barY = 284;
/// The bar's fill sits inside its track.
constexpr double barTrackX = 104;
constexpr double barTrackWidth = 334;
constexpr double barFillX = 107;
constexpr double barFillWidth = 328;
constexpr Place experienceLabel{44, barY, ReferencePoint::CenterLeft};
// The middle of the track, 104 + 334 / 2 = 271, which is also the middle of the fill, 107 + 328 /
// 2.
constexpr Point barValue{271, barY};
constexpr TextStyle nameStyle{.size = 26, .color = color::slate, .bold = true};
constexpr TextStyle nextValueStyle{.color = color::willow};
constexpr TextStyle barValueStyle{.size = 20, .bold = true};
// The materials
constexpr Point materialPanel{240, 512};
constexpr double listTop = 324;
// Holds the two rows of a page, 2 * 166 = 332.
constexpr double listHeight = 340;
constexpr double materialRowStep = 166;
constexpr double cellX = 78;
constexpr double cellStep = 108;
constexpr double cellY = 66;
constexpr double pageY = 684;
constexpr Point materialCountAt{40, pageY};
constexpr Point noMaterialAt{240, 500};
constexpr TextStyle noMaterialStyle{.size = 28, .color = color::silver};
// Within a cell, from its centre
constexpr Point badge{24, 44};
constexpr Size cellFrame{92, 116};
constexpr Size itemIcon{84, 80};
constexpr Point itemIconAt{0, -12};
// A second title line falls at 66 + 72 + 16 = 154 from the row's top, still within the row step of
// 166; a third would run into the next row.
constexpr double titleY = 72;
constexpr double titleLineStep = 16;
constexpr double spareNameY = 72;
constexpr TextStyle badgeStyle{.size = 21, .color = color::lemon, .bold = true};
constexpr TextStyle itemTitleStyle{.size = 20, .color = color::apricot};
constexpr TextStyle spareNameStyle{.size = 22, .color = color::apricot};
// The buttons, and the question about rare spares
constexpr double buttonsY = 745;
constexpr Point resetButton{150, buttonsY};
constexpr Point okButton{330, buttonsY};
constexpr double questionY = 358;
constexpr double questionHeight = 230;
constexpr double questionStep = 36;
constexpr Point questionOk{324, 460};
constexpr Point questionCancel{157, 460};
constexpr std::size_t cellsAcross = 4;
// However many levels one feeding gains, the bar fills to its end at most this often before it
// settles.
constexpr int mostSweeps = 3;
constexpr double spentAlpha = 0.5;
constexpr Size levelUpFrame{155, 244};

CardOptions smallCard(const Minister& minister) {
    return {.typeID = AwardType::Minister,
            .sizeID = CardSize::Small,
            .setID = minister.id,
            .addedStarlv = minister.breakStarLevel};
}

void addBadge(Group& cell, const std::string& figure) {
    cell.addImage("image/common/backGround/numBg.png", badge);
    cell.addText(figure, badgeStyle, badge);
}

}  // namespace

// An heir that is no longer among the player's ministers leaves only the frame and the back
// button, since heir() looks it up with at(), which throws on a missing key.
InheritScene::InheritScene(Parent parent, Game& game, const InheritParams& params)
    : Screen(parent, game), inheritance_{.heir = params.index} {
    addHallFrame(*this, "image/hanlin/training/inheritTitle.png");
    addBackButton(game, *this, [&game] { goInto(game, way::roster); });
    view_ = addGroup();
    if (findIn(player().userMinister, params.index)) inheritView();
}

// The new tally comes first because addHeir and createBottomList both draw from it. Clearing view_
// also empties out the old bar, figures and list, so those two must assign bar_, progress_ and
// list_ again before anything uses them.
void InheritScene::inheritView() {
    inheritance_ = beginInheritance(player(), inheritance_.heir);
    view_->clear();
    addHeir();
    createBottomList();
    addButton(game_, *view_, ButtonImages::withOver("image/hanlin/training/reset.png"), resetButton,
              [this] { inheritView(); });
    addButton(game_, *view_, ButtonImages::withOver("image/hanlin/button/ok.png"), okButton, [this] { onOk(); });
}

// The figures get a group of their own, so that drawProgress can clear and rewrite them while the
// card and the bar stay.
void InheritScene::addHeir() {
    view_->addImage("image/hanlin/training/heirPanel.png", heirPanel);
    newHead(game_, *view_, smallCard(heir()), cardCenter);
    view_->addText(nameOf(tables().minister, heir().id), nameStyle, {cardCenter.x, nameY});

    view_->addText(text(experience), styles::caption, experienceLabel);
    create_progressBar_bg(*view_, {.x = barTrackX, .y = barY, .width = barTrackWidth});
    bar_ = create_progressBar(*view_, {.x = barFillX, .y = barY, .width = barFillWidth, .xScale = barRatio()});
    progress_ = view_->addGroup();
    drawProgress();
}

// Sets the level reached in the tally beside the one after it: at level 12 the first row reads 12
// and 13, and the other rows compare the basic figures of those two levels. The bar's text shows
// the experience uncapped, unlike its fill.
void InheritScene::drawProgress() {
    const int reached = inheritance_.inheritLv;
    const auto now = basicFiguresAt(tables(), heir(), reached);
    const auto next = basicFiguresAt(tables(), heir(), reached + 1);
    const std::tuple<TextId, Amount, Amount> rows[] = {{level, reached, reached + 1},
                                                       {attack, now[0], next[0]},
                                                       {defence, now[1], next[1]},
                                                       {troops, now[2], next[2]}};

    progress_->clear();
    for (double y = firstFigureY; const auto& [label, value, nextValue] : rows) {
        addFigure(*progress_, text(label), value, {figureX, y})->setColor(color::ivory);
        progress_->addText("→   " + std::to_string(nextValue), nextValueStyle,
                           {nextValueX, y, ReferencePoint::CenterLeft});
        y += figureStep;
    }
    progress_->addText(fmt::format("{}/{}", inheritance_.inheritExp, inheritanceBar(tables(), player(), inheritance_)),
                       barValueStyle, barValue);
}

// Converted to double first, as whole-number division would give 0 until the bar is full. The cap
// keeps the fill inside its track: 150 of 100 gives 1, not 1.5.
double InheritScene::barRatio() const {
    const auto full = static_cast<double>(inheritanceBar(tables(), player(), inheritance_));
    return std::min(static_cast<double>(inheritance_.inheritExp) / full, 1.0);
}

// Lists the owned experience items first, then the sorted spares. The list is built once per
// inheritView and keeps what has been fed, so an index into materials_ stays valid for the cells
// until the next rebuild. A stack of one item counts as a single material.
void InheritScene::createBottomList() {
    materials_.clear();
    for (const int itemId : experienceItems) {
        if (player().treasure.count(itemId) > 0) materials_.emplace_back(itemId);
    }
    const auto spares =
        ministerCardSort(player(), spareMinisters(player(), inheritance_.heir), MinisterOrder::Inheritance);
    materials_.insert(materials_.end(), spares.begin(), spares.end());

    // Row 2 covers materials 8 to 11 and stops early at the end: with 9 materials the row count is
    // (9 + 3) / 4 = 3, and the last row holds one cell. The four cells are centred at 78, 186, 294
    // and 402.
    const auto drawRow = [this](Group& row, std::size_t index) {
        for (std::size_t i = index * cellsAcross; i < std::min((index + 1) * cellsAcross, materials_.size()); ++i) {
            Group& cell = *row.addGroup({cellX + cellStep * (i % cellsAcross), cellY});
            const int* const itemId = std::get_if<int>(&materials_[i]);
            itemId ? drawItemCell(cell, *itemId) : drawMinisterCell(cell, std::get<MinisterKey>(materials_[i]));
            cell.onTap([this, i] { feed(materials_[i]); });
        }
    };
    view_->addImage("image/hanlin/training/materialPanel.png", materialPanel);
    list_ = view_->add<PagedList>(game_, PagedListOptions{.top = listTop,
                                                          .height = listHeight,
                                                          .count = (materials_.size() + cellsAcross - 1) / cellsAcross,
                                                          .drawRow = drawRow,
                                                          .rowStep = materialRowStep,
                                                          .bottomPadding = 0,
                                                          .rowsPerPage = 2,
                                                          .maxDrift = std::numeric_limits<double>::infinity(),
                                                          .pageText = Point{screenCenter.x, pageY}});
    addFigure(*view_, text(materialCount), std::ssize(materials_), materialCountAt);
    if (materials_.empty()) view_->addText(text(noMaterial), noMaterialStyle, noMaterialAt);
}

void InheritScene::drawItemCell(Group& cell, int itemId) {
    constexpr std::size_t longestLine = 15;
    const std::string& title = tables().treasure.at(itemId).title;
    const Amount left = player().treasure.count(itemId) - inheritance_.fed(itemId);

    cell.addImage("image/hanlin/other/kuang.png", cellFrame, {});
    cell.addImage(fmt::format("image/treasure/prop/{}.png", itemId), itemIcon, itemIconAt);
    // size() counts bytes, so 15 allows five Chinese characters at three bytes each in UTF-8. Both
    // branches yield a vector by value, which the loop keeps alive while it runs.
    for (double y = titleY; const std::string& line : title.size() > longestLine ? cut(title, 8) : std::vector{title}) {
        cell.addText(line, itemTitleStyle, {0, y});
        y += titleLineStep;
    }
    addBadge(cell, std::to_string(left));
    // A used-up item is only dimmed; its cell still takes taps, and feed ignores them.
    if (left <= 0) cell.setAlpha(spentAlpha);
}

// The card, name and badge share a group apart from the cell, so that fading a chosen spare leaves
// its tick at full strength.
void InheritScene::drawMinisterCell(Group& cell, MinisterKey key) {
    const Minister& spare = player().userMinister.at(key);
    Group& face = *cell.addGroup();
    newHead(game_, face, smallCard(spare));
    face.addText(nameOf(tables().minister, spare.id), spareNameStyle, {0, spareNameY});
    addBadge(face, "lv" + std::to_string(spare.lv));
    if (std::ranges::count(inheritance_.consumeIds, key) == 0) return;
    face.setAlpha(spentAlpha);
    cell.addImage("image/hanlin/hall/tick.png");
}

// A spent material is passed over silently, and this is tested before the cap, so tapping a dimmed
// cell never brings up the cap message. The cap is held against the level in the tally, which
// earlier feedings may already have raised above the heir's own.
void InheritScene::feed(const Material& material) {
    const int* const itemId = std::get_if<int>(&material);
    const bool isSpent = itemId ? inheritance_.fed(*itemId) >= player().treasure.count(*itemId)
                                : std::ranges::count(inheritance_.consumeIds, std::get<MinisterKey>(material)) > 0;
    if (isSpent) return;
    if (inheritance_.inheritLv >= levelCap(tables(), player())) {
        return promptLines(game_,
                           {text(itemId ? itemAtCap : spareAtCap), text(itemId ? itemAtCapAdvice : spareAtCapAdvice)});
    }
    sweepBar(itemId ? feedItem(tables(), player(), inheritance_, *itemId)
                    : feedMinister(tables(), player(), inheritance_, std::get<MinisterKey>(material)));
    list_->redraw();
}

// Plays one full sweep per level gained, up to mostSweeps, then a last step to the new ratio. Five
// levels give three sweeps and a final step of about 167 ms each; no level gives a single step of
// 500 ms, where max() prevents a division by zero.
void InheritScene::sweepBar(int levelsGained) {
    const int sweeps = std::min(levelsGained, mostSweeps);
    const Millis time = 500.0ms / std::max(sweeps, 1);
    std::vector<Transition> steps;
    // Taken from the bar as drawn, because the tally has already moved on and barRatio() now gives
    // the end of the sweep.
    double from = bar_->expProgress().xScale();
    for (int sweep = 0; sweep <= sweeps; ++sweep) {
        const double to = sweep < sweeps ? 1 : barRatio();
        steps.push_back(
            {.time = time, .onStep = [this, from, to](double share) { bar_->setRatio(std::lerp(from, to, share)); }});
        // After a full sweep the bar starts again from empty.
        from = 0;
    }
    // The veil is added while the callback is being built, so it covers the view before the first
    // step. It goes once the figures have caught up with the bar.
    animations::playSteps(*bar_, std::move(steps), [this, veil = addBlocker(*view_)] {
        drawProgress();
        veil.remove();
    });
}

// Only spare ministers can raise the question; with nothing but items fed, any_of finds no key and
// the tally is sent at once.
void InheritScene::onOk() {
    if (inheritance_.isEmpty()) return prompt(game_, text(nothingFed));
    const auto isRare = [this](MinisterKey key) { return player().userMinister.at(key).totalStar() >= rareStar; };
    std::ranges::any_of(inheritance_.consumeIds, isRare) ? askAboutRareSpares() : send();
}

// The three buttons differ in what becomes of the tally: OK sends it, cancel drops it through
// inheritView, and the close button removes just the box, so the player can go on feeding.
void InheritScene::askAboutRareSpares() {
    ModalBox& box = *getBoxInfo(game_, *view_, {.heightCount = questionHeight}, CloseButton::None, 0);
    box.addText(text(rareSpare), styles::message, {screenCenter.x, questionY});
    box.addText(text(rareSpareQuestion), styles::message, {screenCenter.x, questionY + questionStep});
    addButton(game_, box, ButtonImages::withOver("image/prince/button/queding2.png"), questionOk, [this] { send(); });
    // The box is opened on view_, which inheritView clears; the delay lets the tap handler return
    // before that happens.
    addButton(game_, box, ButtonImages::withOver("image/prince/button/quxiao2.png"), questionCancel,
              [this, &box] { box.after(100ms, [this] { inheritView(); }); });
    addButton(game_, box, ButtonImages::withOver("image/prompt/close.png"), box.frame().closePosition(),
              [&box] { box.remove(); });
}

// The rebuild comes last and reads the player's data anew, so the next tally starts from what the
// reply left there.
void InheritScene::send() {
    sendInheritance(game_, inheritance_, whileShown([this](bool hasRisen) {
                        if (hasRisen) showLevelUp();
                        prompt(game_, text(succeeded));
                        inheritView();
                    }));
}

void InheritScene::showLevelUp() {
    game_.gMusic.play(Sound::upgrade);
    // Added to the screen and not to view_, so that the inheritView which follows at once doesn't
    // take it away.
    const auto light = addSprite(SpriteSheet::grid("image/harem/mainScene/sheet/upGrade.png", levelUpFrame, 3, 3),
                                 {.time = 500ms}, cardCenter);
    light->play();
    light->after(1s, [light] { light.remove(); });
}

}  // namespace palace::hanlin
