/*
 * Improves a beauty the role owns: a star, experience from serving, or the choice of a title
 * skill. serve is the long path: it checks the choice, works out the outcome with servePreview,
 * compares it with the figures the client sent, and changes the role only when they agree.
 */
#include <algorithm>
#include <set>

#include "base/string_util.h"
#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/payment.h"
#include "rules/harem/beauty_growth.h"
#include "rules/levelling.h"

namespace palace::realm {
namespace {

Beauty& namedBeauty(Context& context) {
    return owned(context.player.userBeauty, context.request.key<BeautyKey>("BeautyID"));
}

void starUp(Context& context) {
    Beauty& beauty = namedBeauty(context);
    // An empty cost means that she cannot rise, so afterStarUp is reached only for a beauty who
    // can.
    require(harem::starUpCost(context.tables, beauty).has_value(), "佳麗尚不能升星");
    beauty = harem::afterStarUp(context.tables, beauty);
}

/// The beauties that `Consume` names, each followed by ";".
std::vector<BeautyKey> consumedBeauties(Context& context, BeautyKey served) {
    std::vector<BeautyKey> keys;
    std::set<BeautyKey> seen;
    for (const BeautyKey key : context.request.keys<BeautyKey>("Consume", ';')) {
        // insert returns false for a key already seen, so a beauty can be used up once in a
        // request, and never for herself.
        require(key != served && seen.insert(key).second, "佳麗資料有誤");
        require(!owned(context.player.userBeauty, key).isConcubine(), "已入住的佳麗不能侍奉");
        keys.push_back(key);
    }
    return keys;
}

/// Whether a field carries the value that the realm works out, as it travels.
bool carries(const Context& context, std::string_view field, double value) {
    // The numbers are compared as text, so two doubles that differ only beyond the digits written
    // count as equal.
    return formatNumber(context.request.number(field)) == formatNumber(value);
}

void serve(Context& context) {
    PlayerState& player = context.player;
    const BeautyKey key = context.request.key<BeautyKey>("BeautyID");
    const Beauty& beauty = owned(player.userBeauty, key);
    const harem::ServeChoice choice{.pills = context.request.integer("ExpPills"),
                                    .etiquette = context.request.integer("Etiquette"),
                                    .beauties = consumedBeauties(context, key)};
    require(!choice.empty(), "請選擇侍女");
    // Nothing can be chosen once she stands at the cap, etiquette items included.
    require(beauty.lv < levelCap(context.tables, player), "佳麗已達等級上限");
    require(player.treasure.count(item::beautyPill) >= choice.pills, "道具不足");
    require(player.treasure.count(item::etiquette) >= choice.etiquette, "道具不足");

    // The preview leaves the role as it is. The same object is compared below and then applied, so
    // what is booked is exactly what the client showed.
    const harem::ServePreview preview = harem::servePreview(context.tables, player, beauty, choice);
    require(context.request.integer("Level") == preview.beautyLv &&
                context.request.amount("Exp") == preview.experience && carries(context, "Att", preview.charm),
            "佳麗資料有誤");
    harem::applyServe(context.tables, player, key, preview, choice);
    // The counter takes the level from the preview, the one she has just been raised to.
    setCounter(context, Counter::BeautyLevel, preview.beautyLv);
}

void equipRankSkill(Context& context) {
    Beauty& beauty = namedBeauty(context);
    const int skill = context.request.integer("PPSkill", 1);
    // Only a skill that she has already learnt can be equipped; titleSkills holds those, and
    // titleSkill the one in use.
    require(std::ranges::find(beauty.titleSkills, skill) != beauty.titleSkills.end(), "佳麗尚未習得這項技能");
    beauty.titleSkill = skill;
}

}  // namespace

void addBeautyDetail(Registry& registry) {
    registry.command("4008", serve);
    registry.command("4014", starUp);
    registry.command("4016", equipRankSkill);
}

}  // namespace palace::realm
