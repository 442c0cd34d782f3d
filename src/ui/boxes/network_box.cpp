#include "ui/boxes/network_box.h"

#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId networkIsDown{"dataNetworkedMod", 1};
constexpr TextId tryAgainLater{"dataNetworkedMod", 2};
constexpr TextId loginHasExpired{"dataNetworkedMod", 3};
constexpr TextId logInAgain{"dataNetworkedMod", 4};

class NetworkBox : public ModalBox {
public:
    NetworkBox(Parent parent, Game& game, NetworkFault fault)
        : ModalBox(parent, game, {.heightCount = 260, .images = frames::popup}, CloseButton::None, 150),
          lostLogin_(fault == NetworkFault::LostLogin) {
        const Rect frame = this->frame().area();

        constexpr TextStyle style{.size = 28, .color = color::primrose};
        addText(text(lostLogin_ ? loginHasExpired : networkIsDown), style, {240, 350});
        addText(text(lostLogin_ ? logInAgain : tryAgainLater), style, {240, 385});

        const auto dismiss = [this] { after(10ms, [this] { close(); }); };
        addButton(game, *this, "image/prince/button/queding2.png", {240, 470}, dismiss);
        addButton(game, *this, "image/prompt/close.png", {frame.right() - 35, frame.y + 21}, dismiss);
    }

private:
    void close() {
        remove();
        if (lostLogin_) gotoScene(game_, scene::restart);
    }

    bool lostLogin_;
};

}  // namespace

void openNetworkBox(Game& game, NetworkFault fault) {
    topLayer(game).add<NetworkBox>(game, fault);
}

void raiseNetworkBoxes(Game& game) {
    for (const Handle<>& object : std::vector{topLayer(game).children()}) {
        if (dynamic_cast<NetworkBox*>(object.get())) object->toFront();
    }
}

}  // namespace palace
