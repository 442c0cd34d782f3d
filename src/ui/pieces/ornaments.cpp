/*
 * Small decorations that screens share: star rows, shadowed texts, a sway, a swelling pulse and
 * the cover of a fragment card. The builders return a new group for the caller to place, while the
 * motion helpers act on an object that already exists. The sway has no timer of its own: each
 * finished leg starts the opposite one.
 */
#include "ui/pieces/ornaments.h"

#include "rules/tables/minister_rows.h"
#include "ui/animations.h"

namespace palace {

namespace {

/// A shadow lies a little below and right of its text, faintly dark, or closer and darker where it must be read.
constexpr Point shadowOffset{2.5, 3};
constexpr int shadowAlpha = 50;
constexpr Point firmShadowOffset{1.5, 1.5};
constexpr int firmShadowAlpha = 230;
/// A sway goes this far to either side.
constexpr double swayDistance = 10;
constexpr double patchAlpha = 0.6;

// Moves are relative and the sign flips after each leg, so an object at x 100 with a distance of
// 10 goes to 110, back to 100, and so on. It swings between its start and one side, not around its
// start.
void swing(DisplayObject& object, double distance) {
    object.animate({.time = 1000ms, .x = distance, .relative = true, .onComplete = [&object, distance] {
                        swing(object, -distance);
                    }});
}

}  // namespace

Handle<Group> createStarGroup(Group& parent, const StarRowOptions& options) {
    auto row = parent.addGroup();
    row->addImage(options.isBig ? "image/hanlin/starBg2.png" : "image/hanlin/starBg.png", options.background,
                  {0, 0, ReferencePoint::TopLeft});
    const Size star{options.starWidth, options.starWidth};
    for (int slot = 0; slot < highestStar; ++slot) {
        // With the default options the centres are 14, 29, 44, 59 and 74, which is 12 plus 3
        // apart, at half the background's height.
        const Point center{slot * (options.midPadding + options.starWidth) + options.leftPadding,
                           options.background.height / 2};
        row->addImage("image/common/star2.png", star, center);
        // A lit star covers the unlit one in its slot, so a level of 0 or less lights none and a
        // level above the highest lights the whole row.
        if (slot < options.starLevel) row->addImage("image/common/star1.png", star, center);
    }
    return row;
}

ShadowText::ShadowText(Parent parent, const std::string& text, const TextStyle& style, Place place, ShadowKind kind)
    : Group(parent), text_(addText(text, style, place)), shadow_(addText(text, style, place)) {
    const bool isFirm = kind == ShadowKind::Firm;
    shadow_->setPosition(shadow_->position() + (isFirm ? firmShadowOffset : shadowOffset));
    shadow_->setColor(Color::black().withAlpha(isFirm ? firmShadowAlpha : shadowAlpha));
    // The shadow is added after the text and would cover it if it were not sent back.
    shadow_->toBack();
}

void ShadowText::setText(const std::string& text) {
    text_->setText(text);
    shadow_->setText(text);
}

Handle<ShadowText> newShadowText(Group& parent, const std::string& text, const TextStyle& style, Place place,
                                 ShadowKind kind) {
    return parent.add<ShadowText>(text, style, place, kind);
}

void nextWave(DisplayObject& object, Sway start) {
    swing(object, start == Sway::RightFirst ? swayDistance : -swayDistance);
}

void removeNextWave(DisplayObject& object) {
    object.cancelTransitions();
}

void textZoomInZoomOut(DisplayObject& object, double scale, Millis time) {
    // The second step returns to a scale of 1, not to the scale the object had before, so an
    // object that rests at another scale ends up resized.
    animations::playSteps(object,
                          {{.time = time, .xScale = scale, .yScale = scale}, {.time = time, .xScale = 1, .yScale = 1}});
}

Handle<Group> createPatch(Group& parent, PatchKind kind) {
    const std::string folder = kind == PatchKind::Minister ? "image/hanlin/image/" : "image/harem/beauty/";
    auto patch = parent.addGroup();
    // The alpha is set on the box picture alone, so the text picture above it keeps full strength.
    patch->addImage(folder + "box100.jpg")->setAlpha(patchAlpha);
    patch->addImage(folder + "textImg.png");
    return patch;
}

}  // namespace palace
