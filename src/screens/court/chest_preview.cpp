/*
 * Opens a modal box that previews a chest's awards: a title with the days needed to reach the
 * chest, then a scrolling list of awards, two to a row. All content is built in the constructor
 * from the player's state and chestAwards, and the box is not refreshed later. Both of its buttons
 * share one handler that closes the box after a short delay.
 */
#include "screens/court/chest_preview.h"

#include "platform/widgets/scroll_view.h"
#include "screens/court/sign_in_actions.h"
#include "screens/court/texts.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace::court {

namespace {

constexpr BoxSpec previewBox{.y = 300, .heightCount = 350, .images = frames::popup};
/// From the frame's top right corner
constexpr Point toClose{-15, 10};
constexpr auto closeDelay = 100ms;
constexpr Point separator{240, 553};
constexpr Point okButton{240, 586};
// The awards, two to a row
constexpr Rect awardsArea{50, 313, 408, 235};
constexpr double awardsBottomPadding = 100;
constexpr Point awardStep{190, 130};
constexpr double firstAwardY = 58;
// An award, from its card's left
constexpr Point awardIcon{52, 0};
constexpr double iconSide = 95;
// The name's bottom edge is fixed at 4 and the count's top edge at 6, so a name that wraps grows
// upwards, away from the count.
constexpr Place awardName{102, 4, ReferencePoint::BottomLeft};
constexpr TextStyle awardNameStyle{.size = 24, .color = color::apricot, .wrapWidth = 88};
constexpr Place awardCount{102, 6, ReferencePoint::TopLeft};
constexpr TextStyle awardCountStyle{.size = 24, .color = color::willow};

class ChestPreview : public ModalBox {
public:
    ChestPreview(Parent parent, Game& game, int chest) : ModalBox(parent, game, previewBox, CloseButton::None, 0) {
        const Frame& frame = this->frame();
        // Chests count from 1, so chest 1 reads index 0; a number outside the list makes at()
        // throw.
        const std::string days = std::to_string(player().reachCdt.at(chest - 1));
        addText(text(texts::previewTitleStart) + days + text(texts::previewTitleEnd), styles::title,
                frame.titlePosition());

        // The buttons are part of this box, so the removal is put off until after the tap handler
        // has returned.
        const auto close = [this] { after(closeDelay, [this] { remove(); }); };
        addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"),
                  Point{frame.area().right(), frame.area().y} + toClose, close);

        const auto awards = chestAwards(game, chest);
        // A chest without awards keeps just the title and the corner button.
        if (awards.empty()) return;
        addAwards(awards);
        addImage("image/throneroom/other/xian.png", separator);
        addButton(game, *this, ButtonImages::withOver("image/throneroom/button/yes.png"), okButton, close);
    }

private:
    void addAwards(const std::vector<AwardCard>& awards) {
        const auto list = add<ScrollView>(ScrollViewOptions{
            .area = awardsArea, .horizontalScrollDisabled = true, .bottomPadding = awardsBottomPadding});
        for (int index = 0; const AwardCard& award : awards) {
            // The remainder picks the column and the quotient the row: index 3 goes to x 190 and y
            // 130 + 58 = 188.
            addAward(*list->content().addGroup({awardStep.x * (index % 2), awardStep.y * (index / 2) + firstAwardY}),
                     award);
            ++index;
        }
    }

    void addAward(Group& entry, const AwardCard& award) {
        const auto card =
            newHead(game_, entry, {.typeID = award.type, .sizeID = CardSize::Small, .setID = award.id}, awardIcon);
        // Fits the card's longer side to 95: a card of 190 by 100 is scaled by 0.5. The 1.0 keeps
        // the divisor above zero for a card without a size.
        card->setScale(iconSide / std::max({card->width(), card->height(), 1.0}));
        entry.addText(nameOf(award), awardNameStyle, awardName);
        entry.addText("x " + std::to_string(award.count), awardCountStyle, awardCount);
    }

    [[nodiscard]] std::string nameOf(const AwardCard& award) const {
        if (award.type == AwardType::Gold) return text(texts::gold);
        return award.type == AwardType::Silver ? text(texts::silver) : awardTitle(game_, award);
    }
};

}  // namespace

void showChestPreview(Game& game, Group& parent, int chest) {
    parent.add<ChestPreview>(game, chest);
}

}  // namespace palace::court
