/*
 * Shows a chapter's strongholds in one mode as a scrolling column of rows, of which one at a time
 * can be opened to a panel. The constructor takes mode and chapter from the session, builds the
 * rows, and then restores or chooses the scroll position. Taps either open and close panels, start
 * a fight after the common check, or leave through the exits, which replace or remove this list.
 * The session keeps the scroll position, the open panel and the conquerors' names, so that a
 * rebuilt list can pick them up.
 */
#include "screens/fightScene/campaign/stronghold_list.h"

#include "help/steps.h"
#include "platform/display/sprite.h"
#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/settle_views.h"
#include "screens/fightScene/campaign/stronghold_panel.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"

namespace palace::campaign {

namespace {

constexpr Rect listArea{0, 237, 480, 548};
// The height of listArea less scrollerMargin: 548 - 20. The scroll targets are reckoned from this,
// so the three values have to change together.
constexpr double visibleHeight = 528;
constexpr double rowHeight = 105;
constexpr double rowStep = 115;
constexpr double bottomMargin = 30;
constexpr double namesY = 768;
constexpr Point fightButton{155, rowHeight / 2};
constexpr int lockedBackground = 4;
constexpr double modesY = 136;
constexpr Point normalButton{100, modesY};
constexpr Point eliteButton{235, modesY};
constexpr Point banner{240, 202};
constexpr Point remark{240, 22};
constexpr double scrollerMargin = 20;
constexpr double namesX = 32;
constexpr double namesHeight = 36;
constexpr TextStyle namesStyle{.size = 27};
constexpr double shimmerScale = 0.8;
constexpr auto scrollTime = 100ms;
constexpr double firstRowTop = 45;
// Within a row, from its centre line
constexpr Point number{-165, rowHeight / 2};
constexpr Point nameAt{-118, rowHeight / 2};
constexpr Size shimmerFrame{148, 148};
/// An open row's panel hangs this far below the row's top.
constexpr double toPanel = 90;
constexpr double panelMargin = 20;

double rowTop(int stronghold) {
    // Strongholds count from 1: the third starts at 45 + 2 * 115 = 275. With rows 105 high, 10
    // stay free between them.
    return firstRowTop + (stronghold - 1) * rowStep;
}

std::string firstThree(const std::vector<std::string>& names) {
    std::string line;
    for (std::size_t i = 0; i < std::min<std::size_t>(names.size(), 3); ++i) line += (i > 0 ? "、" : "") + names[i];
    return line;
}

}  // namespace

StrongholdList::StrongholdList(Parent parent, Game& game, Exits exits)
    : View(parent, game),
      exits_(*this, std::move(exits)),
      mode_(sessionOf(game).chapterChoice.dataFlag),
      chapter_(sessionOf(game).chapterChoice.scriptIndex) {
    // Runs before the scroller is made, because an active guide locks its vertical scrolling for
    // the player.
    const bool isGuided = runGuide();
    playMapMusic(game);

    const ChapterRow& chapter = campaignTables(game).chapters(mode_).at(chapter_);
    const auto body = addListChrome(*this, chapter.name, color::apricot, [this] { exits_->back(); });
    addModeButton(*body, Mode::Normal, ButtonImages::withOver("image/script/button/putong.png"), normalButton);
    addModeButton(*body, Mode::Elite, ButtonImages::withOver("image/script/button/jinying.png"), eliteButton);
    header_ = body->add<KingInfoBar>(game, KingInfoBar::Kind::StrongholdList);
    body->addImage("image/script/banner/" + std::to_string(chapter.imgId) + ".jpg", banner);

    scroller_ = body->add<ScrollView>(ScrollViewOptions{.area = listArea,
                                                        .horizontalScrollDisabled = true,
                                                        .verticalScrollDisabled = isGuided,
                                                        .bottomPadding = bottomMargin + scrollerMargin});
    scroller_->content().addText(chapter.text.back(), styles::title, remark);
    const VisibleStrongholds visible = visibleStrongholds(campaignTables(game), player(), mode_, chapter_);
    for (int stronghold = 1; stronghold <= visible.rows; ++stronghold) addRow(stronghold, visible);
    addNamesLine(*body);
    // Has to follow the rows, since it counts them and may move them to make room for a panel.
    restorePosition();
}

bool StrongholdList::runGuide() {
    // At most one guide step starts, and the earlier chapter goes first.
    if (game_.help.isOpen(guideChapter)) {
        help::help5_3(game_);
    } else if (game_.help.isOpen(nextGuideChapter)) {
        help::help5_4(game_);
    } else {
        return false;
    }
    return true;
}

void StrongholdList::addModeButton(Group& body, Mode mode, const ButtonImages& images, Point center) {
    if (mode == mode_) {
        body.addImage(images.pressed, center);
    } else {
        addSilentButton(body, images, center, [this, mode] { switchTo(mode); });
    }
}

void StrongholdList::switchTo(Mode mode) {
    if (mode == Mode::Elite && !isEliteOpen(player(), chapter_)) return prompt(game_, text(texts::eliteClosed));
    // The saved position belongs to the list being left, so the list of the other mode opens at
    // its last rows.
    sessionOf(game_).chapterChoice.sourceList = false;
    exits_->toMode(mode);
}

void StrongholdList::addNamesLine(Group& body) {
    // The strip covers y 750 to 786 and so overlaps the end of the list area at 785; it swallows
    // input to keep taps from reaching the rows behind it.
    body.addBox({screenW, namesHeight}, color::ink, {screenCenter.x, namesY})->swallowInput();
    const double x = addRuns(body, {{text(texts::conquerors), color::tawny}}, {namesX, namesY}, namesStyle);
    const auto show = [this, &body, x](const std::vector<std::string>& names) {
        addRuns(body, {{names.empty() ? text(texts::noConquerors) : firstThree(names), color::willow}}, {x, namesY},
                namesStyle);
        sessionOf(game_).roleNameCache = names;
    };
    // An empty list of names counts as cached too, so a chapter without conquerors is not
    // requested again.
    if (const auto cached = sessionOf(game_).roleNameCache) return show(*cached);
    // Bound to this view by whileShown, because the answer may come after the list has been
    // removed.
    requestChapterNames(game_, chapter_, whileShown(show));
}

void StrongholdList::addRow(int stronghold, const VisibleStrongholds& visible) {
    const StrongholdRow& data = campaignTables(game_).at(site(stronghold));
    const bool isOpen = visible.isOpen(stronghold);
    const auto row = rows_.emplace_back(scroller_->content().addGroup({screenCenter.x, rowTop(stronghold)}));
    const int background = isOpen ? static_cast<int>(data.flagNum) : lockedBackground;
    row->addImage("image/script/other/rowbg" + std::to_string(background) + ".png", {0, rowHeight / 2})
        ->onTap([this, stronghold] { onRowTapped(stronghold); });
    newImgNum(*row, std::to_string(stronghold), isOpen ? "image/script/num/" : "image/script/locknum/")
        ->place({number, ReferencePoint::Center});
    addStrongholdName(game_, *row, data, nameAt);

    if (!isOpen) {
        row->addImage("image/script/button/locktaofa.png", fightButton);
        return;
    }
    addSilentButton(*row, ButtonImages::withOver("image/script/button/taofa.png"), fightButton,
                    [this, stronghold] { fight(stronghold); });
    if (visible.current != stronghold) return;
    const auto shimmer = row->addSprite(SpriteSheet::grid("image/diligence/animation.png", shimmerFrame, 4, 8),
                                        {.time = 800ms}, fightButton);
    shimmer->setScale(shimmerScale);
    shimmer->play();
}

void StrongholdList::restorePosition() {
    const Session& session = sessionOf(game_);
    const int rows = static_cast<int>(rows_.size());
    if (session.chapterChoice.sourceList) {
        const StrongholdChoice& last = session.strongholdChoice;
        // Reopens the panel at the stronghold last chosen for a fight, provided that the list
        // still has that row.
        if (session.isPanelShown && last.strongholdIndex <= rows) showPanel(last.strongholdIndex);
        return scroller_->scrollTo({0, last.strongholdList_y}, scrollTime);
    }
    showPanel(std::nullopt);
    // Brings the end of the last row into view, with the margin below it. Six rows end at 620 +
    // 105 + 30 = 755, so the content moves to 528 - 755 = -227. Shorter lists stay at the top.
    if (rows >= 4) scroller_->scrollTo({0, visibleHeight - (rowTop(rows) + rowHeight + bottomMargin)}, scrollTime);
}

void StrongholdList::onRowTapped(int stronghold) {
    // Read before showPanel moves the rows, so the list can be held where the player had it.
    const double offset = scroller_->contentPosition().y;
    if (openRow_ == stronghold) {
        showPanel(std::nullopt);
        return scroller_->scrollTo({0, offset}, scrollTime);
    }
    showPanel(stronghold);
    const double needed =
        rowTop(stronghold) + rowHeight + panelHeight(campaignTables(game_).at(site(stronghold))) + panelMargin;
    // Offsets grow more negative further down, so min scrolls down just far enough to show the
    // whole panel and never back up. For row 3 and a panel of height 200, needed is 275 + 105 +
    // 200 + 20 = 600 and the target -72: an offset of 0 becomes -72, while -150 stays.
    scroller_->scrollTo({0, std::min(offset, visibleHeight - needed)}, scrollTime);
}

void StrongholdList::showPanel(std::optional<int> stronghold) {
    if (panel_) panel_->remove();
    openRow_ = stronghold;
    sessionOf(game_).isPanelShown = stronghold.has_value();
    int number = 0;
    // Puts each row back in its closed place first; otherwise the shifts of successive panels
    // would add up.
    for (const auto& row : rows_) row->setY(rowTop(++number));
    if (!stronghold) return;

    const double height = panelHeight(campaignTables(game_).at(site(*stronghold)));
    // As strongholds count from 1, begin() plus the number is the row after the open one: opening
    // 2 moves row 3 and those below it.
    for (auto row = rows_.begin() + *stronghold; row != rows_.end(); ++row) (*row)->moveBy({0, height});
    panel_ = addStrongholdPanel(game_, scroller_->content(), site(*stronghold),
                                {screenCenter.x, rowTop(*stronghold) + toPanel});
    // The panel starts 90 below the top of a row that is 105 high, so its upper 15 have to lie
    // behind the row.
    panel_->toBack();
}

void StrongholdList::fight(int stronghold) {
    // If the check offers stamina and the player buys some, only the header is refreshed; the
    // fight needs another tap.
    if (!checkCanFight(game_, *this, site(stronghold), texts::noFightsLeft, [this] { header_->refresh(); })) return;
    // Stored before startFight, which finds the stronghold through the session; the scroll
    // position serves the list that is rebuilt afterwards.
    sessionOf(game_).strongholdChoice = {stronghold, scroller_->contentPosition().y};
    startFight(game_);
}

}  // namespace palace::campaign
