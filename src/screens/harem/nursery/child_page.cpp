/*
 * Shows the child of one seat on a page of its own, laid out once in the constructor. After that a
 * one-second timer rewrites the countdown, and the rest stays as drawn. The page keeps the index
 * of the seat and looks the child up in the player state when needed, so the time left follows the
 * current seat and the server clock. The back button stops the timer and takes the page away.
 */
#include "screens/harem/nursery/child_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "rules/nursery/nursery.h"
#include "screens/harem/nursery/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/controls.h"
#include "ui/pieces/ornaments.h"
#include "ui/view.h"

namespace palace::prince {

namespace {

constexpr Point titleAt{240, 40};
constexpr Point backAt{44, 42};
// The child
constexpr Point portraitAt{120, 220};
constexpr Size portraitSize{150, 180};
constexpr double childTextX = 216;
constexpr Place nameAt{childTextX, 150, ReferencePoint::CenterLeft};
constexpr Point starsAt{childTextX, 188};
constexpr Point countdownAt{childTextX, 230};
constexpr Point abilityAt{childTextX, 268};
constexpr Place abilityNoteAt{240, 340};
// The mother
constexpr Point infoAt{240, 400};
constexpr Point motherCard{100, 530};
// Her name stands upright between her card and her lines.
constexpr Place motherNameAt{190, 466, ReferencePoint::TopCenter};
constexpr double motherTextX = 220;
// The heading stands at 472 and the lines follow 26 apart, four of them at 498, 524, 550 and 576,
// clear of the closing lines that begin at 660. A larger step or a higher cap eats into that gap.
constexpr double motherLinesY = 472;
constexpr double lineStep = 26;
constexpr std::size_t motherLinesShown = 4;
constexpr double closingLinesY = 660;

constexpr TextStyle nameStyle{.size = 32, .color = color::amber, .bold = true};
constexpr FigureStyle figureStyle{.label = {.size = 24, .color = color::apricot},
                                  .value = {.size = 24, .color = color::willow, .bold = true}};
constexpr TextStyle lineStyle{.size = 21, .color = color::apricot};
constexpr TextStyle noteStyle{.size = 20, .color = color::silver};

class ChildPage : public View {
public:
    ChildPage(Parent parent, Game& game, std::size_t seat) : View(parent, game), seat_(seat) {
        addBackdrop(*this, "image/bigBackGround/2.jpg");
        addImage("image/prince/other/shangshufang.png", titleAt);
        const Child& shown = child();
        addImage(fmt::format("image/prince/{}/1_{}.png", static_cast<int>(shown.sex), shown.imgNum), portraitSize,
                 portraitAt);
        addText(shown.name, nameStyle, nameAt);
        createStarGroup(*this, {.starLevel = shown.starLv})->setPosition(starsAt);
        countdown_ = addFigure(*this, text(texts::pageJuvenileLeft), formatTime(left()), countdownAt, figureStyle);
        addFigure(*this, text(texts::ability), shown.att, abilityAt, figureStyle);
        addText(text(texts::pageAbilityNote), noteStyle, abilityNoteAt);
        addImage("image/prince/other/info.png", infoAt);
        addMother(shown);
        // The timer stops before the page goes, since its callback reads the seat and the
        // countdown of this page.
        addButton(game_, *this, ButtonImages::withOver("image/back1.png"), backAt, [this] {
            timer_.cancel();
            remove();
        });
        // The time is worked out afresh from the server clock at each tick, not counted down, so a
        // late tick leaves no error behind. The zero is written first, then the timer stops.
        timer_ = every(1s, [this] {
            const Seconds now = left();
            countdown_->setText(formatTime(now));
            if (now <= 0) timer_.cancel();
        });
    }

private:
    // The seat must hold a child, and go on holding it while the timer runs, because left() comes
    // through here at each tick.
    [[nodiscard]] const Child& child() const {
        return player().children.at(player().seat.at(seat_).childrenIndex.value());
    }
    // Cuts a figure below zero: 3 seconds past the end, -3 becomes 0, which the timer takes as its
    // sign to stop.
    [[nodiscard]] Seconds left() const {
        const Seconds now = nursery::juvenileLeft(tables(), child(), player().seat.at(seat_), game_.serverNow());
        return std::max<Seconds>(now, 0);
    }

    // A mother who is not among the player's beauties leaves one line at the height of the
    // heading, with no card, name or closing notes.
    void addMother(const Child& shown) {
        const Beauty* const mother = findIn(player().userBeauty, shown.motherId);
        if (!mother) {
            addText(text(texts::pageFostered), lineStyle, {screenCenter.x, motherLinesY});
            return;
        }
        newHead(game_, *this,
                {.typeID = AwardType::Beauty,
                 .sizeID = CardSize::Small,
                 .setID = mother->beautyid,
                 .addedStarlv = mother->breakStarLevel},
                motherCard);
        addImage(fmt::format("image/harem/names/{}.png", mother->beautyid), motherNameAt);
        double y = motherLinesY;
        addText(text(texts::pageMother), lineStyle, {motherTextX, y, ReferencePoint::CenterLeft});
        // A beauty without an entry in the table gets just the heading; the notes below keep their
        // fixed place.
        if (const Lines* const lines = tables().galleryDetail.beauty.find(mother->beautyid)) {
            for (std::size_t i = 0; i < std::min(lines->size(), motherLinesShown); ++i) {
                y += lineStep;
                addText((*lines)[i], lineStyle, {motherTextX, y, ReferencePoint::CenterLeft});
            }
        }
        addText(text(texts::pageMotherNote), noteStyle, {screenCenter.x, closingLinesY});
        addText(text(texts::pageRankNote), noteStyle, {screenCenter.x, closingLinesY + lineStep});
        addText(text(texts::pageRankNoteEnd), noteStyle, {screenCenter.x, closingLinesY + 2 * lineStep});
    }

    std::size_t seat_;
    Handle<Text> countdown_;
    Task timer_;
};

}  // namespace

void showChildPage(Game& game, Group& parent, std::size_t seat) {
    parent.add<ChildPage>(game, seat);
}

}  // namespace palace::prince
