/*
 * Lists the gems fit for one purpose and passes the player's pick on. The flag in params_ decides
 * which gems are listed, what control a row carries and where leaving leads. When a single gem is
 * wanted, a tap on its row settles the matter; when upgrading, ticks gather in selection_ and
 * reach params_->choice only through the OK button. A gem change goes to setGemIn, and the other
 * purposes return to the refinery with the choice as it stands.
 */
#include "screens/treasury/gem_picker_scene.h"

#include <algorithm>

#include "screens/treasury/gem_actions.h"
#include "screens/treasury/gem_info.h"
#include "screens/treasury/gem_parts.h"
#include "screens/treasury/parts.h"
#include "ui/boxes/toast.h"

namespace palace::treasury {

namespace {

constexpr Point countAt{30, tabsY - 3};
constexpr Point okButton{385, 752};

/// The slot that holds `key`, or with none the first free one; null when there is no such slot.
std::optional<GemKey>* slotOf(UpgradeMaterials& selection, std::optional<GemKey> key) {
    // An empty optional matches an empty slot, so one search serves both uses. The pointer aims
    // into `selection`, and toggle() writes through it.
    const auto slot = std::ranges::find(selection, key);
    return slot == selection.end() ? nullptr : &*slot;
}

}  // namespace

// candidates() reads params_, so params_ must stay declared before keys_ in the class.
GemPickerScene::GemPickerScene(Parent parent, Game& game, GemPickerParams params)
    : Screen(parent, game),
      params_(*this, std::move(params)),
      keys_(candidates()),
      selection_(params_->choice.chooseTable2) {
    addRoom(*this, "chooseGem");
    if (!keys_.empty()) {
        addLine(*this, text(texts::picker::count) + std::to_string(keys_.size()), lightStyle, countAt);
    }
    list_ = addList(game, *this,
                    {.count = keys_.size(),
                     .drawRow = [this](Group& entry, std::size_t index) { drawRow(entry, keys_[index]); },
                     .pageText = keys_.empty() ? std::nullopt : std::optional{pageLabel},
                     .emptyText = {text(texts::picker::empty)}});
    if (params_->flag == GemPurpose::UpGradeGems) {
        addButton(game, *this, buttonImages("ok"), okButton, [this] {
            params_->choice.chooseTable2 = selection_;
            goBack();
        });
    }
    addBackButton(game, *this, [this] { goBack(); });
}

std::vector<GemKey> GemPickerScene::candidates() const {
    if (params_->flag == GemPurpose::WashGems) return washCandidates(player(), params_->choice);
    if (params_->flag == GemPurpose::UpGradeGems) return upgradeCandidates(player(), params_->choice);
    return wearableGems(tables(), player(), params_->ministerIndex);
}

void GemPickerScene::drawRow(Group& entry, GemKey key) {
    drawGemRow(game_, entry, player().gem.at(key),
               {.kind = texts::picker::kind,
                .level = texts::picker::level,
                .extras = texts::picker::extras,
                .onCardTapped = [this, key] { gemInfoAlert(game_, *this, key, {.canRefine = false}); }});
    if (params_->flag == GemPurpose::UpGradeGems) return addCheckBox(entry, key);
    addButton(game_, entry, buttonImages("rowChoose"), row::control, [this, key] { choose(key); });
}

// With no free slot, an unticked row gets a grey box that only explains the limit. Ticked rows
// keep the working box, so that a tick can still be taken back.
void GemPickerScene::addCheckBox(Group& entry, GemKey key) {
    const bool haveChoose = slotOf(selection_, key) != nullptr;
    if (!haveChoose && !slotOf(selection_, std::nullopt)) {
        addSilentButton(entry, buttonImages("checkBox", true), row::control,
                        [this] { prompt(game_, text(texts::picker::twoAtMost)); });
        return;
    }
    addButton(game_, entry, buttonImages("checkBox"), row::control, [this, key] { toggle(key); });
    if (haveChoose) entry.addImage("image/treasure/other/tick.png", row::control);
}

void GemPickerScene::toggle(GemKey key) {
    // The gem's own slot is looked for first; otherwise a second tap would put the same gem into a
    // free slot too.
    if (auto* const held = slotOf(selection_, key)) {
        held->reset();
    } else if (auto* const free = slotOf(selection_, std::nullopt)) {
        *free = key;
    }
    // The whole list is redrawn because taking or freeing the last slot changes the boxes of the
    // other rows.
    list_->redraw();
}

void GemPickerScene::choose(GemKey key) {
    if (params_->flag == GemPurpose::ChangeGems) {
        return setGemIn(game_, params_->ministerIndex, key, whileShown([this] { goBack(); }));
    }
    params_->choice.chooseTable1 = key;
    goBack();
}

void GemPickerScene::goBack() {
    // Ticks that were not confirmed by OK are dropped here, since only params_->choice travels on.
    if (params_->flag != GemPurpose::ChangeGems) {
        gotoScene(game_, scene::gemRefinery, {.choice = params_->choice, .backListener = params_->backListener});
    } else if (params_->backListener) {
        params_->backListener();
    }
}

}  // namespace palace::treasury
