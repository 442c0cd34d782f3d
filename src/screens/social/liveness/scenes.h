#pragma once

#include "platform/scene/scene_manager.h"

// The scene of the day's liveness tasks, which only its own feature enters.
namespace palace::liveness::scene {

inline constexpr SceneId<> liveness{"dailyTaskScene"};

}  // namespace palace::liveness::scene
