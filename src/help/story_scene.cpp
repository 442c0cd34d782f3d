/*
 * Plays the opening story as a chain of parts drawn into `content_`: typed texts over pictures,
 * then an attack among cards, then the change to the throne room. Each part hands a callback from
 * `nextStep` to its typing or animation. When that ends, the callback clears `content_` and starts
 * the next part, either by a plain cut or after a fade.
 */
#include "help/story_scene.h"

#include "help/texts.h"
#include "help/typed_text.h"
#include "ui/animations.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/effects/sprite_effect.h"
#include "ui/scenes/court_scenes.h"

namespace palace::help {

namespace {

constexpr const char* hall = "image/help/14.jpg";
constexpr Millis nextTime = 200ms;

constexpr int assassinId = 203;
/// The cards of the attack, left to right and top to bottom.
constexpr std::array cast{assassinId,           assassinId, assassinId, assassinId, assassinId, assassinId,
                          mainMinisterConfigId, 13,         9,          10,         11,         12};
constexpr std::array columns{94, 242, 393};
constexpr std::array rows{109, 279, 510, 678};
// Indexes into `cast`, which must change along with it: place 3 is an assassin and place 6 the
// heroine, one row below in the same column.
constexpr std::size_t strikerPlace = 3;
constexpr std::size_t heroinePlace = 6;
constexpr int slashEffect = 4;

}  // namespace

StoryScene::StoryScene(Parent parent, Game& game) : Screen(parent, game) {
    // Lies outside `content_`, so it stays as the black ground when a part is cleared away.
    addBox(screenSize, Color::black(), screenCenter);
    content_ = addGroup();
    tellHistory();
}

void StoryScene::tellHistory() {
    typeText(*content_, text(texts::history),
             {.start = {60, 300}, .listener = nextStep(&StoryScene::tellArrival, Change::Cut)});
}

void StoryScene::tellArrival() {
    content_->addImage("image/help/12.jpg", screenCenter);
    typeText(*content_, text(texts::arrival),
             {.start = {60, 300}, .showBg = true, .listener = nextStep(&StoryScene::showAssassin, Change::Fade)})
        ->place({240, screenH, ReferencePoint::BottomCenter});
}

void StoryScene::showAssassin() {
    const double y = addHallAndPanel();
    content_->addImage("image/help/13.png", {530, 860, ReferencePoint::BottomRight})->setScale(0.8);
    typeText(*content_, text(texts::assassinsCry),
             {.start = {30, y}, .color = color::ink, .listener = nextStep(&StoryScene::showWarning, Change::Fade)});
}

void StoryScene::showWarning() {
    const double y = addHallAndPanel();
    content_->addImage("image/help/1.png", {screenW, screenH, ReferencePoint::BottomRight});
    typeText(*content_, text(texts::heroinesWarning),
             {.start = {60, y}, .color = color::ink, .listener = nextStep(&StoryScene::showAttack, Change::Cut)});
}

void StoryScene::showAttack() {
    content_->addImage(hall, screenCenter);
    std::vector<Handle<Card>> cards;
    for (const int id : cast) {
        const CardOptions card{.typeID = AwardType::Minister,
                               .sizeID = CardSize::Battle,
                               .setID = id,
                               .starlv = id == mainMinisterConfigId ? 2 : 5,
                               .headImgid = id};
        // The number of cards so far is the new card's place: place 6 gives column 6 % 3 = 0 and
        // row 6 / 3 = 2, so (94, 510).
        cards.push_back(newHead(game_, *content_, card, {columns[cards.size() % 3], rows[cards.size() / 3]}));
    }
    strike(*cards[strikerPlace], *cards[heroinePlace]);
}

void StoryScene::enterCourt() {
    gotoScene(game_, scene::throneRoom);
}

// The line starts 20 above the panel's centre. A panel 200 high on the bottom edge would give
// `screenH` - 120.
double StoryScene::addHallAndPanel() {
    content_->addImage(hall, screenCenter);
    return content_->addImage("image/help/11.png", {240, screenH, ReferencePoint::BottomCenter})->bounds().center().y -
           20;
}

// The callbacks are written in reverse, as each needs the one after it: the assassin lunges, `hit`
// plays the slash and sends him home, and `fall` dims the heroine.
void StoryScene::strike(DisplayObject& assassin, DisplayObject& heroine) {
    const auto fall = [this, &heroine] {
        heroine.setAlpha(0.5);
        // Darkens twice: first over the cards, then, after `nextStep` has cleared them, over the
        // bare ground. The court follows 500 + 400 + 400 + 200 = 1500 ms after the fall.
        after(500ms, [this] { fadeDark(nextStep(&StoryScene::enterCourt, Change::Fade)); });
    };
    // `home` is taken now, because by the time `hit` runs the assassin stands at the heroine's
    // side.
    const auto hit = [this, &assassin, &heroine, home = assassin.position(), fall] {
        game_.gMusic.play(Sound::dao);
        const auto slash = Create_Sprite(game_, *content_, slashEffect);
        slash->setPosition(heroine.position());
        slash->play();
        assassin.animate({.time = 300ms, .x = home.x, .y = home.y, .easing = Easing::InExpo, .onComplete = fall});
    };
    // Cards added later would otherwise cover him on his way, the heroine's among them.
    assassin.toFront();
    assassin.animate({.time = 300ms, .delay = 200ms, .x = 70, .y = 450, .easing = Easing::InExpo, .onComplete = hit});
}

Callback StoryScene::nextStep(Step step, Change change) {
    const auto cut = [this, step] {
        // The wait belongs to the screen and not to `content_`, so clearing the content cannot
        // cancel it.
        after(nextTime, [this, step] {
            content_->clear();
            (this->*step)();
        });
    };
    if (change == Change::Cut) return cut;
    // A fade clears the old part at once and takes 400 ms before the cut's own 200 ms, so the next
    // part comes after 600 ms.
    return [this, cut] {
        content_->clear();
        fadeDark(cut);
    };
}

void StoryScene::fadeDark(Callback then) {
    const auto dark = addBox(screenSize, Color::black(), screenCenter);
    dark->setAlpha(0);
    animations::playSteps(*dark, {{.time = 200ms, .delay = 200ms, .alpha = 0.8}}, [dark, then = std::move(then)] {
        dark->remove();
        then();
    });
}

}  // namespace palace::help
