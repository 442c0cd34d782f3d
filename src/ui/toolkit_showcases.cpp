/*
 * Fills a table of named functions, each of which shows some of the toolkit's widgets with fixed
 * sample values. `addToolkitShowcases` only stores the entries; drawing starts when a stored
 * function is called with a Game. Those that draw on a canvas get it from `freshCanvas`, which
 * first removes the previous showcase's canvas, remembered in the game's `Easel` state. Boxes that
 * are given just the Game leave that canvas as it is.
 */
#include "ui/toolkit_showcases.h"

#include "rules/effects/effect_tables.h"
#include "ui/boxes/achievement_banner.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/empty_panel.h"
#include "ui/boxes/loading_veil.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/network_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/head_card.h"
#include "ui/common/diagnostics.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/effects/sprite_effect.h"
#include "ui/hub/bottom_bar.h"
#include "ui/hub/top_bar.h"
#include "ui/list/paged_list.h"
#include "ui/pieces/image_number.h"
#include "ui/pieces/ornaments.h"
#include "ui/popups/announcements.h"
#include "ui/popups/stamina_box.h"
#include "ui/scrollers/map_button.h"
#include "ui/scrollers/slide_view.h"

namespace palace {

namespace {

/// The sample words that the showcases show.
namespace sample {
// These are ids, not words: the text is looked up in `game.gString` when a showcase runs.
constexpr TextId motto{"toolkitShowcase", 1};
constexpr TextId introduction{"toolkitShowcase", 2};
constexpr TextId introduced{"toolkitShowcase", 3};
constexpr TextId verse{"toolkitShowcase", 4};
constexpr TextId wishFirst{"toolkitShowcase", 5};
constexpr TextId wishSecond{"toolkitShowcase", 6};
constexpr TextId seal{"toolkitShowcase", 7};
constexpr TextId chosen{"toolkitShowcase", 8};
constexpr TextId awardsStored{"toolkitShowcase", 9};
constexpr TextId giftLine{"toolkitShowcase", 10};
constexpr TextId giftResult{"toolkitShowcase", 11};
constexpr TextId giftKeyword{"toolkitShowcase", 12};
constexpr TextId resultKeyword{"toolkitShowcase", 13};
constexpr TextId timesLeft{"toolkitShowcase", 14};
constexpr TextId goldNeeded{"toolkitShowcase", 15};
constexpr TextId confirmTitle{"toolkitShowcase", 16};
constexpr TextId confirmQuestion{"toolkitShowcase", 17};
constexpr TextId confirmWarning{"toolkitShowcase", 18};
constexpr TextId memorialTitle{"toolkitShowcase", 19};
constexpr TextId memorial{"toolkitShowcase", 20};
constexpr TextId noMinister{"toolkitShowcase", 21};
constexpr TextId goRecruit{"toolkitShowcase", 22};
constexpr TextId achievement{"toolkitShowcase", 23};
// This one and the next come from the `func` table, not from the showcases' own.
constexpr TextId noRefillsLeft{"func", 9};
constexpr TextId vipRefillsMore{"func", 10};
}  // namespace sample

// Kept in the game's state, so that the canvas is still known when the next showcase starts.
struct Easel {
    Handle<Group> canvas;
};

/// An empty screen, in place of the last showcase's.
Group& freshCanvas(Game& game) {
    // A reference, so that the assignment below updates the stored handle and not a copy.
    Handle<Group>& canvas = game.state<Easel>().canvas;
    canvas.remove();
    // The canvas hangs on the current scene, so a scene must have been entered before a showcase
    // runs. The group returned lasts until the next call at the latest; a showcase should
    // therefore call this once and keep the reference.
    canvas = game.platform.scenes().current()->addGroup();
    addBackdrop(*canvas, "image/bigBackGround/2.jpg");
    return *canvas;
}

CardOptions sampleCard(AwardType type, CardSize size) {
    // Only these two types get a star level: a Gem card carries 4, a Gold card none. The other
    // sample values are the same for every type.
    const bool hasStarOption = type == AwardType::Gem || type == AwardType::Strategy;
    return {.typeID = type,
            .sizeID = size,
            .setID = 2,
            .starlv = hasStarOption ? std::optional{4} : std::nullopt,
            .lv = 37,
            .showName = true,
            .name = "x120",
            .enchantingLv = 5};
}

// Lays the cards out in rows of `across`, in the order of `types`.
void showCards(Game& game, CardSize size, int across, std::initializer_list<AwardType> types) {
    Group& canvas = freshCanvas(game);
    const double step = screenW / across;
    for (int index = 0; const AwardType type : types) {
        // The remainder gives the column and the whole quotient the row. With 4 across on a
        // 480-unit screen the step is 120 and a row is 156 high, so index 5 is the second card of
        // the second row, at (180, 329).
        const Point center{step * (index % across + 0.5), 95 + step * 1.3 * (index / across + 0.5)};
        const auto card = newHead(game, canvas, sampleCard(type, size), center);
        // Shrinks a card to 96% of its column and never enlarges it: at a step of 120, one 200
        // wide is scaled by 0.576, and one 100 wide keeps its size.
        card->setScale(std::min(1.0, 0.96 * step / card->width()));
        ++index;
    }
}

void showOtherCards(Game& game) {
    Group& canvas = freshCanvas(game);
    newHead(game, canvas, sampleCard(AwardType::Beauty, CardSize::Portrait), {145, 270});
    newHead(game, canvas, sampleCard(AwardType::Minister, CardSize::Head), {370, 170});
    newHead(game, canvas, sampleCard(AwardType::Minister, CardSize::Battle), {370, 330});
    // The two minister pictures differ in their trailing arguments: this one spells them out, the
    // next takes the defaults.
    createMinisterImg(game.gSetting, canvas, 2, 1, true)->setPosition({80, 540});
    createMinisterImg(game.gSetting, canvas, 4)->setPosition({200, 540});
    createPatch(canvas, PatchKind::Minister)->setPosition({100, 700});
    createPatch(canvas, PatchKind::Beauty)->setPosition({240, 700});
}

void showPieces(Game& game) {
    Group& canvas = freshCanvas(game);
    kingBox(game, canvas, TopBarMode::WithCountdowns);
    createHuigongBtn(game, canvas)->setY(100);
    create_chatBtn(game, canvas);
    create_progressBar_bg(canvas, {.x = 40, .y = 130});
    // Added after its background, so it lies on top, and it starts 3 units further in.
    create_progressBar(canvas, {.x = 43, .y = 130, .width = 322, .xScale = 0.6});
    createStarGroup(canvas, {.starLevel = 3})->setPosition({40, 160});
    newImgNum(canvas, "+2026", "image/common/number/aqua/")->setPosition({150, 168});
    changeScoreToImage(canvas, 907, {260, 168}, "image/diligence/num/");
    newShadowText(canvas, game.gString[sample::motto], {.size = 34, .bold = true}, {100, 220})
        ->setFillColor(color::amber);
    instroduce(canvas, game.gString[sample::introduction], game.gString[sample::introduced], {200, 220}, color::ivory);
    huanhang(canvas, game.gString[sample::verse])->setPosition({240, 260});
    lineHandle(canvas, {game.gString[sample::wishFirst], game.gString[sample::wishSecond]}, {70, 350});
    // The last argument is an empty callback: the button is here for its looks and has no action
    // of its own.
    newButton2(canvas, ButtonImages::still("image/prince/other/bigjade.png"),
               {.text = game.gString[sample::seal], .style = {.size = 30}}, {100, 480}, {});
    newloadingWait(canvas, {.filePath = "image/common/other/loading0.png", .size = {89, 82}})->setPosition({380, 480});
    nextWave(*canvas.addImage("image/throneroom/other/rNext.png", {240, 480}), Sway::RightFirst);
    animation2(game, "image/common/gold.png", 25, {200, 590});
    createFPSMonitor(canvas)->setY(620);
    createMemMonitor(game.platform, canvas);
}

void showEffects(Game& game) {
    Group& canvas = freshCanvas(game);
    // Goes through the whole effect table, so an effect added there shows up without a change
    // here.
    for (int index = 0; const auto& entry : game.gSetting.get<EffectTables>().effects) {
        const auto effect = Create_Sprite(game, canvas, entry.first, {.endless = true});
        // Four to a row: index 5 lands at (181, 298).
        effect->setPosition({63 + 118 * (index % 4), 160 + 138 * (index / 4)});
        // At most 116 units wide in columns 118 apart, so neighbours do not touch: an effect 232
        // wide is halved.
        effect->setScale(std::min(1.0, 116 / effect->width()));
        effect->play();
        ++index;
    }
}

void showPagedList(Game& game) {
    const auto drawRow = [&game](Group& row, std::size_t index) {
        // Rows count from 0 and minister ids from 1, so the seven rows need ministers 1 to 7 in
        // the settings.
        const int id = static_cast<int>(index) + 1;
        const std::string name = game.gSetting.minister.at(id).name;
        row.addImage("image/smallBackGround/9.png", {440, 124}, {240, 65});
        newHead(game, row, {.typeID = AwardType::Minister, .sizeID = CardSize::Small, .setID = id}, {80, 65});
        row.addText(name, {.size = 30, .color = color::amber}, {145, 65, ReferencePoint::CenterLeft});
        // The callback outlives this call, so it holds its own copy of the name. The game is held
        // by reference and must outlive the list.
        addButton(game, row, ButtonImages::withOver("image/prince/button/shiyong.png"), {390, 65},
                  [&game, name] { prompt(game, game.gString[sample::chosen] + name); });
    };
    freshCanvas(game).add<PagedList>(
        game, PagedListOptions{.top = 120, .count = 7, .drawRow = drawRow, .pageText = Point{240, 730}});
}

void showSlider(Game& game) {
    constexpr int pages = 12;
    // `sceneNum` has to match the number of rows inserted below, since the slider takes its last
    // page and the total on its label from it and does not count its rows. The default SlideLabel
    // is enough to switch the label on.
    const auto slider = freshCanvas(game).add<SlideView>(SlideViewOptions{
        .origin = {0, 150}, .size = Size{screenW, 420}, .sceneNum = pages, .pageParams = SlideLabel{}});
    for (int i = 0; i < pages; ++i) {
        // The slider passes the page number, counted from 1, so the cards show beauties 1 to 12.
        // Each is made when its page comes near, not in this loop.
        slider->insertRow([&game](Group& view, int page) {
            newHead(game, view, {.typeID = AwardType::Beauty, .sizeID = CardSize::Large, .setID = page}, {240, 220});
        });
    }
}

void addCardShowcases(Showcases& showcases) {
    using enum AwardType;
    for (const auto& [name, size] : {std::pair{"cards.small", CardSize::Small}, {"cards.medium", CardSize::Medium}}) {
        // The size is copied into the function, because the loop's variables are gone by the time
        // the showcase runs.
        showcases[name] = [size = size](Game& game) {
            // Ten types at four across fill two rows and leave two cards in a third.
            showCards(game, size, 4,
                      {Item, Beauty, Minister, Goods, Gold, Silver, DynamicGift, BeautyFragment, Gem, Strategy});
        };
    }
    showcases["cards.large"] = [](Game& game) {
        showCards(game, CardSize::Large, 2, {Beauty, Minister, Goods, BeautyFragment});
    };
    showcases["cards.largeGems"] = [](Game& game) { showCards(game, CardSize::Large, 2, {Gem, Strategy}); };
    showcases["cards.other"] = showOtherCards;
    showcases["cards.reveal"] = [](Game& game) {
        // Opens without a fresh canvas. The toast is left to the callback, which `bounceOff` is
        // handed along with the awards.
        bounceOff(game, {{Stamina, 0, 5}, {Gold, 0, 100}, {Minister, 3, 1}},
                  [&game] { prompt(game, game.gString[sample::awardsStored]); });
    };
    showcases["cards.awardBox"] = [](Game& game) {
        // `awardBox` takes an existing card, so one is made on the top layer first and passed by
        // reference.
        awardBox(game, *newHead(game, topLayer(game), awardCardOptions(game, {Strategy, 1, 1})),
                 {.altTitle = true, .spin = false});
    };
}

// Boxes that need a parent group are given a fresh canvas; the others are opened with the Game
// alone.
void addBoxShowcases(Showcases& showcases) {
    showcases["boxes.alert"] = [](Game& game) { alertView(game, {.text = {"您的網絡不給力", "是否重新連接"}}); };
    showcases["boxes.keywordAlert"] = [](Game& game) {
        alertView(game, {.text = {game.gString[sample::giftLine], game.gString[sample::giftResult]},
                         .isGive = true,
                         .colorStr = {game.gString[sample::giftKeyword], game.gString[sample::resultKeyword]}});
    };
    showcases["boxes.costAlert"] = [](Game& game) {
        // The four texts go by position: two phrases, then two numbers, which are passed as
        // strings.
        alertView(game, {.text = {game.gString[sample::timesLeft], game.gString[sample::goldNeeded], "3", "45"},
                         .layout = AlertLayout::Cost});
    };
    showcases["boxes.confirm"] = [](Game& game) {
        confirmBox(game, freshCanvas(game),
                   {.title = game.gString[sample::confirmTitle],
                    .lines = {game.gString[sample::confirmQuestion], game.gString[sample::confirmWarning]}});
    };
    showcases["boxes.message"] = [](Game& game) {
        system_MsgBox(game, freshCanvas(game),
                      {.strTitle = game.gString[sample::memorialTitle], .tMsg = {game.gString[sample::memorial]}});
    };
    showcases["boxes.emptyPanel"] = [](Game& game) {
        alterViewOfNullMan(game, freshCanvas(game),
                           {.str = {game.gString[sample::noMinister], game.gString[sample::goRecruit]}});
    };
    showcases["boxes.toast"] = [](Game& game) {
        promptLines(game, {game.gString[sample::noRefillsLeft], game.gString[sample::vipRefillsMore]});
    };
    showcases["boxes.network"] = [](Game& game) { openNetworkBox(game, NetworkFault::Transport); };
    // Stored without a lambda, as the function already takes just a Game.
    showcases["boxes.dataError"] = showDataErrorView;
    showcases["boxes.achievement"] = [](Game& game) { openAchievementBanner(game, game.gString[sample::achievement]); };
    // The callback is empty because only its capture matters: it keeps what `holdVeil` returned
    // for one second, and the hold ends when the callback is destroyed.
    showcases["boxes.veil"] = [](Game& game) { game.mainGroup->after(1s, [veil = game.dataNetMod.holdVeil()] {}); };
    showcases["boxes.stamina"] = [](Game& game) { remindInfo(game, freshCanvas(game)); };
    showcases["boxes.levelUp"] = [](Game& game) { showKingUpgrade(game, freshCanvas(game)); };
    showcases["boxes.newborn"] = [](Game& game) { giveChildView(game, Sex::Son); };
}

}  // namespace

// Entries are written with `operator[]`, so a name already in the table is replaced without
// notice; the prefixes `cards.`, `boxes.` and `toolkit.` keep these groups apart.
void addToolkitShowcases(Showcases& showcases) {
    addCardShowcases(showcases);
    addBoxShowcases(showcases);
    showcases["toolkit.pieces"] = showPieces;
    showcases["toolkit.effects"] = showEffects;
    showcases["toolkit.pagedList"] = showPagedList;
    showcases["toolkit.slider"] = showSlider;
}

}  // namespace palace
