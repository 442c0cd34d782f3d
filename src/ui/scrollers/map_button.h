#pragma once

#include <functional>
#include <string>

#include "ui/controls.h"
#include "ui/scrollers/map_view.h"

namespace palace {

enum class MapButtonPhase { Press, Moved, Release };

struct MapLabel {
    std::string text;
    Point offset;  ///< from the button's centre
    TextStyle style{.size = 16, .bold = true};
    double shifting = 2;  ///< of its shadow
};

struct MapButtonOptions {
    ButtonImages images;
    std::function<void(MapButtonPhase)> onEvent;
    Handle<MapView> view;  ///< takes over a drag that starts on the button
    MapLabel label;
};

/// A building on a map, placed by its centre. A touch that moves more than 20 units is no press.
Handle<Group> newButton(Group& parent, MapButtonOptions options, Point center);

/// A plain button with the same shadowed label.
Handle<Group> newButton2(Group& parent, const ButtonImages& images, const MapLabel& label, Point center,
                         Callback onRelease);

}  // namespace palace
