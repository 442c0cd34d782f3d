/*
 * Shows the nursery's two tabs, the seats and the peerage, in one shared group, `tab_`. Going to
 * either tab clears that group and builds it anew, with the way back and the tab bar, so nothing
 * inside it may be relied on after a change. `overlay_` is made once, above `tab_`, and outlasts
 * these rebuilds; `dialogs_` belongs to the seat view and goes with it. An ennobled child makes
 * the seat view build itself again, while a bought seat only refreshes the line that counts the
 * seats.
 */
#include "screens/harem/nursery/nursery_scene.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "screens/harem/nursery/dialogs.h"
#include "screens/harem/nursery/nursery_actions.h"
#include "screens/harem/nursery/peerage_view.h"
#include "screens/harem/nursery/seat_row.h"
#include "screens/harem/nursery/texts.h"
#include "screens/harem/parts.h"
#include "ui/boxes/empty_panel.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/court_scenes.h"

namespace palace::prince {

namespace {

constexpr Point titleAt{240, 40};
constexpr Point frameAt{240, 438};
constexpr Point firstTab{85, 118};
constexpr double tabStep = 120;
constexpr std::size_t seatTab = 0;
constexpr std::size_t peerageTab = 1;
// The seats
constexpr Rect listArea{13, 157, 454, 565};
constexpr double listBottomPadding = 20;
constexpr double firstRowY = 70;
constexpr double rowStep = 130;
/// A mark that leaves room below the last row.
constexpr Size endMarkSize{1, 1};
constexpr double seatLineY = 745;
constexpr Place seatLineAt{150, seatLineY, ReferencePoint::CenterLeft};
constexpr Point extendButton{370, seatLineY};
constexpr TextStyle seatLineStyle{.size = 26, .color = color::amber, .bold = true};

// Occupied seats over all seats: two children on three seats read "2/3".
std::string seatCount(const PlayerState& player) {
    const auto occupied =
        std::ranges::count_if(player.seat, [](const NurserySeat& seat) { return seat.childrenIndex.has_value(); });
    return fmt::format("{}/{}", occupied, player.seat.size());
}

// `None` means that a seat can be bought and is dealt with before this call; it shares the last
// text only to complete the switch.
std::string barMessage(const Texts& texts, const nursery::SeatBar& bar) {
    using Kind = nursery::SeatBar::Kind;
    switch (bar.kind) {
        case Kind::KingLevel:
            return texts[texts::kingLevelStart] + std::to_string(bar.level) + texts[texts::kingLevelEnd];
        case Kind::Vip: return texts[texts::vipStart] + std::to_string(bar.level) + texts[texts::vipEnd];
        case Kind::None:
        case Kind::NoMoreSeats: break;
    }
    return texts[texts::noMoreSeats];
}

}  // namespace

NurseryScene::NurseryScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/1.jpg");
    harem::addBeam(*this);
    addImage("image/prince/other/shangshufang.png", titleAt);
    game.gMusic.play(Sound::princeOpen);
    // Comes before the seats are drawn, so that their play buttons already count the renewed
    // plays.
    renewDailyPlays(game);
    tab_ = addGroup();
    // Added after `tab_`, hence drawn above whatever that group is later filled with.
    overlay_ = addGroup();
    buildSeatView();
}

void NurseryScene::addTabs(std::size_t current) {
    addTabBar(game_, *tab_,
              {.tabs = {{ButtonImages::withOver("image/hanlin/button/foster.png"), [this] { buildSeatView(); }},
                        {ButtonImages::withOver("image/prince/button/juewei.png"), [this] { buildPeerageView(); }}},
               .current = current,
               .first = firstTab,
               .step = tabStep});
}

void NurseryScene::buildSeatView() {
    // Clearing ends every row with its timers.
    tab_->clear();
    // The old line and pop-up group went with the clearing; the empty handles tell the code below
    // and `refreshSeatLine` that there is nothing to use.
    seatLine_ = {};
    dialogs_ = {};
    // Without children a hint replaces both the list and the seats' line, so the button that
    // extends the seats is absent too.
    if (player().childrenCount() <= 0) {
        tab_->addImage("image/bigBackGround/frame.png", frameAt);
        alterViewOfNullMan(game_, *tab_, {.str = {text(texts::emptyNursery)}});
    } else {
        addSeatList();
        addSeatLine();
        // Added after the list, so that the frame lies over its edges.
        tab_->addImage("image/bigBackGround/frame.png", frameAt);
    }
    addCommonParts();
    addTabs(seatTab);
    // A dialog's veil covers the tabs, the seats' line and the way back too, so that none of them acts under it.
    if (dialogs_) dialogs_->toFront();
}

void NurseryScene::addSeatList() {
    const auto list = tab_->add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    dialogs_ = tab_->addGroup();
    // The rebuild destroys the row that asked for it, so the callback belongs to the scene and not
    // to the row.
    const RowHost host{.dialogs = dialogs_, .overlay = overlay_, .onEnnobled = whileShown([this] { buildSeatView(); })};
    double y = firstRowY;
    for (std::size_t seat = 0; seat < player().seat.size(); ++seat) {
        // An empty seat takes no row and no space: with seats 0 and 2 filled, the rows stand at 70
        // and 200.
        if (!player().seat[seat].childrenIndex) continue;
        list->content().add<SeatRow>(game_, seat, Point{listArea.width / 2, y}, host);
        // After the last row `y` is a whole step too far, hence the half step back for the mark:
        // rows at 70 and 200 leave `y` at 330 and put the mark at 265.
        y += rowStep;
    }
    // Room below the last row.
    list->content().addBox(endMarkSize, Color::clear(), {listArea.width / 2, y - rowStep / 2});
}

void NurseryScene::addSeatLine() {
    // Starts empty because `refreshSeatLine` is the one place that writes the count.
    seatLine_ = tab_->addText("", seatLineStyle, seatLineAt);
    refreshSeatLine();
    addButton(game_, *tab_, ButtonImages::withOver("image/hanlin/button/kuojian.png"), extendButton,
              [this] { onExtendPressed(); });
}

void NurseryScene::refreshSeatLine() {
    if (seatLine_) seatLine_->setText(text(texts::seatsLabel) + seatCount(player()));
}

void NurseryScene::onExtendPressed() {
    const nursery::SeatBar bar = nursery::checkSeatExtension(tables(), player());
    if (bar.kind != nursery::SeatBar::Kind::None) return prompt(game_, barMessage(game_.gString, bar));
    // Empty seats have no row, so a purchase needs only the count drawn again, not the list.
    offerSeat(game_, *tab_, whileShown([this] { refreshSeatLine(); }));
}

void NurseryScene::buildPeerageView() {
    tab_->clear();
    // A purchase confirmed after the change of tab may still call `refreshSeatLine`, which then
    // finds no line and does nothing.
    seatLine_ = {};
    tab_->add<PeerageView>(game_, listArea);
    tab_->addImage("image/bigBackGround/frame.png", frameAt);
    addCommonParts();
    addTabs(peerageTab);
}

void NurseryScene::addCommonParts() {
    createHuigongBtn(game_, *tab_, [this] { gotoScene(game_, scene::hub); });
}

}  // namespace palace::prince
