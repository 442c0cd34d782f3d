/*
 * Shows one minister on a FosterSheet and switches between two states, held in pendingRoll_.
 * Without a roll the foster button and the hint are visible; with one, the buttons to keep it or
 * give it up. A press of the foster button checks the rolls left and the items, asks rollFoster
 * for a roll and hands the result to showRoll. Accepting passes the roll to keepFosterRoll, whose
 * callback builds the whole view again from the player's data.
 */
#include "screens/hanlin/foster/foster_view.h"

#include "rules/contributions.h"
#include "screens/hanlin/foster/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"
#include "ui/scenes/court_scenes.h"

namespace palace::hanlin {

namespace {

using namespace foster_texts;

constexpr FosterSheet::Labels labels{.info = {level, office, skill, times},
                                     .currentHeading = current,
                                     .current = {attack, defence, troops},
                                     .resultHeading = result,
                                     .result = {attackChange, defenceChange, troopsChange},
                                     .itemCount = itemCount,
                                     .hint = switchHint};

constexpr Point fosterButton{240, FosterSheet::buttonY};
constexpr Point giveUpButton{150, FosterSheet::buttonY};
constexpr Point acceptButton{330, FosterSheet::buttonY};
/// After a figure, what fostering has added to it.
constexpr double toChange = 4;
/// The note of a roll rises from here as it fades.
constexpr Point rollNote{240, 728};
constexpr double rollNoteRise = 60;
constexpr TextStyle rollNoteStyle{.size = 26, .color = color::crimson, .bold = true};

// The sign is written in every case: 5 gives "+5", 0 gives "+0" and -3 gives "-3". Zero takes the
// colour of a gain.
void showChange(Text& label, Amount change) {
    label.setText(fmt::format("{:+}", change));
    label.setColor(change >= 0 ? color::willow : color::coral);
}

}  // namespace

FosterView::FosterView(Parent parent, Game& game, MinisterKey key, Callback onChooseOther)
    : View(parent, game), key_(key), onChooseOther_(*this, std::move(onChooseOther)) {
    build();
}

// Runs at the start and again after a roll is kept, so it clears the old pieces first. The sheet
// must exist before fillSheet, and the buttons before showRoll, which ends the build by dropping
// any pending roll and setting what is visible.
void FosterView::build() {
    clear();
    sheet_ = add<FosterSheet>(game_, labels);
    addCard();
    fillSheet();
    addButtons();
    showRoll({});
}

void FosterView::addCard() {
    const auto card = newHead(game_, *this,
                              {.typeID = AwardType::Minister,
                               .sizeID = CardSize::Large,
                               .setID = minister().id,
                               .addedStarlv = minister().breakStarLevel},
                              FosterSheet::cardCenter);
    card->setScale(FosterSheet::cardScale);
    card->onTap([this] { canAffordFosterRoll(game_) ? onChooseOther_() : prompt(game_, text(tooFewItemsToSwitch)); });
}

void FosterView::fillSheet() {
    const Minister& shown = minister();
    const std::array info{std::to_string(shown.lv), nameOf(tables().ministerOfficer, shown.position),
                          nameOf(tables().ministerSkillNew, shown.skill),
                          fmt::format("{}/{}", shown.fosterTimes, player().fosterMax)};
    sheet_->name->setText(nameOf(tables().minister, shown.id));
    for (std::size_t i = 0; i < info.size(); ++i) sheet_->info[i]->setText(info[i]);

    const Attributes basic = ministerBasicAtt(tables(), shown);
    // fosterAddAtt is indexed like basicAttributes, and both like the sheet's three figures, so
    // one index serves them all.
    for (std::size_t i = 0; i < basicAttributes.size(); ++i) {
        Text& value = *sheet_->current[i];
        value.setText(std::to_string(getIntPart(basic[basicAttributes[i]])));
        value.setColor(color::ivory);
        if (shown.fosterAddAtt[i] == 0) continue;
        // Placed from the figure's bounds, so the figure's text has to be set first. If it ends at
        // x 100, the change starts at x 104.
        showChange(*addText("", {}, {value.bounds().right() + toChange, value.y(), ReferencePoint::CenterLeft}),
                   getIntPart(shown.fosterAddAtt[i]));
    }
}

void FosterView::addButtons() {
    fosterButton_ = addButton(game_, *this, ButtonImages::withOver("image/hanlin/training/foster.png"), fosterButton,
                              [this] { onFosterPressed(); });
    decisionButtons_ = addGroup();
    addButton(game_, *decisionButtons_, ButtonImages::withOver("image/hanlin/training/giveUp.png"), giveUpButton,
              [this] { showRoll({}); });
    addButton(game_, *decisionButtons_, ButtonImages::withOver("image/hanlin/training/accept.png"), acceptButton,
              [this] { accept(); });
    createHuigongBtn(game_, *this, [this] { leave(); });
}

void FosterView::onFosterPressed() {
    if (minister().fosterTimes <= 0) return prompt(game_, text(noTimesLeft));
    if (!canAffordFosterRoll(game_)) return prompt(game_, text(tooFewItems));
    rollFoster(game_, key_, whileShown([this](const FosterRoll& roll) {
                   showRoll(roll);
                   announceRoll();
               }));
}

// Also the way to give a roll up: an empty `roll` forgets the pending one without a request, and
// the results go back to 0 in apricot. With a roll, each of these zeros is overwritten at once.
void FosterView::showRoll(std::optional<FosterRoll> roll) {
    pendingRoll_ = roll;
    for (std::size_t i = 0; i < sheet_->result.size(); ++i) {
        Text& value = *sheet_->result[i];
        value.setText("0");
        value.setColor(color::apricot);
        if (roll) showChange(value, (*roll)[i]);
    }
    fosterButton_->setVisible(!roll);
    sheet_->hint->setVisible(!roll);
    decisionButtons_->setVisible(roll.has_value());
    sheet_->updateItemCount();
}

// The note starts where the hint stands, which showRoll has just hidden, and rises from y 728 to
// 668. Its handle is captured by value, because the animation ends after this function has
// returned.
void FosterView::announceRoll() {
    const auto note = addGroup(rollNote);
    note->addImage("image/hanlin/training/noteStrip.png");
    note->addText(text(rolled), rollNoteStyle);
    note->animate({.time = 1500ms, .delay = 200ms, .y = note->y() - rollNoteRise, .alpha = 0, .onComplete = [note] {
                       note.remove();
                   }});
}

void FosterView::accept() {
    if (pendingRoll_) keepFosterRoll(game_, key_, *pendingRoll_, whileShown([this] { build(); }));
}

// With a roll pending, confirming keeps it and stays on this screen, while cancelling goes to the
// hub without keeping it.
void FosterView::leave() {
    const auto toHub = [this] { gotoScene(game_, scene::hub); };
    if (!pendingRoll_) return toHub();
    // In the scene, so that it covers the tabs too.
    confirmBox(game_, *parent(),
               {.lines = {text(keepBeforeLeaving)}, .onConfirm = [this] { accept(); }, .onCancel = toHub});
}

}  // namespace palace::hanlin
