/*
 * Writes the name, skill, effects, bonuses and chance of one rank at points chosen by the caller,
 * which lets differently arranged pages share it. The constructor looks up the rank and its skill
 * once, and the methods that add text read from these, in whatever order they are called.
 */
#include "screens/harem/rank_text.h"

#include <fmt/ranges.h>

#include "rules/harem/ranks.h"
#include "screens/harem/texts.h"

namespace palace::harem {

namespace {

constexpr TextStyle lineStyle{.size = 26};
constexpr TextStyle effectsStyle{.size = 24};
/// The effects shrink to fit, down to this size.
constexpr double smallestEffects = 10;

}  // namespace

RankText::RankText(Parent parent, Game& game, int rank, RankColors colors, double labelGap)
    : View(parent, game),
      rank_(tables().concubineTitles.at(rank)),
      skill_(getBeautySkillInfo(tables(), rank_.skill)),
      colors_(colors),
      labelGap_(labelGap) {}

void RankText::addName(TextId label, Point start) {
    addLabelled(label, rank_.name, start);
}

void RankText::addSkill(TextId label, Point start, std::optional<double> nameX) {
    addLabelled(label, skill_ ? skill_->name : text(texts::noSkill), start, nameX);
}

void RankText::addEffects(Point start, double width, double bottom) {
    const std::string effects =
        skill_ ? fmt::format("{}", fmt::join(skill_->effects, "")) : text(texts::noSkillEffects);
    TextStyle style = effectsStyle.withColor(colors_.effects);
    style.wrapWidth = width;
    const auto shown = addText(effects, style, {start, ReferencePoint::TopLeft});
    const auto place = [&] { shown->setY(start.y - shown->height() / std::max(1, shown->lineCount()) / 2); };
    place();
    // Each step takes one off the size and places the text again, as the line height changes with
    // it. At size 10 it stops, even if the text still reaches below bottom.
    while (shown->bounds().bottom() > bottom && shown->fontSize() > smallestEffects) {
        shown->setFontSize(shown->fontSize() - 1);
        place();
    }
}

void RankText::addBonuses(Point label, Point attack, Point defence, Point troops) {
    const auto addBonus = [this](TextId name, double fraction, Point start) {
        addLine({{text(name), colors_.label}, {text(texts::plus) + bonusText(fraction), colors_.value}}, start);
    };
    // The shares are taken by position, so addAtt has to hold attack, defence and troops in this
    // order.
    const auto& [attackShare, defenceShare, troopsShare] = rank_.addAtt;
    addLine({{text(texts::bonuses), colors_.label}}, label);
    addBonus(texts::attack, attackShare, attack);
    addBonus(texts::defence, defenceShare, defence);
    addBonus(texts::troops, troopsShare, troops);
}

void RankText::addChance(Point start) {
    addText(fmt::format("{}{}{}", text(texts::chance), rank_.skillChance, text(texts::chanceEnd)),
            effectsStyle.withColor(colors_.effects), {start, ReferencePoint::CenterLeft});
}

void RankText::addLine(const std::vector<TextRun>& runs, Point start) {
    addRuns(*this, runs, start, lineStyle);
}

void RankText::addLabelled(TextId label, const std::string& value, Point start, std::optional<double> valueX) {
    const FigureStyle style{lineStyle.withColor(colors_.label), lineStyle.withColor(colors_.value), labelGap_};
    const auto shown = addFigure(*this, text(label), value, start, style);
    // A given valueX replaces the place that follows from the label's width, so values under each
    // other can line up.
    if (valueX) shown->setX(*valueX);
}

}  // namespace palace::harem
