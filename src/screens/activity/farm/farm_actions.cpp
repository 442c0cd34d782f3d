/*
 * Sends the farm's requests and turns the replies into values for the caller. loadFarm changes
 * nothing in the game and hands over the whole record, while the other requests first book what
 * changed, be it gold, awards or a used seed, and then call `then`. Storing a gift sends no
 * request, because its rows came with the record. Plots are numbered from 1, as loadFarm assigns
 * the ids.
 */
#include "screens/activity/farm/farm_actions.h"

#include "core/data_check.h"
#include "core/game.h"
#include "core/net/steps.h"
#include "core/save_award.h"
#include "rules/strength.h"

namespace palace::activity {

namespace {

// The common way out for the farm's requests: the veil stays up until the reply, and no callback
// for a failure is passed on.
void send(Game& game, std::string_view code, const Form& fields, ReadReply steps) {
    game.dataNetMod.networkRequest(
        {.data = command(game, code, fields), .openLoading = Veil::UntilReply, .funcCallBack = std::move(steps)});
}

// A field that is missing, is not text or does not parse as a time gives 0.
Seconds readTime(const Game& game, const std::optional<JsonReader>& field) {
    if (!field || !field->isText()) return 0;
    return game.platform.calendar().timeToNum(field->text()).value_or(0);
}

// Missing or non-numeric fields read as 0, so a short row still makes a complete plot.
int integerAt(const JsonReader& row, std::size_t index) {
    const std::optional<JsonReader> field = row.findAt(index);
    return field && field->isNumber() ? field->integer() : 0;
}

// Checked before the cast, so that a number outside the enum becomes Empty. Raided serves as the
// upper bound, so a state added after it would also read as Empty until the bound moves.
PlotState readState(int state) {
    return state >= 0 && state <= static_cast<int>(PlotState::Raided) ? static_cast<PlotState>(state)
                                                                      : PlotState::Empty;
}

FarmPlotRow readPlot(const Game& game, const JsonReader& row, int id) {
    // The id comes from the row's position, and field 0 is not read.
    return {.id = id,
            .state = readState(integerAt(row, 1)),
            .seed = integerAt(row, 2),
            .harvestLeft = integerAt(row, 3),
            .harvestWhole = integerAt(row, 4),
            .isProtected = integerAt(row, 5) == 1,
            .start = readTime(game, row.findAt(6)),
            .ripe = readTime(game, row.findAt(7))};
}

}  // namespace

void loadFarm(Game& game, Then<FarmRecord> then) {
    send(game, "36001", {},
         steps(
             [&game](const Reply& reply) {
                 FarmRecord record;
                 const std::vector<JsonReader> rows = reply.elementsOr("FarmInfo");
                 // A plot is read as soon as it opens, so every plot has a row, given or empty.
                 for (int id = 1; id <= farmPlots; ++id) {
                     // Ids start at 1 and rows at 0, so plot 1 takes row 0. With two rows given,
                     // plots 3 and up hold just their id and default values.
                     const auto index = static_cast<std::size_t>(id - 1);
                     record.plots.push_back(index < rows.size() ? readPlot(game, rows[index], id)
                                                                : FarmPlotRow{.id = id});
                 }
                 // Kept between 0 and farmPlots, so the number of open plots cannot exceed the
                 // rows built above.
                 record.farmNum = std::clamp(reply.integerOr("FarmNum", 0), 0, farmPlots);
                 record.nextGrade = reply.integerOr("NextGrade", 0);
                 record.nextGold = reply.amountOr("NextGold", 0);
                 record.protectGold = reply.amountOr("ProtectGold", 0);
                 record.protectRate = reply.integerOr("ProtectRate", defaultProtectRate);
                 for (const JsonReader& bundle : reply.elementsOr("Gift")) {
                     // The awards are the first element of each bundle. A bundle that is empty or
                     // not a list is left out, which moves the later gifts down by one place.
                     if (const auto awards = bundle.isList() ? bundle.findAt(0) : std::nullopt) {
                         record.gifts.push_back(readAwardData(game, awards));
                     }
                 }
                 return record;
             },
             nothingToApply, std::move(then)));
}

void openNextPlot(Game& game, Then<FarmOpening> then) {
    // Keeps the gold apart from what the caller gets: the apply step stores it in the game and
    // passes on the opening alone.
    struct Opened {
        Amount gold;
        FarmOpening opening;
    };
    send(game, "36002", {},
         steps(
             [](const Reply& reply) {
                 // The next grade and price may be missing or not a number; the opening then keeps
                 // its default for that field.
                 const auto optional = [&reply](std::string_view key) -> std::optional<JsonReader> {
                     const auto field = reply.find(key);
                     return field && field->isNumber() ? field : std::nullopt;
                 };
                 Opened opened{reply.amount("Gold"), {.farmNum = std::clamp(reply.integer("FarmNum"), 0, farmPlots)}};
                 if (const auto grade = optional("NextGrade")) opened.opening.nextGrade = grade->integer();
                 if (const auto gold = optional("NextGold")) opened.opening.nextGold = gold->amount();
                 return opened;
             },
             [&game](const Opened& opened) {
                 game.rt.data.cost.gold = opened.gold;
                 return opened.opening;
             },
             std::move(then)));
}

void protectPlot(Game& game, int plot, Then<> then) {
    // The reply carries the new total of gold, which replaces the old one; nothing is subtracted
    // here.
    send(game, "36005", {{"FarmID", plot}},
         steps([](const Reply& reply) { return reply.amount("Gold"); },
               [&game](Amount gold) { game.rt.data.cost.gold = gold; }, std::move(then)));
}

void harvestPlot(Game& game, int plot, Then<std::optional<std::vector<AwardCard>>> then) {
    send(game, "36006", {{"FarmID", plot}},
         steps(
             [&game](const Reply& reply) -> std::optional<std::vector<AwardRow>> {
                 // No "GameObject" gives nullopt, which differs from an empty list of awards.
                 // Nothing is saved then, but `then` still runs and must handle the missing value.
                 if (!reply.has("GameObject")) return std::nullopt;
                 return readAwardData(game, reply.find("GameObject"));
             },
             [&game](const std::optional<std::vector<AwardRow>>& rows) -> std::optional<std::vector<AwardCard>> {
                 if (!rows) return std::nullopt;
                 return saveAwardData(game, *rows);
             },
             std::move(then)));
}

// Takes the rows as loadFarm read them into the record's gifts. Call it once for a gift, as each
// call saves the rows again.
std::vector<AwardCard> storeFarmGift(Game& game, const std::vector<AwardRow>& gift) {
    return saveAwardData(game, gift);
}

void plantSeed(Game& game, int plot, int seed, Then<> then) {
    // If this check fails, no request goes out and `then` is not called.
    if (!detect_beautyLv(game)) return;
    // Worked out at the moment of planting, so the server gets the player's present strength along
    // with the plot and the seed.
    const RaidTotals totals = computeAttributeFunc(game.gSetting, game.rt.data);
    send(game, "36004",
         {{"FarmID", plot},
          {"SeedID", seed},
          {"Attack", totals.attack},
          {"Defense", totals.defence},
          {"Blood", totals.troops}},
         steps(
             nothingToRead, [&game, seed] { game.rt.data.treasure.take(seed, 1); }, std::move(then)));
}

}  // namespace palace::activity
