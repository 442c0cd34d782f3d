/*
 * Makes touchable pictures for a map, each with a shadowed label. `newButton` builds a MapButton,
 * which reports the phases of a touch to its callback and passes a drag on to the map view.
 * `newButton2` puts a silent button and the same kind of label into a plain group.
 */
#include "ui/scrollers/map_button.h"

#include <cmath>

#include "platform/display/held.h"

namespace palace {

namespace {

constexpr double dragDistance = 20;

void addLabel(Group& button, const MapLabel& label) {
    if (label.text.empty()) return;
    TextStyle shadow = label.style;
    shadow.color = Color::black().withAlpha(200);
    // The shadow goes in first so that the label lies over it. With an offset of (0, 5) and a
    // shift of 2 it sits at (2, 7).
    button.addText(label.text, shadow, label.offset + Point{label.shifting, label.shifting});
    button.addText(label.text, label.style, label.offset);
}

class MapButton : public Group {
public:
    MapButton(Parent parent, MapButtonOptions options)
        : Group(parent),
          images_(std::move(options.images)),
          onEvent_(*this, std::move(options.onEvent)),
          view_(*this, std::move(options.view)),
          picture_(addImage(images_.normal)) {
        addLabel(*this, options.label);
        onTouch([this](const TouchEvent& touch) { handleTouch(touch); });
    }

private:
    void handleTouch(const TouchEvent& touch) {
        // The longer axis decides: a travel of (15, -18) is still a press, while (0, 21) is a
        // drag.
        const bool isDrag = std::max(std::abs(touch.travel().x), std::abs(touch.travel().y)) > dragDistance;
        picture_->setImage(touch.isOver() ? images_.normal : images_.pressed);
        switch (touch.phase) {
            case TouchPhase::Began: return report(MapButtonPhase::Press);
            case TouchPhase::Moved:
                report(MapButtonPhase::Moved);
                // The callback hears of the move before the map view takes the touch. Without a
                // view the button keeps the drag.
                if (isDrag && *view_) (*view_)->takeFocus(touch);
                return;
            case TouchPhase::Ended:
                // A drag or a cancelled touch ends with no Release, so a callback must not count
                // on one after each Press.
                if (!isDrag) report(MapButtonPhase::Release);
                return;
            case TouchPhase::Cancelled: return;
        }
    }

    void report(MapButtonPhase phase) const {
        if (onEvent_) onEvent_(phase);
    }

    ButtonImages images_;
    Held<std::function<void(MapButtonPhase)>> onEvent_{*this};
    Held<Handle<MapView>> view_{*this};
    Handle<Image> picture_;
};

}  // namespace

Handle<Group> newButton(Group& parent, MapButtonOptions options, Point center) {
    auto button = parent.add<MapButton>(std::move(options));
    button->setPosition(center);
    return button;
}

Handle<Group> newButton2(Group& parent, const ButtonImages& images, const MapLabel& label, Point center,
                         Callback onRelease) {
    auto group = parent.addGroup(center);
    addSilentButton(*group, images, {}, std::move(onRelease));
    addLabel(*group, label);
    return group;
}

}  // namespace palace
