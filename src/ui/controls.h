#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/group.h"
#include "platform/widgets/button.h"

// The small controls that nearly every screen is put together from.
namespace palace {

class Game;

using Callback = std::function<void()>;

/// A button's two pictures. Given one, it looks the same when it is pressed.
struct ButtonImages {
    ButtonImages(std::string normalImage) : normal(std::move(normalImage)), pressed(normal) {}
    ButtonImages(const char* normalImage) : ButtonImages(std::string{normalImage}) {}
    ButtonImages(std::string normalImage, std::string pressedImage);

    /// For a button that looks the same when it is pressed, as one given a single picture does.
    static ButtonImages still(const std::string& image) { return {image, image}; }
    /// For a button whose art has a pressed twin: "ok_over.png" beside "ok.png".
    static ButtonImages withOver(std::string normalImage);

    std::string normal;
    std::string pressed;
};

/// A button that plays the button sound on release and then calls `onRelease`.
/// Inside a scroll view, a drag that starts on it is handed to that view.
Handle<Button> addButton(Game& game, Group& parent, const ButtonImages& images, Place place, Callback onRelease);
/// The same without the sound.
Handle<Button> addSilentButton(Group& parent, const ButtonImages& images, Place place, Callback onRelease);

/// A black box over the whole screen that swallows every touch and tap. With `alpha` 0 it is not seen.
Handle<Box> addBlocker(Group& parent, int alpha = 0);

/// A picture over the whole screen that swallows every touch and tap.
Handle<Image> addBackdrop(Group& parent, std::string_view image);

/// The return control of the top right corner. Without a callback it leads to the hub.
Handle<Group> createHuigongBtn(Game& game, Group& parent, Callback onRelease = {});

}  // namespace palace
