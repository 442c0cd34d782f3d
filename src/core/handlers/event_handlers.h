#pragma once

#include "core/handlers/load_context.h"

namespace palace {

void loadOpenActivities(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadBanquet(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadRechargeEvent(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadLimitedGoods(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadSeaEnvoy(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadInvitation(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadConquerWorld(const LoadContext& context, const JsonReader& reply, PlayerState& state);

}  // namespace palace
