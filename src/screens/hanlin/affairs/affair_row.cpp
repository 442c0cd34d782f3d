#include "screens/hanlin/affairs/affair_row.h"

#include "screens/hanlin/affairs/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"
#include "ui/pieces/ornaments.h"

namespace palace::hanlin {

namespace {

constexpr Point headCenter{402, 60};

}  // namespace

AffairRowView::AffairRowView(Parent parent, Game& game, std::size_t queue, std::function<void(AffairStatus)> onPressed)
    : View(parent, game), queue_(queue), onPressed_(*this, std::move(onPressed)) {
    createRow();
}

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
    addImage(fmt::format("image/hanlin/zhengwu/{}.png", static_cast<int>(affair.typeId)), {rowCard.x, 52});
    createStarGroup(*this, {.starLevel = affair.star})->setPosition({rowCard.x - 44, 97});
}

void AffairRowView::addProgress(AffairStatus status) {
    const Place secondLine{rowLine(0).x, 92, ReferencePoint::CenterLeft};
    if (status == AffairStatus::Done) {
        addText(text(affair_texts::done), {.color = color::lemon}, {rowLine(0).x, 74, ReferencePoint::CenterLeft});
        return;
    }

    const auto timeLeft = [this] { return affairTimeLeft(tables(), queue(), game_.serverNow()); };
    Text& countdown = *addFigure(*this, text(affair_texts::time), formatTime(timeLeft()), {rowLine(0).x, 60});
    if (status == AffairStatus::Idle) {
        const auto price = addFigure(*this, text(affair_texts::cost), affairOf(tables(), queue()).monery,
                                     {secondLine.x, secondLine.y});
        addImage("image/common/bigMoney.png", {price->x() + 15, secondLine.y});
        price->moveBy({34, 0});
        return;
    }
    addText(text(affair_texts::running), styles::caption, secondLine);
    countdown.setColor(color::turquoise);
    countdown.every(
        1s, [this, &countdown, timeLeft] { timeLeft() > 0 ? countdown.setText(formatTime(timeLeft())) : createRow(); });
}

void AffairRowView::addControl(AffairStatus status) {
    if (const Minister* const worker = findIn(player().userMinister, queue().minister)) {
        newHead(game_, *this,
                {.typeID = AwardType::Minister,
                 .sizeID = CardSize::Small,
                 .setID = worker->id,
                 .addedStarlv = worker->breakStarLevel},
                headCenter)
            ->setScale(0.92);
    }
    constexpr std::array images{"image/hanlin/zhengwu/dispatch.png", "image/hanlin/zhengwu/hasten.png",
                                "image/hanlin/zhengwu/collect.png"};
    addButton(game_, *this, images[static_cast<std::size_t>(status)], headCenter,
              [this, status] { onPressed_(status); });
}

}  // namespace palace::hanlin
