/*
 * Shows one gem above two benches, where it is washed with one other gem or upgraded with two. The
 * gem's key and the chosen materials live together in params_->choice, from which drawPanel
 * rebuilds the whole panel. Tapping a slot leaves for the picker scene and takes that choice
 * along. After a success the used slots are emptied, the panel is redrawn and a sparkle plays over
 * the gem.
 */
#include "screens/treasury/synthesis_scene.h"

#include <algorithm>

#include "screens/treasury/gem_actions.h"
#include "screens/treasury/gem_parts.h"
#include "screens/treasury/parts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"

namespace palace::treasury {

namespace {

namespace words = texts::refinery;

constexpr Point gemCenter{112, 216};
// With benchMiddle at 122, the slots and button of this bench stand at 474 and those of the lower
// one at 690.
constexpr double washTop = 352;
constexpr double upgradeTop = 568;
/// From a bench's top to the centre of its slots and its button.
constexpr double benchMiddle = 122;
// The gem's information beside its card
constexpr double infoX = 200;
constexpr double nameY = 134;
constexpr Point toWearer{6, 1};
constexpr double levelY = 170;
constexpr double attributesY = 201;
constexpr TextStyle wearerStyle{.size = 23, .color = color::crimson};
// On each bench
constexpr double firstSlotX = 100;
constexpr double slotStep = 116;
constexpr double benchButtonX = 370;
constexpr Point benchTitle{44, 27};
// Its height counts from the bench's top: 380 on the upper bench, 596 on the lower.
constexpr Place benchHint{436, 28, ReferencePoint::CenterRight};
constexpr TextStyle hintStyle{.size = 22, .color = color::linen};
constexpr Size sparkleFrame{155, 244};
constexpr double gemScale = 1.1;

}  // namespace

SynthesisScene::SynthesisScene(Parent parent, Game& game, GemRefineryParams params)
    : Screen(parent, game), params_(*this, std::move(params)) {
    addBackdrop(*this, "image/treasure/other/refinery.jpg");
    panel_ = addGroup();
    drawPanel();
    addBackButton(game, *this, [this] { goBack(); });
}

void SynthesisScene::drawPanel() {
    panel_->clear();
    const Gem* const gem = findIn(player().gem, params_->choice.index);
    // Without the gem the benches are left out too, as their buttons act on it. The backdrop and
    // the way back remain.
    if (!gem) return;
    addInformation(*gem);
    addWashing();
    addUpgrading();
}

void SynthesisScene::addInformation(const Gem& gem) {
    constexpr double x = infoX;
    addGemCard(game_, *panel_, gem, gemCenter)->setScale(gemScale);
    // The wearer follows the name, however long: after a name ending at 290 the line starts at
    // 296, one lower than the name.
    const double nameEnd = addLine(*panel_, gem.name, nameStyle, {x, nameY})->bounds().right();
    addLine(*panel_, wearerLine(game_, gem.wearer), wearerStyle, Point{nameEnd, nameY} + toWearer);
    addFigure(*panel_, text(words::level), std::to_string(gem.level), {x, levelY}, figureStyle());
    addGemAttributes(game_, *panel_, gem, {x, attributesY},
                     {.mainAttribute = words::mainAttribute,
                      .extras = words::extras,
                      .beforeOpeningLevel = words::beforeOpeningLevel,
                      .afterOpeningLevel = words::afterOpeningLevel});
}

void SynthesisScene::addWashing() {
    constexpr double y = washTop + benchMiddle;
    addBench(washTop, words::wash, words::washHint);
    addSlot(params_->choice.chooseTable1, {firstSlotX, y}, [this] { pickMaterial(GemPurpose::WashGems); });
    addButton(game_, *panel_, buttonImages("wash"), {benchButtonX, y}, [this] { onWashPressed(); });
}

void SynthesisScene::addUpgrading() {
    constexpr double y = upgradeTop + benchMiddle;
    addBench(upgradeTop, words::upgrade, words::upgradeHint);
    double x = firstSlotX;
    // The slots stand at 100 and 216. Each button keeps its own copy of the index.
    for (std::size_t slot = 0; slot < params_->choice.chooseTable2.size(); ++slot, x += slotStep) {
        addSlot(params_->choice.chooseTable2[slot], {x, y}, [this, slot] { onUpgradeSlotPressed(slot); });
    }
    addButton(game_, *panel_, buttonImages("upgrade"), {benchButtonX, y}, [this] { onUpgradePressed(); });
}

void SynthesisScene::addBench(double top, TextId title, TextId hint) {
    panel_->addImage("image/treasure/other/bench.png", {screenCenter.x, top, ReferencePoint::TopCenter});
    addLine(*panel_, text(title), styles::heading, benchTitle + Point{0, top});
    panel_->addText(text(hint), hintStyle, {benchHint.x, top + benchHint.y, benchHint.reference});
}

void SynthesisScene::addSlot(std::optional<GemKey> material, Point center, Callback onRelease) {
    // Silent, because pickMaterial plays the touch sound itself; a tap refused with a prompt thus
    // makes none here.
    addSilentButton(*panel_, buttonImages("gemSlot"), center, std::move(onRelease));
    // A slot with no material, or with one the player no longer has, stays bare.
    if (const Gem* const gem = findIn(player().gem, material)) addGemCard(game_, *panel_, *gem, center);
}

void SynthesisScene::pickMaterial(GemPurpose purpose) {
    game_.gMusic.play(Sound::btnTouch);
    gotoScene(game_, scene::gemPicker,
              {.flag = purpose, .choice = params_->choice, .backListener = params_->backListener});
}

void SynthesisScene::onUpgradeSlotPressed(std::size_t slot) {
    // Both slots open the picker for the same purpose; the index only selects the text of this
    // refusal.
    if (player().gem.at(params_->choice.index).level >= maxGemLevel) {
        return prompt(game_, text(words::topLevelBySlot.at(slot)));
    }
    pickMaterial(GemPurpose::UpGradeGems);
}

void SynthesisScene::onWashPressed() {
    if (!params_->choice.chooseTable1) return prompt(game_, text(words::noWashMaterial));
    washGem(game_, params_->choice.index, *params_->choice.chooseTable1, whileShown([this] {
                // Emptied only on success, and before the redraw, which would otherwise look for
                // the used gem. Until then the material stays chosen.
                params_->choice.chooseTable1.reset();
                showSuccess();
            }));
}

void SynthesisScene::onUpgradePressed() {
    // Copies of the two choices. One alone is not enough.
    const auto [first, second] = params_->choice.chooseTable2;
    if (!first || !second) return prompt(game_, text(words::noUpgradeMaterials));
    upgradeGem(game_, params_->choice.index, *first, *second, whileShown([this] {
                   params_->choice.chooseTable2 = {};
                   showSuccess();
               }));
}

void SynthesisScene::showSuccess() {
    game_.gMusic.playFile("music/upgrade.wav");
    drawPanel();
    // Added to the screen and not to panel_, so a redraw of the panel does not cut it short. It
    // takes itself away after a second.
    const auto sparkle = addSprite(SpriteSheet::grid("image/treasure/other/refined.png", sparkleFrame, 3, 3),
                                   {.time = 500ms}, gemCenter);
    sparkle->play();
    sparkle->after(1s, [sparkle] { sparkle.remove(); });
}

void SynthesisScene::goBack() {
    // A listener given by the opener decides alone where to go.
    if (params_->backListener) return params_->backListener();
    const std::vector<GemKey> gems = allGems(player());
    const auto place = std::ranges::find(gems, params_->choice.index);
    const int index = place == gems.end() ? 0 : static_cast<int>(place - gems.begin());
    // Pages count from 1: with 5 rows a page, the gem at index 7 is on page 7 / 5 + 1 = 2. A gem
    // that is not found leads to the first page.
    gotoScene(game_, scene::gemList, {.page = index / game_.rt.listRows + 1});
}

}  // namespace palace::treasury
