#include "screens/harem/rank_popup.h"

#include "help/steps.h"
#include "screens/harem/actions.h"
#include "screens/harem/parts.h"
#include "screens/harem/seal_ceremony.h"
#include "screens/harem/texts.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/toast.h"

namespace palace::harem {

namespace {

constexpr RankColors greyRankColors{color::silver, color::silver, color::silver};

void continueGuide(Game& game) {
    if (game.help.isOpen(promotionChapter)) {
        help::help1_6(game);
    } else if (game.help.isOpen(recruitChapter)) {
        help::help1_7(game);
    }
}

}  // namespace

RankPopup::RankPopup(Parent parent, Game& game, BeautyKey beautyOnlyId, Then<int> onRankChanged)
    : View(parent, game), beautyOnlyId_(beautyOnlyId), onRankChanged_(*this, std::move(onRankChanged)) {
    const int rank = beauty().titleId;
    addBlocker(*this, 200);
    createBox(*this, {.y = 157, .width = 440, .heightCount = 530});
    addText(tables().beauty.at(beauty().beautyid).name, {.size = 30, .color = color::apricot, .bold = true},
            {240, 160});
    addRankBlock(rank, texts::currentRank, lightRankColors, 200);
    addRankBlock(nextTitleIndex(rank), texts::nextRank, greyRankColors, 383);
    addEtiquette();

    addButton(game, *this, "image/harem/button/jinfen.png", {359, 620}, [this] { promote(); });
    if (rank >= firstHighRank) {
        addButton(game, *this, "image/harem/button/tuiwei.png", {119, 620}, [this] { askToDemote(); });
    }
    addCloseButton(game, *this, "image/prompt/close.png", {423, 157});
    continueGuide(game);
}

void RankPopup::addRankBlock(int rank, TextId label, RankColors colors, double top) {
    RankText& block = *add<RankText>(game_, rank, colors);
    block.setPosition({50, top});
    block.addName(label, {0, 13});
    block.addSkill(texts::rankSkill, {0, 42});
    block.addEffects({97, 70}, 286, 98);
    block.addBonuses({0, 109}, {97, 109}, {197, 109}, {97, 138});
    addImage("image/conquerWorld/other/greenLine.png", {240, top + 168});
}

void RankPopup::addEtiquette() {
    const auto label =
        addText(text(texts::etiquette), {.size = 28, .color = color::ivory}, {50, 590, ReferencePoint::BottomLeft});
    addEtiquetteGauge(*this, etiquetteOf(tables(), beauty()), {label->bounds().right() + 5, 569, 260, 18}, 25);
}

void RankPopup::promote() {
    const std::string& nextName = tables().concubineTitles.at(nextTitleIndex(beauty().titleId)).name;
    switch (promotionBar(tables(), player(), beauty())) {
        case PromotionBar::HighestRank: return prompt(game_, text(texts::highestRank));
        case PromotionBar::NoPlace: return prompt(game_, nextName + text(texts::rankIsFull));
        case PromotionBar::TooLittleEtiquette: return prompt(game_, text(texts::tooLittleEtiquette));
        case PromotionBar::None: break;
    }
    request_4015(game_, beautyOnlyId_, whileShown([this](int rank) {
                     closeAt(rank);
                     showSealCeremony(game_, beauty(), [&game = game_] { continueGuide(game); });
                 }));
}

void RankPopup::askToDemote() {
    Group& question = *addGroup();
    addBlocker(question, 100);
    createBox(question, {.y = 250, .heightCount = 250});
    question.addText(text(texts::confirmDemotion), {.size = 28, .color = color::ivory}, {240, 340});

    const auto dismiss = [&question] { question.remove(); };
    addButton(game_, question, "image/prince/button/queding2.png", {350, 420}, [this, dismiss] {
        dismiss();
        request_4017(game_, beautyOnlyId_, whileShown([this](int rank) { closeAt(rank); }));
    });
    addButton(game_, question, "image/prince/button/quxiao2.png", {130, 420}, dismiss);
    addButton(game_, question, "image/prompt/close.png", {423, 240}, dismiss);
}

void RankPopup::closeAt(int rank) {
    remove();
    onRankChanged_(rank);
}

}  // namespace palace::harem
