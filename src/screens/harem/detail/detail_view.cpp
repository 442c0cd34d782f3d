#include "screens/harem/detail/detail_view.h"

#include "screens/harem/detail/beauty_detail.h"
#include "screens/harem/detail/detail_actions.h"
#include "screens/harem/detail/detail_boxes.h"
#include "screens/harem/detail/property_tab.h"
#include "screens/harem/detail/serve_view.h"
#include "screens/harem/detail/skill_tab.h"
#include "screens/harem/parts.h"
#include "ui/boxes/toast.h"
#include "ui/list/tab_bar.h"

namespace palace::harem {

namespace {

constexpr Point titleCenter{240, 42};
constexpr Point backButton{440, 42};
constexpr Point firstTab{180, 122};
constexpr double tabStep = 120;
constexpr Point leftButton{140, 742};
constexpr Point rightButton{340, 742};

}  // namespace

BeautyDetailView::BeautyDetailView(Parent parent, Game& game, BeautyKey key, std::optional<SeatPlace> seat)
    : View(parent, game), key_(key), seat_(seat) {
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    content_ = addGroup();
    addBeam(*this);
    addImage("image/harem/others/title/concubineInfo.png", titleCenter);
    addScreenFrame(*this);
    addButton(game_, *this, ButtonImages::withOver("image/back1.png"), backButton, [this] { goBack(); });
    // Of a beauty who is not, or not yet, in the harem there is only the way back.
    if (!findIn(player().userBeauty, key_)) return;
    addTabBar();
    addButtons();
    reloadSubGroup(1);
}

void BeautyDetailView::addTabBar() {
    tabBar_.remove();
    const auto select = [this](int tab) {
        return [this, tab] {
            tab_ = tab;
            addTabBar();
            reloadSubGroup(tab);
        };
    };
    tabBar_ = palace::addTabBar(game_, *this,
                                {.tabs = {{ButtonImages::withOver("image/harem/button/shuxing.png"), select(1)},
                                          {ButtonImages::withOver("image/harem/button/jineng.png"), select(2)}},
                                 .current = static_cast<std::size_t>(tab_ - 1),
                                 .first = firstTab,
                                 .step = tabStep,
                                 .currentSounds = true});
}

void BeautyDetailView::addButtons() {
    starUpButton_ = addButton(game_, *this, ButtonImages::withOver("image/harem/button/shengxing.png"), leftButton,
                              [this] { starUp(); });
    serveButton_ = addButton(game_, *this, ButtonImages::withOver("image/harem/button/serve.png"), leftButton,
                             [this] { openServe(); });
    leaveButton_ =
        addButton(game_, *this, ButtonImages::withOver("image/harem/button/out.png"), rightButton, [this] { leave(); });
}

void BeautyDetailView::reloadSubGroup(int tab) {
    content_->clear();
    if (tab == 1) {
        content_->add<PropertyTab>(game_, key_);
    } else {
        content_->add<SkillTab>(game_, key_, seat_.has_value());
    }
    setButtons();
}

void BeautyDetailView::setButtons() {
    const bool offered = seat_ && tab_ == 1;
    const bool canStarUp = starUpCost(tables(), beauty()).has_value();
    starUpButton_->setVisible(offered && canStarUp);
    serveButton_->setVisible(offered && !canStarUp);
    leaveButton_->setVisible(offered);
}

void BeautyDetailView::starUp() {
    add<StarUpBox>(game_, key_, [this] { starUpBeauty(game_, key_, whileShown([this] { playStarUp(); })); });
}

void BeautyDetailView::playStarUp() {
    playRisingLight(game_, *this, PropertyTab::cardCenter(), [this] {
        tab_ = 1;
        addTabBar();
        reloadSubGroup(1);
    });
}

void BeautyDetailView::openServe() {
    add<ServeView>(game_, key_, [this] { reloadSubGroup(1); });
}

void BeautyDetailView::leave() {
    if (seat_->palaceIndex == 1 || beauty().beautyid == mainBeautyConfigId) return prompt(game_, "無法退宮");
    add<LeaveBox>(game_, seat_->palaceIndex, [this] { gotoScene(game_, scene::haremMap, {seat_->xCoord}); });
}

void BeautyDetailView::goBack() {
    if (!seat_) return remove();
    gotoScene(game_, consortSeatsScene,
              {.seatIndex = seat_->seatIndex, .entry = SeatsEntry::FromDetail, .xCoord = seat_->xCoord});
}

BeautyDetailScene::BeautyDetailScene(Parent parent, Game& game, const BeautyDetailParams& params)
    : Screen(parent, game) {
    add<BeautyDetailView>(
        game, params.id,
        SeatPlace{.seatIndex = params.seatIndex, .palaceIndex = params.palaceIndex, .xCoord = params.xCoord});
}

void openBeautyDetail(Game& game, Group& parent, BeautyKey key) {
    parent.add<BeautyDetailView>(game, key, std::nullopt);
}

}  // namespace palace::harem
