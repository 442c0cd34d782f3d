#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/common/text_runs.h"
#include "ui/view.h"

// What the harem's lists of beauties draw alike: the order of their rows and the facts beside a card.
namespace palace::harem {

/// The beauties who sit in a palace, or those who don't, by their configured stars, the most first.
std::vector<BeautyKey> sortedBeauties(const PlayerState& player, bool seated);

/// Her level, and her breakthrough after " + " when she has one.
std::string levelOf(const Beauty& beauty);

struct FactsPlace {
    double x = 0;
    double nameY = 0;
    double levelY = 0;
    double talentY = 0;
    double rankY = 0;
};

/// Her name, then her level, her skill and her consort rank, each after its label, from the left edge `place.x`.
void addBeautyFacts(Game& game, Group& row, const Beauty& beauty, const FactsPlace& place, const FigureStyle& style);

/// How a list lays out a beauty's row, from its top left.
struct BeautyRowLook {
    double middle = 0;
    Size cardSize;
    FactsPlace facts;
    FigureStyle factStyle;
};

/// A row's background, her card, which sounds and calls `onCardTapped` when tapped, and her facts.
void addBeautyRow(Game& game, Group& row, const Beauty& beauty, const BeautyRowLook& look,
                  std::function<void()> onCardTapped);

}  // namespace palace::harem
