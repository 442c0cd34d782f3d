#pragma once

#include "screens/fightScene/campaign/session.h"

namespace palace::campaign {

/// How far an open panel pushes the rows beneath it down.
double panelHeight(const StrongholdRow& stronghold);

/// What a stronghold costs and may yield. It hangs from the middle of its top edge.
Handle<Group> addStrongholdPanel(Game& game, Group& parent, const Site& site, Point top);

}  // namespace palace::campaign
