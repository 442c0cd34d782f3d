#include "ui/scrollers/map_button.h"

#include <cmath>

namespace palace {

namespace {

constexpr double dragDistance = 20;

void addLabel(Group& button, const MapLabel& label) {
    if (label.text.empty()) return;
    TextStyle shadow = label.style;
    shadow.color = Color::black().withAlpha(200);
    button.addText(label.text, shadow, label.offset + Point{label.shifting, label.shifting});
    button.addText(label.text, label.style, label.offset);
}

class MapButton : public Group {
public:
    MapButton(Parent parent, MapButtonOptions options)
        : Group(parent), options_(std::move(options)), picture_(addImage(options_.images.normal)) {
        addLabel(*this, options_.label);
        onTouch([this](const TouchEvent& touch) { handleTouch(touch); });
    }

private:
    void onRelease() override {
        options_.onEvent = nullptr;
        options_.view.reset();
    }

    void handleTouch(const TouchEvent& touch) {
        const bool isDrag = std::max(std::abs(touch.travel().x), std::abs(touch.travel().y)) > dragDistance;
        picture_->setImage(touch.isOver() ? options_.images.normal : options_.images.pressed);
        switch (touch.phase) {
            case TouchPhase::Began: return report(MapButtonPhase::Press);
            case TouchPhase::Moved:
                report(MapButtonPhase::Moved);
                if (isDrag && options_.view) options_.view->takeFocus(touch);
                return;
            case TouchPhase::Ended:
                if (!isDrag) report(MapButtonPhase::Release);
                return;
            case TouchPhase::Cancelled: return;
        }
    }

    void report(MapButtonPhase phase) const {
        if (options_.onEvent) options_.onEvent(phase);
    }

    MapButtonOptions options_;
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
