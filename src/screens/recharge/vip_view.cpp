#include "screens/recharge/vip_view.h"

#include <fmt/format.h>

#include "rules/vip/vip_levels.h"
#include "rules/vip/vip_tables.h"
#include "screens/recharge/vip_actions.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/scrollers/slide_view.h"

namespace palace::recharge {

namespace {

constexpr Point title{240, 266};
// The pages
constexpr double pagesTop = 286;
constexpr Size pageSize{480, 444};
// Within a page, from its top left corner
namespace page {
/// Deep enough for the gift's amounts under its cards.
constexpr Point background{240, 220};
constexpr Point heading{240, 26};
constexpr Point separator{240, 50};
constexpr double privilegeX = 42;
constexpr double firstPrivilege = 70;
constexpr double privilegeStep = 28;
constexpr double toHotMark = 24;  ///< from the end of a privilege's line
// The gift's strip stands clear above its cards, and their amounts are written below them.
constexpr Point giftLabel{140, 272};
constexpr Point giftLevel{162, 272};
constexpr Point silverSlot{150, 350};
constexpr Point otherSlot{290, 350};
/// From a slot's centre: a card at 0.8 of its size is 112 high.
constexpr double amountTop = 58;
constexpr Point claimButton{400, 392};
constexpr TextStyle headingStyle{.size = 30, .color = color::slate, .bold = true};
constexpr TextStyle privilegeStyle{.size = 22, .color = color::umber};
constexpr TextStyle numberStyle{.size = 22, .color = color::umber, .bold = true};
constexpr TextStyle valueStyle{.size = 30, .color = color::jade, .bold = true};
constexpr TextStyle giftStyle{.size = 26, .color = color::amber, .bold = true};
constexpr TextStyle amountStyle{.size = 20, .color = color::umber, .bold = true};
}  // namespace page
// The page indicator, below the pages
constexpr Point indicator{240, 752};
constexpr double arrowApart = 50;
constexpr TextStyle indicatorStyle{.size = 24, .color = color::apricot, .bold = true};

}  // namespace

VipView::VipView(Parent parent, Game& game, std::optional<int> level, std::function<void(int level)> onClaimed)
    : View(parent, game), onClaimed_(*this, std::move(onClaimed)) {
    const int levels = tables().get<VipTables>().VIPGift.lastId();
    addImage("image/smallBackGround/mask.png", indicator);
    pageText_ = addText(fmt::format("1/{}", levels), indicatorStyle, indicator);
    addImage("image/common/other/nextL.png", {indicator.x - arrowApart, indicator.y});
    addImage("image/common/other/nextR.png", {indicator.x + arrowApart, indicator.y});
    addImage("image/recharge/other/tequan.png", title);

    slider_ = add<SlideView>(SlideViewOptions{
        .origin = {0, pagesTop}, .size = pageSize, .sceneNum = levels, .beginJumpListener = [this](int page) {
            turnedTo(page);
        }});
    for (int page = 1; page <= levels; ++page) {
        slider_->insertRow([this, page](Group& view, int) { drawPage(view, page); });
    }
    slider_->slideTo(vipOpeningPage(player(), level));
}

void VipView::turnedTo(int level) {
    pageText_->setText(fmt::format("{}/{}", level, tables().get<VipTables>().VIPGift.lastId()));
    claimButton_.remove();
    claimButton_ = addGroup({0, pagesTop});
    const Point at = page::claimButton;
    switch (vipGiftState(player(), level)) {
        case VipGiftState::Locked: break;
        case VipGiftState::Claimed: addSilentButton(*claimButton_, "image/recharge/yilingqu.png", at, {}); break;
        case VipGiftState::Claimable:
            addButton(game_, *claimButton_, ButtonImages::withOver("image/recharge/button/get.png"), at,
                      [this, level] { claim(level); });
            break;
    }
}

void VipView::drawPage(Group& view, int level) {
    view.addImage("image/recharge/backGround/box1.png", page::background);
    view.addImage("image/recharge/other/line.png", page::separator);
    view.addText(fmt::format("VIP{}特權", level), page::headingStyle, page::heading);

    const VipPrivilege& privileges = tables().get<VipTables>().privileges;
    double y = page::firstPrivilege;
    int number = 0;
    for (const PrivilegeRow& row : privileges.level.at(level)) {
        double x = page::privilegeX;
        const auto run = [&](const std::string& text, const TextStyle& style) {
            auto shown = view.addText(text, style, {x, y, ReferencePoint::CenterLeft});
            x += shown->width();
        };
        run(fmt::format("{}.", ++number), page::numberStyle);
        run(privileges.text.at(static_cast<std::size_t>(row.text - 1)), page::privilegeStyle);
        if (row.value > 0) run(std::to_string(row.value), page::valueStyle);
        if (row.isHot) view.addImage("image/recharge/other/remen.png", {x + page::toHotMark, y});
        y += page::privilegeStep;
    }
    drawGifts(view, level);
}

void VipView::drawGifts(Group& view, int level) {
    view.addImage("image/recharge/other/erwai.png", page::giftLabel);
    view.addText(fmt::format("VIP{}", level), page::giftStyle, {page::giftLevel, ReferencePoint::CenterLeft});
    for (const AwardCard& award : tables().get<VipTables>().VIPGift.at(level)) {
        const bool isSilver = award.type == AwardType::Silver;
        const Point slot = isSilver ? page::silverSlot : page::otherSlot;
        auto card = newHead(game_, view, {.typeID = award.type, .sizeID = CardSize::Medium, .setID = award.id}, slot);
        card->setScale(award.type == AwardType::Beauty ? 0.75 : 0.8);
        const Place below{slot.x, slot.y + page::amountTop, ReferencePoint::TopCenter};
        if (isSilver) view.addText(std::to_string(award.count), page::amountStyle, below);
        if (award.type == AwardType::Item) view.addText("x " + std::to_string(award.count), page::amountStyle, below);
    }
}

void VipView::claim(int level) {
    claimVipGift(game_, level, whileShown([this, level](const std::vector<AwardCard>& cards) {
                     bounceOff(game_, cards, whileShown([this, level] {
                                   if (*onClaimed_) (*onClaimed_)(level);
                               }));
                 }));
}

}  // namespace palace::recharge
