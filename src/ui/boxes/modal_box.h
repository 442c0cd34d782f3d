#pragma once

#include <string>
#include <vector>

#include "platform/display/held.h"
#include "ui/boxes/frame.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

enum class CloseButton { Shown, None };

/// A frame on a screen dimmed by `dim`, the opacity of its black, which takes every touch that misses the box. Its
/// texts, images and buttons are added to it as to any group. Every pop-up box is one, or derives from it.
class ModalBox : public View {
public:
    ModalBox(Parent parent, Game& game, const BoxSpec& spec, CloseButton closeButton = CloseButton::Shown,
             int dim = 128);
    /// A box that draws its own panel, a picture rather than a frame, and its own way out: the dimmed screen alone.
    ModalBox(Parent parent, Game& game, int dim);

    /// The frame, of a box made with one.
    [[nodiscard]] const Frame& frame() const { return *frame_; }

    /// `listener` runs when the close button has removed the box.
    void onClosed(Callback listener) { onClosed_ = std::move(listener); }

private:
    void close();

    Handle<Frame> frame_;
    Held<Callback> onClosed_{*this};
};

Handle<ModalBox> getBoxInfo(Game& game, Group& parent, const BoxSpec& spec,
                            CloseButton closeButton = CloseButton::Shown, int dim = 128);

struct ConfirmOptions {
    std::string title;
    std::vector<std::string> lines;
    Callback onConfirm;
    Callback onCancel;  ///< for the cancel button and the close button
    ButtonImages okImages = "image/prince/button/queding2.png";
    ButtonImages cancelImages = "image/prince/button/quxiao2.png";
    FrameSlices images = frames::box;
};

/// Asks a question in a centred box as high as its lines need. Either answer removes the box and then calls back.
Handle<ModalBox> confirmBox(Game& game, Group& parent, const ConfirmOptions& options);

struct MessageBoxOptions {
    std::string strTitle;
    std::vector<std::string> tMsg;
    double nBoxHight = 270;
    double nPosY = 280;
    double nTextY = 350;
    double fontSize = 26;
    Callback listener;  ///< after OK
};

/// A titled message in wrapped paragraphs, with OK and cancel.
Handle<ModalBox> messageBox(Game& game, Group& parent, const MessageBoxOptions& options);

}  // namespace palace
