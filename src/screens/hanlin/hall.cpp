/*
 * Builds the parts that the hall's screens share: frame, tab bars, footers and the pieces of a
 * list row. The drawing functions add to the group they are given, and nothing here keeps state of
 * its own. A screen adds the frame before its other pieces, so that they lie over the backdrop.
 * The tab bars turn an enum value into an index, which ties the order of each enum to the order of
 * its tabs.
 */
#include "screens/hanlin/hall.h"

#include <fmt/format.h>

#include "rules/strength.h"
#include "screens/hanlin/texts.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {
namespace {

// Each tab stands 120 right of the one before, so three of them are at x 85, 205 and 325.
constexpr Point firstTab{85, 120};
constexpr double tabStep = 120;
// The frame
constexpr Point headerAt{240, 42};
constexpr Point frameAt{240, 438};
constexpr Point titleAt{240, 40};
constexpr Point backButton{440, 42};
constexpr Point footer{240, 752};
// Another player's name and figures, over the footer
constexpr Point playerName{240, 738};
constexpr double playerFiguresY = 766;
constexpr Point playerLevel{120, playerFiguresY};
constexpr Point playerStrength{250, playerFiguresY};
// Within a row, from its top
constexpr Place rowGround{240, 0, ReferencePoint::TopCenter};
constexpr double rowNameY = 23;
constexpr Place rowNote{452, 24, ReferencePoint::CenterRight};
constexpr TextStyle noteStyle{.size = 22, .color = color::turquoise};
constexpr int promotableStar = 3;

}  // namespace

void addHallFrame(Group& parent, std::string_view titleImage) {
    addBackdrop(parent, "image/bigBackGround/1.jpg");
    parent.addImage("image/bigBackGround/4.png", headerAt);
    parent.addImage("image/bigBackGround/frame.png", frameAt);
    parent.addImage(titleImage, titleAt);
}

void addBackButton(Game& game, Group& parent, Callback onRelease) {
    addButton(game, parent, ButtonImages::withOver("image/fanhui.png"), backButton, std::move(onRelease));
}

// `current` is cast to an index, so the tabs must stay in the order of HallTab: Foster is 2, the
// third entry.
void addHallTabs(Game& game, Group& parent, HallTab current) {
    addTabBar(
        game, parent,
        {.tabs = {{ButtonImages::withOver("image/hanlin/tab/ministers.png"), [&game] { goInto(game, way::roster); }},
                  {ButtonImages::withOver("image/hanlin/tab/affairs.png"), [&game] { goInto(game, way::affairs); }},
                  {ButtonImages::withOver("image/hanlin/tab/foster.png"), [&game] { goInto(game, way::foster); }}},
         .current = static_cast<std::size_t>(current),
         .first = firstTab,
         .step = tabStep,
         .currentSounds = current == HallTab::Affairs});
}

void addLineupFrame(Game& game, Group& parent, LineupTab current, const HanlinParams& params) {
    // The tabs' callbacks outlive this call, so they copy `params` and hold only the game by
    // reference.
    const auto showMinisters = [&game, params] {
        goInto(game, way::roster, {.opensLineup = true, .other = params.other, .backListener = params.backListener});
    };
    const auto enterConsorts = [&game, params] { gotoScene(game, scene::consortLineup, params); };
    const auto showConsorts = [&game, enterConsorts] {
        setData(game, load::beauties, enterConsorts, Veil::UntilReply);
    };

    addHallFrame(parent, "image/hanlin/title/lineup.png");
    addFooter(parent);
    showPlayerInfo(game, parent, params.other.get());
    addTabBar(game, parent,
              {.tabs = {{ButtonImages::withOver("image/hanlin/tab/lineup.png"), showMinisters},
                        {ButtonImages::withOver("image/hanlin/tab/consorts.png"), showConsorts}},
               .current = static_cast<std::size_t>(current),
               .first = firstTab,
               .step = tabStep,
               .currentSounds = current == LineupTab::Consorts});
    // Without `other` this is the player's own lineup, which goes back to the hub. Another
    // player's lineup leaves the way back to its listener, which is called only if one is set.
    addBackButton(game, parent, [&game, params] {
        if (!params.other) return gotoScene(game, scene::hub);
        if (params.backListener) params.backListener();
    });
}

Handle<Group> itemTopBtn(Game& game, Group& parent, MinisterTab current, MinisterKey key, BackTo backTo) {
    // `enter` is called only within this function, so it may capture by reference. The callback it
    // returns is kept by a tab, and therefore copies the id, the key and backTo.
    const auto enter = [&](SceneId<MinisterParams> id) -> Callback {
        return [&game, id, key, backTo] { gotoScene(game, id, {.id = key, .backTo = backTo, .closeAudio = true}); };
    };
    std::vector<Tab> tabs{{ButtonImages::withOver("image/hanlin/tab/detail.png"), enter(scene::ministerDetail)},
                          {ButtonImages::withOver("image/hanlin/tab/offices.png"), enter(scene::offices)}};
    const Minister* const minister = findIn(game.rt.data.userMinister, key);
    // The test is for exactly three stars, so a minister with four doesn't get the tab either, nor
    // does an unknown key. It is pushed last, which gives it index 2, the value of
    // MinisterTab::StarPromotion, and leaves the other two as they are.
    if (minister && minister->totalStar() == promotableStar) {
        tabs.push_back({ButtonImages::withOver("image/hanlin/tab/star.png"), enter(scene::starPromotion)});
    }
    return addTabBar(game, parent,
                     {.tabs = std::move(tabs),
                      .current = static_cast<std::size_t>(current),
                      .first = firstTab,
                      .step = tabStep,
                      .currentSounds = true});
}

void returnToList(Game& game, BackTo backTo) {
    if (backTo == BackTo::Roster) return goInto(game, way::roster);
    gotoScene(game, scene::lineupPicker);
}

void addFooter(Group& parent) {
    parent.addImage("image/hanlin/hall/footer.png", footer);
}

void addListFooter(Group& parent, Point pageText) {
    // For a page text at x 240 the arrows stand at x 192 and 288.
    constexpr Point toArrow{48, 0};
    addFooter(parent);
    parent.addImage("image/common/other/nextL.png", pageText - toArrow);
    parent.addImage("image/common/other/nextR.png", pageText + toArrow);
}

Handle<Group> showPlayerInfo(Game& game, Group& parent, const OtherLineup* other) {
    auto group = parent.addGroup();
    // The group is made before this test, so the caller has one to hold even when there is nobody
    // to show.
    if (!other) return group;

    const OtherPlayerInfo& info = other->other_playerInfo;
    group->addText(info.name, styles::title, playerName);
    addFigure(*group, game.gString[texts::playerLevel], info.level, playerLevel);
    addFigure(*group, game.gString[texts::playerStrength], info.strength, playerStrength);
    return group;
}

Handle<Image> addRowFrame(Group& row, std::string_view name) {
    auto frame = row.addImage("image/hanlin/hall/row.png", rowGround);
    // The name starts at the same x as the lines below it, 134, so a change to firstRowLine moves
    // both.
    row.addText(name, styles::name, {rowLine(0).x, rowNameY, ReferencePoint::CenterLeft});
    return frame;
}

void addRowNote(Group& row, std::string_view note) {
    row.addText(note, noteStyle, rowNote);
}

std::string levelText(int lv, int breakThroughLv) {
    // Without break-throughs the plus is left out: 12 and 0 give "12", not "12+0".
    return breakThroughLv == 0 ? std::to_string(lv) : fmt::format("{}+{}", lv, breakThroughLv);
}

}  // namespace palace::hanlin
