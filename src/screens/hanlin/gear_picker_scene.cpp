/*
 * Lists the goods that fit one of a minister's slots and puts the chosen one on. The keys are
 * gathered and sorted once, in the constructor, and the paged list then calls drawRow with an
 * index into them. Drawing and selecting look the piece up again by its key, so one that has gone
 * is passed over. A choice goes from select to equip, whose callback, like the back button, leads
 * to the minister's detail screen.
 */
#include "screens/hanlin/gear_picker_scene.h"

#include "help/steps.h"
#include "rules/hanlin/gear.h"
#include "rules/treasury/equipment.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/lineup_actions.h"
#include "screens/hanlin/texts.h"
#include "screens/treasury/goods_overlay.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"
#include "ui/list/paged_list.h"
#include "ui/pieces/image_number.h"

namespace palace::hanlin {

namespace {

constexpr Point hint{240, 124};
constexpr double listTop = 160;
constexpr double listTopPadding = 10;
// Within a row
/// The level and the attribute stand a little closer together than the row's lines.
constexpr Point toCloser{0, 8};
constexpr Point toSagecraft{42, -52};
constexpr double sagecraftScale = 0.8;

}  // namespace

// slot_ has to be set before equipmentIds_, because equipmentList reads it; the order of the
// members in the class ensures that.
GearPickerScene::GearPickerScene(Parent parent, Game& game, const GearPickerParams& params)
    : Screen(parent, game), slot_(params), equipmentIds_(equipmentList()) {
    addHallFrame(*this, "image/hanlin/title/gear.png");
    addImage("image/hanlin/hall/gearHint.png", hint);
    addListFooter(*this, pageTextCenter);
    add<PagedList>(game, PagedListOptions{
                             .top = listTop,
                             .count = equipmentIds_.size(),
                             .drawRow = [this](Group& row, std::size_t index) { drawRow(row, equipmentIds_[index]); },
                             .rowStep = rowStep,
                             .topPadding = listTopPadding,
                             .isLocked = game.help.isOpen(chapter::gear),
                             .pageText = pageTextCenter,
                             .emptyText = {text(texts::noGear)},
                         });
    addBackButton(game, *this, [this] { returnToMinister(); });
    if (game.help.isOpen(chapter::gear)) help::help3_4(game);
}

// The piece in the slot is left out only when it is being replaced, as choosing it again would
// change nothing. Goods that the tables lack are left out too, since their rows would have no
// name.
std::vector<GoodsKey> GearPickerScene::equipmentList() const {
    std::vector<GoodsKey> keys;
    for (const auto& [key, piece] : player().goods.ofKind(slot_.equipmentTypeId)) {
        const bool isReplaced = slot_.flag == GearPick::Replace && key == slot_.userEquipmentId;
        if (!isReplaced && tables().goods.contains(piece.id)) keys.push_back(key);
    }
    return equipmentCardSort(tables(), player(), std::move(keys));
}

void GearPickerScene::drawRow(Group& row, GoodsKey key) {
    const Goods* const piece = player().goods.find(key);
    if (!piece) return;

    addRowFrame(row, nameOf(tables().goods, piece->id));
    addCard(row, key, *piece);
    addFigure(row, text(texts::gearLevel), piece->level, rowLine(0) + toCloser);
    addAttribute(row, *piece);
    // Without a wearer among the player's ministers there is no note.
    if (const Minister* const wearer = findIn(player().userMinister, piece->wearer)) {
        addRowNote(row, "（" + nameOf(tables().minister, wearer->id) + "）");
    }
    addButton(game_, row, ButtonImages::withOver("image/hanlin/hall/select.png"), rowButton,
              [this, key] { select(key); });
}

void GearPickerScene::addCard(Group& row, GoodsKey key, const Goods& piece) {
    const auto card =
        newHead(game_, row, {.typeID = AwardType::Goods, .sizeID = CardSize::Small, .setID = piece.id}, rowCard);
    card->onTap([this, key] { treasury::openGoodsOverlay(game_, *this, {.equipmentId = key, .notShowBtn = true}); });
    if (piece.sagecraft.level <= 0) return;

    const auto digits = newImgNum(row, "+" + std::to_string(piece.sagecraft.level), "image/common/number/aqua/");
    digits->setScale(sagecraftScale);
    digits->place({rowCard + toSagecraft, ReferencePoint::TopRight});
}

// Type ids have to run from 1 to 3 here: type 2 takes index 1, gearDefence, and `at` throws for an
// id outside that range. The bonus is part of the figure, so 100 with a bonus of 20 shows 120, in
// magenta to mark it.
void GearPickerScene::addAttribute(Group& row, const Goods& piece) {
    constexpr std::array labels{texts::gearAttack, texts::gearDefence, texts::gearTroops};
    const Amount bonus = enchantBonus(tables(), piece);
    const auto value = addFigure(row, text(labels.at(static_cast<std::size_t>(slot_.equipmentTypeId - 1))),
                                 baseAttribute(tables(), piece) + bonus, rowLine(2) - toCloser);
    if (bonus > 0) value->setColor(color::magenta);
}

// Nothing is sent if the minister or the piece is gone, or if canWear refuses the pair. The screen
// changes in equip's callback, not at the tap.
void GearPickerScene::select(GoodsKey key) {
    const Minister* const minister = findIn(player().userMinister, slot_.userMinisterId);
    const Goods* const piece = player().goods.find(key);
    if (!minister || !piece) return;
    if (!canWear(tables(), *minister, *piece)) return prompt(game_, "專屬裝備只能裝備到指定名臣");
    equip(game_, slot_.userMinisterId, slot_.equipmentTypeId, key, whileShown([this] { returnToMinister(); }));
}

void GearPickerScene::returnToMinister() {
    gotoScene(game_, scene::ministerDetail, {.id = slot_.userMinisterId, .backTo = slot_.backTo});
}

}  // namespace palace::hanlin
