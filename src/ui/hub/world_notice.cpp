#include "ui/hub/world_notice.h"

#include <deque>

#include "base/json.h"
#include "base/row_reader.h"
#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr Seconds fetchInterval = 60;
constexpr double lineY = 17;
constexpr Size stripSize{screenW, 36};
constexpr double stripAlpha = 0.5;
/// A line enters from beyond the right edge.
constexpr Point lineStart{500, 0};
// Other players' names and whatever a server adds may hold characters that no font of the game has.
constexpr TextStyle lineStyle{.size = 24, .bold = true, .fromServer = true};
/// The width that a line's length is taken to cover, a unit of its text.
constexpr double unitWidth = 8;

/// The strip and the lines that cross it. It lives for one run: from the fetch until its last notice has left.
class Ticker : public View {
public:
    Ticker(Parent parent, Game& game) : View(parent, game) {
        addBox(stripSize, Color::black(), {screenCenter.x, lineY})->setAlpha(stripAlpha);
        setVisible(false);
    }

    void show(const std::vector<Notice>& notices) {
        waiting_.assign(notices.begin(), notices.end());
        setVisible(true);
        scrollNext();
    }

private:
    void scrollNext() {
        if (waiting_.empty()) return remove();
        const auto line = topLayer(game_).addGroup(lineStart);
        addRuns(*line, waiting_.front(), {0, lineY}, lineStyle);

        double width = 0;
        for (const TextRun& segment : waiting_.front()) width += unitWidth * static_cast<double>(segment.text.size());
        waiting_.pop_front();

        line->animate({.time = 30ms * width, .x = -width, .onComplete = whileShown([this, &shown = *line] {
                                                              shown.remove();
                                                              scrollNext();
                                                          })});
    }

    std::deque<Notice> waiting_;
};

struct TickerGate {
    Seconds noticeTime = 0;  ///< when the last fetch began; 0 for never
    Handle<Ticker> run;

    [[nodiscard]] bool noticeStat() const { return static_cast<bool>(run); }
};

TextRun readSegment(const JsonReader& segment) {
    RowReader row{segment};
    const auto component = [&row] { return std::clamp(row.integer(), 0, 255); };
    return {row.text(), {component(), component(), component()}};
}

std::vector<Notice> readNotices(const Reply& reply) {
    std::vector<Notice> notices;
    for (const JsonReader& notice : reply.elementsOr("NoticeList")) notices.push_back(notice.map(readSegment));
    return notices;
}

}  // namespace

void upLoadingNotice(Game& game, const Notice& notice) {
    const Json segments = Json::listOf(notice, [](const TextRun& segment) {
        return Json::list({segment.text, segment.color.r, segment.color.g, segment.color.b});
    });
    game.dataNetMod.networkRequest(
        {.data = command(game, "14001", {{"Notice", segments}}), .openLoading = Veil::Close});
}

Notice gainNotice(const Game& game, const std::string& lead, const std::string& middle, const std::string& gained) {
    return {
        {lead, color::yellow}, {game.rt.RoleName, color::cinnamon}, {middle, color::yellow}, {gained, color::fuchsia}};
}

void noticeView(Game& game) {
    TickerGate& gate = game.state<TickerGate>();
    const bool isDue = gate.noticeTime == 0 || game.serverNow() - gate.noticeTime > fetchInterval;
    if (!isDue || gate.noticeStat()) return;
    gate = {game.serverNow(), game.mainGroup->add<Ticker>(game)};

    game.dataNetMod.networkRequest({
        .data = command(game, "14002"),
        .funcCallBack = steps(readNotices, nothingToApply,
                              [run = gate.run](const std::vector<Notice>& notices) { run->show(notices); }),
        .onEnded =
            [run = gate.run] {
                if (!run->isVisible()) run->remove();
            },
    });
}

}  // namespace palace
