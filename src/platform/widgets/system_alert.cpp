/*
 * Builds a modal panel from the top down and reports which button was tapped. height_ is the
 * running cursor: it starts at the margin, and each paragraph and then the button row is placed at
 * it and pushes it on. The plates behind them need the final height, so they are made last and
 * sent to the back.
 */
#include "platform/widgets/system_alert.h"

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/widgets/theme.h"

namespace palace {

namespace {

constexpr double panelWidth = 380;
constexpr double rim = 10;
constexpr double margin = 30;
constexpr double gap = 16;
constexpr double buttonHeight = 46;
constexpr double widestButton = 140;

Handle<Box> addPlate(Group& parent, const Rect& area, Color fill) {
    auto plate = parent.addBox(area.size(), fill, area.center());
    plate->setCornerRadius(8);
    plate->setStroke(theme::gold, 2);
    return plate;
}

class SystemAlert : public Group {
public:
    SystemAlert(Parent parent, const SystemAlertOptions& options) : Group(parent) {
        addBox(screenSize, Color::black().withAlpha(140), screenCenter)->swallowInput();
        onKey([] {});
        panel_ = addGroup();
        addParagraph(options.title, {.size = 24, .color = theme::lacquer, .bold = true});
        addParagraph(options.message, {.size = 18, .color = theme::ink});
        addButtons(options);
        addPlate(*panel_, {rim, rim, panelWidth - 2 * rim, height_ - 2 * rim}, theme::paper)->toBack();
        // Sent back after the paper plate, so it lies beneath it and shows as a rim 10 wide.
        addPlate(*panel_, {0, 0, panelWidth, height_}, theme::lacquer)->toBack();
        panel_->setPosition({(screenW - panelWidth) / 2, (screenH - height_) / 2});
    }

private:
    /// Its size does not follow the game's text scale.
    Handle<Text> addLabel(const std::string& words, const TextStyle& style, const Place& place) {
        auto label = panel_->addText(words, style, place);
        label->setFontSize(style.size);
        return label;
    }

    void addParagraph(const std::string& words, TextStyle style) {
        // An empty title or message takes up neither a line nor a gap.
        if (words.empty()) return;
        style.wrapWidth = panelWidth - 2 * margin;
        style.align = TextAlign::Center;
        height_ += addLabel(words, style, {margin, height_, ReferencePoint::TopLeft})->height() + gap;
    }

    void addButtons(const SystemAlertOptions& options) {
        // One gap is added because each slot includes one. Two buttons get slots of 168 and the
        // full width of 140; three get slots of 112 and a width of 96.
        const double slot = (panelWidth - 2 * margin + gap) / static_cast<double>(options.buttons.size());
        const Size size{std::min(widestButton, slot - gap), buttonHeight};
        int number = 0;
        for (const std::string& label : options.buttons) {
            // Half a gap is taken off to centre the row: two buttons stand at 106 and 274, evenly
            // about the panel's middle at 190.
            const Point center{margin - gap / 2 + slot * (number + 0.5), height_ + buttonHeight / 2};
            addButton(Rect::around(center, size), ++number, options.listener);
            addLabel(label, {.size = 19, .color = theme::paleGold, .bold = true}, center);
        }
        height_ += buttonHeight + margin;
    }

    void addButton(const Rect& area, int number, const std::function<void(int)>& listener) {
        const auto face = addPlate(*panel_, area, number == 1 ? theme::lacquer : theme::jade);
        face->onTouch([face](const TouchEvent& touch) { face->setScale(touch.phase == TouchPhase::Began ? 0.95 : 1); });
        // The listener is captured by value, since the caller's options may be gone by the time of
        // a tap.
        face->onTap([this, number, listener] {
            remove();
            if (listener) listener(number);
        });
    }

    Handle<Group> panel_;
    double height_ = margin;
};

}  // namespace

Handle<Group> showSystemAlert(Stage& stage, const SystemAlertOptions& options) {
    // A field being edited thus commits its text and sends Ended before the alert appears.
    stage.input().setKeyboardFocus({});
    return stage.systemLayer().add<SystemAlert>(options);
}

}  // namespace palace
