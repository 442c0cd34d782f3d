#pragma once

#include "screens/hanlin/hall.h"

namespace palace::scene {
inline constexpr SceneId<MinisterParams> skillReplacement{"hanlin.skillReplaceScene"};
}

namespace palace::hanlin {

/// A minister's skill, and those of his other offices that he may take in its place.
class SkillReplaceScene : public Screen {
public:
    SkillReplaceScene(Parent parent, Game& game, const MinisterParams& params);

private:
    void currentSkillPanel(const Minister& minister);
    void drawRow(Group& row, const OfficeRow& office);
    void returnToOffices();

    MinisterParams params_;
};

}  // namespace palace::hanlin
