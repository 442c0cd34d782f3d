#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/display/held.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::harem {

/// The fixed frame whose part of the screen becomes the portrait.
inline constexpr Rect cropFrame = Rect::around({240, 400}, {256, 321});

struct PhotoEditorOptions {
    Callback onCancel;
    Callback onConfirm;
};

/// A photo under the crop frame, moved by a finger or a drag and scaled by a pinch or the wheel. Let go, it slides
/// back until it covers the frame.
class PhotoEditor : public View {
public:
    PhotoEditor(Parent parent, Game& game, const std::filesystem::path& photo, PhotoEditorOptions options);

    /// Hides the frame's outline, so that a capture holds no line of it, or shows it again.
    void showOutline(bool shown);
    [[nodiscard]] const DisplayObject& photo() const { return *photo_; }

private:
    struct Finger {
        Point start;
        Point position;
    };
    struct Pinch {
        double startDistance = 0;
        double startScale = 1;
    };

    void onPhotoTouch(const TouchEvent& touch);
    void onWheel(const WheelEvent& wheel);
    /// Ends every finger's part in the gesture.
    void letGo();
    void snap();
    [[nodiscard]] std::optional<double> distanceToAnother(int id) const;

    Size baseSize_;
    Handle<Image> photo_;
    Handle<Box> outline_;
    std::map<int, Finger> fingers_;
    std::optional<Pinch> pinch_;
    Point grabbedAt_;
    Held<PhotoEditorOptions> options_{*this};
};

}  // namespace palace::harem
