#pragma once

#include <optional>

#include "screens/harem/hall/hall_actions.h"
#include "screens/harem/hall/hall_texts.h"
#include "ui/pieces/ornaments.h"
#include "ui/view.h"

namespace palace::harem {

/// What the claims and fragment screens show once the server has granted a beauty.
struct ClaimRevealOptions {
    BeautyGain gain;
    hall_texts::RevealTexts texts = hall_texts::claimReveal;
};

/// Presents a granted beauty inside the screen that asked, and shows what her duplicate brought. It changes
/// nothing; once the card has settled, a tap anywhere closes it.
class ClaimReveal : public View {
public:
    ClaimReveal(Parent parent, Game& game, ClaimRevealOptions options);

private:
    void addCard(const BeautyRow& row);
    void addNewBeauty();
    void addExperience(const BeautyDuplicate& duplicate);
    void addPills(const BeautyDuplicate& duplicate);
    void runBar(int levelsLeft, Millis step);
    void stampBreakThrough();
    void enter(int voice);

    [[nodiscard]] double ratio(const Beauty& beauty, double empty) const;
    [[nodiscard]] std::string experienceText(const Beauty& beauty) const;

    ClaimRevealOptions options_;
    Handle<Box> veil_;
    Handle<Group> stand_;  ///< at the screen's centre, so that the card grows from there
    Handle<Group> content_;
    Handle<Image> fill_;
    Handle<ShadowText> barText_;  ///< over the fill and the empty track alike
    Handle<Text> levelLine_;
};

}  // namespace palace::harem
