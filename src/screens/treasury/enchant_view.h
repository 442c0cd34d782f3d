#pragma once

#include <vector>

#include "rules/treasury/treasury_tables.h"
#include "screens/treasury/forge_view.h"

namespace palace::treasury {

/// Raises a piece's enchantment for materials, and re-rolls its extra attribute.
class EnchantView : public ForgeView {
public:
    EnchantView(Parent parent, Game& game, const ForgeParams& params);

private:
    void createDataGroup();
    void addProgress();
    void addComparison();
    /// The material slots and the two buttons, which are away while a result is shown.
    void addControls();
    Handle<Group> addSlot(Group& parent, const ItemCount& need, Point center);

    [[nodiscard]] bool hasMaterials() const;
    void onEnchantPressed();
    void onRerollPressed();
    void rerollConfirmBox();
    void absorbMaterials();
    void revealResult();

    Handle<Group> panel_;
    Handle<Group> buttons_;
    std::vector<Handle<Group>> slots_;
};

}  // namespace palace::treasury
