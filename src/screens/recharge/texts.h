#pragma once

#include <string_view>

#include "core/texts.h"

namespace palace::recharge {

/// Each store's module has a section of its own, with the same numbers.
struct StoreTexts {
    std::string_view section;

    [[nodiscard]] TextId checkFailed() const { return {section, 1}; }
    [[nodiscard]] TextId notCredited() const { return {section, 2}; }
    [[nodiscard]] TextId checkAgainOrLater() const { return {section, 3}; }
    [[nodiscard]] TextId checking() const { return {section, 6}; }
    [[nodiscard]] TextId simulatorTitle() const { return {section, 7}; }
    [[nodiscard]] TextId simulatorMessage() const { return {section, 8}; }
    [[nodiscard]] TextId unavailableTitle() const { return {section, 9}; }
    [[nodiscard]] TextId unavailableMessage() const { return {section, 10}; }
    [[nodiscard]] TextId purchaseFailed() const { return {section, 12}; }
    [[nodiscard]] TextId purchaseCancelled() const { return {section, 13}; }
};

namespace texts {
// The VIP panel's line: "toward VIP n, buy this much more gold".
inline constexpr TextId toward{"rechargeSceneForTreasure", 1};
inline constexpr TextId vip{"rechargeSceneForTreasure", 2};
inline constexpr TextId buyMore{"rechargeSceneForTreasure", 3};
inline constexpr TextId gold{"rechargeSceneForTreasure", 4};
inline constexpr TextId webPaymentNote{"rechargeSceneForTreasure", 5};
// The web payment's orders: the labels of a row's three lines, and the list without any.
inline constexpr TextId orderNumber{"rechargeSceneForTreasure", 9};
inline constexpr TextId orderDetail{"rechargeSceneForTreasure", 10};
inline constexpr TextId orderAmount{"rechargeSceneForTreasure", 11};
inline constexpr TextId noOrders{"rechargeSceneForTreasure", 12};
// Where the game was built with no store.
inline constexpr TextId noStoreTitle{"rechargeSceneForTreasure", 13};
inline constexpr TextId noStoreMessage{"rechargeSceneForTreasure", 14};

inline constexpr TextId rechargeSucceeded{"rechargeSceneForTreasure", 6};
inline constexpr TextId received{"rechargeSceneForTreasure", 7};
inline constexpr TextId ingots{"rechargeSceneForTreasure", 8};
}  // namespace texts

}  // namespace palace::recharge

namespace palace::recharge::shop_texts {
inline constexpr TextId tooLittleGold{"buyPalace", 1};
inline constexpr TextId owned{"buyPalace", 2};
inline constexpr TextId price{"buyPalace", 3};
}  // namespace palace::recharge::shop_texts
