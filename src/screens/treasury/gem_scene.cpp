/*
 * Lists the player's gems, opening at the page given in the parameters. The keys are gathered
 * once, on construction, and a row looks its gem up by key when it is drawn. A tap on the card
 * shows the gem's details, and the row's button opens the refinery with that gem as the choice.
 */
#include "screens/treasury/gem_scene.h"

#include "screens/treasury/gem_info.h"
#include "screens/treasury/gem_parts.h"
#include "screens/treasury/parts.h"

namespace palace::treasury {

GemScene::GemScene(Parent parent, Game& game, const GemListParams& params)
    : Screen(parent, game), keys_(allGems(player())) {
    addTreasuryRoom(game, *this, TreasuryTab::Gem);
    addCountLine(*this, text(texts::entryCount) + std::to_string(keys_.size()));
    addList(game, *this,
            {.count = keys_.size(),
             .drawRow = [this](Group& entry, std::size_t index) { drawRow(entry, keys_[index]); },
             .start = {.page = params.page},
             .pageText = pageLabel,
             .emptyText = {text(texts::gems::empty)}});
}

void GemScene::drawRow(Group& entry, GemKey key) {
    const Gem& gem = player().gem.at(key);
    const auto showInfo = [this, key] {
        game_.gMusic.play(Sound::btnTouch);
        gemInfoAlert(game_, *this, key);
    };
    drawGemRow(game_, entry, gem,
               {.kind = texts::gems::kind,
                .level = texts::gems::level,
                .extras = texts::gems::extras,
                .showsSlots = true,
                .onCardTapped = showInfo});
    // Gems of the material kind keep their card but get no button, so none of them reaches the
    // refinery from here as the chosen gem.
    if (gem.kind == materialGemKind) return;
    addButton(game_, entry, buttonImages("rowRefine"), row::control,
              [this, key] { gotoScene(game_, scene::gemRefinery, {.choice = {.index = key}}); });
}

}  // namespace palace::treasury
