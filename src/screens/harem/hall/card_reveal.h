#pragma once

#include "screens/harem/hall/hall_actions.h"
#include "screens/harem/hall/hall_texts.h"
#include "ui/pieces/ornaments.h"
#include "ui/pieces/progress_bar.h"
#include "ui/view.h"

namespace palace::harem {

/// Shows, above every scene, the beauty whom a claim or a synthesis brought: a new one, or what her duplicate made of
/// her, with its experience bar running level by level. Its confirm button closes it, whenever it is pressed.
class CardReveal : public View {
public:
    CardReveal(Parent parent, Game& game, const BeautyGain& gain, const hall_texts::RevealTexts& texts);

private:
    void addCard(Group& card);
    void addExperience(Group& card, const BeautyDuplicate& duplicate);
    void addPills(Group& card, const BeautyDuplicate& duplicate);
    /// One run of the experience bar.
    struct BarRun {
        int run = 0;
        int runs = 0;  ///< the levels gained; the run of that number ends at `last`
        double from = 0;
        double last = 0;
        Millis step{};
    };
    void runBar(const BeautyDuplicate& duplicate);
    void fillBar(const BeautyDuplicate& duplicate, BarRun run);
    void finishBar(const BeautyDuplicate& duplicate);
    void showConfirm();

    BeautyGain gain_;
    hall_texts::RevealTexts texts_;
    Handle<Group> card_;
    Handle<ProgressBar> bar_;
    Handle<ShadowText> figures_;  ///< over the fill and the empty track alike
    Handle<Text> levelLine_;
};

void beautyCardReveal(Game& game, const BeautyGain& gain, const hall_texts::RevealTexts& texts);

}  // namespace palace::harem
