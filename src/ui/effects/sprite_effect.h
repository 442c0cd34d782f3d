#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/sounds.h"
#include "platform/display/group.h"

namespace palace {

class Game;

/// One numbered effect. Those below 1000 come from grid sheets, the others from packed ones.
struct EffectEntry {
    SpriteSheet sheet;
    SpriteSequence sequence;
    Point offset;
    Point scale{1, 1};
    std::optional<Sound> sound;
};

struct EffectOptions {
    bool endless = false;
    double speed = 1;
    std::function<void()> onEnd;  ///< after an effect that is not endless has removed itself
};

/// An effect that is ready to play, drawn shifted by its own offset however it is placed. `play` starts it without its
/// sound.
class EffectSprite : public Sprite {
public:
    EffectSprite(Parent parent, Game& game, const EffectEntry& entry, EffectOptions options);

    /// Starts it with its sound.
    void newPlay();

private:
    Game& game_;
    std::optional<Sound> sound_;
};

/// A number that the effect table lacks is reported as missing, and gives the first effect.
Handle<EffectSprite> Create_Sprite(Game& game, Group& parent, int number = 1, EffectOptions options = {});

}  // namespace palace
