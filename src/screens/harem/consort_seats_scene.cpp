#include "screens/harem/consort_seats_scene.h"

#include "core/daily_resets.h"
#include "help/steps.h"
#include "rules/harem/palaces.h"
#include "rules/lookups.h"
#include "screens/harem/consort/consort_buttons.h"
#include "screens/harem/parts.h"
#include "screens/harem/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/pieces/ornaments.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scrollers/slide_view.h"
#include "ui/touch_mask.h"

namespace palace::harem {

namespace {

// The chamber, the arrows to either side and the buttons
constexpr Point chamberCenter{240, 438};
constexpr double previousArrowX = 0.15 * screenW;
constexpr double nextArrowX = 0.85 * screenW;
constexpr Point interactButton{140, 730};
constexpr Point favourButton{340, 730};
constexpr Point nurseryNote{240, 112};
// A consort's page
constexpr Point emblemCenter{240, 168};
constexpr Point cardCenter{240, 372};
constexpr Size cardSize{256, 321};
/// The name stands this far within the card's top left corner.
constexpr Point toName{8, 8};
// The gauges under the card
constexpr double labelX = 78;
constexpr double gaugeX = 180;
constexpr double intimacyY = 584;
constexpr double etiquetteY = 620;
constexpr double interactionsY = 656;
constexpr Size gaugeSize{175, 15};
constexpr double etiquetteFontSize = 22;
/// The intimacy mask's offset when empty, and how far it moves for each point up to 100.
constexpr double intimacyMaskEmpty = -83;
constexpr double intimacyMaskStep = 1.65;
constexpr double toHint = 50;
constexpr TextStyle labelStyle{.size = 28, .color = color::apricot};
constexpr TextStyle hintStyle{.size = 24, .color = color::lilac};
constexpr TextStyle interactionsStyle{.size = 28, .color = color::willow};

}  // namespace

ConsortSeatsScene::ConsortSeatsScene(Parent parent, Game& game, const ConsortSeatsParams& params)
    : Screen(parent, game), xCoord_(params.xCoord), isGreetingDue_(params.entry == SeatsEntry::FromMap) {
    cleanData(game);
    const bool isAfterSeating = params.entry == SeatsEntry::AfterSeating;
    if (isAfterSeating) game.gMusic.playFile("music/gotoharem.mp3");
    concubineSeat(isAfterSeating ? getSeatIndex(player(), params.seatIndex) : params.seatIndex);
    if (game.help.isOpen(recruitChapter)) help::help1_9(game);
}

void ConsortSeatsScene::concubineSeat(int seatIndex) {
    for (const Palace& palace : player().palaceList) {
        if (palace.beauty) positions_.push_back(palace.position);
    }
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    addImage("image/harem/backGround/chamber.png", chamberCenter);
    addLabels();
    previous_ = addArrow(previousArrowX, true);
    next_ = addArrow(nextArrowX, false);
    gauges_ = addGroup();
    if (!positions_.empty()) addPager(std::clamp(seatIndex, 1, static_cast<int>(positions_.size())));
    addScreenFrame(*this);
    addBeam(*this);
    gauges_->toFront();

    createHuigongBtn(game_, *this, [this] { after(50ms, [this] { leave(); }); });
    // Last, so that their pop-ups cover the whole screen.
    if (!positions_.empty()) {
        add<ConsortButtons>(game_,
                            ConsortButtonsOptions{.interactButton = interactButton,
                                                  .favourButton = favourButton,
                                                  .currentPosition = [this] { return palaceOn(shownPage_).position; },
                                                  .onChanged = [this] { drawGauges(palaceOn(shownPage_)); }});
    }
}

void ConsortSeatsScene::addLabels() {
    for (const auto& [label, y] :
         {std::pair{"親密度：", intimacyY}, {"禮儀值：", etiquetteY}, {"互    動：", interactionsY}}) {
        addText(label, labelStyle, {labelX, y, ReferencePoint::CenterLeft});
    }
    addText(text(texts::seatHint), hintStyle, {gaugeX + toHint, interactionsY, ReferencePoint::CenterLeft});
    if (std::ranges::all_of(player().seat, [](const NurserySeat& seat) { return seat.childrenIndex.has_value(); })) {
        addText(text(texts::nurseryFull), styles::body, nurseryNote);
    }
}

Handle<Image> ConsortSeatsScene::addArrow(double x, bool pointsBack) {
    auto arrow = addImage("image/harem/others/cursor.png", {x, screenH / 2});
    if (pointsBack) arrow->setXScale(-1);
    nextWave(*arrow, pointsBack ? Sway::LeftFirst : Sway::RightFirst);
    return arrow;
}

void ConsortSeatsScene::addPager(int seatIndex) {
    const int pages = static_cast<int>(positions_.size());
    const auto pager =
        add<SlideView>(SlideViewOptions{.sceneNum = pages, .beginJumpListener = [this](int page) { showPage(page); }});
    for (int count = 0; count < pages; ++count) {
        pager->insertRow([this](Group& view, int page) { drawPage(view, page); });
    }
    pager->slideTo(seatIndex);
}

void ConsortSeatsScene::drawPage(Group& view, int page) {
    const Beauty& beauty = beautyOn(page);
    addRankPlate(view, beauty.titleId, emblemCenter);
    const auto card = newHead(game_, view,
                              {.typeID = AwardType::Beauty,
                               .sizeID = CardSize::Large,
                               .setID = beauty.beautyid,
                               .addedStarlv = beauty.breakStarLevel},
                              cardCenter);
    card->setSize(cardSize);
    view.addImage(fmt::format("image/harem/names/{}.png", tables().beauty.at(beauty.beautyid).imgId),
                  {card->bounds().topLeft() + toName, ReferencePoint::TopLeft});
    card->onTap([this, page] {
        game_.gMusic.play(Sound::btnTouch);
        maskTouchesFor(game_, 200ms);
        const Palace& palace = palaceOn(page);
        gotoScene(game_, beautyDetailScene,
                  {.id = *palace.beauty, .seatIndex = page, .palaceIndex = palace.position, .xCoord = xCoord_});
    });
}

void ConsortSeatsScene::showPage(int page) {
    drawGauges(palaceOn(page));
    previous_->setVisible(page > 1);
    next_->setVisible(page < std::ssize(positions_));
    if (page != shownPage_ && isGreetingDue_) {
        game_.gMusic.playFile(fmt::format("music/beauty/{}.mp3", tables().beauty.at(beautyOn(page).beautyid).music));
    }
    isGreetingDue_ = true;
    shownPage_ = page;
}

void ConsortSeatsScene::drawGauges(const Palace& palace) {
    const Beauty& beauty = player().userBeauty.at(*palace.beauty);
    gauges_->clear();
    gauges_->addImage(doorTitleImage(palace.position), doorTitleCenter);

    const Point intimacyCenter{gaugeX + gaugeSize.width / 2, intimacyY};
    gauges_->addImage("image/harem/others/intimacyBack.png", intimacyCenter);
    if (beauty.intimacy > 0) {
        gauges_->addImage("image/harem/others/intimacyBackFloor.png", intimacyCenter)
            ->setMask("image/harem/others/mask.png",
                      {intimacyMaskEmpty + std::min(beauty.intimacy, 100) * intimacyMaskStep, 0});
    }
    addEtiquetteGauge(*gauges_, etiquetteOf(tables(), beauty),
                      {gaugeX, etiquetteY - gaugeSize.height / 2, gaugeSize.width, gaugeSize.height},
                      etiquetteFontSize);
    gauges_->addText(fmt::format("{}/{}", palace.interactionsLeft, dailyInteractions),
                     palace.interactionsLeft > 0 ? interactionsStyle : interactionsStyle.withColor(color::brick),
                     {gaugeX, interactionsY, ReferencePoint::CenterLeft});
}

void ConsortSeatsScene::leave() {
    if (!game_.help.isOpen(recruitChapter)) return gotoScene(game_, scene::haremMap, {xCoord_});
    help::removeHelp(game_);
    gotoScene(game_, scene::hub);
}

const Palace& ConsortSeatsScene::palaceOn(int page) const {
    return palaceAt(player(), positions_.at(static_cast<std::size_t>(page - 1)));
}

}  // namespace palace::harem
