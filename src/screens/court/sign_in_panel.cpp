/*
 * Shows the month as a grid of days over a scrolling strip of chests. The constructor turns the
 * calendar first, because the day marks and the chest states are drawn from what that updates. A
 * tap on the calendar or the sign button leads through signToday to a seal animation, then to the
 * day's mark and a fresh strip. A claim leads through claimSignChest and the reveal of the awards
 * to the same refresh. The strip is not patched in place: bottomImgsGroup clears it and builds it
 * again from the player's state.
 */
#include "screens/court/sign_in_panel.h"

#include "screens/court/chest_preview.h"
#include "screens/court/sign_in_actions.h"
#include "screens/court/texts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"

namespace palace::court {

namespace {

constexpr int dim = 100;
constexpr Point signButtonCenter{240, 645};
constexpr double chestStep = 85;
constexpr int chestsInView = 4;
constexpr Point closeButton{432, 120};
// The calendar: a cell for each day, seven to a row
constexpr Point firstCell{70, 217};
constexpr Point cellStep{56, 39};
constexpr Point toDayNumber{12, 5};
constexpr Point toDayMark{-10, 0};
constexpr Size calendarSize{390, 245};
constexpr Place calendarArea{45, 190, ReferencePoint::TopLeft};
constexpr Size sealSize{54, 44};
constexpr TextStyle dayStyle{.size = 28, .color = color::ivory};
// The strip of chests, and the arrows at its ends
constexpr Rect stripArea{50, 470, 380, 148};
constexpr double stripPadding = 20;
constexpr double arrowsY = 535;
constexpr Point leftArrow{43, arrowsY};
constexpr Point rightArrow{432, arrowsY};
// Within the strip
constexpr double chestY = 60;
constexpr double firstChestX = 40;
constexpr double labelY = 120;
constexpr double progressX = 20;
constexpr double progressPerChest = 77;
constexpr TextStyle labelStyle{.size = 26};
constexpr double chestScale = 0.8;

}  // namespace

SignInPanel::SignInPanel(Parent parent, Game& game, const Callback& onClosed) : ModalBox(parent, game, dim) {
    turnCalendar(game);

    // Two groups are nested so that the opening animation moves the outer one, while everything on
    // the panel keeps its screen coordinates in the inner one.
    const auto falling = addGroup(screenCenter);
    panel_ = falling->addGroup();
    panel_->addImage("image/throneroom/backGround/signBg.png", screenCenter);
    addButton(game, *panel_, ButtonImages::withOver("image/common/button/juanClose.png"), closeButton,
              [this, onClosed] {
                  remove();
                  onClosed();
              });
    addSignButton();
    addCalendar();

    // The scroll view must exist before bottomImgsGroup, which fills it.
    strip_ = panel_->add<ScrollView>(
        ScrollViewOptions{.area = stripArea, .verticalScrollDisabled = true, .rightPadding = stripPadding});
    if (player().reachCdt.size() >= 2) {
        panel_->addImage("image/throneroom/other/lNext.png", leftArrow);
        panel_->addImage("image/throneroom/other/rNext.png", rightArrow);
    }
    bottomImgsGroup();

    // The preset places its target by the centre; a stamp that sticks out later must not shift the panel.
    falling->setPosition(panel_->bounds().center());
    falling->setClip(panel_->bounds());
    animations::apply2(*falling, {.delay = 0ms});
}

// The badge and the button lie on the same spot, and showSignedState lets one of them show. A tap
// on the badge also goes to sign(), which answers with the message that today is already signed.
void SignInPanel::addSignButton() {
    signedBadge_ = panel_->addImage("image/common/button/sign_already.png", signButtonCenter);
    signedBadge_->onTap([this] { sign(); });
    signButton_ = addButton(game_, *panel_, ButtonImages::withOver("image/common/button/sign.png"), signButtonCenter,
                            [this] { sign(); });
    showSignedState();
}

void SignInPanel::addCalendar() {
    const DateTime& today = player().sysDate;
    panel_->addImage("image/throneroom/backGround/todayBg.png", cellOf(today.day));
    for (int day = 1; day <= daysInMonth(today.year, today.month); ++day) {
        panel_->addText(std::to_string(day), dayStyle, cellOf(day) + toDayNumber);
        if (std::ranges::count(player().signedDays, day) > 0) markDay(day);
    }
    // A clear box covers the whole grid, so a tap on any cell signs today; which day was touched
    // plays no part.
    panel_->addBox(calendarSize, Color::clear(), calendarArea)->onTap([this] { sign(); });
}

// The weekday of the 1st is the number of blank cells before it. If that is 3, day 10 falls in
// cell 12, which is column 5 of row 1, at {350, 256}.
Point SignInPanel::cellOf(int day) const {
    const int cell = weekday({player().sysDate.year, player().sysDate.month, 1}) + day - 1;
    return {firstCell.x + cellStep.x * (cell % 7), firstCell.y + cellStep.y * (cell / 7)};
}

void SignInPanel::markDay(int day) {
    const bool isToday = day == player().sysDate.day;
    panel_->addImage(isToday ? "image/throneroom/other/qianToday.png" : "image/throneroom/other/qian.png",
                     cellOf(day) + toDayMark);
}

void SignInPanel::sign() {
    if (player().isSigned) return prompt(game_, text(texts::alreadySigned));
    signToday(game_, whileShown([this] { stampToday(); }));
}

// Runs after signToday has recorded the day, so showSignedState swaps the button for the badge at
// once. The day's mark and the strip wait until the seal has finished.
void SignInPanel::stampToday() {
    game_.gMusic.play(Sound::pressPaper);
    showSignedState();
    const int day = player().sysDate.day;
    const auto seal = panel_->addImage("image/prince/other/bigjade.png", sealSize, cellOf(day));
    animations::apply7(*seal, {.listener = [this, seal, day] {
        seal->remove();
        markDay(day);
        bottomImgsGroup();
    }});
}

void SignInPanel::showSignedState() {
    signedBadge_->setVisible(player().isSigned);
    signButton_->setVisible(!player().isSigned);
}

void SignInPanel::bottomImgsGroup() {
    const int chests = static_cast<int>(player().reachCdt.size());
    strip_->content().clear();
    // The guard also protects addChestProgress, which reads the last threshold and so must not run
    // on an empty list.
    if (chests >= 2) addChestProgress();
    for (int chest = 1; chest <= chests; ++chest) addChest(chest);

    // Skips claimed chests from the left but stops while the last four still fill the view. With
    // six chests and the first three claimed, `first` ends at 3 and the strip scrolls by -170.
    // With four or fewer it stays at the start.
    int first = 1;
    while (first <= chests - chestsInView && chestState(game_, first) == ChestState::Claimed) ++first;
    strip_->scrollTo({-chestStep * (first - 1), 0}, 10ms);
}

void SignInPanel::addChestProgress() {
    const double width = progressPerChest * static_cast<double>(player().reachCdt.size());
    // The bar shows signed days against the last chest's threshold: 10 days of 25 fill 0.4 of it.
    // Taking at least 1 avoids dividing by zero.
    const double share = static_cast<double>(player().signedDays.size()) / std::max(player().reachCdt.back(), 1);
    strip_->content()
        .addImage("image/recharge/other/jindutiaoBg.png", {progressX, chestY, ReferencePoint::CenterLeft})
        ->setWidth(width);
    const auto fill = strip_->content().addImage("image/recharge/other/bframe.png",
                                                 {progressX + 1, chestY, ReferencePoint::CenterLeft});
    fill->setWidth(width);
    // The lower bound keeps the scale above zero when nothing is signed, and the upper one keeps
    // the fill inside its frame when more days are signed than the last chest asks for.
    fill->setXScale(std::clamp(share, 0.001, 1.0));
}

void SignInPanel::addChest(int chest) {
    constexpr const char* closed = "image/throneroom/other/baoxiang1.png";
    constexpr const char* ready = "image/throneroom/other/baoxiang2.png";
    constexpr const char* emptied = "image/throneroom/other/baoxiang3.png";
    constexpr const char* light = "image/throneroom/other/labelLight.png";
    constexpr const char* dark = "image/throneroom/other/labelDark.png";
    Group& strip = strip_->content();
    // Centres are 85 apart inside the strip, so chest 3 stands at x = 210.
    const Point center{chestStep * (chest - 1) + firstChestX, chestY};
    // No one ground shows all three inks well.
    const auto addLabel = [&](const std::string& label, Color ink, const char* ground) {
        TextStyle style = labelStyle;
        style.color = ink;
        strip.addImage(ground, {center.x, labelY});
        strip.addText(label, style, {center.x, labelY});
    };

    const ChestState state = chestState(game_, chest);
    // Only a claimable chest gets a button that claims. Locked and claimed ones open the preview
    // instead, and differ in picture and label.
    if (state == ChestState::Claimable) {
        addButton(game_, strip, {ready, emptied}, center, [this, chest] { claim(chest); })->setScale(chestScale);
        return addLabel("可領取", color::brick, light);
    }
    const bool isClaimed = state == ChestState::Claimed;
    addSilentButton(strip, ButtonImages::still(isClaimed ? emptied : closed), center, [this, chest] {
        showChestPreview(game_, *this, chest);
    })->setScale(chestScale);
    if (isClaimed) return addLabel("已領取", color::jade, light);
    addLabel("簽到" + std::to_string(player().reachCdt[chest - 1]) + "次", color::apricot, dark);
}

void SignInPanel::claim(int chest) {
    // A chest without awards gets a message and no request, so it stays claimable.
    if (chestAwards(game_, chest).empty()) return prompt(game_, text(texts::chestIsEmpty));
    claimSignChest(game_, chest, whileShown([this](const std::vector<AwardCard>& awards) {
                       // The strip is rebuilt from the callback given to bounceOff, and only there
                       // does the chest change to its claimed look.
                       bounceOff(game_, awards, whileShown([this] { bottomImgsGroup(); }));
                   }));
}

}  // namespace palace::court
