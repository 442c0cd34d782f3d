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
inline constexpr TextId rechargeSucceeded{"rechargeSceneForTreasure", 6};
inline constexpr TextId received{"rechargeSceneForTreasure", 7};
inline constexpr TextId ingots{"rechargeSceneForTreasure", 8};
}  // namespace texts

}  // namespace palace::recharge
