/*
 * Lists the strongholds of the chosen chapter that can be swept, the elite ones above the normal
 * ones, and runs a sweep when a row's button is pressed. The constructor builds the list from top
 * to bottom, with bottom_ as the running edge, so the order of its calls is the order on screen. A
 * press goes through sweep, which checks the fight and records the choice in the session, and then
 * playSweep, which shows a short animation before it settles the result as a win.
 */
#include "screens/fightScene/campaign/sweep_list.h"

#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/settle_views.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/common/palette.h"

namespace palace::campaign {

namespace {

constexpr Rect listArea{0, 156, 480, 626};
constexpr double rowStep = 103;
constexpr double headingHeight = 56;
constexpr Color headingColor = color::buff;
constexpr Size headingBackground{430, headingHeight - 6};
constexpr double headingX = 52;
constexpr TextStyle modeStyle{.size = 32};
constexpr TextStyle remarkStyle{.size = 28};
constexpr double listBottomPadding = 10;
/// Between the elite rows and the normal heading
constexpr double sectionGap = 14;
constexpr int sweepDim = 100;
constexpr double elitePlaceholderHeight = 136;
constexpr TextStyle placeholderStyle{.size = 35, .color = color::linen, .bold = true};
// Within a row, from its centre
constexpr Point nameAt{-190, 0};
constexpr double toCount = 10;
constexpr Point sweepButton{155, 0};
constexpr TextStyle countStyle{.size = 26, .color = color::slate};
/// The word that the sweep is done sits a little off the centre.
constexpr Point toSweptWord{-10, 25};

}  // namespace

SweepList::SweepList(Parent parent, Game& game, Exits exits)
    : View(parent, game), exits_(*this, std::move(exits)), chapter_(sessionOf(game).chapterChoice.scriptIndex) {
    const CampaignTables& campaign = campaignTables(game);
    const auto body = addListChrome(*this, campaign.script.at(chapter_).name, color::saffron, [this] {
        game_.gMusic.play(Sound::btnTouch);
        exits_->back();
    });
    header_ = body->add<KingInfoBar>(game, KingInfoBar::Kind::SweepList);
    scroller_ = body->add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});

    // With three elite rows, bottom_ goes from 0 to 56 for the heading, 365 after the rows, 379
    // after the gap and 435 after the normal heading.
    if (isEliteCleared(campaign, player(), chapter_)) {
        addHeading(texts::elite, texts::eliteSweepHint, headingColor);
        addRows(Mode::Elite);
        bottom_ += sectionGap;
        addHeading(texts::normal, texts::normalSweepHint, headingColor);
    } else {
        addElitePlaceholder();
        addHeading(texts::normal, texts::normalCleared, color::amber);
    }
    addRows(Mode::Normal);
    // This comes after the rows, when the content has its full height, and returns to the position
    // kept in the session.
    scroller_->scrollTo({0, sessionOf(game).strongholdChoice.strongholdList_y}, 100ms);
}

void SweepList::addHeading(TextId mode, TextId remark, Color color) {
    Group& content = scroller_->content();
    const double y = bottom_ + headingHeight / 2;
    content.addImage("image/smallBackGround/33.png", headingBackground, {screenCenter.x, y});
    // The inner addRuns draws the mode's name and returns the x where it ends, and the remark
    // starts there.
    addRuns(content, {{text(remark), color}}, {addRuns(content, {{text(mode), color}}, {headingX, y}, modeStyle), y},
            remarkStyle);
    bottom_ += headingHeight;
}

// Must be called while bottom_ is 0, because the height is the block's final bottom edge and not
// an amount to add. The heading takes 56, so the text is centred at 96, halfway from there to 136.
void SweepList::addElitePlaceholder() {
    constexpr double height = elitePlaceholderHeight;
    addHeading(texts::elite, texts::eliteUncleared, color::amber);
    scroller_->content().addText("...." + text(texts::clearEliteFirst) + "....", placeholderStyle,
                                 {screenCenter.x, (height + bottom_) / 2});
    bottom_ = height;
}

void SweepList::addRows(Mode mode) {
    const auto& strongholds = campaignTables(game_).chapters(mode).at(chapter_).stronghold;
    // Strongholds are numbered from 1. Elite ones without a fireTimesIndex get no row, so the rows
    // shown can skip numbers.
    for (int stronghold = 1; stronghold <= strongholds.size(); ++stronghold) {
        if (mode == Mode::Normal || strongholds.at(stronghold).fireTimesIndex) addRow({mode, chapter_, stronghold});
    }
}

void SweepList::addRow(const Site& site) {
    const StrongholdRow& data = campaignTables(game_).at(site);
    const auto row = scroller_->content().addGroup({screenCenter.x, bottom_ + rowStep / 2});
    bottom_ += rowStep;
    row->addImage("image/script/other/rowbg.png");
    const double end = addStrongholdName(game_, *row, data, nameAt);
    if (data.fireTimesIndex) {
        const int fought = fightsToday(campaignTables(game_), player(), site);
        // The dark figures need a pale ground.
        const auto ground =
            row->addImage("image/script/other/countbg.png", {end + toCount, 0, ReferencePoint::CenterLeft});
        row->addText("(" + std::to_string(fought) + "/" + std::to_string(data.count) + ")", countStyle,
                     {end + toCount + ground->width() / 2, 0});
    }
    addSilentButton(*row, {"image/script/button/shaodang1.png", "image/script/button/shaodang0.png"}, sweepButton,
                    [this, site] { sweep(site); });
}

void SweepList::sweep(const Site& site) {
    Session& session = sessionOf(game_);
    // The mode is set before the check, so it stays changed in the session even when the check
    // refuses the sweep.
    session.chapterChoice.dataFlag = site.mode;
    if (!checkCanFight(game_, *this, site, texts::noSweepsLeft, [this] { header_->refresh(); })) return;
    // The scroll position is kept with the stronghold, so that a list built later can open at the
    // same place.
    session.strongholdChoice = {site.stronghold, scroller_->contentPosition().y};
    playSweep();
}

// The blocker covers the list for the whole animation. The second word appears after 1 second, and
// half a second later the veil goes and the result is settled. gameOver is given no site here:
// sweep has already put the mode and the stronghold in the session.
void SweepList::playSweep() {
    const auto veil = addGroup();
    addBlocker(*veil, sweepDim);
    veil->addImage("image/script/other/shaodangzhong.png", screenCenter);
    after(1000ms, [veil] { veil->addImage("image/script/other/shaodangcheng.png", screenCenter + toSweptWord); });
    after(1500ms, [this, veil] {
        veil->remove();
        gameOver(game_, true, settleViews(game_, *this, exits_->showResult));
    });
}

}  // namespace palace::campaign
