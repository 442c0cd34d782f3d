#include "screens/court/king_scene.h"

#include "rules/levelling.h"
#include "rules/strength.h"
#include "screens/court/king_texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/hub/stamina_clock.h"
#include "ui/list/tab_bar.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/social_scenes.h"

namespace palace::court {

namespace {

constexpr FigureStyle figureStyle{styles::body, {.size = 26, .color = color::willow}};

constexpr Size panelSize{420, 135};
constexpr double staminaTop = 345;
constexpr double courtTop = staminaTop + panelSize.height + 5;
constexpr double childrenTop = courtTop + panelSize.height + 5;

constexpr double leftColumn = 55;
constexpr double rightColumn = 250;

}  // namespace

KingScene::KingScene(Parent parent, Game& game) : Screen(parent, game) {
    addFrame();
    kingInfoGroup_ = addGroup();
    load();
}

void KingScene::addFrame() {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/smallBackGround/1.png", {420, 190}, {240, 150, ReferencePoint::TopCenter});
    addImage("image/strength/king/other/emperor.png", {125, 245});
    for (const double top : {staminaTop, courtTop, childrenTop}) {
        addImage("image/smallBackGround/9.png", panelSize, {240, top, ReferencePoint::TopCenter});
    }
    addImage("image/bigBackGround/frameWithoutColor.png", screenSize, screenCenter);
    addImage("image/strength/king/other/guoliTitle.png", {240, 42});

    addTabBar(game_, *this,
              {.tabs = {{"image/strength/king/button/guoli.png"},
                        {"image/strength/king/button/chengjiu.png", [this] { goInto(game_, way::achievements); }}},
               .first = {95, 120}});
    addButton(game_, *this, "image/fanhui.png", {440, 42}, [this] { gotoScene(game_, scene::hub); });
}

void KingScene::load() {
    const auto syncStamina = [this] {
        game_.dataNetMod.request_20002(Veil::Close, whileShown([this] { showInformation(); }));
    };
    loadChain(game_, {load::children, load::goods, load::beauties, load::ministers}, whileShown(syncStamina));
}

void KingScene::showInformation() {
    kingInfoGroup_->clear();
    addIdentity();
    addStamina();
    addCourt();
    addChildren();

    tiliTimer_.cancel();
    tiliTimer_ = every(1s, [this] { tick(); });
}

void KingScene::addIdentity() {
    constexpr double x = 215;
    addFigure(*kingInfoGroup_, "暱稱 : ", game_.rt.RoleName, {x, 191}, figureStyle);
    addFigure(*kingInfoGroup_, "編號 : ", game_.rt.RoleID, {x, 227}, figureStyle);
    addFigure(*kingInfoGroup_, "等級 : ", std::to_string(player().king.level), {x, 263}, figureStyle);
    addFigure(*kingInfoGroup_, "經驗 : ", getKingExpPercent(tables(), player()), {x, 299}, figureStyle);
}

void KingScene::addStamina() {
    addHeading(" 體力詳情", staminaTop);
    stamina_ = addFigure(*kingInfoGroup_, text(king_texts::stamina), "", {leftColumn, staminaTop + 55}, figureStyle);
    nextPoint_ =
        addFigure(*kingInfoGroup_, text(king_texts::nextPoint), "", {leftColumn, staminaTop + 83}, figureStyle);
    untilFull_ =
        addFigure(*kingInfoGroup_, text(king_texts::untilFull), "", {leftColumn, staminaTop + 111}, figureStyle);
    updateStamina();
}

void KingScene::addCourt() {
    const NationalStrength strength = nationalStrengthCount(tables(), player());
    if (strength.tampered) game_.presenter().showDataErrorView();

    addHeading(" 戰鬥陣容", courtTop);
    addFigure(*kingInfoGroup_, text(king_texts::beauties), std::to_string(player().userbeautyCount()),
              {leftColumn, courtTop + 64}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::charm), std::to_string(getBeautySumCharm(tables(), player())),
              {rightColumn, courtTop + 64}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::ministers), std::to_string(player().userMinisterCount()),
              {leftColumn, courtTop + 102}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::nationalStrength), std::to_string(strength.value),
              {rightColumn, courtTop + 102}, figureStyle);
}

void KingScene::addChildren() {
    const auto sons =
        std::ranges::count_if(player().children, [](const auto& child) { return child.second.sex == Sex::Son; });
    const Amount prosperity = player().king.prosperity;

    addHeading(" 子嗣情況", childrenTop);
    addFigure(*kingInfoGroup_, text(king_texts::sons), std::to_string(sons), {leftColumn, childrenTop + 64},
              figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::daughters), std::to_string(player().childrenCount() - sons),
              {rightColumn, childrenTop + 64}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::prosperity), std::to_string(prosperity),
              {leftColumn, childrenTop + 102}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::diplomacy),
              std::to_string(diplomacyCap(tables(), prosperity)) + text(king_texts::diplomacyUnit),
              {rightColumn, childrenTop + 102}, figureStyle);
}

void KingScene::addHeading(std::string_view title, double panelTop) {
    kingInfoGroup_->addText(title, styles::title, {240, panelTop + 24});
}

void KingScene::tick() {
    updateStamina();
    if (player().king.stamina >= staminaCap) return tiliTimer_.cancel();
    regenerateStamina(game_, energyMax());
}

void KingScene::updateStamina() {
    const StaminaCountdowns countdowns = staminaCountdowns(game_, energyMax());
    stamina_->setText(std::to_string(player().king.stamina) + "/100");
    nextPoint_->setText(formatTime(countdowns.nextPoint));
    untilFull_->setText(formatTime(countdowns.full));
}

int KingScene::energyMax() const {
    return tables().kingLv.atOrLast(player().king.level).energyMax;
}

}  // namespace palace::court
