#pragma once

#include <map>
#include <optional>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// A beauty's charm, her star-up, and serving her with pills, etiquette items and other beauties.
namespace palace::harem {

/// The only star level from which a beauty can rise by a star.
inline constexpr int starUpStar = 4;

/// Her charm at her level and break-through, before any star-up factor.
double baseCharm(const BeautyRow& config, int lv, int breakThroughLv);
/// Rounded up; with `breakStarLevel` 1 or more, after the star-up factor.
double beautyCharm(const Tables& tables, const Beauty& beauty);
/// Rounded up, whatever star-ups she has had.
double unstarredCharm(const Tables& tables, const Beauty& beauty);

/// The break-through levels that her star-up consumes: nothing while she cannot star up.
std::optional<int> starUpCost(const Tables& tables, const Beauty& beauty);
/// Throws `std::logic_error` for a beauty who cannot star up.
Beauty afterStarUp(const Tables& tables, Beauty beauty);

/// The experience that a full bar at level `lv` asks, measured against the last row past the end.
Amount experienceNeed(const Tables& tables, int lv);

/// What the serving screen has chosen to feed her.
struct ServeChoice {
    int pills = 0;      ///< of item 9
    int etiquette = 0;  ///< of item 68
    std::vector<BeautyKey> beauties;

    [[nodiscard]] bool empty() const { return pills == 0 && etiquette == 0 && beauties.empty(); }
};

/// The experience that a beauty is worth when she is served to another.
double materialWorth(const Tables& tables, const Beauty& material);

/// Her level, experience and unstarred charm after the experience of `choice`.
struct ServePreview {
    int beautyLv = 1;
    Amount experience = 0;
    double charm = 0;
    int addLvs = 0;

    bool operator==(const ServePreview&) const = default;
};
/// Throws `std::out_of_range` for a chosen beauty who is not owned.
ServePreview servePreview(const Tables& tables, const PlayerState& player, const Beauty& beauty,
                          const ServeChoice& choice);

/// The etiquette that `units` etiquette items give.
Amount etiquetteGain(const Tables& tables, int units);

/// The beauties who may be fed to `served`: those who sit in no palace, she herself aside.
std::vector<BeautyKey> servingMaterials(const PlayerState& player, BeautyKey served);

/// Stores a confirmed serving: her new figures, the items and beauties used up, and her etiquette.
void applyServe(const Tables& tables, PlayerState& player, BeautyKey key, const ServePreview& preview,
                const ServeChoice& choice);

}  // namespace palace::harem
