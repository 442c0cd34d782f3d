/*
 * Lists the consorts beside a lineup in a scrolling column. The rows come from the other player's
 * lineup if the parameters carry one, else from the player's own palaces, and both take the form
 * of LineupConsort so that one drawing method serves them. Only the player's own list gets the
 * line with the skill chance, which depends on how many consorts are seated and on the science
 * bonus.
 */
#include "screens/hanlin/consort_lineup_scene.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/science.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/texts.h"
#include "ui/cards/card.h"

namespace palace::hanlin {
namespace {

constexpr int consortSkillEffect = 6;
constexpr Rect listArea{0, 160, screenW, 560};
constexpr double listPadding = 10;
constexpr double cardScale = 0.9;
constexpr Point chanceAt{128, 739};
constexpr Point chanceNote{240, 766};
constexpr TextStyle noteStyle{.size = 21, .color = color::linen};

// Follows the order of the palaces. A palace whose consort is not found among the player's gives
// no entry, so the size of the result counts seated consorts and not palaces.
std::vector<LineupConsort> seatedConsorts(const PlayerState& player) {
    std::vector<LineupConsort> consorts;
    for (const Palace& palace : player.palaceList) {
        if (const Beauty* const beauty = findIn(player.userBeauty, palace.beauty)) {
            consorts.push_back({beauty->beautyid, beauty->lv, beauty->breakStarLevel, beauty->titleId});
        }
    }
    return consorts;
}

std::string chanceText(double chance, double scienceBonus) {
    // The sum is capped: 95 with a bonus of 5 gives "100%". Below that the two parts stay apart,
    // so 40 with 2.5 gives "40% + 2.5%", and 40 without a bonus gives "40%".
    if (chance + scienceBonus >= 100) return "100%";
    return scienceBonus == 0 ? fmt::format("{:g}%", chance) : fmt::format("{:g}% + {:g}%", chance, scienceBonus);
}

}  // namespace

ConsortLineupScene::ConsortLineupScene(Parent parent, Game& game, const HanlinParams& params) : Screen(parent, game) {
    addLineupFrame(game, *this, LineupTab::Consorts, params);

    const auto consorts = params.other ? params.other->other_bBattleArray : seatedConsorts(player());
    const auto list = add<ScrollView>(ScrollViewOptions{
        .area = listArea, .horizontalScrollDisabled = true, .topPadding = listPadding, .bottomPadding = listPadding});
    double y = 0;
    for (const LineupConsort& consort : consorts) {
        drawRow(*list->content().addGroup({0, y}), consort);
        y += rowStep;
    }
    // The chance is looked up for the player's own consorts and science, so it would be wrong
    // beside another's lineup.
    if (!params.other) addChance(static_cast<int>(consorts.size()));
}

void ConsortLineupScene::drawRow(Group& row, const LineupConsort& consort) {
    const BeautyRow* const beauty = tables().beauty.find(consort.beautyid);
    // An id that the table lacks leaves its row blank, as the caller has already made the group
    // and moves on by a full step.
    if (!beauty) return;

    addRowFrame(row, beauty->name);
    const CardOptions card{.typeID = AwardType::Beauty,
                           .sizeID = CardSize::Small,
                           .setID = consort.beautyid,
                           .addedStarlv = consort.breakStarLevel};
    newHead(game_, row, card, rowCard)->setScale(cardScale);
    addFigure(row, text(texts::consortLevel), consort.lv, rowLine(0));
    addFigure(row, text(texts::consortSkill), nameOf(tables().beautySkill, beauty->skill), rowLine(1));
    // A title id below 1 is shown as title 1.
    addFigure(row, text(texts::consortTitle), nameOf(tables().concubineTitles, std::max(consort.titleId, 1)),
              rowLine(2));
}

void ConsortLineupScene::addChance(int consorts) {
    const double* const chance = tables().beautySkill_probability.find(consorts);
    // A count without an entry in the table draws neither the chance nor its note.
    if (!chance) return;

    const double bonus = scienceEffect(tables(), player().scienceLv).effects.at(consortSkillEffect);
    addFigure(*this, text(texts::consortChance), chanceText(*chance, bonus), chanceAt);
    addText(text(texts::consortChanceNote), noteStyle, chanceNote);
}

}  // namespace palace::hanlin
