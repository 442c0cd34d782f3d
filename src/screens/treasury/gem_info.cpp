/*
 * Shows one gem in a pop-up, with buttons that depend on the gem and on the caller's options. The
 * whole pop-up lives in a group of its own, so removing that group clears everything at once. Each
 * way out passes through the same short closing delay before its action runs.
 */
#include "screens/treasury/gem_info.h"

#include "screens/treasury/gem_parts.h"
#include "screens/treasury/parts.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/touch_mask.h"

namespace palace::treasury {

namespace {

// The sheet of a gem, from the top of its box
constexpr Place sheetAt{240, 44, ReferencePoint::TopCenter};
constexpr Point card{128, 130};
constexpr double textX = 200;
constexpr double nameY = 76;
constexpr double levelY = 110;
constexpr double attributesY = 140;
constexpr Place materialNote{74, 256, ReferencePoint::TopLeft};
constexpr TextStyle materialStyle{.size = 22, .color = color::crimson, .wrapWidth = 332};
constexpr double cardScale = 1.2;
/// The box is taller with buttons.
constexpr double boxHeight = 340;
// The extra 60 make room for the row of buttons under the sheet.
constexpr double boxWithButtonsHeight = 400;

void addSheet(Game& game, Group& sheet, const Gem& gem) {
    namespace info = texts::gem_info;
    constexpr double x = textX;
    sheet.addImage("image/treasure/other/gemSheet.png", sheetAt);
    addGemCard(game, sheet, gem, card)->setScale(cardScale);
    addLine(sheet, gem.name + kindLabel(game, gem, info::kind), nameStyle, {x, nameY});
    addFigure(sheet, game.gString[info::level], std::to_string(gem.level), {x, levelY}, figureStyle());
    addGemAttributes(game, sheet, gem, {x, attributesY},
                     {.label = EffectLabel::NameAndPlus,
                      .mainAttribute = info::mainAttribute,
                      .extras = info::extras,
                      .beforeOpeningLevel = info::beforeOpeningLevel,
                      .afterOpeningLevel = info::afterOpeningLevel});
    // The note at the bottom is only for gems that serve as nothing but material.
    if (gem.kind != materialGemKind) return;
    sheet.addText(game.gString[info::onlyMaterial], materialStyle, materialNote);
}

}  // namespace

void gemInfoAlert(Game& game, Group& parent, GemKey key, const GemInfoOptions& options) {
    const Gem* const gem = findIn(game.rt.data.gem, key);
    // A key that is no longer in the data opens nothing.
    if (!gem) return;

    const auto alert = parent.addGroup();
    // Wraps an action so that it runs after the pop-up has closed. Touches are masked for the same
    // 100 ms, which keeps a second tap from starting another action meanwhile. The group is
    // removed first, then the action runs; an empty action just closes.
    const auto closingThen = [&game, alert](Callback action) -> Callback {
        return [&game, alert, action] {
            maskTouchesFor(game, 100ms);
            alert->after(100ms, [alert, action] {
                alert.remove();
                if (action) action();
            });
        };
    };
    // The key is captured rather than the gem's pointer, since this runs later, when the entry may
    // have changed.
    const auto refine = [&game, key, back = options.backListener] {
        gotoScene(game, scene::gemRefinery, {.choice = {.index = key}, .backListener = back});
    };
    std::vector<BoxButton> buttons;
    if (options.takeOff) buttons.push_back({"takeOff", closingThen(options.takeOff)});
    // A gem that is only material never gets this button, whatever the option says.
    if (options.canRefine && gem->kind != materialGemKind) buttons.push_back({"refine", closingThen(refine)});

    const auto box =
        addTitledBox(game, *alert, "gemInfo", buttons.empty() ? boxHeight : boxWithButtonsHeight, closingThen({}));
    // The sheet's group starts at the top of the frame, so the same positions fit both box
    // heights.
    addSheet(game, *box->addGroup({0, box->frame().area().y}), *gem);
    addBoxButtons(game, *box, buttons);
}

}  // namespace palace::treasury
