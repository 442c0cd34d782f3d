/*
 * Draws a row for each kind of fragment held and turns enough of them into a beauty. Rows are
 * drawn by their index in the player's own fragment list, while a press on a button carries the
 * beauty's id and looks her row up again. When the synthesis comes through, the list is redrawn
 * and the reveal opened above it.
 */
#include "screens/harem/hall/fragment_view.h"

#include "rules/harem/beauty_hall.h"
#include "screens/harem/hall/card_reveal.h"
#include "screens/harem/hall/hall_actions.h"
#include "screens/harem/hall/hall_list.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"

namespace palace::harem {

namespace {

constexpr TextStyle progressStyle{.size = 26, .bold = true};

}  // namespace

FragmentView::FragmentView(Parent parent, Game& game) : View(parent, game) {
    // Tidying can remove rows, so it comes before the count is taken; a count from before it would
    // lead drawRow past the end of the list, where at() throws.
    tidyFragmentList(game);
    list_ = addHallList(game, *this,
                        {.count = player().bFragment.size(),
                         .drawRow = [this](Group& row, std::size_t index) { drawRow(row, index); },
                         .emptyText = {text(hall_texts::noFragments)}});
}

void FragmentView::drawRow(Group& row, std::size_t index) {
    using namespace hall_row;
    const BeautyFragment& held = player().bFragment.at(index);
    const BeautyRow* beauty = tables().beauty.find(held.beautyid);
    if (!beauty) return;
    addHallRowBase(game_, row, AwardType::BeautyFragment, held.beautyid);
    row.addText(beauty->name, nameStyle, {nameStart, ReferencePoint::CenterLeft});
    row.addText(
        fmt::format("{}{}{}", text(hall_texts::needsFragments), beauty->bFragment, text(hall_texts::fragmentsUnit)),
        needStyle, {needStart, ReferencePoint::CenterLeft});

    const bool isReady = canSynthesise(tables(), held);
    // A row that this visit has brought below the need is drawn pale; a used-up one stays so until the tab opens again.
    const bool wasUsed = std::ranges::find(synthesised_, held.beautyid) != synthesised_.end();
    // With a need of 10, a row of 12 is mint; once a synthesis has left it at 2 it is foam, while
    // a row of 2 that was not used in this visit is coral.
    const Color shade = isReady ? reached : wasUsed ? color::foam : shortOf;
    addRuns(row, {{fmt::format("( {}/{} )", held.count, beauty->bFragment), shade}}, progressStart, progressStyle);

    if (isReady) {
        addButton(game_, row, {"image/mall/button/hecheng.png", "image/mall/button/hecheng_over.png"}, buttonCenter,
                  [this, id = held.beautyid] { synthesise(id); });
    } else {
        addSilentButton(row, ButtonImages::still("image/mall/button/hecheng_gray.png"), buttonCenter, {});
    }
}

void FragmentView::synthesise(int configId) {
    const auto row = player().isbFragmentHave(configId);
    // The row is looked up and tested again at the press, since the fragments may have changed
    // after it was drawn.
    if (!row || !canSynthesise(tables(), player().bFragment[*row])) return;
    synthesiseBeauty(game_, configId, whileShown([this, configId](const BeautyGain& gain) {
                         // The id is noted before the redraw, because drawRow reads this list to
                         // choose the shade.
                         synthesised_.push_back(configId);
                         list_->redraw();
                         beautyCardReveal(game_, gain, hall_texts::fragmentReveal);
                     }));
}

}  // namespace palace::harem
