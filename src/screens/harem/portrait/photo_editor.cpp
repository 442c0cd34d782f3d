/*
 * Lets a photo be placed behind a fixed frame and reports cancel or confirm through callbacks; the
 * capture itself is left to the owner. Touches gather in fingers_: one finger drags, a second
 * starts a pinch. When a tracked finger lifts, letGo ends the gesture for all of them, and snap
 * slides the photo back over the frame. The wheel scales and snaps at once, but only while no
 * finger is down. Scales are relative to baseSize_, the photo's size at scale 1.
 */
#include "screens/harem/portrait/photo_editor.h"

#include <cmath>

#include "platform/display/box.h"
#include "platform/display/image.h"
#include "platform/input/input.h"
#include "ui/common/palette.h"

namespace palace::harem {

namespace {

constexpr Point editorCenter{240, 400};
constexpr Size backingSize{462, 626};
constexpr Color outlineColor = color::pewter;
/// What lies outside the frame is shaded, so that the part to be kept stands out; the capture holds the frame alone.
constexpr int outsideShade = 140;
constexpr double outlineWidth = 1.5;
constexpr Point cancelButton{150, 660};
constexpr Point okButton{330, 660};
/// A photo first stands at this share of the size that just covers the screen.
constexpr double firstShare = 0.75;
/// One notch of the wheel scales by this much, as a short pinch would.
constexpr double wheelStep = 1.1;
constexpr Millis snapTime = 500ms;

/// Four bands, above, below, left and right of the frame, over the backing; they let touches through to the photo.
void shadeAroundFrame(Group& editor) {
    // The upper and lower bands span the whole backing and the side bands only the frame's height,
    // so no two overlap and the shade is nowhere doubled. The backing runs from y 87 to 713 and
    // the frame from 239.5 to 560.5, so the upper band is 152.5 high.
    const Rect backing = Rect::around(editorCenter, backingSize);
    const Rect bands[] = {
        {backing.x, backing.y, backing.width, cropFrame.y - backing.y},
        {backing.x, cropFrame.bottom(), backing.width, backing.bottom() - cropFrame.bottom()},
        {backing.x, cropFrame.y, cropFrame.x - backing.x, cropFrame.height},
        {cropFrame.right(), cropFrame.y, backing.right() - cropFrame.right(), cropFrame.height},
    };
    for (const Rect& band : bands) {
        editor.add<Box>(band.size(), Color::black().withAlpha(outsideShade))->setPosition(band.center());
    }
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

PhotoEditor::PhotoEditor(Parent parent, Game& game, const std::filesystem::path& photo, PhotoEditorOptions options)
    : View(parent, game), options_(*this, std::move(options)) {
    const auto backing = add<Box>(backingSize, Color::black());
    backing->setPosition(editorCenter);
    backing->swallowInput();
    // The backing takes the wheel as well, so that it works when the pointer is beside a small or
    // moved photo.
    backing->onWheel([this](const WheelEvent& wheel) { onWheel(wheel); });

    Group& clipped = *addGroup();
    // A photo dragged or scaled beyond the backing is cut off at its edge and does not run over
    // the rest of the screen.
    clipped.setClip(Rect::around(editorCenter, backingSize));
    photo_ = clipped.add<Image>(photo.string(), ImageFolder::Anywhere);
    // Read before setSize, while the bounds are still those of the picture itself.
    const Size natural = photo_->localBounds().size();
    // The larger ratio is the one that covers both sides. On a screen of 480 by 800, a photo of
    // 960 by 800 has the ratios 0.5 and 1, so its share is 0.75 and it first stands at 720 by 600.
    const double share = firstShare * std::max(screenW / natural.width, screenH / natural.height);
    baseSize_ = {natural.width * share, natural.height * share};
    photo_->setSize(baseSize_);
    photo_->setPosition(editorCenter);
    photo_->onTouch([this](const TouchEvent& touch) { onPhotoTouch(touch); });
    photo_->onWheel([this](const WheelEvent& wheel) { onWheel(wheel); });

    shadeAroundFrame(*this);
    outline_ = add<Box>(cropFrame.size(), Color::clear());
    outline_->setPosition(cropFrame.center());
    outline_->setStroke(outlineColor, outlineWidth);
    addButton(game, *this, ButtonImages::withOver("image/hanlin/button/cancel.png"), cancelButton, [this] {
        if (options_->onCancel) options_->onCancel();
    });
    addButton(game, *this, ButtonImages::withOver("image/hanlin/button/ok.png"), okButton, [this] {
        if (options_->onConfirm) options_->onConfirm();
    });
}

void PhotoEditor::showOutline(bool shown) {
    outline_->setStroke(outlineColor, shown ? outlineWidth : 0);
}

std::optional<double> PhotoEditor::distanceToAnother(int id) const {
    // The finger must already be in the map, as at() throws otherwise. The partner is the first
    // other finger in the order of ids.
    const Point from = fingers_.at(id).position;
    for (const auto& [other, finger] : fingers_) {
        if (other != id) return distance(from, finger.position);
    }
    return std::nullopt;
}

void PhotoEditor::onPhotoTouch(const TouchEvent& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: {
            // Stops a slide still under way, so the photo is caught where it is and the position
            // read below stays true.
            photo_->cancelTransitions();
            fingers_[touch.id] = {touch.position, touch.position};
            if (fingers_.size() == 1) {
                grabbedAt_ = photo_->position();
            } else if (!pinch_) {
                // Two fingers on the same point start no pinch, because the start distance is a
                // divisor later.
                if (const auto apart = distanceToAnother(touch.id); apart && *apart > 0) {
                    pinch_ = Pinch{*apart, photo_->xScale()};
                }
            }
            return;
        }
        case TouchPhase::Moved: {
            // A finger that came down during an earlier gesture has no part in this one.
            const auto finger = fingers_.find(touch.id);
            if (finger == fingers_.end()) return;
            finger->second.position = touch.position;
            if (pinch_ && fingers_.size() >= 2) {
                // Measured from the start of the pinch, not from the last move, so errors do not
                // add up. Fingers that were 100 apart at scale 1 and are now 150 apart give 1.5.
                const double scale = pinch_->startScale * distanceToAnother(touch.id).value() / pinch_->startDistance;
                photo_->setScale(scale);
            } else if (!pinch_ && fingers_.size() == 1) {
                // The start position plus the whole way of the finger: grabbed at (240, 400), a
                // photo whose finger went from (100, 100) to (130, 90) stands at (270, 390).
                photo_->setPosition(grabbedAt_ + (touch.position - finger->second.start));
            }
            return;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // letGo empties the map at the first lift, so the other fingers' ends stop here and
            // snap runs once for a gesture.
            if (!fingers_.contains(touch.id)) return;
            letGo();
            snap();
            return;
    }
}

void PhotoEditor::onWheel(const WheelEvent& wheel) {
    if (!fingers_.empty() || wheel.notches.y == 0) return;
    photo_->cancelTransitions();
    // A power, so that steps up and down cancel out: 2 notches scale by 1.21, and -2 take that
    // back.
    photo_->setScale(photo_->xScale() * std::pow(wheelStep, wheel.notches.y));
    snap();
}

void PhotoEditor::letGo() {
    Input& input = game_.platform.input();
    // The ids are needed to give up the focus, so the map is cleared only afterwards.
    for (const auto& [id, finger] : fingers_) input.releaseFocus(id);
    fingers_.clear();
    pinch_.reset();
}

void PhotoEditor::snap() {
    const double scale = photo_->xScale();
    // The smallest scale at which both sides reach across the frame. For a base of 720 by 600 the
    // ratios are 256/720, about 0.36, and 321/600, 0.535, so the cover is 0.535.
    const double cover = std::max(cropFrame.width / baseSize_.width, cropFrame.height / baseSize_.height);
    if (scale < cover) {
        // A photo that is too small grows to the cover and goes to the centre, which is also the
        // frame's; off centre, at this size, it would leave a gap.
        photo_->animate({.time = snapTime,
                         .x = editorCenter.x,
                         .y = editorCenter.y,
                         .xScale = cover,
                         .yScale = cover,
                         .easing = Easing::OutExpo});
        return;
    }
    // Each edge that lies inside the frame slides out to the frame's edge.
    const Size shown{baseSize_.width * scale, baseSize_.height * scale};
    Point at = photo_->position();
    // Works on one axis, with the frame's edges as low and high. The photo is at least as wide as
    // the frame here, so closing a gap on one side cannot open one on the other. With centre 300,
    // half 150 and low 112, the left edge at 150 is 38 too far in, and the centre moves to 262.
    const auto pull = [](double& centre, double half, double low, double high) {
        if (centre - half > low) centre -= centre - half - low;
        if (centre + half < high) centre += high - (centre + half);
    };
    pull(at.x, shown.width / 2, cropFrame.x, cropFrame.right());
    pull(at.y, shown.height / 2, cropFrame.y, cropFrame.bottom());
    if (at == photo_->position()) return;
    photo_->animate({.time = snapTime, .x = at.x, .y = at.y, .easing = Easing::OutExpo});
}

}  // namespace palace::harem
