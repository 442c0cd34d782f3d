#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/awards/award_card.h"
#include "rules/battle/setup.h"
#include "rules/tables/table.h"

namespace palace {
class JsonReader;
struct Tables;
}  // namespace palace

namespace palace::campaign {

/// Numbered as `FightType` is.
enum class Mode { Normal = 1, Elite = 2 };

/// Picks a row's background. Forts and lairs allow only so many fights a day.
enum class StrongholdKind { Outpost = 1, Fort = 2, Lair = 3 };

struct Drop {
    AwardType type = AwardType::Item;
    int id = 0;
    int chance = 0;  ///< in per cent
};

struct StrongholdRow {
    std::string name;
    Lines text;
    int kingLv = 1;
    StrongholdKind flagNum = StrongholdKind::Outpost;
    int count = 0;  ///< the fights that a limited stronghold allows
    struct Reward {
        Amount experience = 0;
        Amount silver = 0;
    } rewardAdd;
    std::vector<Drop> drops;  ///< the lists `beauty`, `equip` and `prop`, in that order
    battle::NpcLineup ministerids{};
    /// Which of its chapter's counters, from 0, counts its fights; none for a stronghold without a limit.
    std::optional<std::size_t> fireTimesIndex{};
};

struct ChapterRow {
    std::string name;
    int imgId = 0;
    Lines text;  ///< the last is the subtitle
    Table<StrongholdRow> stronghold;
};

/// One stronghold of the campaign. Both numbers count from 1.
struct Site {
    Mode mode = Mode::Normal;
    int chapter = 1;
    int stronghold = 1;
};

struct CampaignTables {
    Table<ChapterRow> script;
    Table<ChapterRow> scriptJY;
    int scriptEnergy = 0;
    int scriptEnergyJY = 0;

    [[nodiscard]] const Table<ChapterRow>& chapters(Mode mode) const { return mode == Mode::Elite ? scriptJY : script; }
    [[nodiscard]] int energy(Mode mode) const { return mode == Mode::Elite ? scriptEnergyJY : scriptEnergy; }
    [[nodiscard]] const StrongholdRow& at(const Site& site) const {
        return chapters(site.mode).at(site.chapter).stronghold.at(site.stronghold);
    }
};

CampaignTables readCampaignTables(const JsonReader& file, const Tables& tables);

}  // namespace palace::campaign
