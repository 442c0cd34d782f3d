/*
 * Answers taps on the interact and favour buttons for the palace currently shown. Each handler
 * sets its busy flag, then either has the beauty reply in a bubble, which holds the flag until it
 * goes, or clears the flag and moves on to the interaction panel or the favour request. The
 * position is asked for at each tap, so one view serves whichever page is showing.
 */
#include "screens/harem/consort/consort_buttons.h"

#include "core/daily_resets.h"
#include "rules/harem/consort_tables.h"
#include "rules/harem/interactions.h"
#include "rules/harem/palaces.h"
#include "screens/harem/consort/favour_display.h"
#include "screens/harem/consort/interaction_panel.h"
#include "screens/harem/consort/speech_bubble.h"
#include "screens/harem/consort/texts.h"
#include "ui/common/time_text.h"

namespace palace::harem {

namespace {

constexpr double interactLineStep = 25;
constexpr double refusalLineStep = 30;
constexpr Millis bubbleTime = 2s;
constexpr Millis countdownRefresh = 1s;

std::string countdown(Seconds left) {
    return "(" + formatTime(left) + ")";
}

// The id is drawn from the range between the first and the last, so the table must not be empty
// and its ids must have no gaps.
const Lines& random(Random& random, const Table<Lines>& lines) {
    return lines.at(random.between(Table<Lines>::firstId, lines.lastId()));
}

}  // namespace

ConsortButtons::ConsortButtons(Parent parent, Game& game, ConsortButtonsOptions options)
    : View(parent, game), options_(*this, std::move(options)) {
    addButton(game, *this, ButtonImages::withOver("image/harem/button/interact.png"), options_->interactButton,
              [this] { onInteract(); });
    addButton(game, *this, ButtonImages::withOver("image/harem/button/chongxing.png"), options_->favourButton,
              [this] { onFavour(); });
}

Seconds ConsortButtons::cooldownLeft() const {
    return interactionCooldownLeft(palaceAt(player(), options_->currentPosition()), game_.runningSeconds(),
                                   game_.rt.difftimeCount);
}

void ConsortButtons::onInteract() {
    if (isInteractBusy_) return;
    isInteractBusy_ = true;
    const int position = options_->currentPosition();
    const Palace& palace = palaceAt(player(), position);
    if (palace.interactionsLeft <= 0) {
        say({text(consort_texts::noneLeft1), text(consort_texts::noneLeft2)}, interactLineStep, isInteractBusy_);
        return;
    }
    if (cooldownLeft() > 0) {
        const auto bubble = say(tables().get<ConsortTables>().beautyText.interact, interactLineStep, isInteractBusy_);
        bubble->setFootnote(countdown(cooldownLeft()));
        // One refresh is enough for a bubble that lasts 2 s: it shows the time left at 0 s and
        // again at 1 s.
        bubble->after(countdownRefresh, [this, bubble] { bubble->setFootnote(countdown(cooldownLeft())); });
        return;
    }
    isInteractBusy_ = false;
    cleanData(game_);
    add<InteractionPanel>(game_, position, [this] { options_->onChanged(); });
}

void ConsortButtons::onFavour() {
    if (isFavourBusy_) return;
    isFavourBusy_ = true;
    const auto& key = palaceAt(player(), options_->currentPosition()).beauty;
    // An empty palace has nobody to answer, so no bubble would free the flag later.
    if (!key) {
        isFavourBusy_ = false;
        return;
    }
    // The daily reset goes first, so that the favour spends what is left after it.
    cleanData(game_);
    if (player().userBeauty.at(*key).intimacy <= 0) {
        const Table<Lines>& refusals = tables().get<ConsortTables>().beautyText.chongxing;
        // An empty refusal table still gives a bubble, without lines, so the flag is freed in the
        // usual way.
        say(refusals.size() > 0 ? random(game_.platform.random(), refusals) : Lines{}, refusalLineStep, isFavourBusy_);
        return;
    }
    isFavourBusy_ = false;
    // `giveFavour` applies the outcome before it calls back, so `onChanged` redraws the page with
    // the new figures.
    giveFavour(game_, *key, whileShown([this](const FavourResult& result) {
                   add<FavourDisplay>(game_, result);
                   options_->onChanged();
               }));
}

// `busy` is written 2 s after this returns, so it must be a flag of this view and never a local.
// The timer is set on the view, not on the bubble that it removes.
Handle<SpeechBubble> ConsortButtons::say(const Lines& lines, double lineStep, bool& busy) {
    const auto bubble = add<SpeechBubble>(lines, lineStep);
    after(bubbleTime, [bubble, &busy] {
        bubble.remove();
        busy = false;
    });
    return bubble;
}

}  // namespace palace::harem
