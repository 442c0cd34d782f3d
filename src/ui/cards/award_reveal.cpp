/*
 * Shows awards as cards, one at a time, on a dimmed screen with a light behind them. `bounceOff`
 * filters the awards and prepares the cards, and `revealInTurn` opens a box for the first and goes
 * on to the next when that box closes. `awardBox` says what to draw, while the view behind
 * `presentGain` owns the veil, the light, the button and the closing. On a tap `onPressed` runs at
 * once, and `onClose` only after the view has been removed.
 */
#include "ui/cards/award_reveal.h"

#include <fmt/format.h>

#include "platform/display/held.h"
#include "ui/animations.h"
#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId goldWord{"newHead", 1};
constexpr TextId silverWord{"newHead", 2};

constexpr int dim = 255;
constexpr double veilAlpha = 0.8;
constexpr Size lightSize{512, 512};
/// The light turns this many degrees a frame.
constexpr double lightTurn = 5;
constexpr Point button{240, 600};
// An award's card, title and name
constexpr Point awardHeading{240, 280};
constexpr Point awardNameGround{240, 500};
constexpr Point awardName{240, 506};
constexpr TextStyle awardNameStyle{.size = 24, .color = color::ivory, .bold = true};

class GainView : public View {
public:
    GainView(Parent parent, Game& game, const GainOptions& options)
        : View(parent, game), onPressed_(*this, options.onPressed), onClose_(*this, options.onClose) {
        game.gMusic.play(Sound::award);
        addBlocker(*this, dim)->setAlpha(veilAlpha);

        // Drawn in screen coordinates inside a pivot at the screen's centre, which the turning light cannot shift.
        const auto pivot = addGroup(screenCenter);
        const auto content = pivot->addGroup({-screenCenter.x, -screenCenter.y});
        const auto light = content->addImage("image/common/backGround/awardBg.png", lightSize, screenCenter);
        // Called here, during construction, so the caller's function may capture its locals by
        // reference, as the one in `awardBox` does. The light was added before, and so lies behind
        // what is drawn.
        options.draw(*content);
        addSilentButton(*content, ButtonImages::withOver(options.button), button, [this] { close(); });
        animations::apply3(*pivot);

        // Without `spin` the light is hidden, not merely still. At 5 degrees a frame a full turn
        // takes 72 frames.
        light->setVisible(options.spin);
        if (options.spin)
            light->onFrame([light] { light->setRotation(std::fmod(light->rotation() + lightTurn, 360)); });
    }

private:
    void close() {
        // The view stays for another 100 ms after the tap. A second tap in that time would run
        // both callbacks again, and in a series of awards would start the rest twice.
        if (std::exchange(isClosing_, true)) return;
        game_.gMusic.play(Sound::btnTouch);
        if (onPressed_) onPressed_();
        after(100ms, [this] {
            remove();
            if (onClose_) onClose_();
        });
    }

    Held<Callback> onPressed_{*this};
    Held<Callback> onClose_{*this};
    bool isClosing_ = false;
};

// The member pointer picks the column to read, `name` unless told otherwise. An id the table does
// not hold gives an empty string.
template <class Row>
std::string nameIn(const Table<Row>& table, int id, std::string Row::*name = &Row::name) {
    const Row* const row = table.find(id);
    return row ? row->*name : std::string{};
}

// The player's own entry for the gift comes first, and the name carried by the award is the
// fallback.
std::string giftName(const PlayerState& player, const AwardCard& award) {
    const auto gift = player.dynamicGift.find(award.id);
    return gift == player.dynamicGift.end() ? award.name : gift->second.name;
}

// Takes the front card off the list and leaves the rest to the box's `onClose`. Cards A, B and C
// thus open one by one, and the call with an empty list ends the series with `onDone`. A list that
// is empty from the start runs `onDone` at once.
void revealInTurn(Game& game, std::vector<CardOptions> cards, const Callback& onDone) {
    if (cards.empty()) return onDone ? onDone() : void();
    // The card is made in the top layer, and `awardBox` then moves it into its view.
    const auto card = newHead(game, topLayer(game), cards.front());
    cards.erase(cards.begin());
    awardBox(game, *card,
             {.onClose = [&game, cards = std::move(cards), onDone] { revealInTurn(game, cards, onDone); }});
}

}  // namespace

void presentGain(Game& game, const GainOptions& options) {
    topLayer(game).add<GainView>(game, options);
}

void awardBox(Game& game, Card& card, const AwardBoxOptions& options) {
    const auto draw = [&](Group& content) {
        content.addImage(options.altTitle ? "image/common/other/awardTitle4.png" : "image/common/other/awardTitle3.png",
                         awardHeading);
        content.insert(card);
        // Set after the insert, because the position counts from the new parent, whose coordinates
        // are the screen's.
        card.setPosition(screenCenter);
        content.addImage("image/common/other/awardNameBg.png", awardNameGround);
        content.addText(card.name(), awardNameStyle, awardName);
    };
    presentGain(
        game,
        {.draw = draw, .button = "image/common/button/ruku.png", .spin = options.spin, .onClose = options.onClose});
}

std::string awardTitle(const Game& game, const AwardCard& award) {
    const Tables& tables = game.gSetting;
    using enum AwardType;
    switch (award.type) {
        case Item: return nameIn(tables.treasure, award.id, &TreasureRow::title);
        case Beauty:
        // A fragment goes by the name of the whole beauty.
        case BeautyFragment: return nameIn(tables.beauty, award.id);
        case Minister: return nameIn(tables.minister, award.id);
        case Goods: return nameIn(tables.goods, award.id);
        case Gold: return game.gString[goldWord];
        case Silver: return game.gString[silverWord];
        case DynamicGift: return giftName(game.rt.data, award);
        case Gem: return award.name;
        case Strategy: return nameIn(tables.strategy, award.id);
        // Other types get an empty title, which leaves a card name such as "x5".
        default: return {};
    }
}

CardOptions awardCardOptions(const Game& game, const AwardCard& award) {
    CardOptions card{.typeID = award.type,
                     .setID = award.id,
                     .starlv = award.starLevel,
                     .name = fmt::format("{}x{}", awardTitle(game, award), award.count)};
    // An award row carries no star for a strategy, whose card cannot do without one.
    const StrategyRow* const strategy =
        award.type == AwardType::Strategy ? game.gSetting.strategy.find(award.id) : nullptr;
    // The award's own star level wins, and an id missing from the table leaves the card without
    // one.
    if (strategy && !card.starlv) card.starlv = strategy->starLevel;
    return card;
}

void bounceOff(Game& game, std::vector<AwardCard> awards, Callback onDone, std::vector<std::string> names) {
    std::erase_if(awards, [](const AwardCard& award) { return !isShownAsCard(award.type); });
    // Done after the filter, so `names[i]` belongs to the i-th award that is left. Missing names
    // become empty strings, which keeps the index below valid, and surplus ones are dropped.
    names.resize(awards.size());

    std::vector<CardOptions> cards;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        cards.push_back(awardCardOptions(game, awards[i]));
        // The test relies on the order of the enum: a new type placed between these two counts as
        // having its own title and gets nothing from `names`.
        const bool hasOwnTitle = awards[i].type >= AwardType::Item && awards[i].type <= AwardType::Strategy;
        // The card's name already ends in the count, so the caller's word goes in front: "Coins"
        // and "x5" make "Coinsx5".
        if (!hasOwnTitle) cards.back().name->insert(0, names[i]);
    }
    revealInTurn(game, std::move(cards), onDone);
}

}  // namespace palace
