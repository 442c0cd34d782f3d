/*
 * Fetches the raids made on the player's farm and lists them in pages, each row with its headline,
 * time, outcome and awards in words. The reply passes through readReports, which turns the loose
 * JSON rows into typed reports, and the screen stores these before it builds the pages. The pages
 * then call drawRow by index, so the stored reports must stay in step with the count given to
 * them.
 */
#include "screens/activity/farm/report_scene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/net/steps.h"
#include "screens/activity/farm/farm_pages.h"
#include "screens/activity/farm/texts.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

using namespace farm_texts;

// A row, from its top left corner
constexpr Point headlineAt{40, 28};
// The headline wraps at 40 + 250 = 290, which keeps it clear of the time, set flush right at 440.
constexpr double headlineWidth = 250;
constexpr TextStyle headlineStyle{.size = 23, .color = color::amber, .bold = true, .wrapWidth = headlineWidth};
constexpr Point timeAt{440, 28};
constexpr TextStyle timeStyle{.size = 19, .color = color::bisque};
constexpr Point dividerAt{240, 84};
constexpr Size dividerSize{365, 2};
constexpr Point outcomeAt{398, 112};
constexpr Point bodyAt{40, 96};
constexpr TextStyle bodyStyle{.size = 22, .color = color::apricot, .bold = true, .wrapWidth = 300};

// Reads each row by position: time, raider, crop, outcome, awards. A row that is not a list is
// skipped, while a missing or odd field only leaves its own value empty, so one bad field does not
// cost the whole report.
std::vector<RaidReportRow> readReports(const Reply& reply) {
    std::vector<RaidReportRow> reports;
    for (const JsonReader& row : reply.elementsOr("Report")) {
        if (!row.isList()) continue;
        // Numbers are taken as text too, so a name or time sent as a bare number still shows.
        const auto textAt = [&row](std::size_t index) {
            const auto field = row.findAt(index);
            return field && (field->isText() || field->isNumber()) ? field->text() : std::string{};
        };
        RaidReportRow report{.time = textAt(0), .raider = textAt(1), .crop = textAt(2)};
        const auto outcome = row.findAt(3);
        // Only the number 1 counts as won; a missing outcome, or one sent as text, reads as lost.
        report.isWon = outcome && outcome->isNumber() && outcome->integer() == 1;
        if (const auto awards = row.findAt(4); awards && awards->isList()) {
            for (const JsonReader& award : awards->elements()) {
                // An award is a list of type, id and count, so [t, 7, 2] gives type t, id 7 and
                // count 2. What is missing or not a number becomes 0, and the award is still
                // added.
                const auto number = [&award](std::size_t index) -> Amount {
                    const auto field = award.isList() ? award.findAt(index) : std::nullopt;
                    return field && field->isNumber() ? field->amount() : 0;
                };
                report.awards.push_back(
                    {.type = static_cast<AwardType>(number(0)), .id = static_cast<int>(number(1)), .count = number(2)});
            }
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

}  // namespace

// Each award adds one piece, which is empty for an item the table lacks and for types not handled
// here. The result is therefore empty only when there are no awards at all, and drawRow picks its
// wording by that.
std::string reportAwardText(const Game& game, const std::vector<AwardCard>& awards) {
    std::vector<std::string> pieces;
    for (const AwardCard& award : awards) {
        switch (award.type) {
            case AwardType::Item: {
                const TreasureRow* item = game.gSetting.treasure.find(award.id);
                pieces.push_back(item != nullptr ? fmt::format("{}x{}", item->title, award.count) : std::string{});
                break;
            }
            case AwardType::Gold: pieces.push_back(fmt::format("{}x{}", game.gString[gold], award.count)); break;
            case AwardType::Silver: pieces.push_back(fmt::format("{}x{}", game.gString[silver], award.count)); break;
            default: pieces.emplace_back(); break;
        }
    }
    if (pieces.empty()) return {};
    return fmt::format("{}。", fmt::join(pieces, ","));
}

RaidReportScene::RaidReportScene(Parent parent, Game& game, RaidReportParams /*params*/) : Screen(parent, game) {
    // Back to the farm, whose music goes on.
    addFarmHeader(game_, *this, "image/activity/resource/other/report_title.png", [this] {
        gotoScene(game_, palace::scene::activities, {.opens = Activity::ResourceFarm, .fromSeedChoice = true});
    });
    game_.dataNetMod.networkRequest(
        {.data = command(game_, "36009"),
         .openLoading = Veil::UntilReply,
         .funcCallBack = steps(readReports, nothingToApply, whileShown([this](std::vector<RaidReportRow> reports) {
                                   // Stored before the pages are built, as both the count and
                                   // drawRow read the member. With no reports the pages get a
                                   // count of 0 and the text for an empty list.
                                   reports_ = std::move(reports);
                                   addFarmPages(
                                       game_, *this,
                                       {.count = reports_.size(),
                                        .drawRow = [this](Group& row, std::size_t index) { drawRow(row, index); },
                                        .emptyText = {text(noReports)}});
                               }))});
}

void RaidReportScene::drawRow(Group& row, std::size_t index) {
    const RaidReportRow& report = reports_.at(index);
    addFarmRowPanel(row);
    row.addText(text(reportBefore) + report.raider + text(reportBetween) + report.crop, headlineStyle,
                {headlineAt, ReferencePoint::TopLeft});
    row.addText(report.time, timeStyle, {timeAt, ReferencePoint::TopRight});
    row.addImage("image/other/5.png", dividerSize, dividerAt);
    row.addImage(report.isWon ? "image/mailScene/backGround/win.png" : "image/mailScene/backGround/fath.png",
                 outcomeAt);
    const std::string awards = reportAwardText(game_, report.awards);
    // Outcome and awards together choose among four wordings; the two that end in "With" are
    // followed by the list of awards.
    const std::string body = report.isWon ? (awards.empty() ? text(defended) : text(defendedWith) + awards)
                                          : (awards.empty() ? text(lost) : text(lostWith) + awards);
    row.addText(body, bodyStyle, {bodyAt, ReferencePoint::TopLeft});
}

}  // namespace palace::activity
