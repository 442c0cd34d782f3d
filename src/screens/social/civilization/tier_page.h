#pragma once

#include <functional>
#include <map>

#include "platform/display/held.h"
#include "platform/widgets/scroll_view.h"
#include "ui/view.h"

namespace palace {
struct ScienceNodeRow;
}

namespace palace::civilization {

/// The nodes of one tier on a scrolling page, joined in order by lines, the lit ones light.
class TierPage : public View {
public:
    /// `onTouch` hears every touch of the page, for the turns of the strip.
    TierPage(Parent parent, Game& game, int tier, std::function<void(const TouchEvent&)> onTouch);

    /// Plays the lighting of `node`, the tier's newest lit one, along the line from the node before it.
    void playLighting(int node);

private:
    void onRemove() override;
    void addNode(int node, int lit);
    void addLine(Group& group, int node, int lit);
    void burst(int node);
    /// Brings the newest lit node into view, unless the last nodes show it already.
    void scrollToCurrent(Millis time);
    [[nodiscard]] const ScienceNodeRow& nodeRow(int node) const;
    [[nodiscard]] Point placeOf(int node) const;
    /// Where the lines of a node meet it.
    [[nodiscard]] Point jointOf(int node) const;

    Held<std::function<void(const TouchEvent&)>> onTouch_;
    int tier_;
    int nodes_;
    bool masking_ = false;
    Handle<ScrollView> view_;
    /// The light lines, drawn thin over the grey ones that join node i to the next, which lighting grows.
    std::map<int, Handle<Image>> lineCopies_;
};

}  // namespace palace::civilization
