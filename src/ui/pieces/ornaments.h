#pragma once

#include <string>

#include "platform/display/group.h"

namespace palace {

struct StarRowOptions {
    Size background{88, 16};
    double starWidth = 12;
    double leftPadding = 14;  ///< to the first star's centre
    double midPadding = 3;
    int starLevel = 0;
    bool isBig = false;
};

/// Five stars, of which `starLevel` are lit. The group's origin is the top left corner.
Handle<Group> createStarGroup(Group& parent, const StarRowOptions& options);

/// A text with a faint shadow.
class ShadowText : public Group {
public:
    ShadowText(Parent parent, const std::string& text, const TextStyle& style, Place place);

    void setFillColor(Color color) { text_->setColor(color); }

private:
    Handle<Text> text_;
};

Handle<ShadowText> newShadowText(Group& parent, const std::string& text, const TextStyle& style, Place place);

enum class Sway { RightFirst, LeftFirst };

/// Swings an object 10 units to one side and back for as long as it lives, as page arrows do.
void nextWave(DisplayObject& object, Sway start);
/// Stops it where it is.
void removeNextWave(DisplayObject& object);

/// Swells an object to `scale` and back, each in `time`.
void textZoomInZoomOut(DisplayObject& object, double scale = 1.3, Millis time = 1000ms);

enum class PatchKind { Minister, Beauty };

/// The cover that marks a card as a fragment.
Handle<Group> createPatch(Group& parent, PatchKind kind);

}  // namespace palace
