#pragma once

#include <string>
#include <vector>

#include "platform/display/group.h"

namespace palace {

class Game;

struct LoadingOptions {
    Millis delayTime = 500ms;  ///< a wait shorter than this shows nothing
    Point position = screenCenter;
    Size frameSize{104, 104};  ///< how the spinner's sheet is cut
    int frameCount = 8;
    std::vector<std::string> text;
    Point textPosition = screenCenter;
    std::string bgStr;  ///< an image behind the spinner
};

/// Blocks every touch at once, and shows a spinner if the wait goes on.
class LoadingVeil : public Group {
public:
    LoadingVeil(Parent parent, const LoadingOptions& options);

    void cancelLoading() { remove(); }
};

/// Opens a veil above every screen. The caller must cancel it.
Handle<LoadingVeil> loading(Game& game, const LoadingOptions& options = {});

struct LoadingWaitOptions {
    std::string filePath;
    Size size;
    int pointCount = 12;  ///< steps to a full turn
    Millis speed = 80ms;  ///< the time of one step
};

/// An image that turns in steps for as long as it lives.
Handle<Image> newloadingWait(Group& parent, const LoadingWaitOptions& options);
inline void cancelLoadingWait(Image& wait) {
    wait.remove();
}

}  // namespace palace
