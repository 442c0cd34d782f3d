#include "screens/hanlin/offices/feature.h"

#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/offices/position_scene.h"
#include "screens/hanlin/offices/skill_replace_scene.h"
#include "ui/scenes/court_scenes.h"

namespace palace::hanlin {
namespace {

/// Opens the guide's last two chapters, which start from the hub with the offices.
void showGuide(Game& game) {
    game.help.guide[chapter::offices] = game.help.guide[chapter::tasks] = 0;
    gotoScene(game, scene::hub);
}

}  // namespace

void registerOffices(Game& game, Showcases& showcases) {
    addScene<PositionScene>(game, scene::offices);
    addScene<SkillReplaceScene>(game, scene::skillReplacement);
    showcases["offices.guide"] = showGuide;
}

}  // namespace palace::hanlin
