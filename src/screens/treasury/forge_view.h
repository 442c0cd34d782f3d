#pragma once

#include "screens/treasury/goods_overlay.h"
#include "ui/view.h"

namespace palace::treasury {

struct ForgeParams {
    GoodsKey key;
    std::function<void(GoodsView)> onTab;
    Callback onBack;
};

/// What strengthening and enchanting share: the tabs, and the turning circle on which the piece lies.
class ForgeView : public View {
protected:
    static constexpr Point circleCenter{240, 300};
    static constexpr Point leftButton{140, 748};
    static constexpr Point rightButton{340, 748};
    static constexpr std::string_view workSound = "music/treasure/up.mp3";
    static constexpr std::string_view successSound = "music/treasure/success.mp3";

    ForgeView(Parent parent, Game& game, const ForgeParams& params, GoodsView tab);

    [[nodiscard]] const Goods& piece() const { return *player().goods.find(key_); }
    [[nodiscard]] const GoodsRow& config() const { return tables().goods.at(piece().id); }

    /// The piece's card on the circle, over its name.
    void addPiece(Group& panel);
    void showRules(const std::vector<std::string>& lines);
    /// A ring that fades in, turns 20 degrees at a step from -10 to `lastAngle`, and fades out.
    static void playRing(Group& panel, int lastAngle, Millis stepTime);
    /// A fast-turning light behind whatever is added next.
    static Handle<Image> addGlow(Group& panel);

    const GoodsKey key_;

private:
    void addTabs(const ForgeParams& params, GoodsView current);
    void addCircle();
};

/// "+3" or "+6%".
std::string extraValueText(const Sagecraft& craft);

}  // namespace palace::treasury
