/*
 * Turns a node's bonus into the words of its toast. nodeToast picks the wording by branch, and
 * figure trims the number that goes into it.
 */
#include "screens/social/civilization/node_texts.h"

#include <cmath>

#include <fmt/format.h>

#include "screens/social/civilization/texts.h"

namespace palace::civilization {

namespace {

/// The effects that a node may name, by slot, and whether the value is a percentage.
struct EffectText {
    // Matched against a node's sType, which in the Skill branch is a skill's key instead.
    int slot;
    TextId text;
    bool percent;
};
constexpr std::array<EffectText, 5> effectTexts{{
    {2, texts::experienceBonus, true},
    {3, texts::levySilverBonus, false},
    {4, texts::levyCriticalBonus, true},
    {5, texts::damageCut, true},
    {6, texts::consortChance, true},
}};

}  // namespace

// The two fixed decimals guarantee a point, where the stripping of zeros stops: 2.5 goes through
// "2.50" to "2.5", and 100 through "100.00" and "100." to "100". A value such as -0.001 rounds to
// "-0", which is shown as "0".
std::string figure(double value) {
    std::string text = fmt::format("{:.2f}", std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::vector<std::string> nodeToast(const Game& game, const ScienceNodeRow& node) {
    const std::string value = figure(node.effectValue);
    switch (node.bType) {
        case ScienceBranch::Attribute: return {game.gString[texts::everyMinister] + node.effect};
        case ScienceBranch::Effect:
            // The value is printed as the row holds it; percent just adds the sign. A slot not
            // listed gives one empty line.
            for (const EffectText& effect : effectTexts) {
                if (effect.slot == node.sType) return {game.gString[effect.text] + value + (effect.percent ? "%" : "")};
            }
            return {""};
        case ScienceBranch::Skill: {
            // A skill that the tables lack goes unnamed.
            const MinisterSkillRow* skill = game.gSetting.ministerSkillNew.find(node.sType);
            return {game.gString[texts::skillName] + (skill ? skill->name : ""),
                    game.gString[texts::skillChance] + value + "%"};
        }
    }
    return {""};
}

}  // namespace palace::civilization
