/*
 * Shows a formation, the player's own or, when params_->other is set, another player's. The field
 * is drawn once, while showLineup rebuilds the slots in lineup_ from the current data. In the
 * player's own, a first tap picks a slot and a second one moves the heads, sends the swap and ends
 * in showLineup again. isBusy_ and picked_ carry the state between those steps, and showLineup
 * resets both.
 */
#include "screens/hanlin/lineup_scene.h"

#include <fmt/format.h>

#include "help/steps.h"
#include "rules/lookups.h"
#include "rules/strength.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/lineup_actions.h"
#include "screens/hanlin/other_player_info.h"
#include "screens/hanlin/texts.h"
#include "ui/hub/world_notice.h"

namespace palace::hanlin {

namespace {

constexpr Place field{240, 146, ReferencePoint::TopCenter};
constexpr Point frontRowLabel{240, 180};
// The labels lie 234 apart, the same as the step between the two rows of slots, so both must
// change together.
constexpr Point backRowLabel{240, 414};
constexpr TextStyle rowLabel{.size = 28, .color = color::ivory, .bold = true};
constexpr Point changeButton{240, 670};
constexpr double totalsX = 160;
constexpr Point strengthAt{totalsX, 739};
constexpr Point commandAt{totalsX, 765};

}  // namespace

LineupScene::LineupScene(Parent parent, Game& game, HanlinParams params)
    : Screen(parent, game), params_(*this, std::move(params)) {
    addLineupFrame(game, *this, LineupTab::Ministers, *params_);
    addField();
    lineup_ = addGroup();
    noticeView(game);
    showGuide();
}

// The slots aren't drawn by the constructor: nextListener is handed the rebuild and decides when
// to run it.
void LineupScene::onEnter() {
    if (params_->nextListener) params_->nextListener([this] { showLineup(); });
}

// Stays outside lineup_, so rebuilding the slots leaves it alone.
void LineupScene::addField() {
    addImage("image/hanlin/lineup/field.png", field);
    addText("前排", rowLabel, frontRowLabel);
    addText("后排", rowLabel, backRowLabel);
    for (std::size_t slot = 0; slot < lineupSize; ++slot) {
        addImage("image/hanlin/lineup/slot.png", LineupSlotView::centerOf(slot));
    }
}

// The lineup chapter goes first if both chapters are open.
void LineupScene::showGuide() {
    if (game_.help.isOpen(chapter::lineup)) return help::help4_2(game_);
    if (game_.help.isOpen(chapter::campaign)) help::help4_5(game_);
}

// Also serves as the end of a swap, however it went: if the stored lineup didn't change, the heads
// are simply drawn in their old slots again.
void LineupScene::showLineup() {
    isBusy_ = false;
    picked_.reset();
    lineup_->clear();
    for (std::size_t slot = 0; slot < lineupSize; ++slot) {
        const auto minister = ministerIn(slot);
        // The pointer leads into a local that ends with this turn of the loop; the slot view reads
        // it only while it is being constructed.
        slots_[slot] = lineup_->add<LineupSlotView>(game_, slot, minister ? &*minister : nullptr,
                                                    [this, slot] { onSlotTapped(slot); });
    }
    if (params_->other) return;
    addTotals();
    addButton(game_, *lineup_, ButtonImages::withOver("image/hanlin/lineup/change.png"), changeButton,
              [this] { openPicker(); });
}

std::optional<MinisterStatInput> LineupScene::ministerIn(std::size_t slot) const {
    if (params_->other) {
        const OtherMinister* const minister = otherMinisterIn(slot);
        return minister ? std::optional{minister->stats} : std::nullopt;
    }
    const Minister* const minister = findIn(player().userMinister, player().ministerBattleArray[slot]);
    return minister ? std::optional{ministerStatInput(tables(), player(), *minister)} : std::nullopt;
}

// Reads params_->other without a test, so callers must have checked it.
const OtherMinister* LineupScene::otherMinisterIn(std::size_t slot) const {
    return findIn(params_->other->other_mBattleArray, params_->other->other_ministerBattleArray[slot]);
}

void LineupScene::addTotals() {
    const int command = ministerCommandCount(tables(), player(), player().ministerBattleArray);
    addFigure(*lineup_, text(texts::strengthRange),
              fmt::format("{}~{}", MinNationalStrengthCount(tables(), player()), checkedStrength(game_)), strengthAt);
    addFigure(*lineup_, text(texts::lineupCommand), fmt::format("{}/{}", command, getCommandMax(tables(), player())),
              commandAt);
}

// The second tap always ends the pick. The same slot twice just cancels it, and so do two empty
// slots; slot 1 and then 4 swaps them if at least one is occupied.
void LineupScene::onSlotTapped(std::size_t slot) {
    if (params_->other) {
        if (const OtherMinister* const minister = otherMinisterIn(slot)) showOther_mInfo(game_, *this, *minister);
        return;
    }
    game_.gMusic.play(Sound::btnTouch);
    if (!picked_) return pick(slot);

    // Must come before the swap: it stops the picked head's shaking and puts it back at its slot's
    // centre, where moveHeadTo takes over.
    for (const auto& each : slots_) each->rest();
    const std::size_t first = *std::exchange(picked_, std::nullopt);
    if (first != slot && (slots_[first]->isOccupied() || slots_[slot]->isOccupied())) swap(first, slot);
}

void LineupScene::pick(std::size_t slot) {
    picked_ = slot;
    for (std::size_t each = 0; each < lineupSize; ++each) {
        each == slot ? slots_[each]->showPicked() : slots_[each]->showTarget();
    }
}

// An empty slot never reports an arrival, so either one or two heads do. The first to arrive sends
// the swap, and isBusy_ turns the second away; without it, two occupied slots would send the
// exchange twice.
void LineupScene::swap(std::size_t first, std::size_t second) {
    const auto onArrived = [this, first, second, blocker = addBlocker(*this)] {
        blocker.remove();
        if (std::exchange(isBusy_, true)) return;
        swapSlots(game_, first, second, whileShown([this] { showLineup(); }));
    };
    slots_[first]->moveHeadTo(second, onArrived);
    slots_[second]->moveHeadTo(first, onArrived);
}

// Starts the picker from the ministers now at work, replacing whatever selection was left, and
// resets the list's options.
void LineupScene::openPicker() {
    selectedMinisterCards(game_) = workMinisterCount(player());
    game_.rt.data.mListOptions = {};
    gotoScene(game_, scene::lineupPicker);
}

}  // namespace palace::hanlin
