#include "screens/hanlin/offices/skill_replace_scene.h"

#include <fmt/format.h>

#include "rules/hanlin/offices.h"
#include "screens/hanlin/offices/office_actions.h"
#include "screens/hanlin/offices/office_pieces.h"
#include "screens/hanlin/offices/texts.h"
#include "ui/common/text_runs.h"
#include "ui/list/paged_list.h"

namespace palace::hanlin {
namespace {

/// A skill's icon at `icon`, and beside it its name, the office that grants it, and its effects.
void describeSkill(Group& parent, const MinisterSkillRow& skill, const OfficeRow* office, Point icon,
                   double wrapWidth) {
    addSkillIcon(parent, skill, icon);
    std::vector<TextRun> title{{skill.name, color::amber}};
    if (office) title.push_back({fmt::format(" ({})", office->name), color::linen});
    addRuns(parent, title, icon + Point{58, -28}, {.size = 26, .bold = true});
    addEffects(parent, skill.effects, icon + Point{58, -2}, wrapWidth);
}

}  // namespace

SkillReplaceScene::SkillReplaceScene(Parent parent, Game& game, const MinisterParams& params)
    : Screen(parent, game), params_(params) {
    addHallFrame(*this, "image/hanlin/office/skillsTitle.png");
    addBackButton(game, *this, [this] { returnToOffices(); });
    const Minister* const minister = findIn(player().userMinister, params.id);
    if (!minister) return;

    currentSkillPanel(*minister);
    const auto allSkill = otherOfficeSkills(tables(), *minister);
    add<PagedList>(game, PagedListOptions{
                             .top = 330,
                             .height = 385,
                             .count = allSkill.size(),
                             .drawRow = [this, allSkill](Group& row, std::size_t i) { drawRow(row, *allSkill.at(i)); },
                             .rowStep = 151,
                             .bottomPadding = 20,
                             .rowsPerPage = 10});

    addImage("image/hanlin/office/strip.png", {240, 302});
    addFigure(*this, text(texts::skillBonus), fmt::format("{}%", allSkill.size() + 1), {168, 302});
    addImage("image/hanlin/hall/footer.png", {240, 752});
    addText(text(texts::skillBonusNote), {.color = color::linen}, {240, 752});
}

void SkillReplaceScene::currentSkillPanel(const Minister& minister) {
    addImage("image/hanlin/office/skillPanel.png", {240, 190});
    addImage("image/hanlin/office/skillInUse.png", {240, 124});
    if (const MinisterSkillRow* const skill = tables().ministerSkillNew.find(minister.skill)) {
        describeSkill(*this, *skill, officeGranting(tables(), minister, minister.skill), {110, 196}, 250);
    }
}

void SkillReplaceScene::drawRow(Group& row, const OfficeRow& office) {
    row.addImage("image/hanlin/office/skillRow.png", {240, 0, ReferencePoint::TopCenter});
    describeSkill(row, tables().ministerSkillNew.at(office.skill), &office, {80, 62}, 280);
    addButton(game_, row, "image/hanlin/office/change.png", {408, 34}, [this, skillId = office.skill] {
        changeSkill(game_, params_.id, skillId, whileShown([this] { returnToOffices(); }));
    });
}

void SkillReplaceScene::returnToOffices() {
    gotoScene(game_, scene::offices, params_);
}

}  // namespace palace::hanlin
