/*
 * Draws a beauty's talent skill and equipped rank skill side by side, with the learned rank skills
 * in a scrolling list below. `showSkillView` clears the view and draws everything from the
 * player's data, so the tab holds no copy of her skills. Equipping another goes from a row's
 * button through `change` to `equipRankSkill`, whose callback draws the tab anew. A skill id of 0
 * stands for no equipped rank skill.
 */
#include "screens/harem/detail/skill_tab.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/harem/ranks.h"
#include "screens/harem/detail/detail_actions.h"
#include "screens/harem/detail/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace::harem {

namespace {

using namespace detail_texts;

// The two columns: her talent skill and her rank skill
constexpr Point headerCenter{240, 282};
constexpr double talentX = 130;
constexpr double rankX = 350;
constexpr double columnHeadingY = 180;
constexpr double columnCenterY = 300;
constexpr Point columnsCut{screenCenter.x, columnCenterY};
constexpr double nameY = 224;
/// Where a skill's description starts; a short one starts lower.
constexpr double effectsTop = 262;
constexpr double shortEffectsDrop = 15;
constexpr int shortEffectsLines = 2;
constexpr int columnUnits = 20;
constexpr double lineStep = 26;
constexpr TextStyle columnHeadingStyle{.size = 26, .color = color::amber, .bold = true};
constexpr TextStyle effectsStyle{.size = 21, .color = color::ivory};
constexpr Point chanceLine{240, 742};
constexpr TextStyle chanceStyle{.size = 23, .color = color::apricot};
// The learned rank skills
constexpr Rect listArea{20, 418, 440, 290};
// The list is 290 high, so two rows of 140 fit and a third just shows its edge.
constexpr double rowStep = 140;
constexpr Point rowCenter{220, 65};
constexpr Point rowNameStart{20, 32};
constexpr double toRankName = 8;
constexpr Point rowEffectsStart{24, 82};
constexpr int rowEffectsUnits = 50;
constexpr double rowLineStep = 24;
constexpr Point rowEnd{380, 34};
constexpr TextStyle rankNameStyle{.size = 22, .color = color::amber};
constexpr TextStyle rowEffectsStyle{.size = 20, .color = color::ivory};
constexpr TextStyle equippedStyle{.size = 22, .color = color::willow, .bold = true};
constexpr Point placeholderCenter{240, 560};
constexpr TextStyle placeholderStyle{.size = 24, .color = color::apricot, .bold = true};

std::string skillNameImage(int skillId) {
    return fmt::format("image/harem/skillName/{}.png", skillId);
}

/// Cut into lines of `units`, where a stop that would stand alone on the last line stays on the one before.
std::vector<std::string> cutLines(const std::string& text, int units) {
    std::vector<std::string> lines = cut(text, units);
    if (lines.size() >= 2 && (lines.back() == "。" || lines.back() == "，")) {
        // The line before may grow one character past `units`: a cut that ends in a lone "。"
        // becomes one line fewer, with the stop at its end.
        lines[lines.size() - 2] += lines.back();
        lines.pop_back();
    }
    return lines;
}

// Runs the pieces together without a break, so that `cutLines` alone decides where lines end for
// the width at hand.
std::string joined(const Lines& pieces) {
    std::string all;
    for (const std::string& piece : pieces) all += piece;
    return all;
}

/// The rank that teaches the skill, as "(name)"; nothing when no rank does.
std::string teachingRank(const Tables& tables, int skillId) {
    for (const ConcubineTitleRow& rank : tables.concubineTitles) {
        // The first rank with this skill wins if several teach it.
        if (rank.skill == skillId) return fmt::format("({})", rank.name);
    }
    return {};
}

}  // namespace

SkillTab::SkillTab(Parent parent, Game& game, BeautyKey key, bool canChange)
    : View(parent, game), beautyOnlyId_(key), canChange_(canChange) {
    showSkillView();
}

// Works on a copy, so her own order stays as it is.
std::vector<int> SkillTab::shownOrder(const Beauty& beauty) {
    std::vector<int> order = beauty.titleSkills;
    const auto equipped = std::ranges::find(order, beauty.titleSkill);
    // Moves the equipped skill to the front and shifts those before it by one: 11, 12, 13 with 13
    // equipped becomes 13, 11, 12. The list stays unchanged when the equipped skill isn't in it.
    if (order.size() >= 2 && equipped != order.end()) std::rotate(order.begin(), equipped, equipped + 1);
    return order;
}

// Looks the beauty up anew each time, so a call after a change shows the new skill.
void SkillTab::showSkillView() {
    clear();
    const Beauty& beauty = player().userBeauty.at(beautyOnlyId_);
    addLearned(beauty);
    addHeader(beauty);
}

void SkillTab::addHeader(const Beauty& beauty) {
    addImage("image/harem/others/box1.png", headerCenter);
    addImage("image/harem/backGround/skill/2.png", {talentX, columnCenterY});
    // Kept in a variable because it is hidden again below when no rank skill is equipped.
    const auto rankBack = addImage("image/harem/backGround/skill/3.png", {rankX, columnCenterY});
    addImage("image/harem/others/cutLine1.png", columnsCut);
    addText("天賦技能", columnHeadingStyle, {talentX, columnHeadingY});
    addText("妃位技能", columnHeadingStyle, {rankX, columnHeadingY});

    addSkillColumn(beauty.skill, talentX, nameY);
    if (beauty.titleSkill != 0) {
        addSkillColumn(beauty.titleSkill, rankX, nameY);
    } else {
        rankBack->setVisible(false);
        addText(text(noRankSkill), effectsStyle, {rankX, columnCenterY});
    }
    // Her rank must have a row in the table, even when she has no rank skill.
    const ConcubineTitleRow& rank = tables().concubineTitles.at(beauty.titleId);
    addText(fmt::format("{}{}{}", text(rankSkillChance), rank.skillChance, text(rankSkillChanceEnd)), chanceStyle,
            chanceLine);
}

void SkillTab::addSkillColumn(int skillId, double x, double top) {
    addImage(skillNameImage(skillId), {x, top});
    const BeautySkillRow* row = getBeautySkillInfo(tables(), skillId);
    // A skill without a row still shows its name image, with no description under it.
    if (!row) return;
    const std::vector<std::string> lines = cutLines(joined(row->effects), columnUnits);
    // Two lines start at 277 and end at 303; three start at 262 and end at 314. The drop keeps a
    // short text nearer the column's middle.
    double y = effectsTop + (std::ssize(lines) <= shortEffectsLines ? shortEffectsDrop : 0);
    for (const std::string& line : lines) {
        addText(line, effectsStyle, {x, y});
        y += lineStep;
    }
}

void SkillTab::addLearned(const Beauty& beauty) {
    // With nothing learned, a placeholder stands where the list would be.
    if (beauty.titleSkills.empty()) {
        addImage("image/strength/achieve/backGround/award.png", placeholderCenter);
        addText(text(noRankSkillLearned), placeholderStyle, placeholderCenter);
        return;
    }
    // Rows are drawn only while a rank skill is equipped.
    if (beauty.titleSkill == 0) return;
    const auto list = add<ScrollView>(ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true});
    double y = 0;
    for (const int skillId : shownOrder(beauty)) {
        addLearnedRow(*list->content().addGroup({0, y}), beauty, skillId);
        y += rowStep;
    }
}

void SkillTab::addLearnedRow(Group& row, const Beauty& beauty, int skillId) {
    row.addImage("image/imperialGarden/backGround/box4.png", rowCenter);
    const auto name = row.addImage(skillNameImage(skillId), {rowNameStart, ReferencePoint::CenterLeft});
    // Starts from the right edge of the name image, so the rank follows it whatever the image's
    // width.
    row.addText(teachingRank(tables(), skillId), rankNameStyle,
                {name->bounds().right() + toRankName, rowNameStart.y, ReferencePoint::CenterLeft});
    if (const BeautySkillRow* skill = getBeautySkillInfo(tables(), skillId)) {
        Point at = rowEffectsStart;
        for (const std::string& line : cutLines(joined(skill->effects), rowEffectsUnits)) {
            row.addText(line, rowEffectsStyle, {at, ReferencePoint::CenterLeft});
            at.y += rowLineStep;
        }
    }
    // The equipped mark and the change button share one place, so a row has one or the other. With
    // `canChange_` false, the other rows have neither.
    if (skillId == beauty.titleSkill) {
        row.addText("( 已裝備 )", equippedStyle, rowEnd);
    } else if (canChange_) {
        addButton(game_, row, ButtonImages::withOver("image/hanlin/button/huanjineng.png"), rowEnd,
                  [this, skillId] { change(skillId); });
    }
}

// The redraw is left to the callback, so until it runs the old skill stays marked as equipped.
void SkillTab::change(int skillId) {
    equipRankSkill(game_, beautyOnlyId_, skillId, whileShown([this] {
                       showSkillView();
                       prompt(game_, text(skillChanged));
                   }));
}

}  // namespace palace::harem
