/*
 * Handles the system mails, the gifts that wait to be claimed and the gift codes, all kept in one
 * stored record for each role. A new role gets the welcome mails and gifts, and login tells the
 * client how many gifts wait and whether mail is unread. A gift is claimed on a copy of the
 * player, under the same rules as the client's, and the copy replaces the player only when every
 * check has passed. Codes skip the waiting list and put their packs straight into the player's
 * store.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "rules/mail/mail_gifts.h"

namespace palace::realm {
namespace {

struct SystemMail {
    std::string text;
    Seconds sent = 0;
};
REALM_STORED(SystemMail, text, sent)

/// A gift waiting to be claimed: gold when `kind` is 0, else a card of the kinds of the gift tab.
struct WaitingGift {
    // The type and the id together name a gift in a claim, so both go out with each row and must
    // come back unchanged.
    int giftType = 1;
    std::int64_t giftId = 0;
    int kind = 0;
    int configId = 0;
    Amount count = 0;
    std::string heading;
    std::string description;
    std::string packName;
    std::string packDescription;
};
REALM_STORED(WaitingGift, giftType, giftId, kind, configId, count, heading, description, packName, packDescription)

struct MailRecord {
    static constexpr auto storedAs = "mail";
    std::vector<SystemMail> mails;  ///< the newest first
    bool hasUnread = false;
    std::vector<WaitingGift> gifts;
    // Kept apart from the list so that ids go on rising after gifts are claimed and erased; the
    // size of the list would give an id twice.
    std::int64_t lastGiftId = 0;
    std::vector<std::string> codesUsed;
};
REALM_STORED(MailRecord, mails, hasUnread, gifts, lastGiftId, codesUsed)

constexpr int goldKind = 0;
// The only card kind with its own name and description; withGift turns it into a dynamic gift, and
// giftRow adds two fields for it.
constexpr int packKind = 5;
/// What the server means by a gift's type, which the client only sends back: these come with the new reign.
constexpr int welcomeGift = 1;

const std::array welcomeMails{
    "恭迎陛下登基！新朝初立，百廢待興，願陛下勵精圖治，開創盛世。",
    "每日上朝徵收可充實國庫，徵收次數會隨時間恢復，請陛下勿忘朝政。",
    "後宮佳麗靜候聖駕，寵幸妃子可得皇子，皇子長成後可封爵賜婚。",
    "翰林院可培養大臣，提升等級與屬性，大臣越強，國力越盛。",
    "出征沙場可得銀兩與裝備，攻下據點即可開啟新的戰場；每一章最先攻克的君主，都將名列青史，萬世傳頌。",
    "郵件中的禮物請在禮物頁領取，領取後即收入國庫。",
    "陛下如有疑問，可查看各處的說明，臣等隨時聽候差遣。",
};

struct GiftOnOffer {
    int kind;
    int configId;
    Amount count;
    const char* heading;
    const char* description;
    const char* packName = "";
    const char* packDescription = "";
};

// Offered twice below. When the claim finds a copy of this minister with the player, it draws no
// new key and replies with an empty ID list.
constexpr int welcomeMinister = 6;
const std::array welcomeGifts{
    GiftOnOffer{goldKind, 0, 50, "開國賀禮", "恭賀陛下登基，特獻元寶以充內帑。"},
    GiftOnOffer{goldKind, 0, 100, "首日賀禮", "新朝第一日，百官同賀"},
    GiftOnOffer{1, item::stamina, 5, "體力補給", "御膳房特製的滋補湯藥"},
    GiftOnOffer{2, 2, 1, "佳人入宮", "江南佳麗，願入宮侍奉陛下。"},
    GiftOnOffer{3, welcomeMinister, 1, "賢臣來投", "聞陛下求賢若渴，特來投效。"},
    GiftOnOffer{3, welcomeMinister, 1, "再度來投", "同一位賢臣再度上書，願為陛下效力。"},
    GiftOnOffer{4, 6, 1, "神兵賀禮", "兵部進獻的精良兵器。"},
    GiftOnOffer{packKind, 10, 1, "開國禮包", "內務府備下的賀禮。", "郵件禮包", "郵件所附的禮包"},
};

/// The codes that this server takes, each once a role, and the packs that each brings.
struct GiftCode {
    const char* code;
    // Pack id and what it holds. The second code brings packs 13, 14 and 15 with counts of 1, 2
    // and 1.
    std::vector<std::pair<int, DynamicGift>> packs;
};
const std::array<GiftCode, 3> giftCodes{{
    {"PALACE2026", {{12, {1, "開國禮盒", "兌換碼換得的開國禮盒"}}}},
    {"THREEGIFTS",
     {{13, {1, "春禮盒", "兌換碼換得的春禮盒"}},
      {14, {2, "夏禮盒", "兌換碼換得的夏禮盒"}},
      {15, {1, "秋禮盒", "兌換碼換得的秋禮盒"}}}},
    {"A&B=C%D", {{16, {1, "巧字禮盒", "以巧字兌換碼換得的禮盒"}}}},
}};

void sendWelcome(Context& context) {
    MailRecord& mail = context.record<MailRecord>();
    for (const char* text : welcomeMails) mail.mails.push_back({text, context.now});
    mail.hasUnread = true;
    for (const GiftOnOffer& gift : welcomeGifts) {
        // The counter is raised before use, so a new role's eight gifts get ids 1 to 8.
        mail.gifts.push_back({.giftType = welcomeGift,
                              .giftId = ++mail.lastGiftId,
                              .kind = gift.kind,
                              .configId = gift.configId,
                              .count = gift.count,
                              .heading = gift.heading,
                              .description = gift.description,
                              .packName = gift.packName,
                              .packDescription = gift.packDescription});
    }
}

void listMails(Context& context) {
    MailRecord& mail = context.record<MailRecord>();
    // Asking for the list is what marks the mail as read, for all mails at once; there is no mark
    // on a single mail.
    mail.hasUnread = false;
    context.reply.set("Email", Json::listOf(mail.mails, [&](const SystemMail& row) {
                          return Json::list({row.text, context.timeText(row.sent)});
                      }));
}

Json giftRow(const WaitingGift& gift) {
    // Gold has a shorter row, without kind and config id, because it travels in a list of its own.
    // A card has seven fields, and a pack nine.
    if (gift.kind == goldKind)
        return Json::list({gift.giftType, gift.giftId, gift.count, gift.heading, gift.description});
    Json row =
        Json::list({gift.giftType, gift.giftId, gift.kind, gift.configId, gift.count, gift.heading, gift.description});
    if (gift.kind == packKind) row.push(gift.packName).push(gift.packDescription);
    return row;
}

void listGifts(Context& context) {
    Json gold = Json::list();
    Json cards = Json::list();
    for (const WaitingGift& gift : context.record<MailRecord>().gifts)
        (gift.kind == goldKind ? gold : cards).push(giftRow(gift));
    context.reply.set("GoldGift", gold).set("CardGift", cards);
}

/// The gift as the client's rules see it, alone in its list.
PlayerState withGift(const PlayerState& player, const WaitingGift& gift, GiftList list) {
    // Works on a full copy, so the rules can change it freely while the real player stays as it
    // was.
    PlayerState state = player;
    MailGift row{.giftType = gift.giftType, .giftId = gift.giftId};
    if (list == GiftList::Gold) {
        row.content = {.type = AwardType::Gold, .count = gift.count};
    } else {
        // Apart from packs, a card's kind is the number of its award type, so the cast is right
        // only while the two numberings agree.
        row.content = {.type = gift.kind == packKind ? AwardType::DynamicGift : static_cast<AwardType>(gift.kind),
                       .id = gift.configId,
                       .count = gift.count,
                       .name = gift.packName,
                       .description = gift.packDescription};
    }
    // Both lists are emptied so that the gift stands at index 0, where claimGift looks for it.
    state.goldGift.clear();
    state.gardGift.clear();
    (list == GiftList::Gold ? state.goldGift : state.gardGift).push_back(row);
    return state;
}

/// The client sends what it worked out of the card; it must be what the tables make of this role's cards. A value
/// that is not a number is a list of numbers in JSON (the offices, "[5]"), and it is read as one.
void checkClaimValues(Context& context, const std::vector<ClaimValue>& expected) {
    constexpr double slack = 1e-6;
    for (const ClaimValue& value : expected) {
        if (const auto* number = std::get_if<double>(&value.value)) {
            // Numbers may differ by up to 0.000001, as both sides work them out in floating point
            // and an exact comparison could refuse an honest claim.
            require(std::abs(context.request.number(value.name) - *number) <= slack, "禮物的資料不符");
        } else {
            const JsonReader list = JsonReader::parse(std::get<std::string>(value.value), value.name);
            // Both sides are parsed and written out again, so "[5]" and "[ 5 ]" compare as equal.
            require(context.request.json(value.name).dump() == list.dump(), "禮物的資料不符");
        }
    }
}

// A beauty or minister needs a key only when no copy was found, while goods get one each time.
// Other awards have no key, and the reply's ID list is then empty.
std::optional<std::int64_t> keyForNewThing(Context& context, const MailGift& gift, const GiftCopy& copy) {
    switch (gift.content.type) {
        case AwardType::Beauty:
            if (copy.beauty) return std::nullopt;
            return newKeyValue(context);
        case AwardType::Minister:
            if (copy.minister) return std::nullopt;
            return newKeyValue(context);
        case AwardType::Goods: return newKeyValue(context);
        default: return std::nullopt;
    }
}

/// The client books the gift itself, from its row and what it worked out; the realm books the same with the same rules.
void claimGift(Context& context) {
    const auto list = static_cast<GiftList>(context.request.integer("Type", 1, 2));
    const int giftType = context.request.integer("GiftType");
    const std::int64_t giftId = context.request.amount("GiftID");
    std::vector<WaitingGift>& gifts = context.record<MailRecord>().gifts;
    const auto waiting = std::ranges::find_if(gifts, [&](const WaitingGift& gift) {
        // The list must fit as well: a gold gift asked for through the card list counts as not
        // found.
        return gift.giftId == giftId && gift.giftType == giftType &&
               (gift.kind == goldKind) == (list == GiftList::Gold);
    });
    require(waiting != gifts.end(), "找不到這份禮物");
    // The looked-up row is not used; the point is that the id is checked against the right table
    // before the rules work with it.
    if (waiting->kind == 2) rowOf(context.tables.beauty, waiting->configId);
    if (waiting->kind == 3) rowOf(context.tables.minister, waiting->configId);
    if (waiting->kind == 4) rowOf(context.tables.goods, waiting->configId);

    PlayerState state = withGift(context.player, *waiting, list);
    const GiftPlace place{list, 0};
    const MailGift& gift = giftAt(state, place);
    const GiftCopy copy = copyOfGift(context.tables, state, gift.content);
    // The expected values come from the player as he is before the claim, so this must precede
    // storeGiftClaim.
    checkClaimValues(context, giftClaimValues(context.tables, gift, copy));
    const auto key = keyForNewThing(context, gift, copy);
    storeGiftClaim(context.tables, state, place, copy, key);
    // The copy's lists held only this one gift for the rules to work on. The player's own lists
    // are put back before the copy takes his place, or they would be lost.
    state.goldGift = context.player.goldGift;
    state.gardGift = context.player.gardGift;
    context.player = std::move(state);
    // `waiting` points into this list, so the gift is erased only when its fields are no longer
    // needed.
    gifts.erase(waiting);
    context.reply.set("ID", key ? Json::list({*key}) : Json::list());
}

const GiftCode* codeOf(std::string_view typed) {
    // The text must match exactly, capitals and spaces included.
    const auto code = std::ranges::find_if(giftCodes, [&](const GiftCode& known) { return typed == known.code; });
    return code == giftCodes.end() ? nullptr : &*code;
}

void redeemCode(Context& context) {
    const std::string typed = context.request.text("ActivationCode");
    const GiftCode* code = codeOf(typed);
    require(code, "兌換碼不存在");
    std::vector<std::string>& used = context.record<MailRecord>().codesUsed;
    require(std::ranges::find(used, typed) == used.end(), "此兌換碼已經兌換過了");
    // Marked once for the whole code, not for each pack, so a code with three packs is used up by
    // a single call.
    used.push_back(typed);
    Json rows = Json::list();
    for (const auto& [packId, pack] : code->packs) {
        addGiftPack(context.player, packId, pack);
        rows.push(Json::list({packId, pack.count, pack.name, pack.description}));
    }
    context.reply.set("DynamicGift", rows);
}

void describeMail(Context& context) {
    const MailRecord& mail = context.record<MailRecord>();
    // HasPresent is a number, 8 for a new role that has claimed nothing, while HasEmail is only 1
    // or 0.
    context.reply.set("HasPresent", std::ssize(mail.gifts)).set("HasEmail", mail.hasUnread ? 1 : 0);
}

}  // namespace

void addMail(Registry& registry) {
    registry.command("19003", listMails);
    registry.command("13001", listGifts);
    registry.command("13002", claimGift);
    registry.command("13003", redeemCode);
    registry.onNewRole.add(sendWelcome);
    registry.onLogin.add(describeMail);
}

}  // namespace palace::realm
