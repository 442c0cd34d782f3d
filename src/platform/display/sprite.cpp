/*
 * Plays a list of frame numbers over one sheet image. The constructor fills in what the sheet or
 * the sequence leaves out, so that later code can index the frames unchecked. While it plays, a
 * frame callback adds to the elapsed time, from which the place in the list is worked out, and
 * drawing shows the frame at that place.
 */
#include "platform/display/sprite.h"

#include <algorithm>
#include <numeric>

#include "platform/display/canvas.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"
#include "platform/time/scheduler.h"

namespace palace {

SpriteSheet SpriteSheet::grid(std::string path, Size cell, int across, int count) {
    SpriteSheet sheet{.path = std::move(path)};
    across = std::max(across, 1);
    for (int i = 0; i < count; ++i) {
        // With 4 across, cell 5 lies in column 5 % 4 = 1 and row 5 / 4 = 1.
        const Rect source{(i % across) * cell.width, (i / across) * cell.height, cell.width, cell.height};
        sheet.frames.push_back({.source = source, .size = cell});
    }
    return sheet;
}

Sprite::Sprite(Parent parent, SpriteSheet sheet, SpriteSequence sequence)
    : DisplayObject(parent),
      sheet_(std::move(sheet)),
      sequence_(std::move(sequence)),
      picture_(stage().pictures().require(sheet_.path)) {
    if (sheet_.size == Size{}) sheet_.size = picture_->size;
    if (sheet_.frames.empty()) sheet_.frames = SpriteSheet::grid({}, sheet_.size, 1, 1).frames;
    if (sequence_.frames.empty()) {
        sequence_.frames.resize(sheet_.frames.size());
        std::iota(sequence_.frames.begin(), sequence_.frames.end(), 1);
    }
    // shownFrame subtracts 1 and indexes unchecked, so each number must lie from 1 to the frame
    // count: a 0 becomes 1.
    for (int& number : sequence_.frames) number = std::clamp(number, 1, static_cast<int>(sheet_.frames.size()));
    // advance divides by this, so it must not be 0.
    sequence_.time = std::max<Millis>(sequence_.time, 1ms);
}

void Sprite::play() {
    if (isPlaying()) return;
    if (hasEnded()) elapsed_ = {};
    playing_ = onFrame([this](const FrameEvent& event) { advance(event.delta); });
}

void Sprite::onEnd(std::function<void()> action) {
    if (alive()) onEnd_ = std::move(action);
}

bool Sprite::hasEnded() const {
    return sequence_.loops > 0 && elapsed_ + timeTolerance >= sequence_.time * sequence_.loops;
}

void Sprite::advance(Millis delta) {
    elapsed_ += delta;
    const std::size_t count = sequence_.frames.size();
    if (!hasEnded()) {
        // With 4 frames in 1000 ms, 600 ms is 0.6 plays, or 2.4 steps: step 2. The remainder wraps
        // later loops.
        const double plays = (elapsed_ + timeTolerance) / sequence_.time;
        return change(step_, static_cast<std::size_t>(plays * static_cast<double>(count)) % count);
    }
    change(step_, count - 1);
    // Stopped before the action runs, so that the action may call play. The copy outlasts a call
    // to onEnd from within.
    pause();
    if (const auto action = *onEnd_) action();
}

const SpriteFrame& Sprite::shownFrame() const {
    return sheet_.frames[static_cast<std::size_t>(frame() - 1)];
}

void Sprite::draw(Canvas& canvas) const {
    const SpriteFrame& shown = shownFrame();
    // The bounds are those of the untrimmed picture, so differently trimmed frames stay in line.
    const Point corner = localBounds().topLeft() + shown.trim;
    canvas.drawPicture(*picture_, Canvas::fractionOf(shown.source, sheet_.size),
                       {corner.x, corner.y, shown.source.width, shown.source.height}, Color::white(), false);
}

}  // namespace palace
