#pragma once

#include "platform/display/held.h"
#include "rules/hanlin/affairs.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::hanlin {

/// One queue: its task, its countdown, and the button for whatever can be done with it.
class AffairRowView : public View {
public:
    /// `onPressed` gets the status that the row showed.
    AffairRowView(Parent parent, Game& game, std::size_t queue, std::function<void(AffairStatus)> onPressed);

private:
    [[nodiscard]] const AffairQueue& queue() const { return player().zhengwu.government.at(queue_); }

    void createRow();
    void addTask();
    void addProgress(AffairStatus status);
    void addControl(AffairStatus status);

    std::size_t queue_;
    Held<std::function<void(AffairStatus)>> onPressed_{*this};
};

/// The one of three texts that goes with a task's kind.
inline TextId textForKind(AffairKind kind, TextId civil, TextId military, TextId general) {
    return kind == AffairKind::Civil ? civil : kind == AffairKind::Military ? military : general;
}

}  // namespace palace::hanlin
