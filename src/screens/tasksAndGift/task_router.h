#pragma once

namespace palace {
class Game;
}

namespace palace::tasks {

using Way = void (*)(Game&);

/// The way to the screen where a daily task of this type is done; null for a type that has none.
Way goToTargetScene(int type);

}  // namespace palace::tasks
