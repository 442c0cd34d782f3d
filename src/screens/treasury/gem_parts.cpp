/*
 * Draws gems for the treasury's lists and sheets: the card, a list row, and the block of
 * attributes. The texts come from the gem's data together with table rows for each effect, while
 * the callers choose the wording through their options. Values that have no matching table row or
 * label turn into empty text, so the drawing goes on without them.
 */
#include "screens/treasury/gem_parts.h"

#include <fmt/format.h>

#include "rules/treasury/gem_choice.h"
#include "screens/treasury/parts.h"

namespace palace::treasury {

namespace {

// Within a gem's row, from its top
constexpr double nameY = 32;
constexpr double wearerY = 33;
constexpr double levelY = 68;
constexpr double mainEffectX = row::textX + 96;
constexpr double extrasY = 98;
constexpr TextStyle wearerStyle{.size = 23, .color = color::crimson};
// A gem's attributes, from their start
constexpr Point toExtras{0, 32};
constexpr double extrasGap = 12;
constexpr double extraStep = 25;
constexpr TextStyle closedSlotStyle{.size = labelStyle.size, .color = color::olive};

// A percentage effect with value 6 reads as its name followed by " +6%" under NameAndPlus; the
// other labels leave out the plus. An effect kind without a table row gives an empty string.
std::string effectText(const Tables& tables, const GemEffect& effect, EffectLabel label) {
    const GemEffectRow* const type = tables.gem_sType.find(effect.kind);
    if (!type) return {};
    return fmt::format("{}{}{}{}", label == EffectLabel::Detail ? type->detail : type->name,
                       label == EffectLabel::NameAndPlus ? " +" : "", effect.value,
                       type->addType == AddType::Percent ? "%" : "");
}

// Only the first main effect is shown, and a gem without one gives an empty text.
std::string mainEffectText(const Tables& tables, const Gem& gem, EffectLabel label) {
    return gem.majorAtt.empty() ? "" : effectText(tables, gem.majorAtt.front(), label);
}

}  // namespace

Handle<Card> addGemCard(Game& game, Group& parent, const Gem& gem, Point center) {
    return newHead(game, parent,
                   {.typeID = AwardType::Gem, .sizeID = CardSize::Small, .setID = gem.imgId, .starlv = gem.level},
                   center);
}

std::string kindLabel(const Game& game, const Gem& gem, texts::ByKind labels) {
    // The range check keeps an unknown kind from being used as an index into the labels.
    return gem.kind >= 1 && gem.kind <= materialGemKind ? game.gString[labels[gem.kind]] : "";
}

void drawGemRow(Game& game, Group& entry, const Gem& gem, const GemRowOptions& options) {
    // The callback is copied out of `options`, which is only a reference and may be gone by the
    // time of a tap. It is called unchecked, so the caller has to supply one.
    addGemCard(game, entry, gem, row::picture)->onTap([onTapped = options.onCardTapped](const TapEvent&) {
        onTapped();
        return true;
    });
    const auto title = addLine(entry, gem.name + kindLabel(game, gem, options.kind), nameStyle, {row::textX, nameY});
    // Placed from the title's measured right edge, so a long name pushes the wearer along instead
    // of being covered.
    addLine(entry, wearerLine(game, gem.wearer), wearerStyle, {title->bounds().right(), wearerY});
    addFigure(entry, game.gString[options.level], std::to_string(gem.level), {row::textX, levelY}, figureStyle());
    addFigure(entry, "", mainEffectText(game.gSetting, gem, EffectLabel::Name), {mainEffectX, levelY}, figureStyle());

    // Two extras in three open slots read "2 / 3"; without the option just "2".
    const std::string slots = options.showsSlots ? fmt::format(" / {}", gem.openSlots) : "";
    addFigure(entry, game.gString[options.extras], std::to_string(gem.additiveAtt.size()) + slots,
              {row::textX, extrasY}, figureStyle());
}

void addGemAttributes(const Game& game, Group& parent, const Gem& gem, Point start, const GemSheetOptions& options) {
    constexpr double lineStep = extraStep;
    addFigure(parent, game.gString[options.mainAttribute], mainEffectText(game.gSetting, gem, options.label), start,
              figureStyle());
    Point line = start + toExtras;
    // The lines start 12 to the right of the label, however long its text is, and stay in that
    // column.
    line.x = addLine(parent, game.gString[options.extras], labelStyle, line)->bounds().right() + extrasGap;

    // The loop counts open slots, not extras. With three open slots and one extra, the first line
    // shows the effect and the next two name the level for theirs, gemLevelsPerExtra times 2 and
    // times 3. Extras beyond the open slots are not drawn.
    for (int slot = 0; slot < gem.openSlots; ++slot, line.y += lineStep) {
        if (slot < std::ssize(gem.additiveAtt)) {
            const GemEffect& effect = gem.additiveAtt[static_cast<std::size_t>(slot)];
            addFigure(parent, "", effectText(game.gSetting, effect, options.label), line, figureStyle(color::magenta));
        } else {
            // slot counts from 0, hence the + 1: the first slot belongs to one full
            // gemLevelsPerExtra.
            addLine(parent,
                    fmt::format("{}{}{}", game.gString[options.beforeOpeningLevel], gemLevelsPerExtra * (slot + 1),
                                game.gString[options.afterOpeningLevel]),
                    closedSlotStyle, line);
        }
    }
}

}  // namespace palace::treasury
