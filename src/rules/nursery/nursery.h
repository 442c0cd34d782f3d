#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// A child's stay in its nursery seat: childhood, naming, the juvenile stage of plays, and ennoblement.
// Every time is a server second.
namespace palace::nursery {

enum class Stage { Childhood, NoName, Juvenile, Ennoble };

Seconds childhoodLeft(const Tables& tables, const Child& child, Seconds serverNow);
Seconds juvenileLeft(const Tables& tables, const Child& child, const NurserySeat& seat, Seconds serverNow);

/// Never stored: it follows from the times and the name.
Stage stageOf(const Tables& tables, const Child& child, const NurserySeat& seat, Seconds serverNow);

/// What a countdown shows: a time that has run shows none left.
Seconds shownSeconds(Seconds left);

// Childhood

/// Seconds of childhood that one speed-up item removes.
Seconds itemSpeedUp(const Tables& tables);

/// The items that end what is left of a childhood, and their price in gold. `itemPrice` is one item's.
struct SpeedUpPrice {
    Amount items = 0;
    Amount gold = 0;
};
SpeedUpPrice speedUpPrice(const Tables& tables, Seconds left, Amount itemPrice);

/// Gold only pays when there is more than the price.
bool canPayInGold(Amount held, Amount price);

void speedUpWithItem(const Tables& tables, PlayerState& player, ChildKey child);
void speedUpWithGold(const Tables& tables, PlayerState& player, ChildKey child, Amount price);

// Naming

/// With every blank taken out.
std::string nameAsTyped(std::string_view typed);

/// The width by which names are limited: a character of one or two bytes counts 1, a wider one 2.
int nameWidth(std::string_view name);
inline constexpr int nameWidthMax = 16;

enum class NameFault { None, ForbiddenCharacter, TooLong, Empty, Taken };
/// Checked in this order. Every child's name counts, the ennobled ones' too.
NameFault nameFault(const PlayerState& player, std::string_view name);

/// A play kind, 1 to 3, as the first after naming and after each play.
int drawPlayKind(Random& random);

/// The juvenile stage begins now.
void nameChild(PlayerState& player, std::size_t seat, std::string name, int playKind, Seconds serverNow);

// Plays

enum class PlayMode { Ready, Cool, Spent };
Seconds playCooldownLeft(const Tables& tables, const NurserySeat& seat, Seconds serverNow);
PlayMode playMode(const Tables& tables, const NurserySeat& seat, Seconds serverNow);
/// How far the cooldown's gauge has filled; never quite empty.
double playGauge(const Tables& tables, const NurserySeat& seat, Seconds serverNow);

int drawPlayGain(const Tables& tables, Random& random, const Child& child);
bool isPlayGain(const Tables& tables, const Child& child, int gain);

void play(PlayerState& player, std::size_t seat, int gain, int nextKind, Seconds serverNow);

/// The day's plays come back to every occupied seat.
void renewPlays(PlayerState& player);

// Ennoblement

struct Ennoblement {
    int exAtt = 0;  ///< the ability with the bonus of the child's aptitude
    int rank = 0;   ///< a row of `nobility`
    std::string title;
    Amount prosperity = 0;  ///< what the rank and the ability add
};
Ennoblement ennoblement(const Tables& tables, const Child& child);

/// Frees the seat with a full day of plays.
void ennoble(PlayerState& player, std::size_t seat, const Ennoblement& result);

// Seats

/// What a purchase of one more seat lacks.
struct SeatBar {
    enum class Kind { None, NoMoreSeats, KingLevel, Vip } kind = Kind::None;
    int level = 0;  ///< the king or VIP level needed
};
/// Whether one more seat may be bought (`Kind::None`), or else what it lacks, which the screen words.
SeatBar checkSeatExtension(const Tables& tables, const PlayerState& player);
Amount nextSeatPrice(const Tables& tables, const PlayerState& player);
void addSeat(PlayerState& player, Amount price, Seconds playTime);

}  // namespace palace::nursery
