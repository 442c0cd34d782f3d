/*
 * Lets the player pick items and other beauties to serve to one beauty, and previews the result
 * before anything is sent. A tap raises a count in `selection_`; `choice()` turns those counts
 * into a `ServeChoice` by walking `sucai_`, and `servePreview` turns that into `nextBeautyData_`,
 * which the panel, the level cap checks and the request read. Whoever changes the selection must
 * therefore refresh the preview before drawing or sending. Once a serving succeeds, the selection
 * is dropped and both the preview and the list are built again from the player's data.
 */
#include "screens/harem/detail/serve_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "rules/harem/ranks.h"
#include "rules/levelling.h"
#include "screens/harem/detail/detail_actions.h"
#include "screens/harem/detail/detail_boxes.h"
#include "screens/harem/detail/texts.h"
#include "screens/harem/parts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/list/paged_list.h"
#include "ui/pieces/image_number.h"
#include "ui/pieces/progress_bar.h"
#include "ui/touch_mask.h"

namespace palace::harem {

namespace {

using namespace detail_texts;

constexpr Point titleCenter{240, 42};
constexpr Point backButton{440, 42};
constexpr Point resetButton{110, 752};
constexpr Point confirmButton{370, 752};
// The preview panel
constexpr Point panelCenter{240, 212};
constexpr Size panelSize{440, 226};
constexpr Point cardCenter{92, 190};
constexpr Size cardSize{100, 120};
constexpr Point badgeCenter{92, 278};
constexpr Point nameStart{164, 122};
constexpr double labelX = 164;
constexpr double levelY = 158;
constexpr double charmY = 192;
constexpr double experienceY = 230;
constexpr double etiquetteY = 268;
constexpr double barX = 246;
constexpr Size barSize{190, 18};
constexpr TextStyle rowStyle{.size = 23, .color = color::apricot};
constexpr TextStyle barTextStyle{.size = 18, .color = Color::white(), .bold = true};
constexpr Millis barRunTime = 500ms;
/// Where a run to a full bar starts after the first.
constexpr double runStart = 0.01;
// The least ratio the bar is given, in place of zero.
constexpr double emptyBar = 0.001;
// The list
constexpr Point listHeading{140, 352};
constexpr Point countEnd{440, 352};
constexpr double listTop = 376;
constexpr double listHeight = 312;
// Two rows take 308 of the list's 312, so a page holds `rowsPerPage` rows.
constexpr double listRowStep = 154;
/// In the middle of the list, under its heading.
constexpr Point emptyPanel{240, listTop + listHeight / 2};
constexpr double firstCellX = 75;
// The four columns stand at 75, 185, 295 and 405, which leaves 20 between cards 90 wide.
constexpr double cellStep = 110;
constexpr double cellCardY = 62;
constexpr Size cellCard{90, 104};
// From the card's middle to a point just inside its corner: 36 of the half width 45, 44 of the
// half height 52.
constexpr Point toBadge{36, -44};
constexpr TextStyle badgeStyle{.size = 18, .color = Color::white(), .bold = true};
constexpr double cellNameY = 130;
constexpr TextStyle cellNameStyle{.size = 20, .color = color::ivory};
constexpr double spentAlpha = 0.4;
constexpr Point pageBar{240, 700};
constexpr Point toPageArrow{52, 0};
constexpr TextStyle pageStyle{.size = 26, .color = color::apricot, .bold = true};
// The warning before a rare beauty is served
constexpr double warningHeight = 280;
constexpr Point warningFirst{240, 350};
constexpr Point warningSecond{240, 392};
constexpr Point warningConfirm{150, 466};
constexpr Point warningCancel{330, 466};
constexpr Millis buttonDelay = 10ms;
// After a serving
constexpr Point etiquetteRise{170, 190};

}  // namespace

// Both buttons go through `closingThen`, so the box is removed before `onConfirm` runs. Cancel
// passes an empty callback and only closes.
void rareServeWarning(Game& game, Group& parent, Callback onConfirm) {
    const auto box = parent.add<ModalBox>(game, BoxSpec{.heightCount = warningHeight, .images = frames::popup},
                                          CloseButton::Shown, 0);
    box->addText(game.gString[rareMaterial], styles::message, warningFirst);
    box->addText(game.gString[rareMaterialQuestion], styles::message, warningSecond);
    // Each button acts a moment after its release, and closes the box.
    const auto closingThen = [&game, box](Callback then) {
        return [&game, box, then = std::move(then)] {
            // The mask lasts as long as the delay, to cover the gap between the release and the
            // removal of the box.
            maskTouchesFor(game, buttonDelay);
            box->after(buttonDelay, [box, then] {
                box->remove();
                if (then) then();
            });
        };
    };
    addButton(game, *box, ButtonImages::withOver("image/prince/button/queding2.png"), warningConfirm,
              closingThen(std::move(onConfirm)));
    addButton(game, *box, ButtonImages::withOver("image/prince/button/quxiao2.png"), warningCancel, closingThen({}));
}

// The leading digit keeps the kinds apart in one map: item 9 gives "19" and a beauty with key 9
// gives "29".
std::string ServeView::Material::selectionKey() const {
    return kind == 1 ? fmt::format("1{}", itemId) : fmt::format("2{}", beauty.value);
}

// The fixed parts are added once here. What changes goes into `panel_` and `listArea_`, which can
// be cleared and refilled without touching the title or the buttons.
ServeView::ServeView(Parent parent, Game& game, BeautyKey key, Callback onClosed)
    : View(parent, game), key_(key), onClosed_(*this, std::move(onClosed)) {
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    addBeam(*this);
    addImage("image/harem/others/title/beautyServe.png", titleCenter);
    panel_ = addGroup();
    listArea_ = addGroup();
    addText("選擇侍女", styles::heading, listHeading);
    // Stands outside `listArea_`, so it outlives the clearing there; `drawList` fills it in.
    countLabel_ = addText("", styles::caption, {countEnd, ReferencePoint::CenterRight});
    addScreenFrame(*this);
    addButton(game_, *this, ButtonImages::withOver("image/harem/button/reset.png"), resetButton, [this] { reset(); });
    addButton(game_, *this, ButtonImages::withOver("image/harem/button/sure.png"), confirmButton,
              [this] { confirm(); });
    addButton(game_, *this, ButtonImages::withOver("image/back1.png"), backButton, [this] { close(); });
    // Must come before `drawPreview`, which reads it. An empty choice previews her as she is now.
    nextBeautyData_ = servePreview(tables(), player(), beauty(), {});
    drawPreview();
    drawList();
}

// Gathers the selection in the order of `sucai_`. A count whose material is no longer listed there
// is left out.
ServeChoice ServeView::choice() const {
    ServeChoice chosen;
    for (const Material& material : sucai_) {
        // `this->` is needed because the local `chosen` hides the method of that name.
        const int units = this->chosen(material);
        if (units == 0) continue;
        if (material.kind == 2) {
            chosen.beauties.push_back(material.beauty);
        } else if (material.itemId == item::beautyPill) {
            chosen.pills = units;
        } else {
            // Takes every item that isn't the pill, which holds while `buildMaterials` lists just
            // these two. A third item would need its own branch, or it would be counted as
            // etiquette.
            chosen.etiquette = units;
        }
    }
    return chosen;
}

// Looks up with `find`, so asking about an untouched material gives 0 and adds no entry to the
// map.
int ServeView::chosen(const Material& material) const {
    const auto found = selection_.find(material.selectionKey());
    return found == selection_.end() ? 0 : found->second;
}

// Takes a snapshot of what can be served, items first and then beauties. An item with none left
// gets no cell. Run it again whenever the player's stock changes, since cells and `choice()` work
// from this copy.
void ServeView::buildMaterials() {
    sucai_.clear();
    for (const int itemId : {item::beautyPill, item::etiquette}) {
        const Amount owned = player().treasure.count(itemId);
        if (owned > 0) sucai_.push_back({.kind = 1, .itemId = itemId, .available = owned});
    }
    for (const BeautyKey material : servingMaterials(player(), key_)) {
        sucai_.push_back({.kind = 2, .beauty = material, .available = 1});
    }
}

// Redraws the whole panel. Figures left of an arrow come from the player's data, those right of it
// from `nextBeautyData_`, so that must be up to date first.
void ServeView::drawPreview() {
    panel_->clear();
    Group& panel = *panel_;
    const Beauty& her = beauty();
    panel.addImage("image/harem/backGround/beautyInfo.png", panelSize, panelCenter);
    newHead(game_, panel,
            {.typeID = AwardType::Beauty,
             .sizeID = CardSize::Small,
             .setID = her.beautyid,
             .addedStarlv = her.breakStarLevel},
            cardCenter)
        ->setSize(cardSize);
    addRankPlate(panel, her.titleId, badgeCenter);
    panel.addText(tables().beauty.at(her.beautyid).name, styles::name, {nameStart, ReferencePoint::CenterLeft});
    panel.addText(fmt::format("{}{} → {}", text(level), her.lv, nextBeautyData_.beautyLv), rowStyle,
                  {labelX, levelY, ReferencePoint::CenterLeft});
    panel.addText(fmt::format("{}{} → {}", text(charm), unstarredCharm(tables(), her), nextBeautyData_.charm), rowStyle,
                  {labelX, charmY, ReferencePoint::CenterLeft});
    panel.addText(text(experience), rowStyle, {labelX, experienceY, ReferencePoint::CenterLeft});
    addExperienceBar(panel);

    panel.addText(text(etiquette), rowStyle, {labelX, etiquetteY, ReferencePoint::CenterLeft});
    const Etiquette now = etiquetteOf(tables(), her);
    // The gain of the chosen items is added to what she holds, while the need stays that of today:
    // 30 held and a gain of 20 against a need of 100 are passed as 50 and 100.
    addEtiquetteGauge(panel, {.held = now.held + etiquetteGain(tables(), choice().etiquette), .needed = now.needed},
                      {barX, etiquetteY - barSize.height / 2, barSize.width, barSize.height}, barTextStyle.size);
}

void ServeView::addExperienceBar(Group& panel) {
    const int cap = levelCap(tables(), player());
    // Null once the preview is past the cap, or when the table has no row for the next level. At
    // the cap itself the next level's need is still shown.
    const Amount* need =
        nextBeautyData_.beautyLv <= cap ? tables().beautyUpgrade.find(nextBeautyData_.beautyLv + 1) : nullptr;
    const std::string figures = need ? fmt::format("{}/{}", nextBeautyData_.experience, *need)
                                     : fmt::format("0/{}", tables().beautyUpgrade.atOrLast(cap));
    // The check for a need above zero guards the division. 150 of 600 gives 0.25, and 0 of 600 is
    // raised to 0.001.
    const double ratio = need && *need > 0
                             ? std::clamp(static_cast<double>(nextBeautyData_.experience) / *need, emptyBar, 1.0)
                             : emptyBar;

    const auto bar =
        addTroughBar(panel, {barX, experienceY - barSize.height / 2, barSize.width, barSize.height}, ratio);
    panel.addText(figures, barTextStyle, {barX + barSize.width / 2, experienceY});
    // `addLvs` counts from her present level, so levels already animated are taken off. If one
    // choice brings it to 2 and the next to 3, the bar runs twice and then once; a choice that
    // adds no level leaves it still.
    const int runs = nextBeautyData_.addLvs - animatedLevels_;
    if (runs <= 0) return;
    // A run to a full bar for each level not yet shown, then the bar rests where it ends.
    animatedLevels_ = nextBeautyData_.addLvs;
    bar->animate({.time = barRunTime,
                  .onStep =
                      [bar, runs, ratio](double share) {
                          // All runs share the one `barRunTime`. The whole part of the position is
                          // the run and the rest is how far it has come: with 2 runs, a share of
                          // 0.75 gives 1.5, so run 1 stands at 0.01 + 0.99 × 0.5 = 0.505. The tiny
                          // amount taken off keeps a share of 1 in the last run; without it the
                          // bar would drop to the start of a run that doesn't exist.
                          const double position = std::min(share * runs, runs - 1e-9);
                          const int run = static_cast<int>(position);
                          const double from = run == 0 ? ratio : runStart;
                          bar->setRatio(from + (1 - from) * (position - run));
                      },
                  .onComplete = [bar, ratio] { bar->setRatio(ratio); }});
}

// Builds the materials and a new list from scratch, which puts the page label back to 1. For
// changed counts alone `choose` redraws the existing list instead.
void ServeView::drawList() {
    buildMaterials();
    list_.remove();
    listArea_->clear();
    // Rounds up, so a part-filled row counts: 8 materials make 2 rows, 9 make 3 and none make 0.
    const auto rows = static_cast<std::size_t>((sucai_.size() + perRow - 1) / perRow);
    list_ = listArea_->add<PagedList>(
        game_, PagedListOptions{.top = listTop,
                                .height = listHeight,
                                .count = rows,
                                .drawRow = [this](Group& row, std::size_t index) { drawRow(row, index); },
                                .rowStep = listRowStep,
                                .bottomPadding = 0,
                                .rowsPerPage = rowsPerPage,
                                // A drag turns the page however far it drifts up or down.
                                .maxDrift = screenH,
                                .emptyText = {text(noMaterials), text(noMaterialsHint)},
                                .emptyCenter = emptyPanel,
                                .onTurn = [this](int page) { showPageBar(page); }});
    listArea_->addImage("image/common/other/nextL.png", pageBar - toPageArrow);
    listArea_->addImage("image/common/other/nextR.png", pageBar + toPageArrow);
    pageLabel_ = listArea_->addText("", pageStyle, pageBar);
    // Needs both `list_` and `pageLabel_` from the lines above, for the page count and for the
    // text.
    showPageBar(1);
    // Counts entries and not units: thirty pills add one.
    countLabel_->setText(fmt::format("{}{}{}", text(countBefore), sucai_.size(), text(countAfter)));
}

void ServeView::showPageBar(int page) {
    pageLabel_->setText(fmt::format("{}/ {}", page, list_->pageCount()));
}

void ServeView::drawRow(Group& row, std::size_t index) {
    for (std::size_t column = 0; column < perRow; ++column) {
        const std::size_t entry = index * perRow + column;
        // The last row may be short. With 9 materials, row 2 draws entry 8 and stops at 9.
        if (entry >= sucai_.size()) break;
        drawEntry(*row.addGroup({firstCellX + cellStep * static_cast<double>(column), 0}), sucai_[entry]);
    }
}

void ServeView::drawEntry(Group& cell, const Material& material) {
    const bool isItem = material.kind == 1;
    // `at` needs the beauty to be still in the player's data, so `sucai_` mustn't be older than
    // the last serving when cells are drawn.
    const Beauty* spare = isItem ? nullptr : &player().userBeauty.at(material.beauty);
    const auto card = newHead(game_, cell,
                              isItem ? CardOptions{.typeID = AwardType::Item, .setID = material.itemId}
                                     : CardOptions{.typeID = AwardType::Beauty,
                                                   .sizeID = CardSize::Small,
                                                   .setID = spare->beautyid,
                                                   .addedStarlv = spare->breakStarLevel},
                              {0, cellCardY});
    card->setSize(cellCard);
    const int units = chosen(material);
    // Faded once nothing is left to choose: a beauty after one tap, an item owned three times
    // after three.
    if (units >= material.available) card->setAlpha(spentAlpha);
    const Point badge = Point{0, cellCardY} + toBadge;
    cell.addImage("image/common/backGround/numBg.png", badge);
    // An item shows what remains, so 5 owned with 2 chosen reads 3. A beauty shows her level.
    cell.addText(isItem ? std::to_string(material.available - units) : fmt::format("Lv{}", spare->lv), badgeStyle,
                 badge);
    cell.addText(isItem ? tables().treasure.at(material.itemId).title : tables().beauty.at(spare->beautyid).name,
                 cellNameStyle, {0, cellNameY});
    // The material is captured by value, because `buildMaterials` clears the vector that the
    // reference points into.
    card->onTap([this, material] { choose(material); });
}

void ServeView::choose(const Material& material) {
    game_.gMusic.play(Sound::btnTouch);
    // Tests the previewed level, not her present one, so choices already made count towards the
    // cap.
    if (nextBeautyData_.beautyLv >= levelCap(tables(), player())) return prompt(game_, text(atCap));
    // A first tap creates the entry at 0, which `chosen` reads the same as no entry.
    int& units = selection_[material.selectionKey()];
    if (units >= material.available) return;
    ++units;
    // The count must be raised before this, since `choice()` reads it, and the panel drawn after.
    nextBeautyData_ = servePreview(tables(), player(), beauty(), choice());
    drawPreview();
    list_->redraw();
}

void ServeView::confirm() {
    const ServeChoice chosen = choice();
    if (chosen.empty()) return prompt(game_, text(nothingChosen));
    // Stricter in `choose` than here: with a cap of 50, a preview of 50 takes no more materials
    // but may be served, while one that jumped to 51 is refused.
    if (nextBeautyData_.beautyLv > levelCap(tables(), player())) return prompt(game_, text(pastCap));
    // One beauty of four stars or more among the materials is enough to ask first.
    const bool isRare = std::ranges::any_of(
        chosen.beauties, [this](BeautyKey material) { return player().userBeauty.at(material).starLevel >= 4; });
    if (!isRare) return send();

    rareServeWarning(game_, *this, [this] { send(); });
}

// Sends the choice together with its preview, so the two must describe the same selection;
// `choose` and `reset` update both. The choice is read again here, after the warning if there was
// one.
void ServeView::send() {
    serveBeauty(game_, key_, choice(), nextBeautyData_, whileShown([this](Amount gain) { onServed(gain); }));
}

void ServeView::onServed(Amount etiquetteGain) {
    // Read before `rebuild` replaces the preview, whose `addLvs` would then be that of an empty
    // choice.
    const int gained = nextBeautyData_.addLvs;
    if (etiquetteGain > 0) animation2(game_, "image/common/other/liyizhi.png", etiquetteGain, etiquetteRise);
    selection_.clear();
    animatedLevels_ = 0;
    prompt(game_, "侍奉成功");
    const auto rebuild = [this] {
        nextBeautyData_ = servePreview(tables(), player(), beauty(), {});
        drawPreview();
        drawList();
    };
    // Without a new level the screen is rebuilt at once. Otherwise the rebuild is handed to the
    // light as its callback, and the old preview stays up until that runs.
    if (gained <= 0) return rebuild();

    playRisingLight(game_, *this, cardCenter, rebuild);
}

void ServeView::reset() {
    selection_.clear();
    // If 3 levels had been shown and this were kept, a new choice worth 2 would give −1 runs and
    // no animation.
    animatedLevels_ = 0;
    nextBeautyData_ = servePreview(tables(), player(), beauty(), {});
    drawPreview();
    drawList();
}

void ServeView::close() {
    selection_.clear();
    // Copied out first, because `onClosed_` belongs to the view that `remove()` takes down. No
    // member should be used after that call.
    const Callback onClosed = *onClosed_;
    remove();
    if (onClosed) onClosed();
}

}  // namespace palace::harem
