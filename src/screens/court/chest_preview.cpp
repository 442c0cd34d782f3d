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

class ChestPreview : public ModalBox {
public:
    ChestPreview(Parent parent, Game& game, int chest)
        : ModalBox(parent, game, {.y = 300, .heightCount = 350, .images = frames::popup}, CloseButton::None, 0) {
        const Frame& frame = this->frame();
        const std::string days = std::to_string(player().reachCdt.at(chest - 1));
        addText(text(texts::previewTitleStart) + days + text(texts::previewTitleEnd), styles::title,
                frame.titlePosition());

        const auto close = [this] { after(100ms, [this] { remove(); }); };
        addButton(game, *this, "image/prompt/close.png", {frame.area().right() - 15, frame.area().y + 10}, close);

        const auto awards = chestAwards(game, chest);
        if (awards.empty()) return;
        addAwards(awards);
        addImage("image/throneroom/other/xian.png", {240, 553});
        addButton(game, *this, "image/throneroom/button/yes.png", {240, 586}, close);
    }

private:
    void addAwards(const std::vector<AwardCard>& awards) {
        const auto list = add<ScrollView>(
            ScrollViewOptions{.area = {50, 313, 408, 235}, .horizontalScrollDisabled = true, .bottomPadding = 100});
        for (int index = 0; const AwardCard& award : awards) {
            addAward(*list->content().addGroup({190 * (index % 2), 130 * (index / 2) + 58}), award);
            ++index;
        }
    }

    void addAward(Group& entry, const AwardCard& award) {
        constexpr double iconSide = 95;
        const auto card =
            newHead(game_, entry, {.typeID = award.type, .sizeID = CardSize::Small, .setID = award.id}, {52, 0});
        card->setScale(iconSide / std::max({card->width(), card->height(), 1.0}));
        entry.addText(nameOf(award), {.size = 24, .color = color::apricot, .wrapWidth = 88},
                      {102, 4, ReferencePoint::BottomLeft});
        entry.addText("x " + std::to_string(award.count), {.size = 24, .color = color::willow},
                      {102, 6, ReferencePoint::TopLeft});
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
