#pragma once

#include <optional>

#include "screens/harem/scenes.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::harem {

/// Where a seated beauty came from: the seats screen, to which the back button returns.
struct SeatPlace {
    int seatIndex = 1;
    int palaceIndex = 1;
    double xCoord = 0;
};

/// A beauty's two tabs and, for one seated in a palace, star-up or serving and leaving. Without a seat it only shows.
class BeautyDetailView : public View {
public:
    BeautyDetailView(Parent parent, Game& game, BeautyKey key, std::optional<SeatPlace> seat);

    /// Shows tab 1, her properties, or tab 2, her skills, and the buttons that go with it.
    void reloadSubGroup(int tab);

private:
    void addTabBar();
    void addButtons();
    void setButtons();
    void starUp();
    void playStarUp();
    void openServe();
    void leave();
    void goBack();

    [[nodiscard]] const Beauty& beauty() const { return player().userBeauty.at(key_); }

    BeautyKey key_;
    std::optional<SeatPlace> seat_;
    int tab_ = 1;
    Handle<Group> content_;
    Handle<Group> tabBar_;
    Handle<Button> starUpButton_;
    Handle<Button> serveButton_;
    Handle<Button> leaveButton_;
};

/// The scene of a seated beauty's detail.
class BeautyDetailScene : public Screen {
public:
    BeautyDetailScene(Parent parent, Game& game, const BeautyDetailParams& params);
};

}  // namespace palace::harem
