#pragma once

#include "rules/stat_input.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::hanlin {

/// One of the six places of the formation, and the motions of the minister who stands there.
class LineupSlotView : public View {
public:
    /// `minister` is null for an empty slot.
    LineupSlotView(Parent parent, Game& game, std::size_t slot, const MinisterStatInput* minister, Callback onTapped);

    static Point centerOf(std::size_t slot);

    [[nodiscard]] bool isOccupied() const { return static_cast<bool>(head_); }

    /// Highlights it, and pulses its minister.
    void showPicked();
    /// Blinks its marker, as a place that the picked slot can change with.
    void showTarget();
    /// Ends either.
    void rest();

    /// Carries its minister over to another slot. An empty slot does nothing, and never calls back.
    void moveHeadTo(std::size_t slot, Callback onArrived);

private:
    void addMinister(const MinisterStatInput& minister);

    Handle<Image> highlight_;
    Handle<Group> head_;
    Handle<Image> marker_;
};

}  // namespace palace::hanlin
