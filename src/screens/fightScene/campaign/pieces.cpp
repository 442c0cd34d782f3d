/*
 * Supplies the parts that the campaign's views share: a stronghold's name with its drop, the
 * surroundings of a list, the check before a fight and the map's music. The functions keep no
 * state of their own; they draw into the group they are given, or read the player's data and the
 * campaign's tables.
 */
#include "screens/fightScene/campaign/pieces.h"

#include "screens/fightScene/campaign/stamina_offer.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace::campaign {

namespace {

// A stronghold's name, from its left centre; with a notable drop, the name rises and the drop stands below
constexpr TextStyle strongholdStyle{.size = 35, .color = color::ivory, .bold = true};
constexpr double nameRise = 16;
constexpr double toDrop = 20;
constexpr TextStyle dropStyle{.size = 24};
// A list's frame, title and way back
constexpr Point frameCenter{240, 438};
constexpr Point titleCenter{240, 40};
constexpr TextStyle titleStyle{.size = 35, .bold = true};
constexpr Point backButton{440, 42};

std::string notableDropName(const Game& game, const Drop& drop) {
    // The description of a token of office or of a blueprint starts with what it is for.
    constexpr int firstToken = 29;
    constexpr int lastBlueprint = 54;
    const std::string title = awardTitle(game, {.type = drop.type, .id = drop.id});
    // Only items with ids 29 to 54 get an addition in brackets, the first piece of their
    // description; item 55, or an award of another type, keeps its plain title.
    if (drop.type != AwardType::Item || drop.id < firstToken || drop.id > lastBlueprint) return title;
    return title + "(" + cut(game.gSetting.treasure.at(drop.id).detail3, 4).front() + ")";
}

}  // namespace

double addStrongholdName(Game& game, Group& row, const StrongholdRow& stronghold, Point start) {
    const auto drop = notableDrop(stronghold);
    // With a drop, the two lines spread around start.y: for 52.5 the name stands at 36.5 and the
    // drop at 72.5.
    const auto name = row.addText(stronghold.name, strongholdStyle,
                                  {start.x, start.y - (drop ? nameRise : 0), ReferencePoint::CenterLeft});
    if (!drop) return name->bounds().right();
    const std::string line = game.gString[texts::notableDrop] + notableDropName(game, *drop);
    return std::max(name->bounds().right(),
                    addRuns(row, {{line, color::amber}}, {start.x, start.y + toDrop}, dropStyle));
}

Handle<Group> addListChrome(Group& list, const std::string& title, Color titleColor, Callback onBack) {
    addBackdrop(list, "image/bigBackGround/2.jpg");
    // Added before the frame, the title and the button, so that whatever the caller puts into it
    // later still lies beneath them.
    const auto body = list.addGroup();
    list.addImage("image/bigBackGround/frame.png", frameCenter);
    list.addText(title, titleStyle.withColor(titleColor), titleCenter);
    addSilentButton(list, ButtonImages::withOver("image/common/button/mail_back.png"), backButton, std::move(onBack));
    // Added last, so it covers the whole list, back button included, and holds off taps for the
    // first 300 ms.
    const auto blocker = addBlocker(list);
    blocker->after(300ms, [blocker] { blocker->remove(); });
    return body;
}

bool checkCanFight(Game& game, Group& view, const Site& site, TextId atLimit, Callback onStaminaBought) {
    const CampaignTables& tables = campaignTables(game);
    // The limit comes first, so that no stamina is offered for a fight the day no longer allows.
    if (isAtLimit(tables, game.rt.data, site)) {
        prompt(game, game.gString[atLimit]);
        return false;
    }
    if (game.rt.data.king.stamina < tables.energy(site.mode)) {
        // The result stays false even if stamina is then bought: the callback runs, but the player
        // has to start the fight again.
        showStaminaBox(game, view, std::move(onStaminaBought));
        return false;
    }
    return true;
}

void playMapMusic(Game& game) {
    game.gMusic.stopAll();
    // Played after stopAll, which would otherwise cut the sound off.
    game.gMusic.play(Sound::btnTouch);
    game.gMusic.loop(Sound::map);
}

}  // namespace palace::campaign
