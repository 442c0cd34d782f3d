#pragma once

#include <vector>

#include "screens/harem/scenes.h"
#include "ui/view.h"

namespace palace::harem {

struct ListPlace;

/// Lists the beauties who could move into an empty palace. Without a palace it is a hall that lists them all.
class SeatPickerScene : public Screen {
public:
    SeatPickerScene(Parent parent, Game& game, const SeatPickerParams& params);

private:
    void createCXGView(PickerTab tab);
    void buildPicker(int position);
    void buildHall(PickerTab tab);

    void addList(const std::vector<BeautyKey>& keys, const ListPlace& place);
    void drawRow(Group& row, BeautyKey key);
    void addPalaceName(Group& row, int position);

    void seat(BeautyKey key);
    void goBack();

    SeatPickerParams params_;
    Handle<Group> view_;
};

}  // namespace palace::harem
