#pragma once

#include <array>
#include <optional>

#include "platform/display/held.h"
#include "rules/hanlin/lineup.h"
#include "rules/hanlin/other_lineup.h"
#include "screens/hanlin/lineup_slot.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {

/// The battle formation. In the player's own, two taps swap two slots; another player's is only looked at.
class LineupScene : public Screen {
public:
    LineupScene(Parent parent, Game& game, HanlinParams params);

private:
    void onEnter() override;
    void addField();
    void showGuide();

    void showLineup();
    [[nodiscard]] std::optional<MinisterStatInput> ministerIn(std::size_t slot) const;
    [[nodiscard]] const OtherMinister* otherMinisterIn(std::size_t slot) const;
    void addTotals();

    void onSlotTapped(std::size_t slot);
    void pick(std::size_t slot);
    void swap(std::size_t first, std::size_t second);
    void openPicker();

    Held<HanlinParams> params_{*this};
    Handle<Group> lineup_;
    std::array<Handle<LineupSlotView>, lineupSize> slots_;
    std::optional<std::size_t> picked_;
    bool isBusy_ = false;  ///< a swap is with the server
};

}  // namespace palace::hanlin
