#pragma once

#include "core/handlers/load_context.h"

namespace palace {

void loadCampaign(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadCampaignCrowds(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadHarbor(const LoadContext& context, const JsonReader& reply, PlayerState& state);

}  // namespace palace
