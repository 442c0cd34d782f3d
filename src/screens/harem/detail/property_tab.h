#pragma once

#include "screens/harem/scenes.h"
#include "ui/view.h"

namespace palace::harem {

/// Who a beauty is, her charm, level, children and experience, and what her rank gives.
class PropertyTab : public View {
public:
    PropertyTab(Parent parent, Game& game, BeautyKey key);

    /// Where her card stands, for what plays over it.
    static Point cardCenter();

private:
    void addIdentity(const Beauty& beauty);
    void addAttributes(const Beauty& beauty);
    void addRank(const Beauty& beauty);
};

}  // namespace palace::harem
