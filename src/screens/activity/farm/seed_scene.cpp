/*
 * Lists the seeds the player owns and plants the chosen one in the plot given by the screen's
 * parameters. The list is gathered once, when the screen is built, and the pages draw its rows by
 * index. Planting and the back button both lead to the farm and hand it the plot's number as
 * nLastId.
 */
#include "screens/activity/farm/seed_scene.h"

#include "screens/activity/farm/farm_actions.h"
#include "screens/activity/farm/farm_pages.h"
#include "screens/activity/farm/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"
#include "ui/controls.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

using namespace farm_texts;

// A row, from its top left corner
constexpr Point cardAt{80, 72};
constexpr Size cardSize{95, 90};
constexpr Point platAt{80, 132};
constexpr TextStyle plateStyle{.size = 19, .color = color::ivory};
constexpr Point nameAt{140, 26};
constexpr TextStyle nameStyle{.size = 29, .color = color::amber, .bold = true};
constexpr Point dividerAt{295, 46};
constexpr Size dividerSize{315, 2};
constexpr Point markerAt{124, 26};
constexpr Point growLabelAt{140, 68};
constexpr Point growPlateAt{300, 68};
constexpr TextStyle growStyle{.size = 22, .color = color::apricot};
constexpr Point describeAt{140, 92};
constexpr TextStyle describeStyle{.size = 20, .color = color::bisque, .wrapWidth = 200};
constexpr Point plantButton{392, 108};

}  // namespace

// Goes through the player's item counts and looks each id up in the table, keeping an item only if
// some are left, its row exists and its kind is a seed. The null test must come before the row's
// type is read.
std::vector<SeedEntry> ownedSeeds(const Tables& tables, const PlayerState& state) {
    std::vector<SeedEntry> seeds;
    for (const auto& [id, count] : state.treasure.counts) {
        const TreasureRow* row = tables.treasure.find(id);
        if (count <= 0 || row == nullptr || row->typeId != ItemKind::Seed) continue;
        // The values are matched to SeedEntry by position. Name and description are both strings,
        // so swapping them would still compile.
        seeds.push_back({id, row->title, count, row->detail3, row->growTime});
    }
    return seeds;
}

SeedScene::SeedScene(Parent parent, Game& game, SeedChoiceParams params)
    : Screen(parent, game), params_(params), seeds_(ownedSeeds(tables(), player())) {
    addFarmHeader(game_, *this, "image/activity/resource/other/seed_title.png", [this] { backToFarm(); });
    addFarmPages(game_, *this,
                 {.count = seeds_.size(),
                  .drawRow = [this](Group& row, std::size_t index) { drawRow(row, index); },
                  .emptyText = {text(noSeeds)}});
}

// The index must lie within the seeds gathered at the start; at() throws if it does not.
void SeedScene::drawRow(Group& row, std::size_t index) {
    const SeedEntry& seed = seeds_.at(index);
    addFarmRowPanel(row);
    row.addImage("image/other/5.png", dividerSize, dividerAt);
    row.addImage("image/other/3.png", markerAt);
    row.addText(seed.name, nameStyle, {nameAt, ReferencePoint::CenterLeft});
    const auto card =
        newHead(game_, row, {.typeID = AwardType::Item, .sizeID = CardSize::Small, .setID = seed.id}, cardAt);
    card->setSize(cardSize);
    row.addImage("image/civilization/boxname.png", platAt);
    row.addText(text(owned) + std::to_string(seed.num), plateStyle, platAt);
    row.addText(text(ripensIn), growStyle, {growLabelAt, ReferencePoint::CenterLeft});
    row.addImage("image/treasure/backGround/numBg1.png", growPlateAt);
    row.addText(formatTime(seed.growTime), growStyle.withColor(color::ivory), growPlateAt);
    row.addText(seed.describe, describeStyle, {describeAt, ReferencePoint::TopLeft});
    // The button's handler keeps just the id, not a reference into the list.
    const int seedId = seed.id;
    addButton(game_, row, ButtonImages::withOver("image/activity/resource/button/fosterBtn.png"), plantButton,
              [this, seedId] {
                  // The inner callback takes the game and the plot but not the screen, because
                  // gotoScene leaves this screen and the toast is still to come.
                  plantSeed(game_, params_.nLandId, seedId, [&game = game_, plot = params_.nLandId] {
                      gotoScene(game, palace::scene::activities,
                                {.opens = Activity::ResourceFarm, .nLastId = plot, .fromSeedChoice = true});
                      // Shown after the change of scene, so that it is raised once the farm has
                      // been asked for; the text comes from the game, since the screen is not
                      // captured.
                      prompt(game, game.gString[planted], ToastMode::CanTouch);
                  });
              });
}

void SeedScene::backToFarm() {
    gotoScene(game_, palace::scene::activities,
              {.opens = Activity::ResourceFarm, .nLastId = params_.nLandId, .fromSeedChoice = true});
}

}  // namespace palace::activity
