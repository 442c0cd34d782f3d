#pragma once

#include "screens/promotion/draw_actions.h"
#include "ui/cards/card.h"
#include "ui/pieces/progress_bar.h"
#include "ui/view.h"

namespace palace::promotion {

/// Presents a drawn minister, or what his duplicate has brought. A tap closes it once it has settled.
class DrawReveal : public View {
public:
    DrawReveal(Parent parent, Game& game, Draw draw);

private:
    void addExperience();
    void runBar(int levelsLeft, Millis segment);
    void addPills();
    void stampBreakThrough();
    void enter(int voice);
    void onSettled();
    void close();

    [[nodiscard]] Amount need(const Minister& minister) const;
    [[nodiscard]] double ratio(const Minister& minister) const;
    [[nodiscard]] std::string experienceText(const Minister& minister) const;

    Draw draw_;
    Handle<Box> veil_;
    Handle<Group> stand_;  ///< at the screen's centre, so that the content grows from there
    Handle<Group> content_;
    Handle<Card> card_;
    Handle<ProgressBar> bar_;
    Handle<Text> barText_;
};

}  // namespace palace::promotion
