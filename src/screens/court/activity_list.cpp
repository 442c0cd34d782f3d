/*
 * Reads the announced activities from a server reply and lists them as rows that unfold on a tap.
 * Each notice becomes an entry in rows_ at the same index, and the tap handler keeps that index,
 * so the order of rows_ must not change afterwards. Opening or closing a detail moves the rows
 * below it, and the detail handle in a row records whether it is open.
 */
#include "screens/court/activity_list.h"

#include "base/row_reader.h"
#include "base/string_util.h"
#include "platform/widgets/scroll_view.h"
#include "ui/common/palette.h"

namespace palace::court {

namespace {

constexpr Size rowSize{420 * 0.9, 105};
constexpr double rowStep = 111;
// The same for every detail, however many lines it has. Opening and closing must move the rows by
// equal amounts, or they drift from their places.
constexpr double detailRoom = 190;
constexpr Rect listArea{50, 202, 420, 510};
constexpr double firstRowY = 10;
constexpr TextStyle emptyStyle{.size = 28, .color = color::walnut, .bold = true};
// Within a row, from its top left corner
constexpr Point timedIcon{275, 34};
constexpr Point otherIcon{265, 42};
constexpr Point clock{318, 80};
constexpr Place nameBackground{3, rowSize.height - 5, ReferencePoint::BottomLeft};
constexpr Place period{14, rowSize.height - 19, ReferencePoint::CenterLeft};
constexpr TextStyle periodStyle{.size = 25, .bold = true};
// Within a row's detail
constexpr double detailTop = 10;
constexpr double detailX = 25;
constexpr double detailLineGap = 4;
constexpr TextStyle detailStyle{.size = 28, .color = color::apricot, .wrapWidth = 340};

constexpr int signInType = 5;
/// The launch, growth and invitation notices share this one's background.
constexpr int firstTimedType = 7;
constexpr int lastTimedType = 9;
constexpr double listBottomPadding = 20;
constexpr double listFriction = 0.85;
constexpr double clockScale = 0.8;

/// "03/05" of "2026-03-05 08:00:00".
std::string monthAndDay(const std::string& time) {
    const auto date = split(split(time, ' ').front(), '-');
    // A date that does not split into exactly three parts at its dashes gives an empty string.
    return date.size() == 3 ? fmt::format("{}/{}", date[1], date[2]) : std::string{};
}

}  // namespace

std::vector<ActivityNotice> readActivityNotices(const Reply& reply) {
    return reply["AllActivity"].map([](const JsonReader& notice) {
        RowReader row{notice};
        // Braces evaluate their items from left to right, so the reader takes the type, the start
        // and the end in the order of the row's columns. Arguments of a function call would have
        // no such guarantee.
        return ActivityNotice{row.integer(), monthAndDay(row.text()), monthAndDay(row.text())};
    });
}

ActivityList::ActivityList(Parent parent, Game& game, const std::vector<ActivityNotice>& notices) : View(parent, game) {
    const auto list = add<ScrollView>(ScrollViewOptions{.area = listArea,
                                                        .horizontalScrollDisabled = true,
                                                        .bottomPadding = listBottomPadding,
                                                        .friction = listFriction});
    for (std::size_t i = 0; i < notices.size(); ++i) {
        rows_.push_back({notices[i].type, list->content().addGroup({0, firstRowY + rowStep * static_cast<double>(i)})});
        drawRow(*rows_.back().group, notices[i], i);
    }
    if (notices.empty()) addText("暫無活動公告", emptyStyle, screenCenter);
}

void ActivityList::drawRow(Group& row, const ActivityNotice& notice, std::size_t index) {
    const bool isKnown = tables().activityNoticeDetail.contains(notice.type);
    const bool isTimed = notice.type >= firstTimedType && notice.type <= lastTimedType;
    // The timed range is tested first: type 8 takes background 7, a known type 3 takes its own,
    // and a type outside the range that the table lacks takes 1.
    const int background = isTimed ? firstTimedType : isKnown ? notice.type : 1;

    row.addImage(fmt::format("image/notice/backGround/{}.png", background), rowSize, {0, 0, ReferencePoint::TopLeft})
        ->onTap([this, index] { toggle(index); });
    if (isKnown) row.addImage(fmt::format("image/notice/other/{}.png", notice.type), isTimed ? timedIcon : otherIcon);
    if (isTimed) row.addImage("image/notice/other/time.png", clock)->setScale(clockScale);

    const bool isWelfare = isTimed || notice.type == signInType;
    row.addImage(fmt::format("image/notice/other/{}.png", isWelfare ? "welfare_title" : "activity_title"),
                 {0, 0, ReferencePoint::TopLeft});
    row.addImage("image/notice/backGround/nameBg.png", nameBackground);
    row.addText("活動時間: " + notice.start + " ~ " + notice.end, periodStyle, period);
}

void ActivityList::toggle(std::size_t index) {
    game_.gMusic.play(Sound::btnTouch);
    Row& row = rows_[index];
    // Read before the removal below, since the handle is what tells an open row from a closed one.
    const bool opens = !row.detail;
    row.detail.remove();
    if (opens) row.detail = addDetail(*row.group, row.type);
    // The move is relative, so several details can be open at once. With four rows, opening the
    // one at index 1 moves those at 2 and 3 down by 190.
    for (std::size_t i = index + 1; i < rows_.size(); ++i)
        rows_[i].group->moveBy({0, opens ? detailRoom : -detailRoom});
}

Handle<Group> ActivityList::addDetail(Group& row, int type) {
    auto detail = row.addGroup({0, rowSize.height - 1});
    detail->addImage("image/notice/other/detailBackground.png", {0, 0, ReferencePoint::TopLeft});
    const Lines* const lines = tables().activityNoticeDetail.find(type);
    double y = detailTop;
    for (const std::string& line : lines ? *lines : Lines{}) {
        y += detail->addText(line, detailStyle, {detailX, y, ReferencePoint::TopLeft})->height() + detailLineGap;
    }
    return detail;
}

}  // namespace palace::court
