#include "screens/harem/seal_ceremony.h"

#include "screens/harem/parts.h"
#include "screens/harem/rank_text.h"
#include "screens/harem/texts.h"
#include "ui/cards/card.h"
#include "ui/effects/seal_stamp.h"

namespace palace::harem {

namespace {

// The decree
constexpr int dim = 150;
constexpr Point scrollAt{240, 420};
constexpr double toHeader = 25;
constexpr Point card{240, 300};
constexpr Size cardSize{190, 240};
constexpr Point emblem{240, 447};
constexpr Point decree{240, 494};
constexpr TextStyle decreeStyle{.size = 26, .color = color::crimson, .bold = true};
constexpr Point skill{92, 524};
constexpr double bonusesY = 555;
constexpr Point firstBonus{92, bonusesY};
constexpr Point secondBonus{185, bonusesY};
constexpr Point thirdBonus{290, bonusesY};
constexpr Point fourthBonus{185, 581};
// The seal: it rests at the left, and strikes at the right
constexpr double sealY = 630;
constexpr Point restingSealAt{115, sealY};
constexpr Point strikingSealAt{368, sealY};
/// Larger than the screen, which the seal's jolt would otherwise uncover.
constexpr Size veilSize{550, 850};
constexpr double decreeLabelGap = 5;

void addDecree(Game& game, Group& ceremony, const Beauty& beauty) {
    const auto scroll = ceremony.addImage("image/mall/backGround/juanzhuo0.png", scrollAt);
    ceremony.addImage("image/harem/others/ligong/jinfen.png", {scrollAt.x, scroll->bounds().y + toHeader});
    newHead(game, ceremony,
            {.typeID = AwardType::Beauty,
             .sizeID = CardSize::Large,
             .setID = beauty.beautyid,
             .addedStarlv = beauty.breakStarLevel},
            card)
        ->setSize(cardSize);
    addRankPlate(ceremony, beauty.titleId, emblem);
    ceremony.addText("賜 " + game.gSetting.beauty.at(beauty.beautyid).name + " 為 " +
                         game.gSetting.concubineTitles.at(beauty.titleId).name,
                     decreeStyle, decree);

    RankText& gains =
        *ceremony.add<RankText>(game, beauty.titleId, RankColors{color::ink, color::pine, color::pine}, decreeLabelGap);
    gains.addSkill(texts::rankSkill, skill);
    gains.addBonuses(firstBonus, secondBonus, thirdBonus, fourthBonus);
}

}  // namespace

void showSealCeremony(Game& game, const Beauty& beauty, Callback onSealed) {
    Group& ceremony = *topLayer(game).addGroup();
    Box& veil = *ceremony.addBox(veilSize, Color::black().withAlpha(dim), screenCenter);
    veil.swallowInput();
    addDecree(game, ceremony, beauty);

    Image& restingSeal = *ceremony.addImage("image/hanlin/other/yuxi.png", restingSealAt);
    Image& print = *ceremony.addImage("image/hanlin/other/stamp.png", strikingSealAt);
    Image& seal = *ceremony.addImage("image/hanlin/other/yuxi2.png", strikingSealAt);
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
