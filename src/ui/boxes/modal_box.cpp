/*
 * Provides the dimmed, touch-blocking box that pop-ups are built on, and two ready-made dialogs. A
 * box made inside a part of a screen moves itself to the screen and leaves a tether behind in that
 * part. Box and tether each remove the other, so whichever goes first must clear the link before
 * it passes the removal on. The dialogs add texts and buttons to a finished box, and their buttons
 * remove it before calling back.
 */
#include "ui/boxes/modal_box.h"

#include <algorithm>
#include <utility>

#include "ui/common/palette.h"
#include "ui/pieces/typing_rise.h"

namespace palace {

namespace {

/// The dimmed ground is taller than the screen, so that a box which is shaken or slid a little leaves no gap.
constexpr double groundOverhang = 200;
// A question: its lines under the title, and the answers below the last
constexpr double questionMargin = 180;
constexpr double questionLineStep = 36;
constexpr double toFirstLine = 68;
constexpr double toAnswers = 36;
constexpr double okX = 324;
constexpr double cancelX = 157;
// A message box, from its top
constexpr int messageDim = 120;
constexpr double messageTitleX = 240;
constexpr TextStyle messageTitleStyle{.size = 27, .color = color::lilac};
constexpr TextStyle messageStyle{.color = color::lilac, .wrapWidth = 320};
constexpr double messageX = 90;
constexpr double messageGap = 6;
constexpr double messageCloseX = 415;
constexpr double toMessageAnswers = 190;
constexpr double messageOkX = 350;
constexpr double messageCancelX = 130;

/// A button callback that removes `box` and then calls `listener`.
Callback closing(Handle<Group> box, Callback listener = {}) {
    // The lambda keeps its own handle and listener, since the function that built the dialog has
    // long returned when the button is tapped. Without a listener the button just removes the box.
    return [box, listener = std::move(listener)] {
        box->remove();
        if (listener) listener();
    };
}

/// Stands for a box in the part of a screen that made it, and removes the box when that part goes.
class Tether final : public Group {
public:
    Tether(Parent parent, DisplayObject& box) : Group(parent), box_(&box) {}
    void forget() { box_ = nullptr; }

private:
    void onRemove() override {
        // The pointer is cleared before the box is removed, because that removal comes back here
        // through `ModalBox::onRemove`, which calls `forget` and removes this tether.
        if (DisplayObject* const box = std::exchange(box_, nullptr)) box->remove();
    }

    DisplayObject* box_;
};

}  // namespace

// The other constructor delegates to this one. The ground goes in first, so that the frame and the
// content added later lie above it.
ModalBox::ModalBox(Parent parent, Game& game, int dim, std::source_location madeAt)
    : View(parent, game), ground_(addBlocker(*this, dim)), madeAt_(madeAt) {
    ground_->setSize({screenW, screenH + groundOverhang});
    standAboveScreen();
}

void ModalBox::standAboveScreen() {
    Group* const maker = parent();
    Group* const screen = maker ? stage().screenOf(*maker) : nullptr;
    // A box made directly on the screen, or under no screen, stays where it was added and gets no
    // tether.
    if (!screen || screen == maker) return;
    // Where it is seen stays; only what lies above it changes.
    const Point seenAt = maker->localToScreen(position());
    tether_ = maker->add<Tether>(*this);
    screen->insert(*this);
    // `seenAt` had to be read before the insert, while the position still counted from the maker.
    // With a maker at (0, 100) on an unscaled screen at the origin, a box at (0, 0) ends up at (0,
    // 100).
    setPosition(screen->screenToLocal(seenAt));
}

void ModalBox::onRemove() {
    if (!tether_) return;
    // The tether has to forget the box first, or its own removal would try to remove the box a
    // second time.
    tether_.as<Tether>()->forget();
    tether_.remove();
}

ModalBox::ModalBox(Parent parent, Game& game, const BoxSpec& spec, CloseButton closeButton, int dim,
                   std::source_location madeAt)
    : ModalBox(parent, game, dim, madeAt) {
    addFrame(spec);
    if (closeButton == CloseButton::None) return;
    // The place comes from the frame, so `addFrame` must have run. The button is a silent one
    // because `close` plays the touch sound itself.
    addSilentButton(*this, ButtonImages::withOver("image/prompt/close.png"), frame_->closePosition(),
                    [this] { after(100ms, [this] { close(); }); });
}

const Frame& ModalBox::addFrame(const BoxSpec& spec) {
    // `frame()` dereferences this handle unchecked, so a box made without a frame has to pass
    // through here before anyone asks for it.
    frame_ = createBox(*this, spec);
    return *frame_;
}

void ModalBox::riseWhileTyping(TextField& field, double rise) {
    if (!risesForTyping(game_)) return;
    // The ground rises with the box, and the height is shared between top and bottom, hence twice
    // the rise. A rise of 150 adds 300, while one of 60 keeps the usual 200.
    ground_->setSize({screenW, std::max(screenH + groundOverhang, screenH + 2 * rise)});
    palace::riseWhileTyping(game_, *this, field, rise);
}

// Only the frame's own close button leads here. Buttons made with `closing` remove the box
// directly and do not set off `onClosed_`.
void ModalBox::close() {
    game_.gMusic.play(Sound::btnTouch);
    remove();
    if (onClosed_) onClosed_();
}

Handle<ModalBox> getBoxInfo(Game& game, Group& parent, const BoxSpec& spec, CloseButton closeButton, int dim,
                            std::source_location madeAt) {
    return parent.add<ModalBox>(game, spec, closeButton, dim, madeAt);
}

Handle<ModalBox> addPanelBox(Game& game, Group& parent, int dim, std::source_location madeAt) {
    return parent.add<ModalBox>(game, dim, madeAt);
}

Handle<ModalBox> confirmBox(Game& game, Group& parent, const ConfirmOptions& options, std::source_location madeAt) {
    // Two lines give a frame of 180 + 72 = 252.
    const double height = questionMargin + questionLineStep * static_cast<double>(options.lines.size());
    auto box =
        getBoxInfo(game, parent, {.heightCount = height, .images = options.images}, CloseButton::Shown, 128, madeAt);
    // The close button reaches `onCancel` this way and the cancel button through `closing`, so
    // either tap runs it once.
    box->onClosed(options.onCancel);

    const Point title = box->frame().titlePosition();
    box->addText(options.title, styles::title, title);
    double y = title.y + toFirstLine;
    for (const std::string& line : options.lines) {
        box->addText(line, styles::message, {title.x, y});
        y += questionLineStep;
    }
    // `y` is already one step past the last line. With the title at 300, two lines stand at 368
    // and 404, `y` ends at 440 and the answers go to 476.
    addButton(game, *box, options.okImages, {okX, y + toAnswers}, closing(box, options.onConfirm));
    addButton(game, *box, options.cancelImages, {cancelX, y + toAnswers}, closing(box, options.onCancel));
    return box;
}

Handle<ModalBox> system_MsgBox(Game& game, Group& parent, const MessageBoxOptions& options,
                               std::source_location madeAt) {
    auto box = getBoxInfo(game, parent, {.y = options.nPosY, .heightCount = options.nBoxHight}, CloseButton::None,
                          messageDim, madeAt);
    box->addText(options.strTitle, messageTitleStyle, {messageTitleX, options.nPosY});

    double y = options.nTextY;
    TextStyle style = messageStyle;
    style.size = options.fontSize;
    for (const std::string& message : options.tMsg) {
        // Placing each paragraph by its top left corner lets `y` advance by the wrapped height:
        // one 60 high puts the next 66 lower. The frame's height does not follow the text.
        y += box->addText(message, style, {messageX, y, ReferencePoint::TopLeft})->height() + messageGap;
    }

    const double answersY = options.nPosY + toMessageAnswers;
    // Close and cancel get no listener, so a caller hears of OK alone.
    addButton(game, *box, ButtonImages::still("image/prompt/close.png"), {messageCloseX, options.nPosY}, closing(box));
    addButton(game, *box, ButtonImages::withOver("image/hanlin/button/ok.png"), {messageOkX, answersY},
              closing(box, options.listener));
    addButton(game, *box, ButtonImages::withOver("image/hanlin/button/cancel.png"), {messageCancelX, answersY},
              closing(box));
    return box;
}

}  // namespace palace
