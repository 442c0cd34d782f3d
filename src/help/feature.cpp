/*
 * Adds the restart and opening story scenes to the game, and files four of the guide's steps under
 * showcase names.
 */
#include "help/feature.h"

#include "help/restart_scene.h"
#include "help/steps.h"
#include "help/story_scene.h"

namespace palace::help {

void registerHelp(Game& game, Showcases& showcases) {
    addScene<RestartScene>(game, scene::restart);
    addScene<StoryScene>(game, scene::openingStory);

    showcases["guide.edict"] = help1;
    showcases["guide.speakers"] = help2_3;
    showcases["guide.delayedSpotlight"] = help1_5;
    showcases["guide.remove"] = removeHelp;
}

}  // namespace palace::help
