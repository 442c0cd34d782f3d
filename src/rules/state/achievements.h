#pragma once

namespace palace {

/// What the achievements count, numbered as the server and the tables number it.
enum class Counter {
    FirstServerKept = 1,
    SecondServerKept,
    StaminaRefills,
    Levies,
    ForcedLevies,
    FourStarMinisters,
    MinisterLevel,  ///< of the one most recently raised
    Ministers,
    FourStarBeauties,
    Favours,
    Beauties,
    Children,
    BeautyLevel,  ///< of the one most recently raised
    HighestGoodsLevel,
    Voyages,
    Prosperity,
    OfficesOpened,
    KingLevel,
    PalacesBuilt,
    DocksBought,
    ChaptersCleared,
    ItemsUsed,
    BeautyDraws,
    PrincePlays,
    GoldBought,
    FourStarGoods,
    GoodsLevelsGained,
};

enum class StageMark { Ahead, Claimable, Claimed };

}  // namespace palace
