#pragma once

#include "rules/harem/palaces.h"
#include "screens/harem/palaces/upgrade_controls.h"
#include "ui/controls.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scrollers/map_view.h"
#include "ui/view.h"

namespace palace::harem {

/// The inner palace: ten palaces, the beauty hall and the rank court, on a map that is dragged sideways.
class MapScene : public Screen {
public:
    MapScene(Parent parent, Game& game, const HaremMapParams& params);

    void onExit() override { map_->cleanUp(); }

    /// Draws the whole map anew from the player state.
    void buildMap(double offset);

private:
    struct Spot;

    /// Starts the step of an open guide chapter. False when there is none.
    bool startGuide();

    void addTopBar();
    void addSpot(const Spot& spot);
    Handle<Group> addBuilding(const Spot& spot, int level, const ButtonImages& plateImages);
    void addPalace(const Spot& spot);
    void addSite(const Spot& spot, bool isOpenable);
    void addTouchTarget(const Spot& spot);
    Handle<Group> addSpotButton(Group& layer, const Spot& spot, const ButtonImages& images, Point center);

    void visit(int number);
    void visitPalace(int position);
    [[nodiscard]] std::string lockedMessage(int position) const;
    [[nodiscard]] double offset() const { return map_->getmapScrollViewX(); }

    GainedSites gained_;
    Handle<Group> mapLayer_;
    Handle<MapView> map_;
    Handle<Group> buildings_;
    Handle<Group> sites_;
    Handle<Group> plates_;
    Handle<Button> lookAll_;
    PalaceWorks works_;
};

}  // namespace palace::harem
