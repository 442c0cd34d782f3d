/*
 * Shows one of three tabs inside a fixed frame. Each choice of a tab goes through `show`, which
 * redraws the tab bar, removes the ranking or reports view and then turns to the chosen page. The
 * ranking comes from `ArenaStore`, which must be filled before the scene is made, while the points
 * page asks the server for its offers.
 */
#include "screens/warriorScene/arena_scene.h"

#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/parts.h"
#include "screens/warriorScene/ranking_view.h"
#include "screens/warriorScene/reports_view.h"
#include "screens/warriorScene/texts.h"
#include "ui/list/tab_bar.h"

namespace palace::arena {

namespace {

constexpr Point title{240, 40};
constexpr Point frameAt{240, 438};
constexpr Point triesAt{240, 102};
constexpr TextStyle triesStyle{.size = 19, .color = color::apricot, .bold = true};
constexpr Point firstTab{94, 136};
// The centres fall at 94, 240 and 386, even about the title's x.
constexpr double tabStep = 146;

}  // namespace

ArenaScene::ArenaScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/bg2.jpg");
    addImage(picture("title"), title);
    // The pages get their group before the frame is added, so that pages created later still lie
    // beneath the frame.
    pages_ = addGroup();
    addImage("image/bigBackGround/frame.png", frameAt);
    tries_ = addText("", triesStyle, triesAt);
    createHuigongBtn(game, *this);
    show(Page::Ranking);
}

void ArenaScene::show(Page page) {
    drawTabs(page);
    passing_.remove();
    if (points_) points_->setVisible(page == Page::Points);
    switch (page) {
        case Page::Ranking: return showRanking();
        case Page::Points: return showPoints();
        case Page::Reports: passing_ = zhanbaoView(game_, *pages_);
    }
}

void ArenaScene::drawTabs(Page current) {
    const auto tab = [this](std::string_view image, Page page) {
        return Tab{ButtonImages::withOver(picture(image)), [this, page] { show(page); }};
    };
    tabs_.remove();
    // `current` is the page's number used as an index, so the tabs must stand in the order of
    // `Page`.
    tabs_ = addTabBar(game_, *this,
                      {.tabs = {tab("tab/ranking", Page::Ranking), tab("tab/points", Page::Points),
                                tab("tab/reports", Page::Reports)},
                       .current = static_cast<std::size_t>(current),
                       .first = firstTab,
                       .step = tabStep});
}

void ArenaScene::showRanking() {
    const Ranking& ranking = game_.state<ArenaStore>().getPaiweiViewInfo();
    tries_->setText(text(texts::triesLeft) + std::to_string(ranking.fightTimes));
    passing_ = pages_->add<RankingView>(game_, ranking, *this);
}

void ArenaScene::showPoints() {
    // Once the view has been built, later visits reveal it without asking for the offers again.
    if (points_) return points_->showPoints();
    loadOffers(game_, whileShown([this](const Offers& offers) { points_ = pages_->add<PointsView>(game_, offers); }));
}

}  // namespace palace::arena
