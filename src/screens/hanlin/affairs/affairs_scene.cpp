/*
 * The screen for government affairs: a list of queues, the figures around it, and the ways to act
 * on them. A press on a row goes through onRowPressed, which by status opens the choice of
 * minister, the speed-up box, or collects the reward. The requests are made by the affair actions,
 * which update the player state before calling back; the callbacks then run refresh to bring the
 * list and the figures in line with it. Conditions such as silver, dispatches left and level are
 * tested here, before anything is sent.
 */
#include "screens/hanlin/affairs/affairs_scene.h"

#include "rules/hanlin/lineup.h"
#include "rules/rounding.h"
#include "screens/hanlin/affairs/affair_actions.h"
#include "screens/hanlin/affairs/affair_row.h"
#include "screens/hanlin/affairs/speed_up_box.h"
#include "screens/hanlin/affairs/texts.h"
#include "screens/hanlin/minister_list.h"
#include "screens/hanlin/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"

namespace palace::hanlin {

using namespace affair_texts;

namespace {

// The footer, and the queues' figures
constexpr double footerY = 752;
constexpr Point footer{240, footerY};
constexpr Point expandButton{400, footerY};
constexpr Point queuesBusyAt{30, 159};
constexpr Point dispatchesUsedAt{36, footerY};
constexpr Point exploitAt{200, footerY};
// The list of queues; a swipe turns its page
constexpr double listTop = 176;
constexpr double listHeight = 542;
constexpr double listBottomPadding = 20;
constexpr double listMinSwipe = 100;
constexpr double listMaxDrift = 50;
// Dispatching a minister
constexpr double dispatchHeadingY = 122;
constexpr Place dispatchHeading{32, dispatchHeadingY, ReferencePoint::CenterLeft};
constexpr Point dispatchExploitAt{320, dispatchHeadingY};
/// The first row's centre, before the list is scrolled, and where the exploit earned rises from it.
constexpr double firstRowY = 236;
/// A dispatch row's two figures stand a little closer together than its lines.
constexpr Point toCloser{0, 8};
constexpr double earnedX = 250;
// The offer of another queue
constexpr double offerY = 360;
constexpr double offerBoxHeight = 250;
constexpr double offerStep = 36;
constexpr Point offerCancel{157, 466};
constexpr Point offerConfirm{324, 466};

}  // namespace

AffairsScene::AffairsScene(Parent parent, Game& game) : Screen(parent, game) {
    addHallFrame(*this, "image/hanlin/zhengwu/title.png");
    addList();
    addHallTabs(game, *this, HallTab::Affairs);
    addImage("image/hanlin/hall/footer.png", footer);
    addButton(game, *this, ButtonImages::withOver("image/hanlin/zhengwu/expand.png"), expandButton,
              [this] { offerExpansion(); });
    createHuigongBtn(game, *this);
    // The figures have a group of their own, so drawInfo can clear and redraw them without
    // touching the rest of the screen. It must exist before the first call to drawInfo.
    info_ = addGroup();
    drawInfo();
}

void AffairsScene::addList() {
    const auto drawRow = [this](Group& row, std::size_t queue) {
        row.add<AffairRowView>(game_, queue, [this, queue](AffairStatus status) { onRowPressed(queue, status); });
    };
    // mostAffairQueues is the page size here, the limit in offerExpansion and the divisor in
    // collect. If the page size changes, the place of the rising figure in collect must follow.
    list_ = add<PagedList>(game_, PagedListOptions{.top = listTop,
                                                   .height = listHeight,
                                                   .count = player().zhengwu.government.size(),
                                                   .drawRow = drawRow,
                                                   .rowStep = rowStep,
                                                   .bottomPadding = listBottomPadding,
                                                   .rowsPerPage = mostAffairQueues,
                                                   .minSwipe = listMinSwipe,
                                                   .maxDrift = listMaxDrift});
}

void AffairsScene::drawInfo() {
    const GovernmentAffairs& affairs = player().zhengwu;
    // A queue counts as busy while it holds a minister, so a task that is done but not yet
    // collected is still counted.
    const auto busy =
        std::ranges::count_if(affairs.government, [](const AffairQueue& queue) { return queue.minister.has_value(); });
    info_->clear();
    addFigure(*info_, text(queuesBusy), fmt::format("{}/{}", busy, affairs.government.size()), queuesBusyAt);
    // `times` holds the dispatches left, so those used are the difference: with 10 at most and 7
    // left, this reads 3/10.
    addFigure(*info_, text(dispatchesUsed), fmt::format("{}/{}", affairs.maxTimes - affairs.times, affairs.maxTimes),
              dispatchesUsedAt);
    addFigure(*info_, text(exploit), floorToAmount(player().king.exploit), exploitAt);
}

// Call this after the player state has changed: it reads the number of queues anew, which also
// covers one just bought.
void AffairsScene::refresh() {
    list_->setCount(player().zhengwu.government.size());
    drawInfo();
}

// Covers the screen for 200 ms before the action runs, so a second tap in that time can't start
// another. The blocker goes first, so that it doesn't lie over what the action opens.
void AffairsScene::afterPause(Callback action) {
    const auto blocker = addBlocker(*this);
    after(200ms, [blocker, action = std::move(action)] {
        blocker.remove();
        action();
    });
}

void AffairsScene::onRowPressed(std::size_t queue, AffairStatus status) {
    afterPause([this, queue, status] {
        // The status is the one the row showed when pressed. What is left after idle and done is a
        // running task, which gets the speed-up box.
        if (status == AffairStatus::Idle) return dispatch(queue);
        if (status == AffairStatus::Done) return collect(queue);
        add<SpeedUpBox>(game_, queue, whileShown([this] { refresh(); }));
    });
}

void AffairsScene::dispatch(std::size_t queue) {
    // Dispatches are tested before silver, so a player short of both is told about the dispatches.
    // Silver equal to the price is enough.
    if (player().zhengwu.times <= 0) return prompt(game_, text(noDispatchesLeft));
    if (affairOf(tables(), queueAt(queue)).monery > player().king.silver) return prompt(game_, text(tooLittleSilver));
    openDispatchList(queue);
}

// Builds a page over the scene with the ministers who are free, each with the exploit they would
// earn from this task. The page stays open until a dispatch has gone through or the player goes
// back.
void AffairsScene::openDispatchList(std::size_t queue) {
    const AffairRow& affair = affairOf(tables(), queueAt(queue));
    Group& page = *addGroup();
    addHallFrame(page, "image/hanlin/zhengwu/dispatchTitle.png");
    page.addText(affair.name + text(textForKind(affair.typeId, dispatchCivil, dispatchMilitary, dispatchGeneral)),
                 styles::title, dispatchHeading);
    addFigure(page, text(dispatchExploit), floorToAmount(player().king.exploit), dispatchExploitAt);

    const auto send = [this, queue, &page](MinisterKey key) {
        // The callback uses the page, so it is wrapped by the page's own whileShown and not the
        // scene's. The page closes after the reply, and then the scene beneath it is refreshed.
        dispatchMinister(game_, queue, key, page.whileShown([this, &page] {
            page.remove();
            refresh();
        }));
    };
    const auto exploitOf = [this, &affair](MinisterKey key) {
        return affairExploit(tables(), affair, player().userMinister.at(key));
    };
    // These options live in the shared runtime data, so whatever an earlier list left there is
    // wiped before this one is built.
    game_.rt.data.mListOptions = {};
    // A minister is free when no queue holds their key. Queues without a minister don't match, and
    // one whose task awaits collection still does, so that minister is left out.
    const auto isFree = [this](MinisterKey key) {
        return std::ranges::count(player().zhengwu.government, LineupSlot{key}, &AffairQueue::minister) == 0;
    };
    ministerList(game_, page,
                 {.keys = ministersIn(player(), MinisterOrder::Dispatch, isFree),
                  .drawRow = [this, send, exploitOf](Group& row, Image&, MinisterKey key, const Minister& minister) {
                      addDispatchRow(row, key, minister, exploitOf(key));
                      addRowButton(game_, row, ButtonImages::withOver("image/hanlin/hall/dispatch.png"),
                                   [send, key] { send(key); });
                  }});
    addBackButton(game_, page, [this, &page] { afterPause(page.whileShown([&page] { page.remove(); })); });
}

void AffairsScene::collect(std::size_t queue) {
    // The worker is copied now, because collecting replaces the queue's entry and by the time this
    // runs the minister is gone from it.
    const auto celebrate = [this, queue, worker = queueAt(queue).minister](Amount earned) {
        refresh();
        if (const Minister* const minister = findIn(player().userMinister, worker)) {
            game_.gMusic.playFile(fmt::format("music/minister/{}.mp3", tables().minister.at(minister->id).music));
        }
        // The remainder gives the row's place on its page, and the scroll offset moves it along
        // with the list. For the first queue in an unscrolled list this is 236; the third is two
        // row steps lower.
        const double rowY =
            firstRowY + rowStep * static_cast<double>(queue % mostAffairQueues) + list_->listPosition().scrollY;
        animation2(game_, "image/hanlin/other/gongxun2.png", earned, {earnedX, rowY});
    };
    collectAffair(game_, queue, whileShown(celebrate));
}

void AffairsScene::offerExpansion() {
    const QueueOffer offer = nextQueueOffer(tables(), player());
    // The limit is tested before the king's level, so a player who has all the queues isn't told
    // to reach a higher level.
    if (std::ssize(player().zhengwu.government) >= mostAffairQueues) return prompt(game_, text(mostQueues));
    if (player().king.level < offer.kingLevel) {
        return prompt(game_, text(needsLevelStart) + std::to_string(offer.kingLevel) + text(needsLevelEnd));
    }

    ModalBox& box = *getBoxInfo(game_, *this, {.heightCount = offerBoxHeight});
    constexpr TextStyle style = styles::message;
    box.addText(text(expandStart) + std::to_string(offer.gold) + text(expandEnd), style, {screenCenter.x, offerY});
    box.addText(text(expandQuestion), style, {screenCenter.x, offerY + offerStep});
    addButton(game_, box, ButtonImages::withOver("image/prince/button/quxiao2.png"), offerCancel,
              [&box] { box.remove(); });
    addButton(game_, box, ButtonImages::withOver("image/hanlin/zhengwu/confirmExpand.png"), offerConfirm,
              [this, &box, offer] {
                  // Gold is tested on confirming and not on opening, so the price can be seen
                  // without having it. On a refusal the box stays open, because it is removed
                  // after this test.
                  if (player().cost.gold < offer.gold) return prompt(game_, text(tooLittleGoldToExpand));
                  box.remove();
                  buyAffairQueue(game_, whileShown([this] {
                                     prompt(game_, text(expanded));
                                     refresh();
                                 }));
              });
}

void AffairsScene::addDispatchRow(Group& row, MinisterKey key, const Minister& minister, Amount exploit) {
    // A minister whose position isn't in the office table gets no grade line, and the exploit line
    // keeps its place.
    if (const OfficeRow* const office = tables().ministerOfficer.find(minister.position)) {
        const TextId kind = office->typeId == MinisterKind::Civil ? texts::civil : texts::military;
        addFigure(row, text(texts::rowGrade), nameOf(tables().ministerOfficerLevel, office->level) + text(kind),
                  rowLine(0) + toCloser);
    }
    addFigure(row, text(texts::rowExploit), exploit, rowLine(2) - toCloser);
    // Standing in the battle lineup doesn't bar a minister from being sent; the row just carries a
    // note of it.
    if (standsIn(player().ministerBattleArray, key)) addRowNote(row, inLineupNote);
}

}  // namespace palace::hanlin
