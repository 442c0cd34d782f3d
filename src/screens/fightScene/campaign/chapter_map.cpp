/*
 * Shows the campaign's chapters page by page, and turns a tap on a card into the session's new
 * choice. `showPage` rebuilds the cards from the player's `mapPage`, and `onSwipe` changes that
 * number and calls it again. While cards slide in, `blocker_` lies over the map. What a card
 * offers follows from its `ChapterStatus`: a locked one can't be opened, and only a cleared one
 * can be swept. Both ways end in `choose`, which resets what depended on the former chapter before
 * it calls back.
 */
#include "screens/fightScene/campaign/chapter_map.h"

#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/animations.h"
#include "ui/common/palette.h"
#include "ui/effects/sprite_effect.h"

namespace palace::campaign {

namespace {

constexpr Rect pageArea{0, 150, 480, 550};
// With a step of 172, the three cards are centred at y 245, 417 and 589.
constexpr double firstCardY = 245;
constexpr double cardStep = 172;
constexpr Point pictureCenter{-53, 0};
constexpr double standingX = 163;
constexpr Color lockedColor = color::stone;
constexpr int runningFrameEffect = 1006;
constexpr Point header{240, 42};
constexpr Point frameAt{240, 438};
constexpr double pageLabelY = 710;
constexpr Point pageLabel{240, pageLabelY};
constexpr Point previousArrow{200, pageLabelY};
constexpr Point nextArrow{280, pageLabelY};
// Within a chapter's card, from its centre
constexpr Size pictureSize{320, 155};
constexpr Point toTitle{0, 54};
constexpr TextStyle titleStyle{.size = 32, .color = color::marigold, .bold = true};
constexpr TextStyle playersHereStyle{.size = 22};
constexpr double standingStep = 24;
constexpr double clearedY = -48;
constexpr Point playersHere{standingX, 0};
constexpr Point sweepButton{standingX, 48};

// The second card comes from the right and the others from the left, each 100 ms after the one
// before. A card runs 5 units past its place and then settles back.
void slideIn(Group& card, int place, Callback onLanded) {
    // The resting place is read before the card is moved off the screen, as the steps lead back to
    // it.
    const double x = card.x();
    card.setX(x + (place == 2 ? screenW : -screenW));
    animations::playSteps(card,
                          {{.time = 200ms, .delay = place * 100ms, .x = x, .easing = Easing::InQuad},
                           {.time = 100ms, .x = x + 5},
                           {.time = 100ms, .x = x}},
                          std::move(onLanded));
}

}  // namespace

ChapterMap::ChapterMap(Parent parent, Game& game, std::function<void()> onChosen)
    : View(parent, game), onChosen_(*this, std::move(onChosen)) {
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    addImage("image/bigBackGround/4.png", header);
    header_ = add<KingInfoBar>(game, KingInfoBar::Kind::Map);
    addImage("image/smallBackGround/mask.png", pageLabel);
    addImage("image/common/other/nextL.png", previousArrow);
    addImage("image/common/other/nextR.png", nextArrow);
    pageLabel_ = addText("", styles::body, pageLabel);
    page_ = addGroup();
    addImage("image/bigBackGround/frame.png", frameAt);
    createHuigongBtn(game, *this);
    // Added after the rest so that it covers the page, the arrows and the button.
    blocker_ = addBlocker(*this);
    // Comes last, since it uses the page, its label and the blocker.
    showPage();
}

void ChapterMap::showPage() {
    const CampaignTables& campaign = campaignTables(game_);
    const int page = player().mapPage;
    pageLabel_->setText(std::to_string(page) + "/" + std::to_string(openMapPages(campaign, player())));
    // This takes the swipe area away with the old cards, so both are made anew for each page.
    page_->clear();
    page_->addBox(pageArea.size(), Color::clear(), {pageArea.x, pageArea.y, ReferencePoint::TopLeft})
        ->onTouch([this](const TouchEvent& touch) { onSwipe(touch); });

    blocker_->setVisible(true);
    const Callback unblock = [this] { blocker_->setVisible(false); };
    for (int place = 1; place <= chaptersPerPage; ++place) {
        // With three to a page, page 2 holds chapters 4, 5 and 6.
        const int chapter = (page - 1) * chaptersPerPage + place;
        // The table ends within this page. The card that would lift the blocker on landing is
        // never made, so a timer does it; without that the map would stay blocked.
        if (!campaign.script.contains(chapter)) {
            page_->after(500ms, unblock);
            break;
        }
        const auto card = addCard(chapter, {screenCenter.x, firstCardY + (place - 1) * cardStep});
        // Only the last card lifts the blocker, as it starts last.
        slideIn(*card, place, place == chaptersPerPage ? unblock : Callback{});
    }
}

void ChapterMap::onSwipe(const TouchEvent& touch) {
    const Point travel = touch.travel();
    // Acts once, at the end of a touch that went at least 50 units sideways and no more than 100
    // up or down.
    if (touch.phase != TouchPhase::Ended || std::abs(travel.x) < 50 || std::abs(travel.y) > 100) return;
    // A swipe to the right goes back a page. From page 2, a travel of 60 leads to page 1 and one
    // of -60 to page 3, if that is open.
    const int page = player().mapPage + (travel.x > 0 ? -1 : 1);
    if (page < 1 || page > openMapPages(campaignTables(game_), player())) return;
    // Kept in the player's state, so a map built later opens on the same page.
    game_.rt.data.mapPage = page;
    showPage();
}

Handle<Group> ChapterMap::addCard(int chapter, Point center) {
    const ChapterStatus status = chapterStatus(campaignTables(game_), player(), chapter);
    const auto card = page_->addGroup(center);
    card->addImage("image/script/map/bg.png");
    addPicture(*card, chapter, status);
    addStanding(*card, chapter, status);
    return card;
}

void ChapterMap::addPicture(Group& card, int chapter, ChapterStatus status) {
    // `at` relies on the check in `showPage` that the table has this chapter.
    const ChapterRow& row = campaignTables(game_).script.at(chapter);
    const bool isLocked = status == ChapterStatus::Locked;
    const auto picture =
        card.addImage("image/script/map/" + std::to_string(row.imgId) + ".jpg", pictureSize, pictureCenter);
    picture->setGreyscale(isLocked);
    // A locked picture gets no tap handler, which is what keeps the chapter from being opened
    // here.
    if (!isLocked) picture->onTap([this, chapter] { choose({.scriptIndex = chapter}); });

    const Point title = pictureCenter + toTitle;
    card.addImage("image/script/other/titlebg.png", title)->setGreyscale(isLocked);
    card.addText(row.name, isLocked ? titleStyle.withColor(lockedColor) : titleStyle, title);
    // Only the current chapter has the running frame, which loops for as long as the card exists.
    if (status != ChapterStatus::Current) return;
    const auto frame = Create_Sprite(game_, card, runningFrameEffect, {.endless = true});
    frame->setPosition(pictureCenter);
    frame->play();
}

// Fills the card's right side: a mark for the normal and one for the elite campaign, the number of
// players here, and the sweep button.
void ChapterMap::addStanding(Group& card, int chapter, ChapterStatus status) {
    const bool isCleared = status == ChapterStatus::Cleared;
    const bool isLocked = status == ChapterStatus::Locked;
    const bool eliteCleared = isEliteCleared(campaignTables(game_), player(), chapter);
    card.addImage(isCleared ? "image/script/other/pt1.png" : "image/script/other/pt2.png",
                  {standingX - standingStep, clearedY});
    card.addImage(eliteCleared ? "image/script/other/jy1.png" : "image/script/other/jy2.png",
                  {standingX + standingStep, clearedY});

    const auto index = static_cast<std::size_t>(chapter - 1);
    // The list of counts can be shorter than that of chapters; one beyond its end shows 0.
    const int players = index < player().fightPlanCount.size() ? player().fightPlanCount[index] : 0;
    card.addImage("image/script/other/textbg1.png", playersHere)->setGreyscale(isLocked);
    addCenteredRuns(card,
                    {{text(texts::playersHere), isLocked ? lockedColor : color::amber},
                     {std::to_string(players), isLocked ? lockedColor : color::ivory}},
                    playersHere, playersHereStyle);

    const Point sweep = sweepButton;
    // Current and locked chapters get a plain picture in place of the button, so a tap on it
    // starts nothing.
    if (!isCleared) {
        card.addImage("image/script/button/shaodang0.png", sweep);
        return;
    }
    addButton(game_, card, {"image/script/button/shaodang1.png", "image/script/button/shaodang_over.png"}, sweep,
              [this, chapter] { choose({.scriptIndex = chapter, .shaodang = true}); });
}

void ChapterMap::choose(ChapterChoice choice) {
    Session& session = sessionOf(game_);
    session.chapterChoice = choice;
    // The stronghold and the cached names belong to the chapter chosen before. They are cleared
    // ahead of the callback, which could otherwise pick them up with the new chapter.
    session.strongholdChoice = {};
    session.roleNameCache.reset();
    onChosen_();
}

}  // namespace palace::campaign
