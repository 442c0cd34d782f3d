/*
 * Shows the emperor's figures in a group laid over a fixed frame. The frame is drawn at once, but
 * the figures wait until four loads and then a stamina request have finished. showInformation()
 * then fills the group and starts a one-second timer that keeps the stamina panel current. The
 * timer writes into texts that addStamina() creates, so it may only start after them, and it ends
 * itself once stamina has reached the cap.
 */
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

// The first style is for the caption, the second for the value beside it.
constexpr FigureStyle figureStyle{styles::body, {.size = 26, .color = color::willow}};

// The frame, the tabs and the way back
constexpr Size portraitBackSize{420, 190};
constexpr Point portraitBackTop{240, 150};
constexpr Point emperor{125, 245};
constexpr Point titleCenter{240, 42};
constexpr Point firstTab{95, 120};
constexpr Point backButton{440, 42};
// The king's name, number, level and experience beside his picture
constexpr double identityX = 215;
constexpr std::array identityY{191.0, 227.0, 263.0, 299.0};
// The three panels below, each with a heading over two columns of figures
constexpr Size panelSize{420, 135};
constexpr double panelGap = 5;
constexpr double panelX = 240;
constexpr double staminaTop = 345;
// Each panel begins where the one above ends, plus the gap: 345 + 135 + 5 gives 485 here and 625
// for the children. A change to the panel's height or gap moves the lower panels along with their
// contents.
constexpr double courtTop = staminaTop + panelSize.height + panelGap;
constexpr double childrenTop = courtTop + panelSize.height + panelGap;
constexpr double leftColumn = 55;
constexpr double rightColumn = 250;
// Within a panel, from its top
constexpr double toHeading = 24;
// Stamina has three lines and the other two panels have two, hence the closer spacing of 28
// against 38.
constexpr std::array toStaminaLines{55.0, 83.0, 111.0};
constexpr double toFirstLine = 64;
constexpr double toSecondLine = 102;

}  // namespace

KingScene::KingScene(Parent parent, Game& game) : Screen(parent, game) {
    addFrame();
    // Added after the frame so that the figures lie on top of it. It stays empty until load() is
    // through.
    kingInfoGroup_ = addGroup();
    load();
}

void KingScene::addFrame() {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/smallBackGround/1.png", portraitBackSize, {portraitBackTop, ReferencePoint::TopCenter});
    addImage("image/strength/king/other/emperor.png", emperor);
    for (const double top : {staminaTop, courtTop, childrenTop}) {
        addImage("image/smallBackGround/9.png", panelSize, {panelX, top, ReferencePoint::TopCenter});
    }
    // Comes after the panels on purpose: it spans the whole screen and its border has to lie over
    // them.
    addImage("image/bigBackGround/frameWithoutColor.png", screenSize, screenCenter);
    addImage("image/strength/king/other/guoliTitle.png", titleCenter);

    // The first tab stands for this page and therefore has no handler; the second leaves for the
    // achievements.
    addTabBar(game_, *this,
              {.tabs = {{ButtonImages::withOver("image/strength/king/button/guoli.png")},
                        {ButtonImages::withOver("image/strength/king/button/chengjiu.png"),
                         [this] { goInto(game_, way::achievements); }}},
               .first = firstTab,
               .othersSound = false});
    addButton(game_, *this, ButtonImages::withOver("image/fanhui.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
}

void KingScene::load() {
    // The last link of the chain, run after the four loads. The figures are drawn only from its
    // own callback, so they appear once, with everything loaded. Both continuations use `this`, so
    // each is wrapped in whileShown.
    const auto syncStamina = [this] {
        game_.dataNetMod.request_20002(Veil::Close, whileShown([this] { showInformation(); }));
    };
    loadChain(game_, {load::children, load::goods, load::beauties, load::ministers}, whileShown(syncStamina));
}

void KingScene::showInformation() {
    // Everything in the group is built anew, so a second call replaces the figures instead of
    // writing over them. The three stamina handles are set again in addStamina().
    kingInfoGroup_->clear();
    addIdentity();
    addStamina();
    addCourt();
    addChildren();

    // Stops a timer left from an earlier call before the new one takes its place, so that only one
    // runs.
    tiliTimer_.cancel();
    tiliTimer_ = every(1s, [this] { tick(); });
}

void KingScene::addIdentity() {
    addFigure(*kingInfoGroup_, "暱稱 : ", game_.rt.RoleName, {identityX, identityY[0]}, figureStyle);
    addFigure(*kingInfoGroup_, "編號 : ", game_.rt.RoleID, {identityX, identityY[1]}, figureStyle);
    addFigure(*kingInfoGroup_, "等級 : ", std::to_string(player().king.level), {identityX, identityY[2]}, figureStyle);
    addFigure(*kingInfoGroup_, "經驗 : ", getKingExpPercent(tables(), player()), {identityX, identityY[3]},
              figureStyle);
}

// The three values are created empty and filled by updateStamina(), so the first display and each
// later tick share the same formatting.
void KingScene::addStamina() {
    addHeading(" 體力詳情", staminaTop);
    stamina_ = addFigure(*kingInfoGroup_, text(king_texts::stamina), "", {leftColumn, staminaTop + toStaminaLines[0]},
                         figureStyle);
    nextPoint_ = addFigure(*kingInfoGroup_, text(king_texts::nextPoint), "",
                           {leftColumn, staminaTop + toStaminaLines[1]}, figureStyle);
    untilFull_ = addFigure(*kingInfoGroup_, text(king_texts::untilFull), "",
                           {leftColumn, staminaTop + toStaminaLines[2]}, figureStyle);
    updateStamina();
}

void KingScene::addCourt() {
    const NationalStrength strength = nationalStrengthCount(tables(), player());
    // The flag only brings up the error view; the panel is still filled in, with the value that
    // came along with it.
    if (strength.tampered) game_.presenter().showDataErrorView();

    addHeading(" 戰鬥陣容", courtTop);
    addFigure(*kingInfoGroup_, text(king_texts::beauties), std::to_string(player().userbeautyCount()),
              {leftColumn, courtTop + toFirstLine}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::charm), std::to_string(getBeautySumCharm(tables(), player())),
              {rightColumn, courtTop + toFirstLine}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::ministers), std::to_string(player().userMinisterCount()),
              {leftColumn, courtTop + toSecondLine}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::nationalStrength), std::to_string(strength.value),
              {rightColumn, courtTop + toSecondLine}, figureStyle);
}

void KingScene::addChildren() {
    // Only sons are counted. Daughters are the rest, so five children with two sons give three
    // daughters.
    const auto sons =
        std::ranges::count_if(player().children, [](const auto& child) { return child.second.sex == Sex::Son; });
    const Amount prosperity = player().king.prosperity;

    addHeading(" 子嗣情況", childrenTop);
    addFigure(*kingInfoGroup_, text(king_texts::sons), std::to_string(sons), {leftColumn, childrenTop + toFirstLine},
              figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::daughters), std::to_string(player().childrenCount() - sons),
              {rightColumn, childrenTop + toFirstLine}, figureStyle);
    addFigure(*kingInfoGroup_, text(king_texts::prosperity), std::to_string(prosperity),
              {leftColumn, childrenTop + toSecondLine}, figureStyle);
    // The cap is derived from the prosperity shown beside it, with the unit text joined straight
    // on to the number.
    addFigure(*kingInfoGroup_, text(king_texts::diplomacy),
              std::to_string(diplomacyCap(tables(), prosperity)) + text(king_texts::diplomacyUnit),
              {rightColumn, childrenTop + toSecondLine}, figureStyle);
}

// `panelTop` is the panel's upper edge; the stamina heading, for one, is centred at 345 + 24 =
// 369.
void KingScene::addHeading(std::string_view title, double panelTop) {
    kingInfoGroup_->addText(title, styles::title, {panelX, panelTop + toHeading});
}

void KingScene::tick() {
    // The texts are refreshed before the check, so the full value is on screen when the timer
    // stops. A point gained through the call at the end shows up one tick later.
    updateStamina();
    if (player().king.stamina >= staminaCap) return tiliTimer_.cancel();
    regenerateStamina(game_, energyMax());
}

void KingScene::updateStamina() {
    // Both countdowns come from one call, so they are taken at the same moment.
    const StaminaCountdowns countdowns = staminaCountdowns(game_, energyMax());
    stamina_->setText(std::to_string(player().king.stamina) + "/100");
    nextPoint_->setText(formatTime(countdowns.nextPoint));
    untilFull_->setText(formatTime(countdowns.full));
}

int KingScene::energyMax() const {
    // Looked up on each call rather than stored, so a change of level counts from the next tick.
    return tables().kingLv.atOrLast(player().king.level).energyMax;
}

}  // namespace palace::court
