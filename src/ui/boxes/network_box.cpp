/*
 * Tells the player that a request failed, in wording chosen by the kind of fault. OK and the close
 * button do the same: they remove the box and, after a lost login, go to the restart scene. The
 * boxes live in the top layer, where they can be found by type and lifted again.
 */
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

constexpr BoxSpec boxSpec{.heightCount = 260, .images = frames::popup};
constexpr int dim = 150;
constexpr TextStyle lineStyle{.size = 28, .color = color::primrose};
constexpr Point firstLine{240, 350};
constexpr Point secondLine{240, 385};
constexpr Point okButton{240, 470};
/// From the frame's top right corner
constexpr Point toClose{-35, 21};

class NetworkBox : public ModalBox {
public:
    NetworkBox(Parent parent, Game& game, NetworkFault fault)
        : ModalBox(parent, game, boxSpec, CloseButton::None, dim), lostLogin_(fault == NetworkFault::LostLogin) {
        const Rect frame = this->frame().area();

        addText(text(lostLogin_ ? loginHasExpired : networkIsDown), lineStyle, firstLine);
        addText(text(lostLogin_ ? logInAgain : tryAgainLater), lineStyle, secondLine);

        // The box closes 10 ms after the tap, not inside the button's own callback.
        const auto dismiss = [this] { after(10ms, [this] { close(); }); };
        addButton(game, *this, ButtonImages::withOver("image/prince/button/queding2.png"), okButton, dismiss);
        addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"),
                  Point{frame.right(), frame.y} + toClose, dismiss);
    }

private:
    // Separate from the base's private `close`: it plays no sound itself and calls no `onClosed`
    // listener.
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
    // The loop walks a copy of the list, because `toFront` reorders the children. Several boxes
    // are lifted in turn and so keep their order among themselves.
    for (const Handle<>& object : std::vector{topLayer(game).children()}) {
        if (dynamic_cast<NetworkBox*>(object.get())) object->toFront();
    }
}

}  // namespace palace
