#pragma once

#include <string>
#include <string_view>

#include "ui/view.h"

namespace palace::court {

/// The emperor on one page: who he is, his stamina, his court and his children.
class KingScene : public Screen {
public:
    KingScene(Parent parent, Game& game);

private:
    void addFrame();
    void load();

    void showInformation();
    void addIdentity();
    void addStamina();
    void addCourt();
    void addChildren();
    void addHeading(std::string_view title, double panelTop);
    /// Returns the value's text.

    void tick();
    void updateStamina();
    [[nodiscard]] int energyMax() const;

    Handle<Group> kingInfoGroup_;
    Handle<Text> stamina_;
    Handle<Text> nextPoint_;
    Handle<Text> untilFull_;
    Task tiliTimer_;
};

}  // namespace palace::court
