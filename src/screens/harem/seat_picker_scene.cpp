#include "screens/harem/seat_picker_scene.h"

#include "core/daily_resets.h"
#include "screens/harem/actions.h"
#include "screens/harem/beauty_rows.h"
#include "screens/harem/detail/beauty_detail.h"
#include "screens/harem/hall/card_board.h"
#include "screens/harem/parts.h"
#include "screens/harem/texts.h"
#include "ui/boxes/empty_panel.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/list/paged_list.h"
#include "ui/list/tab_bar.h"

namespace palace::harem {

/// Where a mode's pages stand and how tall they are; the list itself starts 75 lower and is 59 shorter.
struct ListPlace {
    double y;
    double height;
    Point countCenter;
};

namespace {

// The hall's boards and tabs
constexpr Point bandCenter{240, 438};
constexpr Point boardTop{240, 0};
constexpr Point firstTab{180, 123};
constexpr double tabStep = 120;
constexpr Point backButton{440, 42};
// The list and its page bar
constexpr ListPlace pickerList{.y = 85, .height = 620, .countCenter = {100, 130}};
constexpr ListPlace hallList{.y = 202, .height = 505, .countCenter = {330, 746}};
constexpr double listTop = 75;
constexpr double listShortening = 59;
constexpr double rowStep = 155;
// Lets the last row rise clear of the page band.
constexpr double listBottomPadding = 50;
constexpr Millis slideTime = 200ms;
constexpr Point pageBarCenter{240, 705};
// Under the page bar, as wide as the screen's frame leaves: the rows pass beneath it whole rather than showing through.
constexpr Rect pageBand{20, 673, 440, 53};
/// The page arrows stand this far to either side of the page number.
constexpr Point toPageArrow{40, 0};
constexpr TextStyle pageStyle{.size = 28, .color = color::apricot, .bold = true};
constexpr TextStyle countStyle{.size = 28, .color = color::apricot};
// A row, from its top left
constexpr double rowMiddle = 75;
constexpr FactsPlace factsPlace{.x = 158, .nameY = 32, .levelY = 64, .talentY = 92, .rankY = 120};
constexpr FigureStyle factStyle{{.size = 25, .color = color::apricot}, {.size = 25, .color = color::willow}};
constexpr BeautyRowLook pickerRow{
    .middle = rowMiddle, .cardSize = {95, 117}, .facts = factsPlace, .factStyle = factStyle};
constexpr BeautyRowLook hallRow{
    .middle = rowMiddle, .cardSize = {92, 108}, .facts = factsPlace, .factStyle = factStyle};
/// The seat button, or the name of the palace that a beauty holds.
constexpr Point rowEnd{388, rowMiddle};
constexpr double palaceLineStep = 21;
constexpr TextStyle palaceNameStyle{.size = 24, .color = color::ivory, .bold = true};

}  // namespace

SeatPickerScene::SeatPickerScene(Parent parent, Game& game, const SeatPickerParams& params)
    : Screen(parent, game), params_(params) {
    cleanData(game);
    createCXGView(params.currentBtnType);
}

void SeatPickerScene::createCXGView(PickerTab tab) {
    view_.remove();
    view_ = addGroup();
    if (params_.palaceIndex) return buildPicker(*params_.palaceIndex);
    buildHall(tab);
}

void SeatPickerScene::buildPicker(int position) {
    const std::vector<BeautyKey> free = sortedBeauties(player(), false);
    addBackdrop(*view_, "image/bigBackGround/1.jpg");
    addBeam(*view_);
    if (free.empty()) alterViewOfNullMan(game_, *view_, {.str = {text(texts::nobodyFree)}});
    addList(free, pickerList);
    view_->addImage(doorTitleImage(position), doorTitleCenter);
    addScreenFrame(*view_);
    createHuigongBtn(game_, *view_, [this] { goBack(); });
}

void SeatPickerScene::buildHall(PickerTab tab) {
    addBackdrop(*view_, "image/harem/backGround/moveBandFloor.jpg");
    if (tab == PickerTab::AllBeauties) {
        std::vector<BeautyKey> keys = sortedBeauties(player(), true);
        std::ranges::copy(sortedBeauties(player(), false), std::back_inserter(keys));
        addList(keys, hallList);
    } else {
        view_->add<CardBoard>(game_, [this] { createCXGView(PickerTab::CardBoard); });
    }
    view_->addImage("image/harem/backGround/moveBand.png", bandCenter);
    view_->addImage("image/harem/backGround/board.png", {boardTop, ReferencePoint::TopCenter});
    view_->addImage(doorTitleImage(beautyHallTitle), doorTitleCenter);
    addTabBar(game_, *view_,
              {.tabs = {{ButtonImages::withOver("image/harem/button/turnBand.png"),
                         [this] { createCXGView(PickerTab::CardBoard); }},
                        {ButtonImages::withOver("image/harem/button/beauty.png"),
                         [this] { createCXGView(PickerTab::AllBeauties); }}},
               .current = static_cast<std::size_t>(tab),
               .first = firstTab,
               .step = tabStep});
    addButton(game_, *view_, ButtonImages::withOver("image/back1.png"), backButton, [this] { goBack(); });
}

void SeatPickerScene::addList(const std::vector<BeautyKey>& keys, const ListPlace& place) {
    // The page bar lies over the list's lower end.
    Group& pageBar = *view_->addGroup();
    pageBar.addBox(pageBand.size(), color::ink, pageBand.center())->setStroke(color::bronze, 1);
    pageBar.addImage("image/treasure/backGround/mask.png", pageBarCenter);
    pageBar.addImage("image/common/other/nextL.png", pageBarCenter - toPageArrow);
    pageBar.addImage("image/common/other/nextR.png", pageBarCenter + toPageArrow);
    Text& label = *pageBar.addText("", pageStyle, pageBarCenter);
    const auto rows = static_cast<std::size_t>(game_.rt.listRows);
    const auto showPage = [&label, pages = std::max<std::size_t>(1, (keys.size() + rows - 1) / rows)](int page) {
        label.setText(fmt::format("{} / {}", page, pages));
    };
    const auto onTurn = [&label, showPage](int page) { label.after(slideTime, [showPage, page] { showPage(page); }); };
    showPage(1);
    view_->add<PagedList>(
        game_, PagedListOptions{.top = place.y + listTop,
                                .height = place.height - listShortening,
                                .count = keys.size(),
                                .drawRow = [this, keys](Group& row, std::size_t index) { drawRow(row, keys[index]); },
                                .rowStep = rowStep,
                                .bottomPadding = listBottomPadding,
                                .slideTime = slideTime,
                                .onTurn = onTurn});
    pageBar.toFront();
    view_->addText(fmt::format("{}  {}", text(texts::beautyCount), keys.size()), countStyle, place.countCenter);
}

void SeatPickerScene::drawRow(Group& row, BeautyKey key) {
    const Beauty& beauty = player().userBeauty.at(key);
    addBeautyRow(game_, row, beauty, params_.palaceIndex ? pickerRow : hallRow,
                 [this, key] { openBeautyDetail(game_, *view_, key); });

    if (params_.palaceIndex) {
        addButton(game_, row, ButtonImages::withOver("image/harem/button/enterHost.png"), rowEnd,
                  [this, key] { seat(key); });
    } else if (beauty.placeIndex) {
        addPalaceName(row, *beauty.placeIndex);
    }
}

void SeatPickerScene::addPalaceName(Group& row, int position) {
    const Lines& lines = tables().beautyPalace.at(position);
    row.addImage("image/harem/others/palaceNameBack.png", rowEnd);
    double y = rowEnd.y - palaceLineStep * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        row.addText(line, palaceNameStyle, {rowEnd.x, y});
        y += palaceLineStep;
    }
}

void SeatPickerScene::seat(BeautyKey key) {
    const int position = *params_.palaceIndex;
    sendOccupant(game_, position, key, whileShown([this, position] {
                     gotoScene(game_, consortSeatsScene,
                               {.seatIndex = position, .entry = SeatsEntry::AfterSeating, .xCoord = params_.xCoord});
                 }));
}

void SeatPickerScene::goBack() {
    after(50ms, [this] { gotoScene(game_, scene::haremMap, {params_.xCoord}); });
}

}  // namespace palace::harem
