/*
 * Shows one owned minister: his sheet, his figures, his equipment and his gem. The frame, the back
 * button and the tabs are drawn once, while everything that can change lies in page_, which
 * showItemInfo() clears and draws again after a piece is taken off or intensified. Taps on the
 * slots open an overlay for what is worn or a picker for what is not, and each is handed the
 * callbacks or the keys that lead back here.
 */
#include "screens/hanlin/detail_scene.h"

#include <fmt/format.h>

#include "help/steps.h"
#include "rules/hanlin/gear.h"
#include "rules/rounding.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/lineup_actions.h"
#include "screens/hanlin/minister_sheet.h"
#include "screens/hanlin/texts.h"
#include "screens/treasury/gem_info.h"
#include "screens/treasury/goods_overlay.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::hanlin {
namespace {

/// On an empty slot, from its centre
constexpr Point openSlotPlus{21, 5};

constexpr SheetTexts sheetTexts{
    .talentHeading = texts::talentHeading,
    .noTalent = texts::noTalent,
    .attributesHeading = texts::attributesHeading,
    .attributes = {texts::attack, texts::defence, texts::troops, texts::hit, texts::dodge, texts::critical,
                   texts::criticalResistance},
};

// The cost is looked up by the minister's stars and then by his next level. With 150 experience of
// 200 needed the result is 75, and 500 of 200 is capped at 100. A missing cost, or one not above
// zero, gives 0, which also avoids a division by zero.
Amount percentToNextLevel(const Tables& tables, const Minister& minister) {
    const auto* const costs = tables.ministerUpgrade.find(minister.totalStar());
    const Amount* const need = costs ? costs->find(minister.lv + 1) : nullptr;
    if (!need || *need <= 0) return 0;
    return std::min<Amount>(100 * minister.experience / *need, 100);
}

/// An empty slot that invites a tap.
Handle<Group> addOpenSlot(Group& page, int slot) {
    auto group = addEmptySlot(page, slot);
    group->addImage("image/hanlin/sheet/plus.png", openSlotPlus);
    return group;
}

}  // namespace

DetailScene::DetailScene(Parent parent, Game& game, const MinisterParams& params)
    : Screen(parent, game), key_(params.id), backTo_(params.backTo) {
    // wayBack() sets closeAudio, so the voice does not play again on the return from a gem screen.
    if (!params.closeAudio) speak();
    addHallFrame(*this, "image/hanlin/title/minister.png");
    addBackButton(game, *this, [this] { goBack(); });
    itemTopBtn(game, *this, MinisterTab::Detail, key_, backTo_);
    // Must exist before showItemInfo(), which draws into it.
    page_ = addGroup();
    showItemInfo();
    showGuide();
}

void DetailScene::speak() {
    const Minister* const minister = findIn(player().userMinister, key_);
    // Stays silent if the minister is not owned or has no row in the table.
    if (const MinisterRow* const row = minister ? tables().minister.find(minister->id) : nullptr) {
        game_.gMusic.playFile(fmt::format("music/minister/info/{}.mp3", row->music2));
    }
}

void DetailScene::showGuide() {
    // At most one guide starts: gear goes before the lineup, and the lineup before the offices.
    if (game_.help.isOpen(chapter::gear)) return help::help3_3(game_);
    if (game_.help.isOpen(chapter::lineup)) return help::help3_5(game_);
    if (game_.help.isOpen(chapter::offices)) help::help6_3(game_);
}

void DetailScene::showItemInfo() {
    // Clearing comes before the lookup, so a minister who is no longer found leaves an empty page
    // and not his old figures.
    page_->clear();
    const Minister* const minister = findIn(player().userMinister, key_);
    if (!minister) return;

    addMinisterSheet(game_, *page_, ministerStatInput(tables(), player(), *minister), sheetTexts);
    addFigures(*minister);
    // Kinds count from 1, and each also serves as the number of its slot on the sheet.
    for (int kind = 1; kind <= goodsKinds; ++kind) addEquipment(*minister, kind);
    addGem(*minister);
}

void DetailScene::addFigures(const Minister& minister) {
    const auto [left, middle, right] = sheetFigures;
    addFigure(*page_, text(texts::level), levelText(minister.lv, minister.breakThroughLv), left);
    addFigure(*page_, text(texts::experience), fmt::format("({}%)", percentToNextLevel(tables(), minister)), middle);
    // Goes through checkedStats(), so every redraw also repeats the tamper check.
    addFigure(*page_, text(texts::power), checkedStats(game_, key_).power, right);
}

void DetailScene::addEquipment(const Minister& minister, int kind) {
    const std::optional<GoodsKey> worn = minister.goodsOfKind(kind);
    // A slot counts as empty unless the key leads to a piece the player owns.
    if (const Goods* const piece = findIn(player().goods.ofKind(kind), worn)) {
        addGoodsSlot(game_, *page_, kind, *piece)->onTap([this, worn, kind] {
            game_.gMusic.play(Sound::btnTouch);
            // Taking off asks the server and then redraws, while intensifying only needs the
            // redraw.
            treasury::openGoodsOverlay(game_, *page_,
                                       {.equipmentId = *worn,
                                        .replaceListener = takingOff(kind),
                                        .intensifyListener = whileShown([this] { showItemInfo(); })});
        });
        return;
    }
    // The picker is told the kind and whatever key the slot holds, and gets backTo_ so that the
    // list the player came from is not forgotten.
    addOpenSlot(*page_, kind)->onTap([this, worn, kind] {
        game_.gMusic.play(Sound::btnTouch);
        gotoScene(game_, scene::gearPicker,
                  {.userMinisterId = key_, .equipmentTypeId = kind, .userEquipmentId = worn, .backTo = backTo_});
    });
}

void DetailScene::addGem(const Minister& minister) {
    if (const Gem* const gem = findIn(player().gem, minister.gem)) {
        // The key is copied into the callback, because the reference to the minister may not be
        // valid by the time of the tap.
        addGemSlot(game_, *page_, gem->imgId, gem->level)->onTap([this, worn = *minister.gem] {
            game_.gMusic.play(Sound::btnTouch);
            treasury::gemInfoAlert(game_, *page_, worn,
                                   {.takeOff = takingOff(ministerGemSlot), .backListener = wayBack()});
        });
        return;
    }
    addOpenSlot(*page_, ministerGemSlot)->onTap([this] {
        gotoScene(game_, scene::gemPicker,
                  {.flag = GemPurpose::ChangeGems, .ministerIndex = key_, .backListener = wayBack()});
    });
}

void DetailScene::goBack() {
    // While the lineup chapter is open, the way back leads to the hub instead of the list.
    if (game_.help.isOpen(chapter::lineup)) return gotoScene(game_, scene::hub);
    returnToList(game_, backTo_);
}

Callback DetailScene::takingOff(int slot) {
    // The outer whileShown covers the call from the overlay, the inner one the redraw that
    // takeOff() is given to run afterwards.
    return whileShown([this, slot] { takeOff(game_, key_, slot, whileShown([this] { showItemInfo(); })); });
}

Callback DetailScene::wayBack() const {
    // Holds the game and a copy of the parameters but not this scene, since the gem picker takes
    // the scene's place before the callback runs.
    return [&game = game_, params = MinisterParams{.id = key_, .backTo = backTo_, .closeAudio = true}] {
        gotoScene(game, scene::ministerDetail, params);
    };
}

}  // namespace palace::hanlin
