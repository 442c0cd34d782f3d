/*
 * Shows the beauties that counters unlock, each with its progress, and claims one when her button
 * is pressed. Rows are drawn by index from the player's claim list, while a press carries the
 * claim's id and finds the row again. A claimed row is not removed but stamped, so the number of
 * rows holds through a claim.
 */
#include "screens/harem/hall/selection_view.h"

#include "rules/harem/beauty_hall.h"
#include "screens/harem/hall/card_reveal.h"
#include "screens/harem/hall/hall_actions.h"
#include "screens/harem/hall/hall_list.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"

namespace palace::harem {

namespace {

constexpr double stampAngle = 19;
constexpr TextStyle progressStyle{.size = 28, .bold = true};

const std::string& counterTitle(const Tables& tables, Counter counter) {
    // The function returns a reference, so the empty title for a counter without an entry has to
    // outlive the call.
    static const std::string unknown;
    const std::string* title = tables.index.find(static_cast<int>(counter));
    return title ? *title : unknown;
}

}  // namespace

SelectionView::SelectionView(Parent parent, Game& game) : View(parent, game) {
    // Sorted once, before the first draw. The redraw after a claim does not sort again, so the row
    // stays where the player pressed it.
    sortClaimList(game);
    list_ = addHallList(game, *this,
                        {.count = player().achieveBeauty.size(),
                         .drawRow = [this](Group& row, std::size_t index) { drawRow(row, index); }});
}

void SelectionView::drawRow(Group& row, std::size_t index) {
    using namespace hall_row;
    const BeautyClaim& claim = player().achieveBeauty.at(index);
    const BeautyRow* beauty = tables().beauty.find(claim.beautyid);
    if (!beauty) return;
    addHallRowBase(game_, row, AwardType::Beauty, claim.beautyid);
    row.addText(beauty->name, nameStyle, {nameStart, ReferencePoint::CenterLeft});
    row.addText(fmt::format("{}{}", counterTitle(tables(), claim.counter), claim.needed), needStyle,
                {needStart, ReferencePoint::CenterLeft});

    const bool isReady = isReached(player(), claim);
    // Progress stops at the need: with 100 needed, a counter of 250 shows as 100 / 100 and one of
    // 40 as 40 / 100.
    const Amount shown = isReady ? claim.needed : player().counter(claim.counter);
    addRuns(row, {{fmt::format("( {} / {} )", shown, claim.needed), isReady ? reached : shortOf}}, progressStart,
            progressStyle);

    // Tested before isReady, since a claimed row can still be reached and would otherwise get its
    // button back.
    if (claim.claimed) {
        row.addImage("image/mall/button/rugongd.png", buttonCenter)->setRotation(stampAngle);
    } else if (isReady) {
        // `this->` is needed because the local `claim` hides the method of that name.
        addButton(game_, row, {"image/mall/button/rugong.png", "image/mall/button/rugong_over.png"}, buttonCenter,
                  [this, id = claim.id] { this->claim(id); });
    } else {
        addSilentButton(row, ButtonImages::still("image/mall/button/rugong_gray.png"), buttonCenter, {});
    }
}

void SelectionView::claim(int claimId) {
    const auto claim = std::ranges::find(player().achieveBeauty, claimId, &BeautyClaim::id);
    // The conditions of the button are tested again here, so a press on a row that has been
    // claimed since it was drawn sends nothing.
    if (claim == player().achieveBeauty.end() || !isReached(player(), *claim) || claim->claimed) return;
    claimBeauty(game_, claimId, whileShown([this](const BeautyGain& gain) {
                    list_->redraw();
                    beautyCardReveal(game_, gain, hall_texts::claimReveal);
                }));
}

}  // namespace palace::harem
