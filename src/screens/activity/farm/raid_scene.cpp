/*
 * Shows the farms that may be raided, raids the one pressed, plays out the fight and opens a box
 * with the result. The screen holds a single list, filled by listRaidTargets, and showPlantList
 * draws from it alone, so a reply is stored first and drawn second. A press goes through raidFarm:
 * a refusal swaps in new targets and a message, while a raid that took place runs playFight and
 * then RaidResultBox, whose closing asks for the list again. The outcome is known before the fight
 * is shown; the animation only acts out its figures.
 */
#include "screens/activity/farm/raid_scene.h"

#include <array>

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/events/farm.h"
#include "rules/lookups.h"
#include "rules/strength.h"
#include "screens/activity/farm/farm_pages.h"
#include "screens/activity/farm/texts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

using namespace farm_texts;

constexpr std::string_view resourceDir = "image/activity/resource/";

constexpr Place bottomBarAt{0, 690, ReferencePoint::TopLeft};
// The field: part of the farm's, drawn taller at the left edge
constexpr Rect fieldArea{0, 90, 470, 591};
// The field is drawn at 591 / 510, about 1.16, and its start is scaled alike: 80 becomes about
// 92.7. The view, 470 wide, therefore shows the picture from 80 to about 486 in unscaled units.
constexpr double fieldScale = 591.0 / 510;
constexpr Size fieldSize{952 * fieldScale, 490 * fieldScale};
constexpr double fieldStart = 80 * fieldScale;
struct Ground {
    const char* name;
    Point at;
};
constexpr std::array<Ground, 3> grounds{
    {{"left_top", {320, 370}}, {"left_bottom", {147, 495}}, {"mid_bottom", {367, 495}}}};
// The targets, the far one first
struct TargetPlace {
    Point crop;
    Point button;
    double scale;
};
// Places are matched to targets by index, so the first farm of the list takes the far place, at a
// scale of 0.8. Name and level sit inside the scaled button group and their offsets shrink too:
// there the name lands 28.8 below the button, not 36.
constexpr std::array<TargetPlace, 3> targetPlaces{
    {{{330, 400}, {330, 380}, 0.8}, {{165, 540}, {163, 530}, 1}, {{373, 540}, {380, 530}, 1}}};
constexpr Point nameBelowButton{0, 36};
constexpr Point levelBelowButton{0, 60};
constexpr TextStyle targetNameStyle{.size = 22, .color = color::chestnut, .bold = true};
constexpr TextStyle targetLevelStyle{.size = 20, .color = color::lemon};
constexpr Point countAt{240, 120};
/// Dark, to read on the sky of the field.
constexpr TextStyle countStyle{.size = 25, .color = color::walnut, .bold = true};
constexpr Point refreshAt{400, 748};
constexpr TextStyle refreshStyle{.size = 24, .color = color::ivory, .bold = true};
// The fight
constexpr Point ownCardAt{120, 560};
constexpr Point theirCardAt{360, 260};
constexpr Size cardSize{100, 120};
constexpr double barBelowCard = 74;
constexpr double barHeight = 8;
constexpr double fillHeight = 5;
constexpr double nameBelowCard = 100;
constexpr double levelBelowCard = 126;
constexpr TextStyle fighterStyle{.size = 22, .color = color::ivory, .bold = true};
constexpr Size vsSize{200, 200};
constexpr Size sparkFrame{213, 213};
constexpr Millis sparkLoop = 350ms;
constexpr Millis cardsArrive = 800ms;
constexpr Millis barsStart = 500ms;
constexpr Millis barsShrink = 2500ms;
constexpr Millis clashLasts = 2500ms;
constexpr double hiddenAlpha = 0.001;
constexpr double clashAlpha = 0.4;
constexpr double leastBar = 0.001;
// The result
constexpr Point resultLight{240, 330};
constexpr Point resultBanner{240, 250};
constexpr Point resultPlate{240, 380};
constexpr Size resultPlateSize{480, 100};
constexpr TextStyle resultStyle{.size = 30, .color = color::ivory, .wrapWidth = 330, .align = TextAlign::Center};
constexpr Point prizeTitle{240, 470};
constexpr double cardsY = 560;
constexpr double cardStep = 95;
constexpr double labelledRise = 17;
constexpr Point labelBelowCard{0, 42};
constexpr Size labelPlateSize{75, 28};
constexpr double labelledScale = 0.75;
constexpr Point beautyScale{0.88, 0.91};
constexpr double ministerScale = 0.95;
constexpr TextStyle labelStyle{.size = 22, .color = color::ivory, .bold = true};
constexpr Point resultButton{240, 680};
constexpr double lightTurn = 5;
constexpr Millis lightStep = 10ms;

std::string resource(std::string_view path) {
    return fmt::format("{}{}.png", resourceDir, path);
}

/// The ministers of four stars, from whom a defender's portrait is drawn.
struct FourStarMinisters {
    std::optional<std::vector<int>> ids;
};

// Walks the minister table once and keeps the ids in the game's state for later fights. The
// optional tells a list not yet built from one that came out empty, which would otherwise be
// searched for again at each call.
const std::vector<int>& fourStarMinisters(Game& game) {
    auto& list = game.state<FourStarMinisters>().ids;
    if (!list) {
        list.emplace();
        for (int id = 1; id <= game.gSetting.minister.lastId(); ++id) {
            if (const MinisterRow* row = game.gSetting.minister.find(id); row != nullptr && row->starLevel == 4) {
                list->push_back(id);
            }
        }
    }
    return *list;
}

/// A fighter's card, bar, name and level, centred on `at`. The bar's fill is returned.
Handle<Image> addFighter(Game& game, Group& card, std::optional<int> minister, int stars, const std::string& name,
                         int level) {
    // Without a minister the card still gets its bar, name and level, but no portrait.
    if (minister) {
        const auto head = newHead(
            game, card,
            {.typeID = AwardType::Minister, .sizeID = CardSize::Battle, .setID = *minister, .addedStarlv = stars});
        head->setSize(cardSize);
    }
    card.addImage("image/script/other/hpBg.png", Size{cardSize.width, barHeight}, Point{0, barBelowCard});
    // The fill hangs from its left end, one unit inside the frame, and runs from -49 to 49 on a
    // card 100 wide. playFight scales it along x, which shortens it towards the left.
    const auto fill = card.addImage("image/script/other/hp.png", Size{cardSize.width - 2, fillHeight},
                                    {-cardSize.width / 2 + 1, barBelowCard, ReferencePoint::CenterLeft});
    card.addText(name, fighterStyle, Point{0, nameBelowCard});
    card.addText(fmt::format("LV{}", level), fighterStyle.withColor(color::lemon), Point{0, levelBelowCard});
    return fill;
}

// Gives the share of the bar that is left, from 0.001 to 1: 250 of 1000 gives 0.25, nothing left
// gives 0.001, and 1200 of 1000 is held at 1. A whole of 0 or less is caught before the division.
double barShare(Amount left, Amount whole) {
    if (whole <= 0 || left <= 0) return leastBar;
    return std::max(leastBar, std::min(1.0, static_cast<double>(left) / static_cast<double>(whole)));
}

}  // namespace

RaidScene::RaidScene(Parent parent, Game& game) : Screen(parent, game) {
    game_.gMusic.stopAll();
    game_.gMusic.loop(Sound::fightBackground);
    // The way back leaves fromSeedChoice unset. The report and seed screens set it, but they do
    // not change the music as this one just did.
    addFarmHeader(game_, *this, resource("other/loot_title"), [this] {
        gotoScene(game_, palace::scene::activities, {.opens = Activity::ResourceFarm});
    })->swallowInput();
    addImage("image/bigBackGround/3.png", bottomBarAt);
    const auto field = add<ScrollView>(ScrollViewOptions{
        .area = fieldArea, .horizontalScrollDisabled = true, .verticalScrollDisabled = true, .isBounceEnabled = false});
    // The path is spelled out because resource() would add .png to it.
    field->content().addImage(fmt::format("{}backGround/bg.jpg", resourceDir), fieldSize,
                              {-fieldStart, 0, ReferencePoint::TopLeft});
    for (const Ground& ground : grounds) {
        addImage(resource(fmt::format("backGround/{}", ground.name)), ground.at);
    }
    // This group must stand before the request goes out, since the reply's handler clears and
    // fills it.
    plantList_ = addGroup();
    listRaidTargets(game_, false, whileShown([this](RaidList list) {
                        list_ = std::move(list);
                        showPlantList();
                    }));
}

// Clears the group and builds its content again from the list, so it may be called after any
// change to the list. The old buttons and countdown go with the old content.
void RaidScene::showPlantList() {
    plantList_->clear();
    const auto list = plantList_->addGroup();
    list->addText(fmt::format("{}{}/{}", text(raidsToday), list_.robTimes, list_.maxTimes), countStyle, countAt);
    // Both bounds count: with two farms the third place stays empty, and a fourth farm would not
    // be drawn.
    for (std::size_t index = 0; index < list_.targets.size() && index < targetPlaces.size(); ++index) {
        const RaidTargetRow& target = list_.targets[index];
        const TargetPlace& place = targetPlaces[index];
        // The game's own farm has a hut; a seed that is no seed of the farm's has no picture.
        const std::string crop = target.seed == 0 ? "npc" : cropPicture(target.seed, PlotState::Ripe);
        if (!crop.empty()) {
            list->addImage(resource(fmt::format("crop/{}", crop)), {place.crop, ReferencePoint::BottomCenter})
                ->setScale(place.scale);
        }
        const auto button = list->addGroup({place.button.x, place.button.y});
        button->setScale(place.scale);
        // The handler keeps its own copy of the row, because a later reply replaces the list's
        // targets and a reference into them would dangle.
        addButton(game_, *button, ButtonImages::withOver(resource("button/battleBtn")), {},
                  [this, target] { onRaidPressed(target); });
        button->addText(target.name, targetNameStyle, nameBelowButton);
        button->addText(fmt::format("LV{}", target.level), targetLevelStyle, levelBelowButton);
    }
    addRefresh(*list);
}

// Shows either the refresh button or a grey picture with the seconds left, in one control group so
// that the first can take the place of the second. With freshTime at 1000 and the server at 997
// the figure reads 3s, 2s, 1s, 0s, and the button appears with the last.
void RaidScene::addRefresh(Group& list) {
    const auto control = list.addGroup({refreshAt.x, refreshAt.y});
    const auto showButton = [this, control] {
        control->clear();
        addButton(game_, *control, ButtonImages::withOver(resource("button/refreshBtn")), {}, [this] {
            listRaidTargets(game_, true, whileShown([this](RaidList fresh) {
                                list_ = std::move(fresh);
                                showPlantList();
                            }));
        });
    };
    // The comparison is strict: in the very second of freshTime the countdown still starts, shows
    // 0s and yields to the button at the next tick.
    if (game_.serverNow() > list_.freshTime) return showButton();
    control->addImage("image/activity/wokou/button/attackBtn_gray.png");
    const auto seconds = control->addText("", refreshStyle);
    const auto tick = [this, seconds] {
        // Held at 0 because the clock may pass freshTime between two ticks, and the test for 0
        // below would miss a negative figure.
        const Seconds left = std::max<Seconds>(list_.freshTime - game_.serverNow(), 0);
        seconds->setText(fmt::format("{}s", left));
        return left;
    };
    // Fills the empty text at once, as the timer's first tick comes a second later.
    tick();
    // The countdown belongs to the figure that it keeps, so it ends when the refresh button takes its place.
    seconds->every(1000ms, [tick, showButton] {
        if (tick() == 0) showButton();
    });
}

void RaidScene::onRaidPressed(const RaidTargetRow& target) {
    raidFarm(game_, target, whileShown([this](const RaidOutcome& outcome) {
                 if (outcome.isRefused) {
                     // A refusal brings only targets, so the raid count and freshTime stay as they
                     // were and the countdown is rebuilt from the same moment.
                     list_.targets = outcome.targets;
                     showPlantList();
                     return prompt(game_, outcome.statusMessage);
                 }
                 playFight(outcome);
             }));
}

// Stages the fight in a group of its own over a blocker. The stages are chained by callbacks: the
// cards arrive for 800 ms, the vs sign plays its animation, and its listener starts the clash,
// which ends in the result box.
void RaidScene::playFight(const RaidOutcome& outcome) {
    const auto fight = addGroup();
    addBlocker(*fight, 160);
    const std::optional<MinisterKey> top = getPalyerMaxLvMinisterId(player());
    std::optional<int> ownMinister;
    int ownStars = 0;
    // There may be no top minister, or the key may be missing among the player's ministers; in
    // both cases the own card goes without a portrait.
    if (top) {
        if (const auto found = player().userMinister.find(*top); found != player().userMinister.end()) {
            ownMinister = found->second.id;
            ownStars = found->second.breakStarLevel;
        }
    }
    const auto own = fight->addGroup({ownCardAt.x, ownCardAt.y});
    const auto ownFill = addFighter(game_, *own, ownMinister, ownStars, game_.rt.RoleName, player().king.level);
    const std::vector<int>& fourStars = fourStarMinisters(game_);
    std::optional<int> theirMinister;
    if (!fourStars.empty()) {
        // The outcome names no minister for the defender, so the portrait is drawn at random and
        // may differ from raid to raid.
        theirMinister = game_.platform.random().pick(fourStars);
    }
    const auto their = fight->addGroup({theirCardAt.x, theirCardAt.y});
    const auto theirFill = addFighter(game_, *their, theirMinister, 0, outcome.defender, outcome.defenderGrade);
    const auto vs = fight->addImage("image/activity/wokou/other/vs1.png", vsSize, screenCenter);
    vs->setAlpha(hiddenAlpha);
    game_.gMusic.play(Sound::wokou_fighting);
    animations::apply12(*their, {.time = cardsArrive, .flag = 1});
    animations::apply12(*own, {.time = cardsArrive, .flag = -1});

    // The player's whole is worked out from the present attributes, while the defender's comes
    // with the outcome.
    const double ownShare = barShare(outcome.ownTroopsLeft, computeAttributeFunc(tables(), player()).troops);
    const double theirShare = barShare(outcome.defenderTroopsLeft, outcome.defenderBlood);
    // The result and awards are copied out because the clash runs after this call has returned,
    // when the outcome passed by reference may be gone.
    const bool isWin = outcome.isWin;
    const std::vector<AwardCard> awards = outcome.awards;
    const auto clash = [this, fight, vs, ownFill, theirFill, ownShare, theirShare, isWin, awards] {
        vs->setAlpha(clashAlpha);
        const auto spark =
            fight->addSprite(SpriteSheet::grid("image/activity/wokou/sprite/fightAnimation.png", sparkFrame, 2, 2),
                             {.time = sparkLoop}, screenCenter);
        spark->play();
        ownFill->animate({.time = barsShrink, .delay = barsStart, .xScale = ownShare, .easing = Easing::OutExpo});
        theirFill->animate({.time = barsShrink, .delay = barsStart, .xScale = theirShare, .easing = Easing::OutExpo});
        // Counted from the start of the clash, this falls 2000 ms into the bars' 2500 ms, as they
        // wait 500 ms first. OutExpo has by then brought them within about half a percent of their
        // final length.
        fight->after(clashLasts, [this, fight, isWin, awards] {
            fight.remove();
            add<RaidResultBox>(game_, isWin, awards, whileShown([this] { reload(); }));
        });
    };
    fight->after(cardsArrive, [vs, clash] { animations::apply7(*vs, {.notDisappear = true, .listener = clash}); });
}

// Run when the result box closes, to bring the raid count and targets up to date. It asks without
// isAuto, so it is not a request for a new list.
void RaidScene::reload() {
    listRaidTargets(game_, false, whileShown([this](RaidList list) {
                        list_ = std::move(list);
                        showPlantList();
                    }));
}

// Whether the raid was won picks the sound, light and banner; whether there are cards to show
// picks the button, the prize row and the closing toast. The line of text depends on both.
RaidResultBox::RaidResultBox(Parent parent, Game& game, bool isWin, const std::vector<AwardCard>& awards,
                             Callback onClosed)
    : ModalBox(parent, game, 178), onClosed_(*this, std::move(onClosed)) {
    std::vector<AwardCard> shown;
    for (const AwardCard& award : awards) {
        // Everything below counts only the awards kept here, so a raid that brought nothing but
        // types without a card reads as having brought nothing.
        if (isShownAsCard(award.type)) shown.push_back(award);
    }
    const bool hasAwards = !shown.empty();
    game_.gMusic.play(isWin ? Sound::fightWin : Sound::fightLose);
    const auto light =
        addImage(isWin ? "image/common/backGround/awardBg.png" : resource("other/fail_light"), resultLight);
    // Steps of 5 degrees every 10 ms make a full turn in 72 steps, or 720 ms; the remainder brings
    // 355 + 5 back to 0.
    light->every(lightStep, [light] { light->setRotation(std::fmod(light->rotation() + lightTurn, 360)); });
    addImage(isWin ? "image/activity/wokou/other/win.png" : resource("other/fail"), resultBanner);
    addImage("image/activity/wokou/other/nameBg_1.png", resultPlateSize, resultPlate);
    const TextId line = isWin ? (hasAwards ? wonWith : wonNothing) : (hasAwards ? lostRaidWith : lostRaidNothing);
    addText(text(line), resultStyle, resultPlate);
    if (hasAwards) {
        addImage("image/activity/wokou/other/getPrizeTitle.png", prizeTitle);
        // Centres the row: three cards stand at -95, 0 and 95 from the middle, two at -47.5 and
        // 47.5. The list is not empty here, so size() - 1 cannot wrap round.
        const double firstX = screenW / 2 - cardStep * static_cast<double>(shown.size() - 1) / 2;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const AwardCard& award = shown[index];
            std::optional<std::string> label;
            double xScale = 1;
            double yScale = 1;
            // A type gets a label or a scale, not both: the scales set here are read only where
            // there is no label. Types not named are drawn at full scale without a count.
            switch (award.type) {
                case AwardType::Item:
                case AwardType::DynamicGift: label = fmt::format("x{}", award.count); break;
                case AwardType::Gold:
                case AwardType::Silver: label = std::to_string(award.count); break;
                case AwardType::Beauty:
                case AwardType::BeautyFragment:
                    xScale = beautyScale.x;
                    yScale = beautyScale.y;
                    break;
                case AwardType::Minister:
                case AwardType::Goods: xScale = yScale = ministerScale; break;
                default: break;
            }
            const Point at{firstX + cardStep * static_cast<double>(index), cardsY};
            // A labelled card moves up from 560 to 543 and its plate sits 42 lower, at 585.
            const auto slot = addGroup({at.x, label ? at.y - labelledRise : at.y});
            const auto head = newHead(
                game_, *slot,
                {.typeID = award.type, .sizeID = CardSize::Small, .setID = award.id, .starlv = award.starLevel});
            if (label) {
                head->setScale(labelledScale);
                slot->addImage("image/hanlin/other/namebg.png", labelPlateSize, labelBelowCard);
                slot->addText(*label, labelStyle, labelBelowCard);
            } else {
                head->setScale(xScale, yScale);
            }
        }
    }
    const auto close = [this, hasAwards] {
        // The callback is copied out first because it is called after the box has been removed.
        // The order is removal, then the callback, which here reloads the list, then the toast if
        // there were cards.
        const Callback closed = *onClosed_;
        DisplayObject::remove();
        if (closed) closed();
        if (hasAwards) prompt(game_, text(taken), ToastMode::CanTouch);
    };
    addButton(game_, *this,
              ButtonImages::withOver(hasAwards ? "image/mailScene/button/get.png" : resource("button/continueBtn")),
              resultButton, close);
}

}  // namespace palace::activity
