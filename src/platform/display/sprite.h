#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/held.h"

namespace palace {

struct SpriteFrame {
    Rect source;  ///< The trimmed box in the sheet.
    Point trim;   ///< Where that box lies in the untrimmed picture.
    Size size;    ///< Of the untrimmed picture.
};

struct SpriteSheet {
    std::string path;
    std::vector<SpriteFrame> frames;
    Size size;  ///< The size that the frames are measured against; the image's natural size when left out.

    /// `count` equal cells, counted along rows of `across` cells.
    static SpriteSheet grid(std::string path, Size cell, int across, int count);
};

struct SpriteSequence {
    std::vector<int> frames;  ///< The play order, counted from 1; every frame in turn when left out.
    Millis time = 1000ms;     ///< For the whole list.
    int loops = 0;            ///< 0 repeats for ever.
};

/// An animation. It stands on its first frame until `play`, and on its last when it has ended.
class Sprite : public DisplayObject {
public:
    Sprite(Parent parent, SpriteSheet sheet, SpriteSequence sequence);

    /// Carries on after a pause, and starts over after the end.
    void play();
    void pause() { playing_.cancel(); }
    bool isPlaying() const { return playing_.active(); }
    /// Runs when the last loop ends.
    void onEnd(std::function<void()> action);
    /// The sheet's frame that shows, counted from 1.
    int frame() const { return sequence_.frames[step_]; }

    Rect localBounds() const override { return Rect::around({}, shownFrame().size); }
    Description describe() const override { return {"sprite", sheet_.path}; }
    void draw(Canvas& canvas) const override;

protected:
private:
    const SpriteFrame& shownFrame() const;
    bool hasEnded() const;
    void advance(Millis delta);

    SpriteSheet sheet_;
    SpriteSequence sequence_;
    std::shared_ptr<const Picture> picture_;
    std::size_t step_ = 0;
    Millis elapsed_{};
    Task playing_;
    Held<std::function<void()>> onEnd_{*this};
};

}  // namespace palace
