#pragma once

#include <vector>

#include "rules/ids.h"
#include "ui/view.h"

namespace palace::harem {

/// Her talent skill, her equipped rank skill, and the rank skills that she has learned, to equip another.
class SkillTab : public View {
public:
    /// Without `canChange` no skill can be equipped here.
    SkillTab(Parent parent, Game& game, BeautyKey key, bool canChange);

    /// Her learned rank skills as the list shows them: the equipped one first.
    static std::vector<int> shownOrder(const Beauty& beauty);

private:
    void showSkillView();
    void addHeader(const Beauty& beauty);
    void addSkillColumn(int skillId, double x, double top);
    void addLearned(const Beauty& beauty);
    void addLearnedRow(Group& row, const Beauty& beauty, int skillId);
    void change(int skillId);

    BeautyKey beautyOnlyId_;
    bool canChange_;
};

}  // namespace palace::harem
