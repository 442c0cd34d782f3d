#include "ui/boxes/modal_box.h"

#include "ui/common/palette.h"

namespace palace {

namespace {

/// A button callback that removes `box` and then calls `listener`.
Callback closing(Handle<Group> box, Callback listener = {}) {
    return [box, listener = std::move(listener)] {
        box->remove();
        if (listener) listener();
    };
}

}  // namespace

ModalBox::ModalBox(Parent parent, Game& game, int dim, std::source_location madeAt)
    : View(parent, game), madeAt_(madeAt) {
    // Taller than the screen, so that a box which is shaken or slid a little leaves no gap.
    addBlocker(*this, dim)->setSize({screenW, screenH + 200});
}

ModalBox::ModalBox(Parent parent, Game& game, const BoxSpec& spec, CloseButton closeButton, int dim,
                   std::source_location madeAt)
    : ModalBox(parent, game, dim, madeAt) {
    addFrame(spec);
    if (closeButton == CloseButton::None) return;
    addSilentButton(*this, "image/prompt/close.png", frame_->closePosition(),
                    [this] { after(100ms, [this] { close(); }); });
}

const Frame& ModalBox::addFrame(const BoxSpec& spec) {
    frame_ = createBox(*this, spec);
    return *frame_;
}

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
    constexpr double lineStep = 36;
    const double height = 180 + lineStep * static_cast<double>(options.lines.size());
    auto box =
        getBoxInfo(game, parent, {.heightCount = height, .images = options.images}, CloseButton::Shown, 128, madeAt);
    box->onClosed(options.onCancel);

    const Point title = box->frame().titlePosition();
    box->addText(options.title, styles::title, title);
    double y = title.y + 68;
    for (const std::string& line : options.lines) {
        box->addText(line, styles::message, {title.x, y});
        y += lineStep;
    }
    addButton(game, *box, options.okImages, {324, y + 36}, closing(box, options.onConfirm));
    addButton(game, *box, options.cancelImages, {157, y + 36}, closing(box, options.onCancel));
    return box;
}

Handle<ModalBox> messageBox(Game& game, Group& parent, const MessageBoxOptions& options, std::source_location madeAt) {
    auto box = getBoxInfo(game, parent, {.y = options.nPosY, .heightCount = options.nBoxHight}, CloseButton::None, 120,
                          madeAt);
    box->addText(options.strTitle, {.size = 27, .color = color::lilac}, {240, options.nPosY});

    double y = options.nTextY;
    for (const std::string& message : options.tMsg) {
        const TextStyle style{.size = options.fontSize, .color = color::lilac, .wrapWidth = 320};
        y += box->addText(message, style, {90, y, ReferencePoint::TopLeft})->height() + 6;
    }

    addButton(game, *box, ButtonImages::still("image/prompt/close.png"), {415, options.nPosY}, closing(box));
    addButton(game, *box, "image/hanlin/button/ok.png", {350, options.nPosY + 190}, closing(box, options.listener));
    addButton(game, *box, "image/hanlin/button/cancel.png", {130, options.nPosY + 190}, closing(box));
    return box;
}

}  // namespace palace
