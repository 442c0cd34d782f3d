/*
 * Takes a child through its seat by deriving the stage from stored times and the name, so that
 * each action works by changing what the next check reads. Childhood runs from the child's
 * `birthTime`, the juvenile stage from the seat's `seatTime`, and the wait between plays from its
 * `playTime`. The functions that change the player test neither stage, cooldown nor gold, so the
 * caller must first ask `stageOf`, `playMode`, `canPayInGold` or `checkSeatExtension`.
 */
#include "rules/nursery/nursery.h"

#include <algorithm>

#include "base/utf8.h"

namespace palace::nursery {
namespace {

constexpr Seconds hour = 3600;
constexpr int playKinds = 3;
constexpr double emptyGauge = 0.0001;
constexpr char32_t widestNarrow = 0x7FF;  // the last character of two bytes

}  // namespace

// Falls below zero once childhood is over. Callers compare it with 0 or pass it through
// `shownSeconds`.
Seconds childhoodLeft(const Tables& tables, const Child& child, Seconds serverNow) {
    return tables.children.coolingBirth - (serverNow - child.birthTime);
}

Seconds juvenileLeft(const Tables& tables, const Child& child, const NurserySeat& seat, Seconds serverNow) {
    return tables.seatCooltimes.atOrLast(child.starLv) - (serverNow - seat.seatTime);
}

// The order matters: `seatTime` means something for this child only after `nameChild` has set it,
// so the name is tested before the juvenile time. A stage ends when exactly 0 seconds are left.
Stage stageOf(const Tables& tables, const Child& child, const NurserySeat& seat, Seconds serverNow) {
    if (childhoodLeft(tables, child, serverNow) > 0) return Stage::Childhood;
    if (child.name.empty()) return Stage::NoName;
    if (juvenileLeft(tables, child, seat, serverNow) > 0) return Stage::Juvenile;
    return Stage::Ennoble;
}

Seconds shownSeconds(Seconds left) {
    return std::max<Seconds>(left, 0);
}

// The item's `effect` is in hours.
Seconds itemSpeedUp(const Tables& tables) {
    return tables.treasure.at(item::childSpeedUp).effect * hour;
}

// Rounds up, as a part of an item cannot be used: with 3600 seconds an item, 3601 left takes 2 and
// 3600 takes 1. The item's effect must not be zero, since it divides.
SpeedUpPrice speedUpPrice(const Tables& tables, Seconds left, Amount itemPrice) {
    const Seconds each = itemSpeedUp(tables);
    const Amount items = left <= 0 ? 0 : (left + each - 1) / each;
    return {items, items * itemPrice};
}

bool canPayInGold(Amount held, Amount price) {
    return price < held;
}

void speedUpWithItem(const Tables& tables, PlayerState& player, ChildKey child) {
    player.treasure.take(item::childSpeedUp, 1);
    player.children.at(child).birthTime -= itemSpeedUp(tables);
}

void speedUpWithGold(const Tables& tables, PlayerState& player, ChildKey child, Amount price) {
    player.cost.gold -= price;
    // Moving the birth back by a full childhood ends it however much was left.
    player.children.at(child).birthTime -= tables.children.coolingBirth;
}

std::string nameAsTyped(std::string_view typed) {
    std::string name{typed};
    std::erase(name, ' ');
    return name;
}

// Counts decoded characters, not bytes: "é" counts 1 and a Chinese character 2, so the limit of 16
// admits eight Chinese characters.
int nameWidth(std::string_view name) {
    int width = 0;
    for (const char32_t character : utf8::decode(name)) width += character <= widestNarrow ? 1 : 2;
    return width;
}

// Empty names must be turned away before the search, because children not yet named have empty
// names and would make it answer `Taken`.
NameFault nameFault(const PlayerState& player, std::string_view name) {
    if (name.find('&') != std::string_view::npos) return NameFault::ForbiddenCharacter;
    if (nameWidth(name) > nameWidthMax) return NameFault::TooLong;
    if (name.empty()) return NameFault::Empty;
    const bool isTaken =
        std::ranges::any_of(player.children, [&](const auto& entry) { return entry.second.name == name; });
    return isTaken ? NameFault::Taken : NameFault::None;
}

int drawPlayKind(Random& random) {
    return random.roll(playKinds);
}

// Name and `seatTime` change together; with the name alone, `stageOf` would measure the juvenile
// stage from an old time. Throws if the seat does not exist or is empty.
void nameChild(PlayerState& player, std::size_t seat, std::string name, int playKind, Seconds serverNow) {
    NurserySeat& place = player.seat.at(seat);
    player.children.at(place.childrenIndex.value()).name = std::move(name);
    place.seatTime = serverNow;
    place.playType = playKind;
}

Seconds playCooldownLeft(const Tables& tables, const NurserySeat& seat, Seconds serverNow) {
    return tables.coolingTime.hudong - (serverNow - seat.playTime);
}

// A seat without plays is `Spent` even while its cooldown still runs.
PlayMode playMode(const Tables& tables, const NurserySeat& seat, Seconds serverNow) {
    if (seat.playNum <= 0) return PlayMode::Spent;
    return playCooldownLeft(tables, seat, serverNow) > 0 ? PlayMode::Cool : PlayMode::Ready;
}

double playGauge(const Tables& tables, const NurserySeat& seat, Seconds serverNow) {
    const double elapsed = static_cast<double>(serverNow - seat.playTime);
    return std::max(elapsed / static_cast<double>(tables.coolingTime.hudong), emptyGauge);
}

int drawPlayGain(const Tables& tables, Random& random, const Child& child) {
    return random.pick(tables.childrenAttType.atOrLast(child.starLv).hudongAddAtt);
}

bool isPlayGain(const Tables& tables, const Child& child, int gain) {
    const std::vector<int>& gains = tables.childrenAttType.atOrLast(child.starLv).hudongAddAtt;
    return std::ranges::find(gains, gain) != gains.end();
}

void play(PlayerState& player, std::size_t seat, int gain, int nextKind, Seconds serverNow) {
    NurserySeat& place = player.seat.at(seat);
    --place.playNum;
    player.children.at(place.childrenIndex.value()).att += gain;
    place.playTime = serverNow;
    place.playType = nextKind;
}

// Sets the number and does not add to it, so unused plays do not pile up.
void renewPlays(PlayerState& player) {
    for (NurserySeat& seat : player.seat) {
        if (seat.childrenIndex) seat.playNum = dailyPlays;
    }
}

// Changes nothing itself; `ennoble` applies the result.
Ennoblement ennoblement(const Tables& tables, const Child& child) {
    const AptitudeRow& aptitude = tables.childrenAttType.atOrLast(child.starLv).weight.atOrLast(child.aptitude);
    Ennoblement result{.exAtt = child.att + aptitude.ennobleAdd};
    // The last rank takes any ability, so a child always finds one.
    result.rank = tables.nobility.lastId();
    // The first rank whose strength is reached wins, so strengths must fall as rank numbers rise.
    // With strengths 200, 80 and 0, an ability of 90 plus a bonus of 10 gives 100 and so rank 2.
    for (int rank = 1; rank <= tables.nobility.lastId(); ++rank) {
        if (tables.nobility.at(rank).strength <= result.exAtt) {
            result.rank = rank;
            break;
        }
    }
    const NobilityRow& row = tables.nobility.at(result.rank);
    result.title = child.sex == Sex::Son ? row.sonTitle : row.daughterTitle;
    result.prosperity = row.increaseRiteValue + result.exAtt;
    return result;
}

// The child stays among the player's children, and only the seat lets go of it. It must be looked
// up before `childrenIndex` is reset.
void ennoble(PlayerState& player, std::size_t seat, const Ennoblement& result) {
    NurserySeat& place = player.seat.at(seat);
    Child& child = player.children.at(place.childrenIndex.value());
    child.att = result.exAtt;
    child.nobility = result.rank;
    place.childrenIndex.reset();
    place.playNum = dailyPlays;
    player.king.prosperity += result.prosperity;
}

// Each table row whose king and VIP levels are both met allows one seat. With 3 rows met, 2 seats
// leave room for another, while 3 seats are barred by the first unmet row. If that row lacks both
// levels, the king's is reported first.
SeatBar checkSeatExtension(const Tables& tables, const PlayerState& player) {
    const auto isMet = [&](const SeatExtensionRow& row) {
        return player.king.level >= row.kingLv && player.cost.VIPlv >= row.vip;
    };
    const auto met = std::ranges::count_if(tables.seatExtension, isMet);
    if (std::ssize(player.seat) < met) return {};
    const auto unmet = std::ranges::find_if_not(tables.seatExtension, isMet);
    if (unmet == tables.seatExtension.end()) return {SeatBar::Kind::NoMoreSeats};
    if (player.king.level < unmet->kingLv) return {SeatBar::Kind::KingLevel, unmet->kingLv};
    return {SeatBar::Kind::Vip, unmet->vip};
}

// Priced by the number the new seat will have: with 2 seats, entry 3 is read.
Amount nextSeatPrice(const Tables& tables, const PlayerState& player) {
    return tables.seatExtensionGold.atOrLast(static_cast<int>(player.seat.size()) + 1);
}

void addSeat(PlayerState& player, Amount price, Seconds playTime) {
    player.cost.gold -= price;
    player.seat.push_back({.playNum = dailyPlays, .playTime = playTime});
}

}  // namespace palace::nursery
