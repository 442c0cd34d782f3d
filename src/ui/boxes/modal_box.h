#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "platform/display/held.h"
#include "ui/boxes/frame.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

class TextField;

enum class CloseButton { Shown, None };

/// A frame on a screen dimmed by `dim`, the opacity of its black, which takes every touch that misses the box. Its
/// texts, images and buttons are added to it as to any group. Every pop-up box is one, or derives from it, and so is
/// every layer that keeps the whole screen from touches for a while.
///
/// Made inside a part of a screen, such as a view that a screen shows under its own tabs and way back, the box stands
/// at the top of the screen, above all that the screen holds, where the part made it; and it ends with that part.
class ModalBox : public View {
public:
    /// `madeAt` tells one kind of box from another; a derived box's is its own constructor.
    ModalBox(Parent parent, Game& game, const BoxSpec& spec, CloseButton closeButton = CloseButton::Shown,
             int dim = 128, std::source_location madeAt = std::source_location::current());
    /// A box that draws its own panel, a picture rather than a frame, and its own way out: the dimmed screen alone.
    ModalBox(Parent parent, Game& game, int dim, std::source_location madeAt = std::source_location::current());

    /// The frame, of a box made with one.
    [[nodiscard]] const Frame& frame() const { return *frame_; }
    /// Gives a box made without a frame its frame, on top, for one whose content decides how tall it is.
    const Frame& addFrame(const BoxSpec& spec);
    /// Where in the code this box was made.
    [[nodiscard]] const std::source_location& madeAt() const { return madeAt_; }

    /// Lifts the box by `rise` while `field` is typed into, where a keyboard on the screen would cover it
    /// (`riseWhileTyping`), with its dimmed ground tall enough to cover the screen all the while.
    void riseWhileTyping(TextField& field, double rise);

    /// `listener` runs when the close button has removed the box.
    void onClosed(Callback listener) { onClosed_ = std::move(listener); }

protected:
    void onRemove() final;

private:
    void close();
    void standAboveScreen();

    Handle<Box> ground_;
    /// In the part of the screen that made the box, when that is not the screen itself.
    Handle<Group> tether_;
    Handle<Frame> frame_;
    Held<Callback> onClosed_{*this};
    std::source_location madeAt_;
};

Handle<ModalBox> getBoxInfo(Game& game, Group& parent, const BoxSpec& spec,
                            CloseButton closeButton = CloseButton::Shown, int dim = 128,
                            std::source_location madeAt = std::source_location::current());
/// A `ModalBox` with no frame, for a panel that draws its own.
Handle<ModalBox> addPanelBox(Game& game, Group& parent, int dim,
                             std::source_location madeAt = std::source_location::current());

struct ConfirmOptions {
    std::string title;
    std::vector<std::string> lines;
    Callback onConfirm;
    Callback onCancel;  ///< for the cancel button and the close button
    ButtonImages okImages = ButtonImages::withOver("image/prince/button/queding2.png");
    ButtonImages cancelImages = ButtonImages::withOver("image/prince/button/quxiao2.png");
    FrameSlices images = frames::box;
};

/// Asks a question in a centred box as high as its lines need. Either answer removes the box and then calls back.
Handle<ModalBox> confirmBox(Game& game, Group& parent, const ConfirmOptions& options,
                            std::source_location madeAt = std::source_location::current());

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
Handle<ModalBox> system_MsgBox(Game& game, Group& parent, const MessageBoxOptions& options,
                               std::source_location madeAt = std::source_location::current());

}  // namespace palace
