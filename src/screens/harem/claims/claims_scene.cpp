/*
 * Lists the claims with their progress and lets the player take those that are due. Rows are drawn
 * from the player's data by index, so a redraw is enough to show a change. A press goes from the
 * button to claim, which checks again and sends the request, and the gain that comes back ends in
 * showGain.
 */
#include "screens/harem/claims/claims_scene.h"

#include <fmt/format.h>

#include "rules/harem/beauty_hall.h"
#include "screens/harem/claims/claim_reveal.h"
#include "screens/harem/claims/claims_frame.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/controls.h"

namespace palace::harem {

namespace {

// Under a row's name
constexpr TextStyle progressStyle = claims_row::lineStyle.withColor(color::ivory);

}  // namespace

ClaimsScene::ClaimsScene(Parent parent, Game& game) : Screen(parent, game) {
    // Sorts the player's own list in place, and must come before the rows are tied to its indices.
    sortClaims(game.rt.data);
    addClaimsFrame(game, *this, ClaimsTab::Selection);
    list_ = addClaimsList(game, *this, player().achieveBeauty.size(),
                          [this](Group& row, std::size_t index) { drawRow(row, index); });
}

void ClaimsScene::drawRow(Group& row, std::size_t index) {
    const BeautyClaim& shown = player().achieveBeauty.at(index);
    const BeautyRow* found = tables().beauty.find(shown.beautyid);
    // A claim for a beauty the tables lack keeps its place but stays blank, so the other indices
    // still fit.
    if (!found) return;
    const BeautyRow& beauty = *found;
    const Amount value = player().counter(shown.counter);
    // With 100 needed, a count of 40 reads "( 40 / 100 )", and one of 130 that has reached it "(
    // 100 / 100 )".
    const bool reached = isReached(player(), shown);

    addClaimsRowBase(game_, row, AwardType::Beauty, beauty);
    // Without a title for the counter, the line shows the number alone.
    const std::string* title = tables().index.find(static_cast<int>(shown.counter));
    row.addText(fmt::format("{}{}", title ? *title : std::string{}, shown.needed), claims_row::lineStyle,
                claims_row::secondLine);
    // Once reached, the count stops at what was asked.
    const auto progress = row.addText(fmt::format("( {} / {} )", reached ? shown.needed : value, shown.needed),
                                      progressStyle, claims_row::thirdLine);
    if (reached) progress->setColor(color::mint);

    if (shown.claimed) {
        row.addImage("image/mall/button/rugongd.png", claims_row::control);
        return;
    }
    const ButtonImages images = reached ? ButtonImages::withOver("image/mall/button/rugong.png")
                                        : ButtonImages::still("image/mall/button/rugong_gray.png");
    // The handler keeps the id and not the row, and claim looks it up afresh at the press.
    addButton(game_, row, images, claims_row::control, [this, id = shown.id] { claim(id); });
}

void ClaimsScene::claim(int claimId) {
    const auto row = std::ranges::find(player().achieveBeauty, claimId, &BeautyClaim::id);
    // The counter is read at the press, so that a grey button that has since become due claims too.
    if (row == player().achieveBeauty.end() || row->claimed || !isReached(player(), *row)) return;
    claimBeauty(game_, claimId, whileShown([this](const BeautyGain& gain) { showGain(gain); }));
}

void ClaimsScene::showGain(const BeautyGain& gain) {
    // Redrawn before the reveal is added, so the list beneath it is already up to date.
    list_->redraw();
    add<ClaimReveal>(game_, ClaimRevealOptions{.gain = gain, .texts = hall_texts::claimReveal});
}

}  // namespace palace::harem
