/*
 * Turns a whole player state into JSON and back. The lists name, type by type, the fields that
 * take part, from small records such as King up to PlayerState, which gathers them. Both functions
 * at the end start from PlayerState, so one set of lists serves both directions and the two cannot
 * drift apart.
 */
#include "realm/store/stored_player.h"

#include "realm/store/codec.h"

namespace palace::realm {

// A field added to one of these structs needs a place in its list too, or its value is not kept.
// In PlayerState, achieveJudgeValue and achieve1 belong together: the first holds the counters,
// the second the stage marks judged against them. Without the marks a claimed stage would read as
// not reached, and the next judging would make it claimable again.
REALM_STORED(King, level, stamina, experience, silver, prosperity, diplomacy, exploit)
REALM_STORED(Cost, gold, VIPlv, rechargeRMB, buyGoldCount)
REALM_STORED(Rank, nationalStrength, arenaPoints)
REALM_STORED(Blessing, bought, endTime)
REALM_STORED(BlessingBuff, buff_small, buff_big)
REALM_STORED(Gallery, beauties, ministers)
REALM_STORED(Levy, times, time1, compelLevyTimes)
REALM_STORED(DrawTier, time1, timesDay)
REALM_STORED(Mall, examination)

REALM_STORED(Minister, id, skill, lv, experience, att, starLevel, breakThroughLv, breakStarLevel, goods, gem, strategy,
             exploitCount, exploit, position, openPositions, fosterTimes, fosterAddAtt)
REALM_STORED(AffairQueue, affairId, minister, startTime)
REALM_STORED(GovernmentAffairs, times, maxTimes, government)

REALM_STORED(Beauty, beautyid, name, starLevel, lv, experience, skill, att, intimacy, baby, breakThroughLv,
             breakStarLevel, titleId, etiquetteExp, titleSkills, titleSkill, SonCounter, DaughterCounter, placeIndex,
             addAtt)
REALM_STORED(Palace, position, level, beauty, interactionsLeft, builder)
REALM_STORED(Builder, queueId, position, startTime)
REALM_STORED(BeautyFragment, beautyid, count)
REALM_STORED(Child, imgNum, name, starLv, sex, att, birthTime, motherId, nobility, aptitude, status)
REALM_STORED(NurserySeat, childrenIndex, seatTime, playNum, playTime, playType)

REALM_STORED(Treasure, counts)
REALM_STORED(Sagecraft, level, percent, extraKind, valueKind, extraValue)
REALM_STORED(Goods, id, level, wearer, streak, failTimes, sagecraft)
REALM_STORED(GoodsBags, bags)
REALM_STORED(GemEffect, kind, value)
REALM_STORED(Gem, id, kind, name, imgId, level, majorAtt, additiveAtt, wearer, openSlots)
REALM_STORED(Strategy, id, level, reserved, wearer)
REALM_STORED(DynamicGift, count, name, description)

REALM_STORED(CampaignProgress, chapter, stronghold)
REALM_STORED(Dock, goSeaTime, seaNum)

// The fields left out are the client's own, or are made afresh for each reply.
REALM_STORED(PlayerState,
             // The role and the court
             king, cost, treasure, kingTiliTime, buyTiliCount, rank, scienceLv, VIPGift, blessingBuff, isFirstPay,
             isGotFirstPayGift, galleryDetail, levy, isSigned, signedDays, gotSignStat, achieveJudgeValue, achieve1,
             // Draws
             mall, free, chance,
             // Ministers
             userMinister, mainMinisterId, fosterMax, ministerBattleArray, reinforcements, zhengwu,
             // The harem
             userBeauty, mainBeautyId, palaceList, buliderList, turnBoradNum, bFragment, children, seat,
             // Items and the harbour
             goods, gem, strategy, dynamicGift, dockList, goToSeaTimes,
             // The campaign
             script, scriptJY, strongholdCount, strongholdCountJY)

Json encodePlayer(const PlayerState& player) {
    // Fields outside the PlayerState list are not written, so encoding and then decoding does not
    // bring them back.
    return encode(player);
}

// Builds a new PlayerState instead of filling an existing one, so nothing carries over from a
// player already in memory.
PlayerState decodePlayer(const JsonReader& stored) {
    return decoded<PlayerState>(stored);
}

}  // namespace palace::realm
