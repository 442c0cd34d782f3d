#pragma once

#include "screens/harem/consort/consort_actions.h"
#include "ui/view.h"

namespace palace::harem {

/// The favour shown: her card swells, her other portrait fades in and a hundred petals fall, until a tap ends it.
/// After a birth the newborn is announced, and what the favour gave floats up. The parent outlasts the display and
/// holds the last figure's delay, so that leaving the screen cancels it.
class FavourDisplay : public View {
public:
    FavourDisplay(Parent parent, Game& game, const FavourResult& result);

    static constexpr int petalCount = 100;

private:
    void showSecondCard();
    void launchPetal(int number);
    void allowEnding();
    void end();
    void announce();

    FavourResult result_;
    Handle<Box> veil_;
    Handle<Group> firstCard_;
    Handle<Group> secondCard_;
    Handle<Group> petals_;
};

}  // namespace palace::harem
