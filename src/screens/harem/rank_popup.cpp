/*
 * Shows a beauty's present rank above the next one, with her etiquette and the buttons that change
 * her rank. Promotion is first checked against the local data and then requested; demotion is
 * requested after a question. Both answers end in closeAt, which removes the pop-up and passes the
 * new rank to the owner's callback. A promotion goes on to the seal ceremony, after which the
 * guide continues.
 */
#include "screens/harem/rank_popup.h"

#include "help/steps.h"
#include "screens/harem/actions.h"
#include "screens/harem/parts.h"
#include "screens/harem/seal_ceremony.h"
#include "screens/harem/texts.h"
#include "ui/boxes/toast.h"

namespace palace::harem {

namespace {

// One colour for label, value and effects makes the next rank look dimmed beside the present one.
constexpr RankColors greyRankColors{color::silver, color::silver, color::silver};

// The box, and the consort's name at its head
constexpr double boxTop = 157;
constexpr double boxWidth = 440;
constexpr double boxHeight = 530;
constexpr int boxDim = 200;
constexpr Point nameAt{240, 160};
constexpr Point closeButton{423, boxTop};
constexpr TextStyle nameStyle{.size = 30, .color = color::apricot, .bold = true};
// The two ranks, today's above the next
constexpr double blocksX = 50;
constexpr double currentTop = 200;
constexpr double nextTop = 383;
// Within a rank's block, from its top left corner
constexpr Point blockName{0, 13};
constexpr Point blockSkill{0, 42};
constexpr Point blockEffects{97, 70};
constexpr double effectsWidth = 286;
constexpr double effectsBottom = 98;
constexpr double bonusesY = 109;
constexpr Point firstBonus{0, bonusesY};
constexpr Point secondBonus{97, bonusesY};
constexpr Point thirdBonus{197, bonusesY};
constexpr Point fourthBonus{97, 138};
constexpr double toDivider = 168;
// The etiquette, and the buttons under it
constexpr Place etiquetteLabel{blocksX, 590, ReferencePoint::BottomLeft};
constexpr double toGauge = 5;
constexpr double gaugeY = 569;
constexpr Size gaugeSize{260, 18};
constexpr double gaugeTextSize = 25;
constexpr TextStyle lineStyle{.size = 28, .color = color::ivory};
constexpr double buttonsY = 620;
constexpr Point promoteButton{359, buttonsY};
constexpr Point demoteButton{119, buttonsY};
// The question before a demotion
constexpr double questionTop = 250;
constexpr double questionHeight = 250;
constexpr int questionDim = 100;
constexpr Point questionAt{240, 340};
constexpr Point questionOk{350, 420};
constexpr Point questionCancel{130, 420};
constexpr Point questionClose{423, 240};

// The promotion chapter comes first when both are open; with neither open nothing happens, so
// callers needn't check.
void continueGuide(Game& game) {
    if (game.help.isOpen(promotionChapter)) {
        help::help1_6(game);
    } else if (game.help.isOpen(recruitChapter)) {
        help::help1_7(game);
    }
}

}  // namespace

RankPopup::RankPopup(Parent parent, Game& game, BeautyKey beautyOnlyId, Then<int> onRankChanged)
    : ModalBox(parent, game, {.y = boxTop, .width = boxWidth, .heightCount = boxHeight}, CloseButton::None, boxDim),
      beautyOnlyId_(beautyOnlyId),
      onRankChanged_(*this, std::move(onRankChanged)) {
    const int rank = beauty().titleId;
    addText(tables().beauty.at(beauty().beautyid).name, nameStyle, nameAt);
    addRankBlock(rank, texts::currentRank, lightRankColors, currentTop);
    // This runs for a beauty of the highest rank too, so nextTitleIndex has to give an index that
    // the table of ranks holds in that case as well.
    addRankBlock(nextTitleIndex(rank), texts::nextRank, greyRankColors, nextTop);
    addEtiquette();

    addButton(game, *this, ButtonImages::withOver("image/harem/button/jinfen.png"), promoteButton,
              [this] { promote(); });
    // Below firstHighRank there is no button for demotion, and so no way from here to the request
    // for it.
    if (rank >= firstHighRank) {
        addButton(game, *this, ButtonImages::withOver("image/harem/button/tuiwei.png"), demoteButton,
                  [this] { askToDemote(); });
    }
    addCloseButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), closeButton);
    continueGuide(game);
}

// The texts are placed within the block, so both ranks share one set of points. The divider
// belongs to the pop-up itself and needs the block's top added: 200 + 168 = 368, just above the
// second block at 383.
void RankPopup::addRankBlock(int rank, TextId label, RankColors colors, double top) {
    RankText& block = *add<RankText>(game_, rank, colors);
    block.setPosition({blocksX, top});
    block.addName(label, blockName);
    block.addSkill(texts::rankSkill, blockSkill);
    block.addEffects(blockEffects, effectsWidth, effectsBottom);
    block.addBonuses(firstBonus, secondBonus, thirdBonus, fourthBonus);
    addImage("image/conquerWorld/other/greenLine.png", {screenCenter.x, top + toDivider});
}

void RankPopup::addEtiquette() {
    const auto label = addText(text(texts::etiquette), lineStyle, etiquetteLabel);
    // The gauge begins 5 past the label's measured end and so follows the wording's length.
    addEtiquetteGauge(*this, etiquetteOf(tables(), beauty()),
                      {label->bounds().right() + toGauge, gaugeY, gaugeSize.width, gaugeSize.height}, gaugeTextSize);
}

void RankPopup::promote() {
    // The name is read before the switch because the message about a full rank needs it; at()
    // throws if the table lacks the index.
    const std::string& nextName = tables().concubineTitles.at(nextTitleIndex(beauty().titleId)).name;
    switch (promotionBar(tables(), player(), beauty())) {
        case PromotionBar::HighestRank: return prompt(game_, text(texts::highestRank));
        case PromotionBar::NoPlace: return prompt(game_, nextName + text(texts::rankIsFull));
        case PromotionBar::TooLittleEtiquette: return prompt(game_, text(texts::tooLittleEtiquette));
        case PromotionBar::None: break;
    }
    // Reached only when nothing bars the promotion; each other case has shown its message and
    // returned. The rank used from here on is the one in the answer, not one worked out locally.
    request_4015(game_, beautyOnlyId_, whileShown([this](int rank) {
                     closeAt(rank);
                     // The pop-up is closed and the list rebuilt before the ceremony starts, so
                     // the new rank already stands beneath it. The last step captures the game and
                     // not the pop-up, which is gone by the time the ceremony ends.
                     showSealCeremony(game_, beauty(), [&game = game_] { continueGuide(game); });
                 }));
}

void RankPopup::askToDemote() {
    ModalBox& question =
        *getBoxInfo(game_, *this, {.y = questionTop, .heightCount = questionHeight}, CloseButton::None, questionDim);
    question.addText(text(texts::confirmDemotion), lineStyle, questionAt);

    // One way out serves all three buttons: cancel and close do nothing else, while the confirming
    // button goes on to send the request.
    const auto dismiss = [&question] { question.remove(); };
    addButton(game_, question, ButtonImages::withOver("image/prince/button/queding2.png"), questionOk, [this, dismiss] {
        dismiss();
        request_4017(game_, beautyOnlyId_, whileShown([this](int rank) { closeAt(rank); }));
    });
    addButton(game_, question, ButtonImages::withOver("image/prince/button/quxiao2.png"), questionCancel, dismiss);
    addButton(game_, question, ButtonImages::withOver("image/prompt/close.png"), questionClose, dismiss);
}

// In the rank court the callback rebuilds the list and scrolls to this rank, so it has to be the
// new one.
void RankPopup::closeAt(int rank) {
    remove();
    onRankChanged_(rank);
}

}  // namespace palace::harem
