#pragma once

#include <array>
#include <string>

#include "ui/cards/card.h"

namespace palace {
struct Tables;
}

// How each kind of card is drawn, with its top left corner at the origin of `card`.
// An id that its table lacks leaves the card empty.
namespace palace::cards {

inline constexpr const char* baseImage = "image/hanlin/other/cardBottom.png";
inline constexpr const char* starColumnImage = "image/hanlin/starBg2.png";
inline constexpr const char* starImage = "image/common/star1.png";

/// The entry of a list by size; the last one for a size that this kind of card does not have.
template <class Entry, std::size_t Count>
const Entry& forSize(const std::array<Entry, Count>& entries, CardSize size) {
    return entries[std::min(static_cast<std::size_t>(size), Count) - 1];
}

void drawIcon(Group& card, const CardOptions& options, const std::string& count);

void drawGem(Group& card, const CardOptions& options);
void drawStrategy(Group& card, const CardOptions& options);
void drawEquipment(const Tables& tables, Group& card, const CardOptions& options);

void drawMinister(const Tables& tables, Group& card, const CardOptions& options);
Handle<Group> drawMinisterLevel(Group& card, int level, CardSize size);

void drawConsort(Game& game, Group& card, const CardOptions& options);

}  // namespace palace::cards
