/*
 * Fetches the system mails when the tab is built and shows them in a paged list. The tab bar is
 * drawn at once, while the list and the page strip appear only with the reply. The mails are kept
 * in the view because the list draws its rows later, through a callback that reads them by index.
 * Turning a page rewrites the page number and leaves the total alone.
 */
#include "screens/social/mail/system_mail_view.h"

#include "screens/social/mail/texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"
#include "ui/list/paged_list.h"

namespace palace::mail {

namespace {

// The list, under the tabs
constexpr double listTop = 146;
constexpr double listHeight = 527;
// Rows start at 0, 135, 270 and 405 within the height of 527; a fifth would start at 540, below
// it.
constexpr double rowStep = 135;
constexpr double listBottomPadding = 10;
constexpr double minSwipe = 100;
constexpr double maxDrift = 50;
// The page strip at the bottom: "2" right-aligned against "/3"
constexpr double stripY = 730;
constexpr Point stripAt{240, stripY};
constexpr Point pageAt{240, stripY};
constexpr std::array<Point, 2> arrowsAt{{{170, stripY}, {310, stripY}}};
constexpr TextStyle pageStyle{.size = 28, .color = color::apricot, .bold = true};
// A row, from its top left corner
constexpr Point floorAt{240, 62};
constexpr Place headingAt{40, 24, ReferencePoint::CenterLeft};
constexpr TextStyle headingStyle{.size = 32, .color = color::marigold, .bold = true};
constexpr Place timeAt{440, 24, ReferencePoint::CenterRight};
constexpr TextStyle timeStyle{.size = 28, .color = color::apricot};
constexpr Point dividerAt{240, 44};
constexpr double textX = 40;
constexpr int lineUnits = 38;
constexpr TextStyle lineStyle{.size = 25, .color = color::ivory};
constexpr double lineStep = 25;
constexpr std::size_t manyLines = 3;
constexpr double firstLineOfMany = 55;
constexpr double firstLineOfFew = 70;

}  // namespace

SystemMailView::SystemMailView(Parent parent, Game& game, const TabBuilder& tabs) : View(parent, game) {
    tabs(MailTab::Mail, *this);
    // The callback captures the view, so it goes through `whileShown` instead of being passed
    // bare.
    loadSystemMail(game_, whileShown([this](const std::vector<SystemMail>& mails) { showMails(mails); }));
}

void SystemMailView::showMails(std::vector<SystemMail> mails) {
    // The mails move into the member before the list is made: the count comes from it, and
    // `drawRow` indexes it long after this method has returned. The vector must not shrink while
    // the list stands.
    mails_ = std::move(mails);
    addImage("image/smallBackGround/mask.png", stripAt);
    // The arrows are plain images without a handler; turning pages is the list's work.
    addImage("image/common/other/nextL.png", arrowsAt[0]);
    addImage("image/common/other/nextR.png", arrowsAt[1]);
    const auto list = add<PagedList>(
        game_, PagedListOptions{.top = listTop,
                                .height = listHeight,
                                .count = mails_.size(),
                                .drawRow = [this](Group& row, std::size_t index) { drawMail(row, mails_[index]); },
                                .rowStep = rowStep,
                                .bottomPadding = listBottomPadding,
                                .minSwipe = minSwipe,
                                .maxDrift = maxDrift,
                                .emptyText = {text(texts::noMail)},
                                .onTurn = [this](int page) { pageNumber_->setText(std::to_string(page)); }});
    // Number and total meet at the same point, one ending and the other starting there, so a
    // change from 9 to 10 grows to the left and does not move the total. The total needs the
    // list's page count, so the list is built first.
    pageNumber_ = addText("1", pageStyle, {pageAt, ReferencePoint::CenterRight});
    addText("/" + std::to_string(list->pageCount()), pageStyle, {pageAt, ReferencePoint::CenterLeft});
}

void SystemMailView::drawMail(Group& row, const SystemMail& mail) const {
    row.addImage("image/smallBackGround/1.png", floorAt);
    row.addImage("image/other/5.png", dividerAt);
    row.addText(text(texts::mailHeading), headingStyle, headingAt);
    row.addText(mail.time, timeStyle, timeAt);
    const std::vector<std::string> lines = cut(mail.text, lineUnits);
    // One or two lines start lower, to sit in the middle of the row: two lines stand at 70 and 95,
    // three at 55, 80 and 105.
    double y = lines.size() >= manyLines ? firstLineOfMany : firstLineOfFew;
    for (const std::string& line : lines) {
        row.addText(line, lineStyle, {textX, y, ReferencePoint::CenterLeft});
        y += lineStep;
    }
}

}  // namespace palace::mail
