#pragma once

#include <set>

#include "core/game.h"
#include "rules/campaign/drops.h"
#include "rules/campaign/progress.h"

namespace palace::campaign {

/// The guide leads through the first fight, and then back to the hub for its next chapter.
inline constexpr int guideChapter = 5;
inline constexpr int nextGuideChapter = 6;

struct ChapterChoice {
    int scriptIndex = 1;
    Mode dataFlag = Mode::Normal;
    bool shaodang = false;    ///< opened for sweeps
    bool sourceList = false;  ///< a rebuilt stronghold list comes back as it was left
};

/// The stronghold of the last fight or sweep.
struct StrongholdChoice {
    int strongholdIndex = 1;
    double strongholdList_y = 0;  ///< how far its list was scrolled
};

struct CampaignResult {
    bool isWin = false;
    std::vector<AwardCard> rewardList{};  ///< the drops as they were rolled
    NextProgress tempResult{};
    std::vector<AwardCard> giftData{};  ///< the awards as they were granted
    std::set<MinisterKey> ministerUpLv{};
    Amount mAddExp = 0;
};

/// What the campaign remembers while its scene makes way for a battle.
struct Session {
    ChapterChoice chapterChoice;
    StrongholdChoice strongholdChoice;
    bool isPanelShown = false;
    CampaignResult campaignResult;
    std::optional<std::vector<std::string>> roleNameCache;

    [[nodiscard]] Site site() const {
        return {chapterChoice.dataFlag, chapterChoice.scriptIndex, strongholdChoice.strongholdIndex};
    }
};

inline Session& sessionOf(Game& game) {
    return game.state<Session>();
}

inline const CampaignTables& campaignTables(const Game& game) {
    return game.gSetting.get<CampaignTables>();
}

}  // namespace palace::campaign
