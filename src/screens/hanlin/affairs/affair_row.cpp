/*
 * Shows one affair queue as a row: the task, its time or price, and a button that fits its state.
 * createRow works out the status once and hands it to the parts, so the text and the button agree.
 * While a task runs, a timer updates the countdown each second and rebuilds the row when the time
 * is up. Presses are passed to the owner with the status that was drawn.
 */
#include "screens/hanlin/affairs/affair_row.h"

#include "screens/hanlin/affairs/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"
#include "ui/pieces/ornaments.h"

namespace palace::hanlin {

namespace {

// From the row's top left corner
constexpr Point kindIcon{rowCard.x, 52};
constexpr Point stars{rowCard.x - 44, 97};
constexpr double firstLineY = 60;
constexpr double secondLineY = 92;
constexpr double doneY = 74;
constexpr TextStyle doneStyle{.color = color::lemon};
/// The price moves right to make room for the coin before it.
constexpr double toCoin = 15;
constexpr Point priceShift{34, 0};
constexpr Point headCenter{402, 60};
constexpr double headScale = 0.92;

}  // namespace

AffairRowView::AffairRowView(Parent parent, Game& game, std::size_t queue, std::function<void(AffairStatus)> onPressed)
    : View(parent, game), queue_(queue), onPressed_(*this, std::move(onPressed)) {
    createRow();
}

// Clears the view first, so it can be called again when the state changes, as the countdown does.
void AffairRowView::createRow() {
    const AffairStatus status = affairStatus(tables(), queue(), game_.serverNow());
    clear();
    addTask();
    addProgress(status);
    addControl(status);
}

void AffairRowView::addTask() {
    using namespace affair_texts;
    const AffairRow& affair = affairOf(tables(), queue());
    addRowFrame(*this, affair.name + text(textForKind(affair.typeId, civil, military, general)));
    addImage(fmt::format("image/hanlin/zhengwu/{}.png", static_cast<int>(affair.typeId)), kindIcon);
    createStarGroup(*this, {.starLevel = affair.star})->setPosition(stars);
}

void AffairRowView::addProgress(AffairStatus status) {
    const Place secondLine{rowLine(0).x, secondLineY, ReferencePoint::CenterLeft};
    if (status == AffairStatus::Done) {
        addText(text(affair_texts::done), doneStyle, {rowLine(0).x, doneY, ReferencePoint::CenterLeft});
        return;
    }

    // The time is computed afresh from the server's clock at each call and not counted down
    // locally, so a late tick causes no drift.
    const auto timeLeft = [this] { return affairTimeLeft(tables(), queue(), game_.serverNow()); };
    Text& countdown = *addFigure(*this, text(affair_texts::time), formatTime(timeLeft()), {rowLine(0).x, firstLineY});
    if (status == AffairStatus::Idle) {
        const auto price = addFigure(*this, text(affair_texts::cost), affairOf(tables(), queue()).monery,
                                     {secondLine.x, secondLine.y});
        // The coin is placed from the price's x before the price moves. The coin ends up 15 to the
        // right of that point and the price 34, so swapping these two steps would shift the coin
        // as well.
        addImage("image/common/bigMoney.png", {price->x() + toCoin, secondLine.y});
        price->moveBy(priceShift);
        return;
    }
    addText(text(affair_texts::running), styles::caption, secondLine);
    countdown.setColor(color::turquoise);
    countdown.every(
        1s, [this, &countdown, timeLeft] { timeLeft() > 0 ? countdown.setText(formatTime(timeLeft())) : createRow(); });
}

void AffairRowView::addControl(AffairStatus status) {
    // An idle queue has no minister to find, so no portrait is drawn under the button.
    if (const Minister* const worker = findIn(player().userMinister, queue().minister)) {
        newHead(game_, *this,
                {.typeID = AwardType::Minister,
                 .sizeID = CardSize::Small,
                 .setID = worker->id,
                 .addedStarlv = worker->breakStarLevel},
                headCenter)
            ->setScale(headScale);
    }
    // Indexed by the value of AffairStatus, so the order here must follow the enum's: idle,
    // running, done.
    constexpr std::array images{"image/hanlin/zhengwu/dispatch.png", "image/hanlin/zhengwu/hasten.png",
                                "image/hanlin/zhengwu/collect.png"};
    addButton(game_, *this, ButtonImages::withOver(images[static_cast<std::size_t>(status)]), headCenter,
              [this, status] { onPressed_(status); });
}

}  // namespace palace::hanlin
