/*
 * Gives a role an invitation code, lets it enter one code of another role, and rewards inviters by
 * tiers. Codes are not stored: codeOf computes one from the role's id and ownerOf turns it back.
 * enterCode files the entering role under the inviter in a record of the whole world.
 * inviteeLevels reads that list, adds a few invented players, and both loadInvitation and
 * claimReward judge the tiers by the result through stateOf.
 */
#include <algorithm>
#include <array>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "rules/events/invitation.h"

namespace palace::realm {
namespace {

/// Letters that cannot be taken for one another.
constexpr std::string_view codeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t codeLength = 6;
/// Spreads neighbouring roles' codes apart.
constexpr std::int64_t codeStride = 7919;
// The letters, length, stride and offset are shared by codeOf and ownerOf. Changing any of them
// would make codes already handed out name another role or none.
constexpr std::int64_t codeOffset = 48611;

/// A reward for invitees: so many of them, each at a level at least.
struct InvitationTier {
    int id;
    int invitees;
    int level;  ///< 1 for any
    AwardCard reward;
};

const std::array<InvitationTier, 6> tiers{{
    {1, 1, 1, {AwardType::Item, item::stamina, 5}},
    {2, 2, 1, {AwardType::Gold, 0, 100}},
    {3, 2, 10, {AwardType::Silver, 0, 50000}},
    {4, 2, 20, {AwardType::Goods, 6, 1}},
    {5,
     5,
     1,
     {.type = AwardType::DynamicGift, .id = 7, .count = 1, .name = "知己禮盒", .description = "廣邀好友所得的禮盒"}},
    {6, 10, 30, {AwardType::Item, item::ministerPill, 20}},
}};

/// What entering another's code brings.
const std::array<AwardCard, 3> welcome{{
    {AwardType::Gold, 0, 50},
    {AwardType::Silver, 0, 20000},
    {AwardType::Item, item::stamina, 2},
}};

/// The levels of the players whom a role's reign has brought in besides those who entered its code: one for every
/// five levels of its own, three at most.
constexpr std::array<int, 3> inventedInvitees{12, 25, 30};
constexpr int levelsPerInvented = 5;

struct InvitationRecord {
    static constexpr auto storedAs = "invitation";
    // Tiers are remembered by id, so an id must keep its meaning once someone has claimed it.
    std::vector<int> claimed;  ///< tier ids
    // Set once this role has entered another's code, and never cleared here.
    bool isRelate = false;
};
REALM_STORED(InvitationRecord, claimed, isRelate)

/// Who entered whose code, by the roles' ids.
struct Invitees {
    static constexpr auto storedAs = "invitees";
    // Kept with the world and not with a role, because entering a code adds to the inviter's list.
    std::map<std::int64_t, std::vector<std::int64_t>> byInviter;
};
REALM_STORED(Invitees, byInviter)

std::string codeOf(std::int64_t roleId) {
    // Writes the number in base 31, filling from the right. Role 1 gives 7919 + 48611 = 56530,
    // which becomes 223WUK; unused places on the left hold the first letter, which stands for
    // zero.
    std::int64_t value = roleId * codeStride + codeOffset;
    std::string code(codeLength, codeLetters.front());
    for (auto letter = code.rbegin(); letter != code.rend(); ++letter) {
        *letter = codeLetters[static_cast<std::size_t>(value % std::ssize(codeLetters))];
        value /= std::ssize(codeLetters);
    }
    return code;
}

/// The role whose code this is, if the code can be one.
std::optional<std::int64_t> ownerOf(std::string_view code) {
    if (code.size() != codeLength) return std::nullopt;
    std::int64_t value = 0;
    for (const char letter : code) {
        const auto digit = codeLetters.find(letter);
        if (digit == std::string_view::npos) return std::nullopt;
        value = value * std::ssize(codeLetters) + static_cast<std::int64_t>(digit);
    }
    // Only numbers that codeOf can produce pass: 56530 less the offset is 7919, hence role 1,
    // while 56531 leaves a remainder and belongs to nobody. Whether the role exists is for the
    // caller to ask.
    if (value < codeOffset || (value - codeOffset) % codeStride != 0) return std::nullopt;
    return (value - codeOffset) / codeStride;
}

std::vector<int> inviteeLevels(Context& context) {
    // A role of level 12 gets two invented invitees, of levels 12 and 25; from level 15 on it gets
    // all three.
    const int invented = std::min<int>(context.player.king.level / levelsPerInvented, std::ssize(inventedInvitees));
    std::vector<int> levels(inventedInvitees.begin(), inventedInvitees.begin() + invented);
    for (const std::int64_t id : context.world.record<Invitees>().byInviter[context.role.id]) {
        // Levels are read as they stand now, so a tier can come within reach as invitees grow. An
        // id that no longer finds a role is passed over.
        if (const auto invitee = context.world.roleWithId(id)) levels.push_back(invitee->player.king.level);
    }
    return levels;
}

InvitationReward::State stateOf(Context& context, const InvitationTier& tier, const std::vector<int>& levels) {
    // Asked first, so a claimed tier stays claimed whatever the levels say.
    if (std::ranges::find(context.record<InvitationRecord>().claimed, tier.id) !=
        context.record<InvitationRecord>().claimed.end())
        return InvitationReward::State::Claimed;
    // Only invitees at the tier's level or above count. Tier 3 asks for two of level 10, which the
    // invented levels 12 and 25 meet by themselves.
    const auto reached = std::ranges::count_if(levels, [&](int level) { return level >= tier.level; });
    return reached >= tier.invitees ? InvitationReward::State::Claimable : InvitationReward::State::NotMet;
}

const InvitationTier& tierOf(int id) {
    const auto tier = std::ranges::find(tiers, id, &InvitationTier::id);
    require(tier != tiers.end());
    return *tier;
}

void loadInvitation(Context& context) {
    const std::vector<int> levels = inviteeLevels(context);
    const auto row = [&](const InvitationTier& tier) {
        const AwardCard& reward = tier.reward;
        return Json::list({tier.id, static_cast<int>(stateOf(context, tier, levels)), tier.invitees, tier.level,
                           static_cast<int>(reward.type), reward.id, reward.count, reward.name, reward.description});
    };
    context.reply.set("InvitationCode", codeOf(context.role.id))
        .set("InvitedNum", std::ssize(levels))
        .set("AwardList", Json::listOf(tiers, row))
        .set("IsRelate", context.record<InvitationRecord>().isRelate ? 1 : 0);
}

/// The client books the reward itself, from its row, and reads only the key of a new piece of equipment.
void claimReward(Context& context) {
    const InvitationTier& tier = tierOf(context.request.integer("AwardID"));
    // Worked out afresh from the current levels, not from what the client was last shown.
    const auto state = stateOf(context, tier, inviteeLevels(context));
    require(state != InvitationReward::State::Claimed, "獎勵已經領取");
    require(state == InvitationReward::State::Claimable, "尚未達到領取條件");
    context.record<InvitationRecord>().claimed.push_back(tier.id);
    if (tier.reward.type == AwardType::Goods) {
        context.reply.set("Id", wireKey(grantGoods(context, tier.reward.id)));
    } else {
        grant(context, tier.reward);
    }
}

void enterCode(Context& context) {
    InvitationRecord& record = context.record<InvitationRecord>();
    require(!record.isRelate, "您已經填寫過邀請碼");
    require(context.player.king.level <= invitationLevel, "皇帝等級已超過10級");
    const std::string code = context.request.text("InvitationCode");
    const auto owner = ownerOf(code);
    // The code must decode to an id before the world is asked for the role.
    require(owner && context.world.roleWithId(*owner), "邀請碼不存在");
    require(*owner != context.role.id, "不能填寫自己的邀請碼");
    // Set after all the checks, so a mistyped code does not use up the one entry.
    record.isRelate = true;
    context.world.record<Invitees>().byInviter[*owner].push_back(context.role.id);
    // The welcome goes to the role that entered the code; the inviter gains only through the
    // tiers.
    for (const AwardCard& award : welcome) grant(context, award);
}

}  // namespace

void addInvitations(Registry& registry) {
    registry.command("27001", loadInvitation);
    registry.command("27002", claimReward);
    registry.command("27003", enterCode);
}

}  // namespace palace::realm
