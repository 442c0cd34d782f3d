#include "screens/harem/seal_ceremony.h"

#include "screens/harem/parts.h"
#include "screens/harem/rank_text.h"
#include "screens/harem/texts.h"
#include "ui/cards/card.h"
#include "ui/effects/seal_stamp.h"

namespace palace::harem {

namespace {

void addDecree(Game& game, Group& ceremony, const Beauty& beauty) {
    const auto scroll = ceremony.addImage("image/mall/backGround/juanzhuo0.png", {240, 420});
    ceremony.addImage("image/harem/others/ligong/jinfen.png", {240, scroll->bounds().y + 25});
    newHead(game, ceremony,
            {.typeID = AwardType::Beauty,
             .sizeID = CardSize::Large,
             .setID = beauty.beautyid,
             .addedStarlv = beauty.breakStarLevel},
            {240, 300})
        ->setSize({190, 240});
    ceremony.addImage(emblemImage(beauty.titleId), {240, 447});
    ceremony.addText("賜 " + game.gSetting.beauty.at(beauty.beautyid).name + " 為 " +
                         game.gSetting.concubineTitles.at(beauty.titleId).name,
                     {.size = 26, .color = color::crimson, .bold = true}, {240, 494});

    RankText& gains = *ceremony.add<RankText>(game, beauty.titleId, RankColors{color::ink, color::pine, color::pine});
    gains.addSkill(texts::rankSkill, {92, 524});
    gains.addBonuses({92, 555}, {185, 555}, {290, 555}, {185, 581});
}

}  // namespace

void showSealCeremony(Game& game, const Beauty& beauty, Callback onSealed) {
    Group& ceremony = *topLayer(game).addGroup();
    // Larger than the screen, which the seal's jolt would otherwise uncover.
    Box& veil = *ceremony.addBox({550, 850}, Color::black().withAlpha(150), screenCenter);
    veil.swallowInput();
    addDecree(game, ceremony, beauty);

    Image& restingSeal = *ceremony.addImage("image/hanlin/other/yuxi.png", {115, 630});
    Image& print = *ceremony.addImage("image/hanlin/other/stamp.png", {368, 630});
    Image& seal = *ceremony.addImage("image/hanlin/other/yuxi2.png", {368, 630});
    print.setVisible(false);
    seal.setVisible(false);

    const auto stamp = [&, onSealed = std::move(onSealed)] {
        if (!restingSeal.isVisible()) return;
        restingSeal.setVisible(false);
        apply8(game, ceremony, seal, print, onSealed);
    };
    veil.after(200ms, [&veil, stamp] { veil.onTap(stamp); });
}

}  // namespace palace::harem
