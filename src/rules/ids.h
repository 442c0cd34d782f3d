#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace palace {

/// Silver, gold, experience and other figures that outgrow an `int`.
using Amount = std::int64_t;

/// The server's number for one owned thing. The tag keeps a minister's key from being taken for a beauty's.
template <class Tag>
struct Key {
    std::int64_t value = 0;

    constexpr Key() = default;
    constexpr explicit Key(std::int64_t number) : value(number) {}

    friend constexpr auto operator<=>(const Key&, const Key&) = default;
};

using MinisterKey = Key<struct MinisterTag>;
using BeautyKey = Key<struct BeautyTag>;
using ChildKey = Key<struct ChildTag>;
using GoodsKey = Key<struct GoodsTag>;
using GemKey = Key<struct GemTag>;
using StrategyKey = Key<struct StrategyTag>;

/// The heroine's rows of `minister` and of `beauty`.
inline constexpr int mainMinisterConfigId = 1;
inline constexpr int mainBeautyConfigId = 1;

/// Rows of `treasure` that have a fixed meaning.
namespace item {

inline constexpr int stamina = 1;
inline constexpr int consortGift = 2;
inline constexpr int levyToken = 3;
inline constexpr int childSpeedUp = 4;
inline constexpr int beautyPill = 9;
inline constexpr int ministerPill = 10;
inline constexpr int affairsSpeedUp = 21;
inline constexpr int voyageSpeedUp = 22;
inline constexpr int diplomacy = 23;
inline constexpr int exploit = 24;
inline constexpr int cardRefill = 25;
inline constexpr int firstScroll = 26;
inline constexpr int lastScroll = 28;
inline constexpr int firstNotableDrop = 29;
inline constexpr int lastNotableDrop = 54;
inline constexpr int warFlag = 55;
inline constexpr int arenaChallenge = 56;
inline constexpr int foster = 57;
inline constexpr int ministerExperience = 58;
inline constexpr int etiquette = 68;
inline constexpr int starUp = 69;
inline constexpr int greatStarUp = 70;
inline constexpr int firstSeed = 82;
inline constexpr int lastSeed = 86;
inline constexpr int greatMinisterExperience = 103;

/// Only a picture: it has no row.
inline constexpr int giftPackPicture = 10000;

}  // namespace item

/// Numbered as the tables and the server number them.
enum class Attribute { Attack = 1, Defence, Troops, Hit, Dodge, Critical, CriticalResistance };

inline constexpr std::array allAttributes{
    Attribute::Attack,   Attribute::Defence,           Attribute::Troops, Attribute::Hit, Attribute::Dodge,
    Attribute::Critical, Attribute::CriticalResistance};

/// The three attributes that grow with level and star.
inline constexpr std::array basicAttributes{Attribute::Attack, Attribute::Defence, Attribute::Troops};

/// One value for each attribute.
struct Attributes {
    std::array<double, allAttributes.size()> values{};

    constexpr double& operator[](Attribute attribute) { return values.at(static_cast<std::size_t>(attribute) - 1); }
    constexpr double operator[](Attribute attribute) const {
        return values.at(static_cast<std::size_t>(attribute) - 1);
    }

    friend constexpr bool operator==(const Attributes&, const Attributes&) = default;
};

}  // namespace palace

template <class Tag>
struct std::hash<palace::Key<Tag>> {
    std::size_t operator()(palace::Key<Tag> key) const noexcept { return std::hash<std::int64_t>{}(key.value); }
};
