/*
 * Shows one piece of equipment over another screen, as an attribute panel or as one of the two
 * forge views. show() is the hub: it clears the overlay and builds the view asked for, and the
 * forge views come back to it through onTab. Leaving the forge removes the overlay and reports to
 * intensifyListener, while the attribute panel ends in closePanel(). The overlay keeps the key
 * rather than the piece, so each switch shows the piece as it is at that moment.
 */
#include "screens/treasury/goods_overlay.h"

#include <fmt/format.h>

#include "platform/display/held.h"
#include "rules/rounding.h"
#include "rules/treasury/equipment.h"
#include "screens/treasury/enchant_view.h"
#include "screens/treasury/parts.h"
#include "screens/treasury/strengthen_view.h"
#include "screens/treasury/texts.h"
#include "ui/cards/card.h"

namespace palace::treasury {

namespace {

// The sheet of a piece, from the top of its box
constexpr Place sheetAt{240, 44, ReferencePoint::TopCenter};
constexpr Point card{128, 130};
constexpr Point exclusiveNote{128, 215};
constexpr double textX = 198;
constexpr double nameY = 78;
constexpr double levelY = 116;
constexpr double attributeY = 148;
constexpr double extraY = 180;
constexpr double toBonus = 4;
constexpr double detailX = 74;
constexpr double detailTop = 256;
constexpr double detailStep = 24;
constexpr TextStyle exclusiveStyle{.size = 22, .color = color::crimson};
constexpr TextStyle detailStyle{.size = 23, .color = color::umber};
constexpr TextStyle bonusStyle{.size = 24, .color = color::magenta, .bold = true};
/// The box is taller with buttons.
constexpr double boxHeight = 340;
constexpr double boxWithButtonsHeight = 400;

/// Holds one view of a piece at a time: the attribute panel, or one of the forge's two.
class GoodsOverlay : public View {
public:
    GoodsOverlay(Parent parent, Game& game, GoodsDetailParams params)
        : View(parent, game), params_(*this, std::move(params)) {
        // Nothing is built when the player holds no piece under this key.
        if (const Goods* const piece = player().goods.find(params_->equipmentId)) show(params_->goTo, *piece);
    }

private:
    void show(GoodsView view, const Goods& piece) {
        clear();
        const ForgeParams forge{.key = params_->equipmentId,
                                .onTab = [this](GoodsView tab) { switchTo(tab); },
                                .onBack = [this] { leaveForge(); }};
        switch (view) {
            case GoodsView::Attributes: equipmentAttributeView(piece); break;
            case GoodsView::Strengthening: add<StrengthenView>(game_, forge); break;
            case GoodsView::Enchanting: add<EnchantView>(game_, forge); break;
        }
    }

    // The piece must still be held at this point, because the result of the lookup is dereferenced
    // as it is.
    void switchTo(GoodsView view) { show(view, *player().goods.find(params_->equipmentId)); }

    void leaveForge() {
        remove();
        if (params_->intensifyListener) params_->intensifyListener();
    }

    void equipmentAttributeView(const Goods& piece) {
        // The buttons stand from left to right in the order they are pushed. Whether there are any
        // also sets the height of the box, so the list has to be complete before the box is made.
        std::vector<BoxButton> buttons;
        if (params_->replaceListener) buttons.push_back({"takeOff", [this] { takeOff(); }});
        if (!params_->notShowBtn) buttons.push_back({"strengthen", [this] { switchTo(GoodsView::Strengthening); }});

        const auto box = addTitledBox(game_, *this, "goodsInfo", buttons.empty() ? boxHeight : boxWithButtonsHeight,
                                      [this] { closePanel(); });
        // The group starts at the box's top edge, so the sheet's positions hold for both box
        // heights.
        const auto sheet = box->addGroup({0, box->frame().area().y});
        sheet->addImage("image/treasure/other/goodsSheet.png", sheetAt);
        addIdentity(*sheet, piece);
        addAttributes(*sheet, piece);
        addBoxButtons(game_, *box, buttons);
    }

    void addIdentity(Group& sheet, const Goods& piece) {
        const GoodsRow& config = tables().goods.at(piece.id);
        newHead(game_, sheet, {.typeID = AwardType::Goods, .setID = piece.id, .enchantingLv = piece.sagecraft.level},
                card);
        addLine(sheet, config.name, nameStyle, {textX, nameY});
        if (config.exclusiveId) {
            sheet.addText("(" + tables().minister.at(*config.exclusiveId).name + "專屬)", exclusiveStyle,
                          exclusiveNote);
        }
        // Detail lines go down in steps of 24: the first at 256, the second at 280, the third at
        // 304.
        double y = detailTop;
        for (const std::string& line : config.detail) {
            addLine(sheet, line, detailStyle, {detailX, y});
            y += detailStep;
        }
    }

    void addAttributes(Group& sheet, const Goods& piece) {
        constexpr double x = textX;
        const GoodsRow& config = tables().goods.at(piece.id);
        const Amount base = baseAttribute(tables(), piece);
        // The enchantment adds a percentage of the base, with the fraction dropped: a base of 250
        // at 15 percent gives 37.5 and is shown as +37.
        const Amount bonus = floorToAmount(static_cast<double>(base) * piece.sagecraft.percent / 100);

        addFigure(sheet, text(texts::panel::level), std::to_string(piece.level), {x, levelY}, figureStyle());
        const auto value = addFigure(sheet, text(texts::panel::attribute[config.typeId]), std::to_string(base),
                                     {x, attributeY}, figureStyle());
        // The bonus is placed by the measured right edge of the value, so it moves along as the
        // number gets longer. A bonus that rounds down to zero is not shown.
        if (bonus > 0)
            addLine(sheet, fmt::format("+{}", bonus), bonusStyle, {value->bounds().right() + toBonus, attributeY});
        if (config.star >= leastEnchantStar) addExtraAttribute(sheet, piece.sagecraft, {x, extraY});
    }

    // The effect's name needs both a known kind and a value above zero. While there is no value,
    // the label tells how to unlock the attribute and the figure stays blank.
    void addExtraAttribute(Group& sheet, const Sagecraft& craft, Point start) {
        const EnchantEffectRow* const effect = tables().enchanting_sType.find(craft.extraKind);
        const bool hasValue = craft.extraValue > 0;
        addFigure(sheet, effect && hasValue ? effect->name : "附魔10級后解鎖附加屬性",
                  hasValue ? extraValueText(craft) : "", start, figureStyle(color::magenta));
    }

    /// Touches stay blocked a moment longer, so that a double tap does not reach the screen beneath.
    void closePanel() {
        // The blocker must come after clear(), which would take it away with the panel. The panel
        // vanishes at once, and the overlay itself follows 200 ms later.
        clear();
        addBlocker(*this);
        after(200ms, [this] { remove(); });
    }

    void takeOff() {
        // closePanel() only schedules the removal, so the overlay and its parameters are still
        // there when the listener is called.
        closePanel();
        params_->replaceListener();
    }

    Held<GoodsDetailParams> params_{*this};
};

}  // namespace

Handle<Group> openGoodsOverlay(Game& game, Group& parent, GoodsDetailParams params) {
    return parent.add<GoodsOverlay>(game, std::move(params));
}

}  // namespace palace::treasury
