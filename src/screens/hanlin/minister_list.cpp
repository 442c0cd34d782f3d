/*
 * Builds a paged list of ministers from the caller's options and supplies the row pieces that
 * several lists share. `PagedList` asks for rows by index; `drawRow` turns the index's key into a
 * minister, draws the frame and head, and leaves the rest to the caller's callback. The page and
 * scroll offset live in `mListOptions`, outside the view, so a list built later can open where an
 * earlier one stood.
 */
#include "screens/hanlin/minister_list.h"

#include "rules/hanlin/lineup.h"
#include "rules/hanlin/talents.h"
#include "rules/levelling.h"
#include "screens/hanlin/texts.h"
#include "ui/cards/card.h"

namespace palace::hanlin {

namespace {

constexpr double listTopPadding = 10;
/// The shade over the list's lower end.
constexpr Point shadeBottom{240, 720};
constexpr Size cardSize{92, 115};

}  // namespace

// The options move into `options_` first, and everything after reads them from there, since the
// row callback needs them long after the constructor returns. Turning a page stores the page
// alone, which puts the scroll offset back to its default.
MinisterList::MinisterList(Parent parent, Game& game, MinisterListOptions options)
    : View(parent, game), options_(*this, std::move(options)) {
    addListFooter(*this, options_->pageText);
    pages_ = add<PagedList>(
        game, PagedListOptions{
                  .top = options_->top,
                  .height = options_->height,
                  .count = options_->keys.size(),
                  .drawRow = [this](Group& row, std::size_t index) { drawRow(row, options_->keys[index]); },
                  .rowStep = rowStep,
                  .topPadding = listTopPadding,
                  .isLocked = options_->isHelp,
                  .start = {player().mListOptions.page, player().mListOptions.scroll_y},
                  .pageText = options_->pageText,
                  .emptyText = options_->emptyText,
                  .onTurn = [this](int page) { game_.rt.data.mListOptions = {.page = page}; },
              });
    // Added after the list, so that it lies over the lower rows.
    addImage("image/hanlin/hall/shade.png", {shadeBottom, ReferencePoint::BottomCenter});
}

void MinisterList::drawRow(Group& row, MinisterKey key) {
    const Minister* const minister = findIn(player().userMinister, key);
    // Rows hold keys, not ministers, so a key that no longer finds one leaves its row blank and
    // the caller's callback is not run.
    if (!minister) return;

    const auto frame = addRowFrame(row, nameOf(tables().minister, minister->id));
    const auto head = newHead(game_, row,
                              {.typeID = AwardType::Minister,
                               .sizeID = CardSize::Small,
                               .setID = minister->id,
                               .addedStarlv = minister->breakStarLevel,
                               .lv = options_->showsCardLevel ? std::optional{minister->lv} : std::nullopt},
                              rowCard);
    head->setSize(cardSize);
    if (options_->opensDetail) head->onTap([this, key] { openDetail(key); });
    options_->drawRow(row, *frame, key, *minister);
}

void MinisterList::openDetail(MinisterKey key) {
    game_.gMusic.play(Sound::btnTouch);
    // The position must be stored before the scene changes, because the next list reads it in its
    // constructor.
    const ListPosition position = pages_->listPosition();
    game_.rt.data.mListOptions = {position.page, position.scrollY};
    gotoScene(game_, scene::ministerDetail, {.id = key, .backTo = *options_->opensDetail});
}

std::vector<MinisterKey> ministersIn(const PlayerState& player, MinisterOrder order,
                                     const std::function<bool(MinisterKey)>& keep) {
    std::vector<MinisterKey> keys;
    for (const auto& [key, minister] : player.userMinister) {
        // An empty `keep` lets every minister through; calling it unchecked would throw.
        if (!keep || keep(key)) keys.push_back(key);
    }
    return ministerCardSort(player, std::move(keys), order);
}

bool isFielded(const PlayerState& player, MinisterKey key) {
    return standsIn(player.ministerBattleArray, key) || standsIn(player.reinforcements, key);
}

std::string skillName(const Tables& tables, const Minister& minister) {
    // A skill id without a row gives an empty name instead of failing.
    const MinisterSkillRow* const skill = getSkillInfo(tables, minister.skill);
    return skill ? skill->name : std::string{};
}

void addSummary(Game& game, Group& row, MinisterKey key, const Minister& minister) {
    const Texts& text = game.gString;
    addFigure(row, text[texts::rowLevel], levelText(minister.lv, minister.breakThroughLv), rowLine(0));
    addFigure(row, text[texts::rowPower], checkedStats(game, key).power, rowLine(1));
    addFigure(row, text[texts::rowSkill], skillName(game.gSetting, minister), rowLine(2));
    // The note depends on both the lineup and the reinforcements, so a reserve is marked too.
    if (isFielded(game.rt.data, key)) addRowNote(row, inLineupNote);
}

Handle<Button> addRowButton(Game& game, Group& row, const ButtonImages& images, Callback onPressed) {
    return addButton(game, row, images, rowButton, std::move(onPressed));
}

}  // namespace palace::hanlin
