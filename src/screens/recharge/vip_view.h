#pragma once

#include <functional>
#include <optional>

#include "platform/display/held.h"
#include "ui/view.h"

namespace palace {
class SlideView;
class Button;
}  // namespace palace

namespace palace::recharge {

/// The twelve VIP levels, a page each, with their privileges and their gift.
class VipView : public View {
public:
    /// `onClaimed` gets the level whose gift was claimed, once its cards have been seen.
    VipView(Parent parent, Game& game, std::optional<int> level, std::function<void(int level)> onClaimed);

private:
    void drawPage(Group& page, int level);
    void drawGifts(Group& page, int level);
    void turnedTo(int level);
    void claim(int level);

    Held<std::function<void(int)>> onClaimed_{*this};
    Handle<SlideView> slider_;
    Handle<Text> pageText_;
    Handle<Group> claimButton_;
};

}  // namespace palace::recharge
