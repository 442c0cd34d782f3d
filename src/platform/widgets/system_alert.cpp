#include "platform/widgets/system_alert.h"

#include "platform/display/stage.h"
#include "platform/input/input.h"

namespace palace {

namespace {

constexpr double panelWidth = 360;
constexpr double margin = 22;
constexpr double buttonHeight = 54;
constexpr Color paper{250, 246, 238};
constexpr Color ink{44, 34, 30};
constexpr Color rule{208, 198, 184};
constexpr Color accent{164, 36, 28};

class SystemAlert : public Group {
public:
    SystemAlert(Parent parent, const SystemAlertOptions& options) : Group(parent) {
        addBox({screenW, screenH}, {0, 0, 0, 140}, screenCenter)->swallowInput();
        panel_ = addGroup();
        addParagraph(options.title, {.size = 22, .color = ink, .bold = true});
        addParagraph(options.message, {.size = 18, .color = ink});
        height_ += margin;
        addButtons(options);
        panel_->addBox({panelWidth, height_}, paper, {0, 0, ReferencePoint::TopLeft})->toBack();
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
        style.wrapWidth = panelWidth - 2 * margin;
        style.align = TextAlign::Center;
        height_ += margin * 0.75;
        height_ += addLabel(words, style, {margin, height_, ReferencePoint::TopLeft})->height();
    }

    void addButtons(const SystemAlertOptions& options) {
        const int count = static_cast<int>(options.buttons.size());
        panel_->addBox({panelWidth, buttonHeight}, rule, {0, height_, ReferencePoint::TopLeft});
        int number = 0;
        for (const std::string& label : options.buttons) {
            const double width = (panelWidth + 1) / count;
            const Rect face{width * number++, height_ + 1, width - 1, buttonHeight - 1};
            panel_->addBox(face.size(), paper, face.center())->onTap([this, number, listener = options.listener] {
                remove();
                if (listener) listener(number);
            });
            addLabel(label, {.size = 20, .color = accent, .bold = number == 1}, face.center());
        }
        height_ += buttonHeight;
    }

    Handle<Group> panel_;
    double height_ = 0;
};

}  // namespace

Handle<Group> showSystemAlert(Stage& stage, const SystemAlertOptions& options) {
    stage.input().setKeyboardFocus({});
    return stage.systemLayer().add<SystemAlert>(options);
}

}  // namespace palace
