#include "core/handlers/gift_handlers.h"

#include <algorithm>

#include "base/row_reader.h"
#include "rules/awards/award_rows.h"
#include "rules/state/player_state.h"

namespace palace {
namespace {

MailGift readGoldGift(const JsonReader& json) {
    RowReader row{json};
    return {
        .giftType = row.integer(),
        .giftId = row.amount(),
        .content = {.type = AwardType::Gold, .count = row.amount()},
        .heading = row.text(),
        .description = row.text(),
    };
}

constexpr int cardGiftKindAt = 2;
constexpr int giftPackKind = 5;

/// The mail numbers its kinds as awards are numbered, but for the gift pack.
AwardType readCardGiftKind(const JsonReader& json) {
    const int kind = json.integer();
    return kind == giftPackKind ? AwardType::DynamicGift : static_cast<AwardType>(kind);
}

/// A gift of a kind that this client does not know can be neither shown nor claimed.
bool isKnownCardGift(const JsonReader& row) {
    const int kind = row.at(cardGiftKindAt).integer();
    return kind >= 1 && kind <= giftPackKind;
}

MailGift readCardGift(const JsonReader& json) {
    RowReader row{json};
    MailGift gift{
        .giftType = row.integer(),
        .giftId = row.amount(),
        .content = {.type = readCardGiftKind(row.next()), .id = row.integer(), .count = row.amount()},
        .heading = row.text(),
        .description = row.text(),
    };
    readGiftTexts(row, gift.content);
    return gift;
}

LivenessTask readTask(const JsonReader& json) {
    RowReader row{json};
    return {.label = row.text(), .target = row.integer(), .points = row.integer()};
}

LivenessChest readChest(const JsonReader& json) {
    RowReader row{json};
    return {.id = row.integer(), .scoreNeeded = row.integer(), .silver = row.amount(), .gold = row.amount()};
}

}  // namespace

void loadMailGifts(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.goldGift = reply["GoldGift"].map(readGoldGift);
    state.gardGift.clear();
    for (const JsonReader& row : reply["CardGift"].elements()) {
        if (isKnownCardGift(row)) state.gardGift.push_back(readCardGift(row));
    }
}

void loadFirstPayGift(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.firstPayGift = readAwardCards(listOrEmpty(reply.find("FirstPayGift")));
}

void loadDailyTasks(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    DailyTasks tasks{
        .task = reply["Task"].map(readTask),
        .livenessStatus = reply["LivenessStatus"].integers(),
        .award = reply["Award"].map(readChest),
        .got = listOrEmpty(reply.find("Got")).integers(),
    };
    tasks.livenessStatus.resize(tasks.task.size());
    state.dailyTask = std::move(tasks);
}

// The counts of the day's tasks move on with every deed, while the screen shows those of its last load, so only the
// chests are compared.
void compareDailyTasks(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    const auto claimed = [](const DailyTasks& tasks) {
        std::vector<int> chests = tasks.got;
        std::ranges::sort(chests);
        return chests;
    };
    found.compare("liveness chests claimed", claimed(client.dailyTask), claimed(server.dailyTask));
}

void compareMailGifts(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    // A claimed gift stays listed until the next load, which no longer has it.
    const auto waiting = [](std::vector<MailGift> gifts) {
        std::erase_if(gifts, [](const MailGift& gift) { return gift.claimed; });
        return gifts;
    };
    found.compare("gold gifts", waiting(client.goldGift), waiting(server.goldGift));
    found.compare("card gifts", waiting(client.gardGift), waiting(server.gardGift));
}

}  // namespace palace
