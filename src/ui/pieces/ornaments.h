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

/// How a shadow lies: faint, or firm and close for a light text that runs over a light ground as well as a dark one,
/// as a bar's figures do.
enum class ShadowKind { Faint, Firm };

/// A text with a shadow.
class ShadowText : public Group {
public:
    ShadowText(Parent parent, const std::string& text, const TextStyle& style, Place place,
               ShadowKind kind = ShadowKind::Faint);

    void setFillColor(Color color) { text_->setColor(color); }
    void setText(const std::string& text);

private:
    Handle<Text> text_;
    Handle<Text> shadow_;
};

Handle<ShadowText> newShadowText(Group& parent, const std::string& text, const TextStyle& style, Place place,
                                 ShadowKind kind = ShadowKind::Faint);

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
