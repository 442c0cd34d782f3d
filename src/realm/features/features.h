#pragma once

#include <array>

#include "realm/game/registry.h"

namespace palace::realm {

/// Adds one feature's commands and hooks.
using Feature = void(Registry&);

// Each is defined in the file of its name.
Feature addEmperor, addStamina, addLevy, addSignIn, addAchievements, addNotices, addGuide;
Feature addTreasury, addEquipment, addItems, addGems;
Feature addHarbor;
Feature addMinisters, addLineup, addAffairs;
Feature addTraining;
Feature addOffices;
Feature addCampaign;
Feature addArena;
Feature addHarem, addNursery, addBeautyHall, addBeautyClaims, addBeautyDetail;
Feature addMall, addRecharge, addPromotions;
Feature addTasks, addEvents, addBanquet, addEnvoy, addDuels, addPirates;
Feature addInvitations, addConsumerRebate, addItemExchange;
Feature addFarm;
Feature addInstance, addDefenceReports;
Feature addRankings;
Feature addMail;
Feature addLiveness;
Feature addChat;
Feature addCivilization;

/// Hooks run in this order.
inline constexpr std::array allFeatures{
    // Court
    addEmperor,
    addStamina,
    addLevy,
    addSignIn,
    addAchievements,
    addNotices,
    addGuide,
    // Items
    addTreasury,
    addEquipment,
    addItems,
    addGems,
    addHarbor,
    // Ministers
    addMinisters,
    addLineup,
    addAffairs,
    addTraining,
    addOffices,
    // Battle
    addCampaign,
    addArena,
    // Harem
    addHarem,
    addNursery,
    addBeautyHall,
    addBeautyClaims,
    addBeautyDetail,
    // Shops
    addMall,
    addRecharge,
    addPromotions,
    // Events and tasks
    addEvents,
    addBanquet,
    addEnvoy,
    addDuels,
    addPirates,
    addInvitations,
    addConsumerRebate,
    addItemExchange,
    addFarm,
    addInstance,
    addDefenceReports,
    // Progression and social
    addRankings,
    addMail,
    addLiveness,
    addChat,
    addTasks,
    addCivilization,
};

}  // namespace palace::realm
