#pragma once

#include <functional>
#include <string>

#include "rules/harem/ranks.h"
#include "ui/controls.h"
#include "ui/pieces/progress_bar.h"

// What several of the harem's screens share.
namespace palace::harem {

/// The guide chapter that the first promotion closes, and the one whose first steps lead out of the harem.
inline constexpr int promotionChapter = 1;
inline constexpr int recruitChapter = 2;

/// Takes the guide's overlay down while that chapter is open.
void dismissGuide(Game& game, int chapter);

/// Loads the beauties, their palaces and the children, as the ways into the harem do, and then runs `then`: for what
/// opens a screen or a box of the harem from elsewhere.
void withHarem(Game& game, std::function<void()> then);

/// The name board over a screen: a palace's by its position, or one of the two below.
inline constexpr int beautyHallTitle = 11;
inline constexpr int rankCourtTitle = 13;
inline constexpr int overviewTitle = 14;
std::string doorTitleImage(int number);
inline constexpr Point doorTitleCenter{240, 42};

/// The beam across the top of a screen. It swallows touches.
void addBeam(Group& parent);
/// The frame around a screen's content.
void addScreenFrame(Group& parent);

/// A rank's plate with its name, placed as `place` says, at its own size or at `size`.
Handle<Image> addRankPlate(Group& parent, int rank, const Place& place);
Handle<Image> addRankPlate(Group& parent, int rank, Size size, const Place& place);

/// A trough that fills `area`, and in it a bar of `color` filled to `ratio`.
Handle<ProgressBar> addTroughBar(Group& parent, const Rect& area, double ratio, BarColor color = BarColor::Green);
/// A trough that fills `area`, and in it a bar that turns yellow once the need is met.
void addEtiquetteBar(Group& parent, const Etiquette& etiquette, const Rect& area);
/// The same with its figures written over it.
void addEtiquetteGauge(Group& parent, const Etiquette& etiquette, const Rect& area, double fontSize);

/// A button that removes `page` after a moment in which nothing takes a touch.
void addCloseButton(Game& game, Group& page, const ButtonImages& images, Point center);

}  // namespace palace::harem
