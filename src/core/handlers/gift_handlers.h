#pragma once

#include "core/handlers/load_context.h"

namespace palace {

void loadMailGifts(const LoadContext& context, const JsonReader& reply, PlayerState& state);
/// What the first recharge brings, for the tasks screen to list.
void loadFirstPayGift(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadDailyTasks(const LoadContext& context, const JsonReader& reply, PlayerState& state);

}  // namespace palace
