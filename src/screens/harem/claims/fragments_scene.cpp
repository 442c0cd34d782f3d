/*
 * Lists the beauty fragments the player holds and lets a complete set be turned into a beauty. The
 * list reads `player().bFragment` by index, so the constructor prunes and sorts that data before
 * it builds the list. Tapping a ready row sends the synthesis, and the confirmed gain redraws the
 * list before the reveal is laid over it.
 */
#include "screens/harem/claims/fragments_scene.h"

#include <fmt/format.h>

#include "rules/harem/beauty_hall.h"
#include "screens/harem/claims/claim_reveal.h"
#include "screens/harem/claims/claims_frame.h"
#include "screens/harem/claims/texts.h"
#include "ui/boxes/empty_panel.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/controls.h"

namespace palace::harem {

FragmentsScene::FragmentsScene(Parent parent, Game& game) : Screen(parent, game) {
    dropUsedFragments(game.rt.data);
    sortFragments(game.gSetting, game.rt.data);
    addClaimsFrame(game, *this, ClaimsTab::Fragments);
    list_ = addClaimsList(game, *this, player().bFragment.size(),
                          [this](Group& row, std::size_t index) { drawRow(row, index); });
    if (player().bFragment.empty()) alterViewOfNullMan(game, *this, {.str = {text(hall_texts::noFragments)}});
}

void FragmentsScene::drawRow(Group& row, std::size_t index) {
    const BeautyFragment& shown = player().bFragment.at(index);
    // The list is sized by the fragments held, so one whose beauty has no table row keeps its
    // place but stays blank.
    const BeautyRow* found = tables().beauty.find(shown.beautyid);
    if (!found) return;
    const BeautyRow& beauty = *found;
    const bool isReady = canSynthesise(tables(), shown);

    addClaimsRowBase(game_, row, AwardType::BeautyFragment, beauty);
    const auto count = row.addText(text(claims_texts::fragmentsHeld) + std::to_string(shown.count),
                                   claims_row::lineStyle, claims_row::secondLine);
    if (isReady) count->setColor(color::mint);
    row.addText(
        fmt::format("{}{}{}", text(hall_texts::needsFragments), beauty.bFragment, text(hall_texts::fragmentsUnit)),
        claims_row::lineStyle, claims_row::thirdLine);

    if (!isReady) {
        row.addImage("image/mall/button/hecheng_gray.png", claims_row::control);
        return;
    }
    // The button keeps the beauty's id rather than the row index, which would point elsewhere if
    // fragments were removed or reordered.
    addButton(game_, row, ButtonImages::withOver("image/mall/button/hecheng.png"), claims_row::control,
              [this, id = beauty.id] { synthesise(id); });
}

void FragmentsScene::synthesise(int configId) {
    const auto row = player().isbFragmentHave(configId);
    // Checked again at the tap, because the row shows the count from when it was drawn; a missing
    // or incomplete set sends nothing.
    if (!row || !canSynthesise(tables(), player().bFragment[*row])) return;
    synthesiseBeauty(game_, configId, whileShown([this](const BeautyGain& gain) { showGain(gain); }));
}

void FragmentsScene::showGain(const BeautyGain& gain) {
    list_->redraw();
    add<ClaimReveal>(game_, ClaimRevealOptions{.gain = gain, .texts = hall_texts::fragmentReveal});
}

}  // namespace palace::harem
