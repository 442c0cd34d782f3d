/*
 * Shows the skill a minister uses and, in a paged list, the skills of his other offices, each with
 * a button to take it instead. Both parts are drawn through describeSkill, so they share one
 * layout. A successful change and the back button lead to the same place, the offices screen,
 * opened with the parameters this scene was given.
 */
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

// The skill in use
constexpr Point skillPanel{240, 190};
constexpr Point inUseLabel{240, 124};
constexpr Point inUseIcon{110, 196};
constexpr double inUseWidth = 250;
// The other offices' skills
constexpr double listTop = 330;
constexpr double listHeight = 385;
constexpr double skillRowStep = 151;
constexpr double listBottomPadding = 20;
constexpr int skillsPerPage = 10;
constexpr Point rowIcon{80, 62};
constexpr double rowWidth = 280;
constexpr Point changeButton{408, 34};
// The bonus strip, and the note at the foot
constexpr double stripY = 302;
constexpr Point strip{240, stripY};
constexpr Point bonus{168, stripY};
constexpr Point footer{240, 752};
constexpr TextStyle noteStyle{.color = color::linen};
// From a skill's icon
constexpr Point toTitle{58, -28};
// Measured from the icon's centre, with y growing downwards. In a list row the icon is at (80,
// 62), so the title is placed at (138, 34), level with the change button, and the effects start at
// (138, 60).
constexpr Point toEffects{58, -2};
constexpr TextStyle titleStyle{.size = 26, .bold = true};
constexpr Place rowGround{240, 0, ReferencePoint::TopCenter};

/// A skill's icon at `icon`, and beside it its name, the office that grants it, and its effects.
void describeSkill(Group& parent, const MinisterSkillRow& skill, const OfficeRow* office, Point icon,
                   double wrapWidth) {
    addSkillIcon(parent, skill, icon);
    std::vector<TextRun> title{{skill.name, color::amber}};
    // office may be null when no granting office is found; the title is then the skill's name
    // alone.
    if (office) title.push_back({fmt::format(" ({})", office->name), color::linen});
    addRuns(parent, title, icon + toTitle, titleStyle);
    addEffects(parent, skill.effects, icon + toEffects, wrapWidth);
}

}  // namespace

SkillReplaceScene::SkillReplaceScene(Parent parent, Game& game, const MinisterParams& params)
    : Screen(parent, game), params_(params) {
    addHallFrame(*this, "image/hanlin/office/skillsTitle.png");
    addBackButton(game, *this, [this] { returnToOffices(); });
    const Minister* const minister = findIn(player().userMinister, params.id);
    // For an unknown minister the scene stops at the frame and the back button, so there is still
    // a way out.
    if (!minister) return;

    currentSkillPanel(*minister);
    // The draw callback below keeps its own copy, because rows can be drawn after the constructor
    // has returned. The copy holds pointers to table rows, not the rows themselves.
    const auto allSkill = otherOfficeSkills(tables(), *minister);
    add<PagedList>(game, PagedListOptions{
                             .top = listTop,
                             .height = listHeight,
                             .count = allSkill.size(),
                             .drawRow = [this, allSkill](Group& row, std::size_t i) { drawRow(row, *allSkill.at(i)); },
                             .rowStep = skillRowStep,
                             .bottomPadding = listBottomPadding,
                             .rowsPerPage = skillsPerPage});

    addImage("image/hanlin/office/strip.png", strip);
    // One percent for each skill listed and one more: four other offices show 5%, and none still
    // shows 1%.
    addFigure(*this, text(texts::skillBonus), fmt::format("{}%", allSkill.size() + 1), bonus);
    addImage("image/hanlin/hall/footer.png", footer);
    addText(text(texts::skillBonusNote), noteStyle, footer);
}

void SkillReplaceScene::currentSkillPanel(const Minister& minister) {
    addImage("image/hanlin/office/skillPanel.png", skillPanel);
    addImage("image/hanlin/office/skillInUse.png", inUseLabel);
    // A minister whose skill is not in the table gets the panel and its label with nothing
    // described in it.
    if (const MinisterSkillRow* const skill = tables().ministerSkillNew.find(minister.skill)) {
        describeSkill(*this, *skill, officeGranting(tables(), minister, minister.skill), inUseIcon, inUseWidth);
    }
}

void SkillReplaceScene::drawRow(Group& row, const OfficeRow& office) {
    row.addImage("image/hanlin/office/skillRow.png", rowGround);
    // Unlike the panel above, this uses at(), so a listed office must name a skill that exists in
    // the table, or drawing its row throws.
    describeSkill(row, tables().ministerSkillNew.at(office.skill), &office, rowIcon, rowWidth);
    addButton(game_, row, ButtonImages::withOver("image/hanlin/office/change.png"), changeButton,
              [this, skillId = office.skill] {
                  changeSkill(game_, params_.id, skillId, whileShown([this] { returnToOffices(); }));
              });
}

void SkillReplaceScene::returnToOffices() {
    gotoScene(game_, scene::offices, params_);
}

}  // namespace palace::hanlin
