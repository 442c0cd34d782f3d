/*
 * Runs the gift tab of the mail: a paged list of gifts to claim, a link to the forum and a box for
 * gift codes. The constructor shows the tabs and the forum button and requests the gifts;
 * `showGifts` builds the rest when they arrive. Rows are drawn by `drawGift`, whose button leads
 * through `claim` to a redraw and `reveal`. A redeemed code takes another path, closing the box
 * and showing its packs one after another in `revealPacks`.
 */
#include "screens/social/mail/gift_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/device.h"
#include "platform/widgets/text_field.h"
#include "screens/social/mail/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/text_units.h"

namespace palace::mail {

namespace {

// The list, under the tabs
constexpr double listTop = 146;
// The list ends at y 708, 28 above the centre of the strip.
constexpr double listHeight = 562;
constexpr double rowStep = 135;
constexpr double listBottomPadding = 10;
// The strip at the bottom, with the page, the forum and the gift code, clear of the list's last row
constexpr double stripY = 736;
constexpr Point stripAt{240, stripY};
constexpr Point pageAt{240, stripY};
constexpr std::array<Point, 2> arrowsAt{{{180, stripY}, {300, stripY}}};
constexpr Point forumAt{72, stripY};
constexpr Point codeButtonAt{408, stripY};
// A row, from its top left corner
constexpr Point floorAt{240, 62};
constexpr Point iconAt{78, 56};
constexpr double iconScale = 0.85;
/// A portrait card fills the height of its row plate, no more.
constexpr Point cardAt{78, 62};
constexpr Size cardRoom{94, 118};
constexpr Point countPlateAt{78, 108};
constexpr TextStyle countStyle{.size = 20, .color = color::ivory, .bold = true};
constexpr double textX = 140;
constexpr double headingY = 104;
constexpr Color labelColor = color::amber;
constexpr TextStyle headingStyle{.size = 24, .color = color::marigold, .bold = true};
constexpr int lineUnits = 20;
constexpr TextStyle lineStyle{.size = 26, .color = color::ivory};
constexpr double lineStep = 24;
constexpr double firstLineBase = 80;
constexpr double firstLineRise = 15;
constexpr Point claimAt{392, 36};
// The gift-code box
constexpr double boxTop = 290;
constexpr double boxHeight = 250;
constexpr double boxRise = 120;  // clear of a phone's keyboard
constexpr Point promptAt{240, 362};
constexpr TextStyle promptStyle{.size = 26, .color = color::apricot, .bold = true};
constexpr Point codeFrameAt{240, 412};
constexpr Size codeFieldSize{250, 30};
constexpr double codeFontSize = 24;
constexpr Size androidFieldSize{250, 50};
constexpr double androidFontSize = 21;
constexpr double androidFieldDrop = 5;
constexpr double boxButtonsY = 478;
constexpr double confirmX = 150;
constexpr double cancelX = 330;

/// Items, gold and packs show as icons with their count on a strip; the others as cards of their own.
bool isIcon(AwardType type) {
    return type == AwardType::Item || type == AwardType::Gold || type == AwardType::DynamicGift;
}

/// The card that a gift shows: none for an item that the tables lack, whose picture there is none of.
AwardType shownType(const Tables& tables, const AwardCard& content) {
    return content.type == AwardType::Item && !tables.treasure.contains(content.id) ? AwardType::Blank : content.type;
}

}  // namespace

GiftView::GiftView(Parent parent, Game& game, const TabBuilder& tabs) : View(parent, game) {
    tabs(MailTab::Gift, *this);
    // The conditional makes a temporary string in either case, and the reference keeps it alive
    // until the constructor ends. The button's handler outlives that, so it captures a copy.
    // Without route data the string is empty and no button appears.
    const std::string& forum = game_.rt.routeData ? game_.rt.routeData->other.forum : std::string{};
    if (!forum.empty()) {
        forum_ = addButton(game_, *this, ButtonImages::withOver("image/mailScene/button/forumBtn.png"), forumAt,
                           [this, forum] { game_.platform.device().openUrl(forum); });
    }
    loadGiftMail(game_, whileShown([this] { showGifts(); }), {});
}

void GiftView::showGifts() {
    addImage("image/smallBackGround/mask.png", stripAt);
    addImage("image/common/other/nextL.png", arrowsAt[0]);
    addImage("image/common/other/nextR.png", arrowsAt[1]);
    // The forum button was added in the constructor, before the strip, and would otherwise lie
    // beneath it.
    if (forum_) forum_->toFront();
    list_ = add<PagedList>(game_,
                           PagedListOptions{.top = listTop,
                                            .height = listHeight,
                                            .count = giftCount(player()),
                                            .drawRow = [this](Group& row, std::size_t index) { drawGift(row, index); },
                                            .rowStep = rowStep,
                                            .bottomPadding = listBottomPadding,
                                            .pageText = pageAt,
                                            .emptyText = {text(texts::noGifts)}});
    // Without route data the code button is shown; with it, `isopencode` decides.
    const bool codesOpen = !game_.rt.routeData || game_.rt.routeData->other.isopencode;
    if (codesOpen)
        addButton(game_, *this, ButtonImages::withOver("image/mailScene/button/duihuan.png"), codeButtonAt,
                  [this] { openCodeBox(); });
}

void GiftView::drawGift(Group& row, std::size_t index) {
    // `index` is the row in the list, and `giftPlace` turns it into the place where the gift is
    // stored. `claim` is given the row's index, not that place.
    const MailGift& gift = giftAt(player(), giftPlace(player(), index));
    const AwardCard& content = gift.content;
    row.addImage("image/smallBackGround/1.png", floorAt);

    // Gold and packs get `setID` 0, so their own id is not used for the picture.
    const CardOptions card{
        .typeID = shownType(tables(), content),
        .sizeID = CardSize::Small,
        .setID = content.type == AwardType::Gold || content.type == AwardType::DynamicGift ? 0 : content.id};
    const auto shown = newHead(game_, row, card, isIcon(content.type) ? iconAt : cardAt);
    if (!isIcon(content.type)) {
        const Size drawn = shown->localBounds().size();
        // Shrinks but never enlarges: a card of 188 by 118 gets 0.5 from its width, while one of
        // 60 by 80 keeps 1. A card without width or height is left unscaled.
        const double fit = std::min({1.0, cardRoom.width / drawn.width, cardRoom.height / drawn.height});
        if (drawn.width > 0 && drawn.height > 0) shown->setScale(fit);
    } else {
        shown->setScale(iconScale);
        row.addImage("image/hanlin/backGround/starBg.png", countPlateAt);
        row.addText(fmt::format("x{}", content.count), countStyle, countPlateAt);
    }

    addRuns(row, {{text(texts::giftLabel), labelColor}, {gift.heading, headingStyle.color}}, {textX, headingY},
            headingStyle);
    const std::vector<std::string> lines = cut(gift.description, lineUnits);
    // Each further line starts the block 15 higher, so that it grows both ways: one line stands at
    // 65, two at 50 and 74, three at 35, 59 and 83. The last thus stays above the heading at 104.
    double y = firstLineBase - firstLineRise * static_cast<double>(lines.size());
    for (const std::string& line : lines) {
        row.addText(line, lineStyle, {textX, y, ReferencePoint::CenterLeft});
        y += lineStep;
    }

    // The mark takes the button's place, so a claimed gift offers nothing to tap.
    if (gift.claimed) {
        row.addImage("image/recharge/yilingqu.png", claimAt);
    } else {
        addButton(game_, row, {"image/mailScene/button/get.png", "image/mailScene/button/get_over.png"}, claimAt,
                  [this, index] { claim(index); });
    }
}

void GiftView::claim(std::size_t index) {
    claimGift(game_, index, whileShown([this](const MailGift& gift) {
                  // Draws the rows again before the award box appears, so that the list behind it
                  // is already up to date.
                  list_->redraw();
                  reveal(gift);
              }));
}

void GiftView::reveal(const MailGift& gift) {
    const AwardCard& content = gift.content;
    CardOptions card{.typeID = shownType(tables(), content), .sizeID = CardSize::Medium, .setID = content.id};
    // Gold carries its count after the gold text alone, while the others join title and count with
    // an "x": a title of Tea with 3 reads "Teax3". A pack brings its own name; other types ask
    // `awardTitle`.
    if (content.type == AwardType::Gold) {
        card.name = text(texts::goldName) + std::to_string(content.count);
    } else {
        const std::string title = content.type == AwardType::DynamicGift ? content.name : awardTitle(game_, content);
        card.name = fmt::format("{}x{}", title, content.count);
    }
    awardBox(game_, *newHead(game_, topLayer(game_), card));
}

void GiftView::openCodeBox() {
    const auto box = getBoxInfo(game_, *this, {.y = boxTop, .heightCount = boxHeight});
    // Kept in a member so that the reply to a redeemed code can remove the box long after this
    // method has returned.
    codeBox_ = box;
    box->addText(text(texts::codePrompt), promptStyle, promptAt);
    box->addImage("image/prince/backGround/nameBox.png", codeFrameAt);
    const bool isAndroid = game_.platform.device().platformName() == "Android";
    // On Android the field is 50 high instead of 30 and sits 5 lower in the same frame, at y 417.
    const Point fieldAt = isAndroid ? Point{codeFrameAt.x, codeFrameAt.y + androidFieldDrop} : codeFrameAt;
    const auto field = addTextField(game_.platform, *box,
                                    {.size = isAndroid ? androidFieldSize : codeFieldSize,
                                     .fontSize = isAndroid ? androidFontSize : codeFontSize,
                                     .color = color::ivory,
                                     .hasBackground = false},
                                    fieldAt);
    field->setReturnKey("done");
    box->riseWhileTyping(*field, boxRise);
    // The keyboard's return key only ends typing; the code is sent by the confirm button alone.
    field->onInput([field](const FieldEvent& event) {
        if (event.phase == FieldPhase::Submitted) field->blur();
    });
    // Shared by confirming, cancelling and the box's own closing. The handle is tested because the
    // field may be gone by then.
    const auto dropFocus = [field] {
        if (field) field->blur();
    };
    const auto confirm = [this, field, dropFocus] {
        // Played here because the confirm button is added as a silent one.
        game_.gMusic.play(Sound::btnTouch);
        dropFocus();
        const std::string typed = field ? field->text() : "";
        // The two checks differ: this one catches an empty field, the next one input of which
        // `giftCodeAsTyped` leaves nothing. Both keep the box open for another try.
        if (typed.empty()) return prompt(game_, text(texts::codeMissing));
        const std::string code = giftCodeAsTyped(typed);
        if (code.empty()) return prompt(game_, text(texts::codeBlank));
        redeemGiftCode(game_, code, whileShown([this](const std::vector<AwardCard>& packs) {
                           // Happens only once the reply is in; until then the box stays, with the
                           // typed code in it.
                           codeBox_.remove();
                           revealPacks(packs, 0);
                       }));
    };
    const auto close = [box, dropFocus] {
        dropFocus();
        box->remove();
    };
    addSilentButton(*box, ButtonImages::withOver("image/prince/button/queding2.png"), {confirmX, boxButtonsY}, confirm);
    addButton(game_, *box, ButtonImages::withOver("image/prince/button/quxiao2.png"), {cancelX, boxButtonsY}, close);
    // Covers closings that do not go through the cancel button, which would otherwise leave the
    // field focused.
    box->onClosed(dropFocus);
}

// Shows one pack and calls itself with the next place when that box closes. With two packs it runs
// for 0 and 1, and the call with 2 ends the chain; an empty list shows nothing. The packs are
// taken and captured by value because each callback runs after the call that made it has returned.
void GiftView::revealPacks(std::vector<AwardCard> packs, std::size_t next) {
    if (next >= packs.size()) return;
    const AwardCard& pack = packs[next];
    const CardOptions card{.typeID = AwardType::DynamicGift,
                           .sizeID = CardSize::Medium,
                           .name = fmt::format("{}x{}", pack.name, pack.count)};
    awardBox(game_, *newHead(game_, topLayer(game_), card),
             {.onClose = whileShown([this, packs, next] { revealPacks(packs, next + 1); })});
}

}  // namespace palace::mail
