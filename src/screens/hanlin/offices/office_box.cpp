/*
 * Shows one office for one minister: its bonuses and skill and, while it is not yet open, its
 * requirements, tokens and cost. The detail is built first, with `bottom_` moving down as each
 * part is added, because the frame's height depends on where it ends. The buttons are then placed
 * from the frame's top plus that height. An open office offers a switch of office or skill, an
 * openable one offers the appointment, and other states show the detail alone.
 */
#include "screens/hanlin/offices/office_box.h"

#include <fmt/format.h>

#include "rules/rounding.h"
#include "screens/hanlin/offices/office_pieces.h"
#include "screens/hanlin/offices/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::hanlin {
namespace {

constexpr int dim = 128;
constexpr double left = 80;
// Used for the cost line alone; the other parts bring their own heights.
constexpr double lineHeight = 30;
constexpr Color unmet = color::coral;
constexpr double centerX = 240;
/// The frame holds the detail and, below it, what can be done
constexpr double choicesHeight = 200;
constexpr double conferHeight = 100;
// The detail, from its top
constexpr double detailTop = 24;
constexpr double toHeading = 22;
constexpr double headingHeight = 40;
constexpr double toBonuses = 13;
constexpr double toRequirements = 13;
constexpr double toCost = 18;
constexpr TextStyle headingStyle{.size = 25, .color = color::amber, .bold = true};
// Below the detail, from its bottom
constexpr double toConferButton = 30;
constexpr double toChoices = 44;
constexpr double choiceButtonX = 346;
constexpr double choiceStep = 62;
// A token's box
constexpr Point tokenIcon{114, 406};
constexpr Point tokenLines{178, 358};
constexpr double tokenLinesWidth = 240;
constexpr double tokenStep = 100;
constexpr double tokenBoxHeight = 230;
// The tokens that an office asks for, from the line's top
constexpr double toTokenIcon = 34;
constexpr double tokenIconScale = 0.66;
constexpr double toTokenCount = 80;
constexpr TextStyle heldStyle{.color = color::willow};
constexpr TextStyle lackingStyle{.color = color::apricot};
constexpr double tokensHeight = 90;

std::string itemImage(int itemId) {
    return fmt::format("image/treasure/prop/{}.png", itemId);
}

}  // namespace

OfficeBox::OfficeBox(Parent parent, Game& game, const OfficeBoxOptions& options)
    : ModalBox(parent, game, dim), office_(tables().ministerOfficer.at(options.positionId)) {
    const Minister& minister = player().userMinister.at(options.minister);
    const OfficeStatus status = officeStatus(tables(), minister, office_);
    checkedStats(game, options.minister);

    // The panel is filled before the frame exists, with its y counted from 0. With `bottom_` at
    // 300, an open office gets a frame height of 500 and others 400.
    panel_ = addGroup();
    officeDetailPanel(minister, status);
    const Frame& frame = addFrame({.heightCount = bottom_ + (isOpen(status) ? choicesHeight : conferHeight)});
    const double top = frame.titlePosition().y;
    // Moves the whole detail down to the frame's title. The frame was added after the panel and
    // would cover it, so the panel must also come to the front.
    panel_->setPosition({0, top});
    panel_->toFront();

    // The choices belong to the box and not to the panel, so `top` has to be added to their y.
    if (isOpen(status)) addChoices(minister, options, top + bottom_ + toChoices);
    if (status == OfficeStatus::Openable) {
        // The caller's callback goes straight to the button. The box does not close itself on it,
        // so that is left to the callback.
        addButton(game, *this, ButtonImages::withOver("image/hanlin/office/confer.png"),
                  {centerX, top + bottom_ + toConferButton}, options.onConfer);
    }
    addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), frame.closePosition(),
              [this] { remove(); });
}

void OfficeBox::officeDetailPanel(const Minister& minister, OfficeStatus status) {
    const TextId kind = office_.typeId == MinisterKind::Civil ? texts::civilOffice : texts::militaryOffice;
    panel_->addText(fmt::format("{}{} ({}{})", text(texts::officeTitle), office_.name,
                                nameOf(tables().ministerOfficerLevel, office_.level), text(kind)),
                    styles::title, {centerX, 0});
    // From here on `bottom_` is the y where the next part starts, and each helper must add the
    // height it used. The title sits at 0, above that count.
    bottom_ = detailTop;

    addHeading(text(texts::bonusHeading));
    bottom_ += addBonuses(game_, *panel_, office_, {left, bottom_ + toBonuses}, {.names = texts::bonusNames});
    addSkill();
    // An office that is already open needs no requirements, tokens or cost, so the panel ends with
    // the skill.
    if (isOpen(status)) return;

    addRequirements(minister);
    addTokens();
    const double cost = officeCost(tables(), office_.typeId, office_);
    // Up to 14 significant digits without trailing zeros, so a cost of 1500 reads "1500" and not
    // "1500.000000".
    addFigure(*panel_, text(texts::officeCost), fmt::format("{:.14g}", cost), {left, bottom_ + toCost});
    bottom_ += lineHeight;
}

void OfficeBox::addHeading(const std::string& heading) {
    // The heading is centred 22 below the current end and takes 40 in all: from 24, it stands at
    // 46 and the next part starts at 64.
    const double y = bottom_ + toHeading;
    panel_->addImage("image/hanlin/office/heading.png", {centerX, y});
    panel_->addText(heading, headingStyle, {centerX, y});
    bottom_ += headingHeight;
}

void OfficeBox::addSkill() {
    const MinisterSkillRow& skill = tables().ministerSkillNew.at(office_.skill);
    addHeading(text(texts::officeSkill) + skill.name);
    // Takes the effects before the first entry that matches the end marker, and all of them if
    // none does. The width below leaves the same margin of 80 on both sides.
    const std::span effects{skill.effects.begin(), std::ranges::find(skill.effects, "")};
    bottom_ += addEffects(*panel_, effects, {left, bottom_}, screenW - 2 * left);
}

void OfficeBox::addRequirements(const Minister& minister) {
    addHeading(text(texts::requirementHeading));
    const auto requirements = officeRequirements(tables(), minister, office_);
    int count = 0;
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const OfficeRequirement& requirement = requirements.at(i);
        const bool isSum = i == 0;
        // The first requirement is drawn even at zero, the others only when something is needed.
        // `i` still picks the name while `count` picks the cell, so skipped ones leave no gap:
        // needs of 500, 0 and 30 fill cells 0 and 1, the second with the name at index 2.
        if (!isSum && requirement.needed == 0) continue;
        addFigure(*panel_, text(texts::requirementNames.at(i)), floorToAmount(requirement.needed),
                  gridCell({left, bottom_ + toRequirements}, count++))
            ->setColor(requirement.isMet() ? color::willow : unmet);
    }
    // Only the drawn entries count towards the height.
    bottom_ += gridHeight(count);
}

void OfficeBox::addTokens() {
    constexpr double step = tokenStep;
    addHeading(text(texts::tokenHeading));
    // Must come before the next line, where `size() - 1` would wrap round to a huge number for an
    // empty list.
    if (office_.treasure.empty()) return;

    // Centres the row of icons on the screen: two tokens stand at 190 and 290, three at 140, 240
    // and 340.
    double x = centerX - step * static_cast<double>(office_.treasure.size() - 1) / 2;
    for (const ItemCount& need : office_.treasure) {
        const auto icon = panel_->addImage(itemImage(need.item), {x, bottom_ + toTokenIcon});
        icon->setScale(tokenIconScale);
        // `need` is captured by value, since the tap comes long after the loop has ended.
        icon->onTap([this, need] { showToken(need.item); });
        const Amount held = player().treasure.count(need.item);
        panel_->addText(fmt::format("{}/{}", held, need.count), held >= need.count ? heldStyle : lackingStyle,
                        {x, bottom_ + toTokenCount});
        x += step;
    }
    bottom_ += tokensHeight;
}

void OfficeBox::addChoices(const Minister& minister, const OfficeBoxOptions& options, double y) {
    // Draws a label and returns the place for the button or image beside it. `std::exchange` gives
    // back the old y while moving `y` on: from 500, it returns {346, 500} and the next label
    // stands at 562.
    const auto addLabel = [this, &y](TextId label) {
        addText(text(label), styles::caption, {left, y, ReferencePoint::CenterLeft});
        return Point{choiceButtonX, std::exchange(y, y + choiceStep)};
    };
    if (office_.id == minister.position) {
        addImage("image/hanlin/office/currentOffice.png", addLabel(texts::currentOfficeLabel));
    } else {
        addButton(game_, *this, ButtonImages::withOver("image/hanlin/office/switch.png"), addLabel(texts::switchLabel),
                  options.onSwitch);
    }
    // Checked apart from the office, because a minister can hold one office and use the skill of
    // another. Each line shows either a mark for what is in use or a button to change to it.
    if (office_.skill == minister.skill) {
        addImage("image/hanlin/office/currentSkill.png", addLabel(texts::currentSkillLabel));
    } else {
        addButton(game_, *this, ButtonImages::withOver("image/hanlin/office/changeSkill.png"),
                  addLabel(texts::changeSkillLabel), options.onChangeSkill);
    }
}

void OfficeBox::showToken(int itemId) {
    const TreasureRow& token = tables().treasure.at(itemId);
    const auto box = getBoxInfo(game_, *this, {.heightCount = tokenBoxHeight});
    box->addText(token.title, styles::title, box->frame().titlePosition());
    box->addImage(itemImage(itemId), tokenIcon);
    // The held count is read when the box opens, so it reflects the treasure at the time of the
    // tap.
    const std::array lines{text(texts::tokenUse) + token.detail3, text(texts::tokenIsSpent),
                           text(texts::tokensHeld) + std::to_string(player().treasure.count(itemId))};
    addEffects(*box, lines, tokenLines, tokenLinesWidth);
}

}  // namespace palace::hanlin
