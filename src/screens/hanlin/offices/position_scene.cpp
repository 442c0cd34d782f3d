/*
 * Runs the screen for one minister's offices: the exploit held, the office list, and a box over it
 * for a tapped office or for the question before resigning. The actions are started with a
 * callback, and once that reports success the screen drops the box and builds the list anew from
 * the player's data instead of patching it. scrollY_ carries the list's place across such a
 * rebuild, and box_ holds whichever box was opened last.
 */
#include "screens/hanlin/offices/position_scene.h"

#include "core/achievements.h"
#include "help/steps.h"
#include "rules/rounding.h"
#include "rules/treasury/bag.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/offices/ceremony.h"
#include "screens/hanlin/offices/office_actions.h"
#include "screens/hanlin/offices/skill_replace_scene.h"
#include "screens/hanlin/offices/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"
#include "ui/scenes/court_scenes.h"

namespace palace::hanlin {
namespace {

constexpr auto exploitIcon = "image/hanlin/other/gongxun2.png";

constexpr double stripY = 170;
constexpr Point strip{240, stripY};
constexpr Point exploitIconAt{280, stripY};
constexpr Point exploitAt{302, stripY};
constexpr double buttonsY = 753;
constexpr Point skillsButton{110, buttonsY};
constexpr Point resignButton{370, buttonsY};
/// Where the refund of a resignation rises from.
constexpr Point refundAt{200, 400};
// The question before resigning
constexpr double questionHeight = 250;
// One step above the first line, because y is advanced before each line is drawn: the three lines
// land at 348, 378 and 408.
constexpr double questionTop = 318;
constexpr double questionStep = 30;
constexpr Point questionOk{324, 468};
constexpr Point questionCancel{157, 468};

}  // namespace

PositionScene::PositionScene(Parent parent, Game& game, const MinisterParams& params)
    : Screen(parent, game), params_(params) {
    addHallFrame(*this, "image/hanlin/office/title.png");
    addBackButton(game, *this, [this] { goBack(); });
    // Without the minister only the frame and the back button are drawn. Everything below may call
    // minister(), whose at() would throw.
    if (!player().userMinister.contains(params.id)) return;

    addImage("image/hanlin/office/strip.png", strip);
    addImage(exploitIcon, exploitIconAt);
    exploit_ = addGroup();
    // Keeps the list's place in the drawing order: a list rebuilt later goes into this group and
    // so stays beneath the buttons added after it.
    listLayer_ = addGroup();
    addSilentButton(*this, ButtonImages::withOver("image/hanlin/office/skills.png"), skillsButton,
                    [this] { gotoScene(game_, scene::skillReplacement, params_); });
    addButton(game, *this, ButtonImages::withOver("image/hanlin/office/resign.png"), resignButton,
              [this] { askToResign(); });
    itemTopBtn(game, *this, MinisterTab::Offices, params.id, params.backTo);
    showExploit();
    positionListView();
}

void PositionScene::showExploit() {
    // The group holds just this figure and is emptied first, or the new number would be drawn over
    // the old one.
    exploit_->clear();
    addFigure(*exploit_, text(texts::exploitHeld), floorToAmount(player().king.exploit), exploitAt);
}

// Replaces the list with one built from the present data. The guide step runs while the options
// are being filled in, so it is shown before the new list exists, and its result locks that list.
// A scrollY_ of 0 leaves the opening place to the list.
void PositionScene::positionListView() {
    positionList_.remove();
    positionList_ = listLayer_->add<OfficeList>(
        game_, OfficeListOptions{.minister = params_.id,
                                 .scrollY = scrollY_,
                                 .isLocked = runGuideStep(),
                                 .listener = [this](int positionId) { positionBtnListener(positionId); }});
}

bool PositionScene::runGuideStep() {
    // The offices chapter takes precedence when both chapters are open.
    if (game_.help.isOpen(chapter::offices)) {
        help::help6_4(game_);
    } else if (game_.help.isOpen(chapter::tasks)) {
        help::help6_6(game_);
    } else {
        return false;
    }
    return true;
}

void PositionScene::positionBtnListener(int positionId) {
    // A row of the tables, not a local copy, so the callbacks below may hold it by reference after
    // this method returns.
    const OfficeRow& office = tables().ministerOfficer.at(positionId);
    // Wraps an action so that the scroll position is read first, while the list is still there;
    // the action may end in a rebuild that removes it.
    const auto keepingPlace = [this](Callback action) {
        return [this, action = std::move(action)] {
            scrollY_ = positionList_->scrollY();
            action();
        };
    };
    // Shared by switching and changing skill, which need only a fresh list. Conferring takes its
    // own path through holdCeremony.
    const Callback changed = whileShown([this] { showChange(); });
    box_ = add<OfficeBox>(
        game_,
        OfficeBoxOptions{.minister = params_.id,
                         .positionId = positionId,
                         .onSwitch = keepingPlace([=, this] { switchOffice(game_, params_.id, positionId, changed); }),
                         .onChangeSkill = keepingPlace(
                             [this, &office, changed] { changeSkill(game_, params_.id, office.skill, changed); }),
                         .onConfer = keepingPlace([this, &office] { confer(office); })});
    if (game_.help.isOpen(chapter::offices)) help::help6_5(game_);
}

void PositionScene::confer(const OfficeRow& office) {
    // The checks run in this order, and the first to fail shows its prompt and leaves the box
    // open. Exploit equal to the cost is enough, and the stored amount is compared, not the
    // floored one on the strip.
    if (!qualifiesFor(tables(), minister(), office)) return prompt(game_, text(texts::unqualified));
    if (player().king.exploit < officeCost(tables(), office.typeId, office)) {
        return prompt(game_, text(texts::tooLittleExploit));
    }
    if (!holdsAll(player().treasure, office.treasure)) return prompt(game_, text(texts::tooFewTokens));
    openOffice(game_, params_.id, office,
               whileShown([this, &office](const Reached& reached) { holdCeremony(office, reached); }));
}

// The steps are chained through callbacks: ceremony, new exploit figure, skill box, announcement,
// and last the rebuilt list. reached is captured by value because its parameter is gone by the
// time the later steps run.
void PositionScene::holdCeremony(const OfficeRow& office, const Reached& reached) {
    box_.remove();
    // The office is stored already: the ceremony only shows it.
    appointmentCeremony(game_, *this, minister(), office, [this, &office, reached] {
        showExploit();
        newSkillBox(game_, *this, office, [this, reached] {
            announce(game_, reached);
            positionListView();
        });
    });
}

void PositionScene::askToResign() {
    // One open office is the least a minister can keep here, so the question is asked from two
    // upwards.
    if (minister().openPositions.size() <= 1) return prompt(game_, text(texts::nothingToResign));

    // Shared by no other action: besides the fresh list, it redraws the exploit and shows the
    // refund rising. The scroll position is not saved on this path, so the list reopens at the
    // last saved place, if there is one.
    const auto resigned = whileShown([this](double refund) {
        showExploit();
        showChange();
        animation2(game_, exploitIcon, floorToAmount(refund), refundAt);
    });
    box_ = getBoxInfo(game_, *this, {.heightCount = questionHeight});
    double y = questionTop;
    for (const TextId line : texts::resignQuestion) {
        box_->addText(text(line), styles::body, {screenCenter.x, y += questionStep});
    }
    addButton(game_, *box_, ButtonImages::withOver("image/hanlin/button/ok.png"), questionOk,
              [this, resigned] { resignOffices(game_, params_.id, resigned); });
    addButton(game_, *box_, ButtonImages::withOver("image/hanlin/button/cancel.png"), questionCancel,
              [this] { box_.remove(); });
}

void PositionScene::showChange() {
    box_.remove();
    positionListView();
}

void PositionScene::goBack() {
    // Just one case leaves for the hub: the screen was reached from the roster and the tasks
    // chapter is open. The help is then removed before the scene changes.
    if (params_.backTo != BackTo::Roster || !game_.help.isOpen(chapter::tasks)) {
        return returnToList(game_, params_.backTo);
    }
    help::removeHelp(game_);
    gotoScene(game_, scene::hub);
}

}  // namespace palace::hanlin
