#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handlers/load_handlers.h"
#include "core/net/request_layer.h"
#include "ui/view.h"

namespace palace {

/// The commands that load a block of the player state.
namespace load {
inline constexpr std::string_view ministers = "3001";
inline constexpr std::string_view beauties = "4001";
inline constexpr std::string_view goods = "5001";
inline constexpr std::string_view fightPlans = "7005";
inline constexpr std::string_view beautyClaims = "8004";
inline constexpr std::string_view harbor = "9001";
inline constexpr std::string_view affairs = "15001";
inline constexpr std::string_view banquet = "17001";
inline constexpr std::string_view rechargeEvent = "18001";
inline constexpr std::string_view firstPayGift = "18003";
inline constexpr std::string_view openActivities = "20003";
inline constexpr std::string_view children = "29001";
}  // namespace load

/// Sends a load command unless it has succeeded since the login, in which case `next` runs at once. The command's load
/// handler keeps its reply; `next` is what comes after it. `onFailed` runs in its place when the request fails in any
/// way.
void setData(Game& game, std::string_view code, std::function<void()> next, Veil veil = Veil::Keep,
             std::function<void()> onFailed = {});

/// `setData` for each code in turn, under one veil: the first step has the mode `first` and the last closes the veil.
void loadChain(Game& game, std::vector<std::string_view> codes, std::function<void()> then, Veil first = Veil::Open,
               std::function<void()> onFailed = {});

/// For a way in that the hub's spotlight of guide chapter `chapter` leads to: the next screen shows its own.
void leaveGuideStep(Game& game, int chapter);

/// The usual way into a feature: `loadChain` over `codes`, and then its scene.
template <class Params>
void loadAndEnter(Game& game, std::vector<std::string_view> codes, SceneId<Params> id,
                  std::type_identity_t<Params> params = {}, Veil first = Veil::Open) {
    loadChain(
        game, std::move(codes), [&game, id, params] { gotoScene(game, id, params); }, first);
}

}  // namespace palace
