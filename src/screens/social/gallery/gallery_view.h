#pragma once

#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

namespace palace::gallery {

/// What a card of the grid shows, and so what a tap on it does.
enum class CardKind { Locked = 0, Minister = 1, Beauty = 2 };

/// Every minister, or every beauty, of the tables as a grid of cards: those ever owned face up with their names, the
/// others as locked backs. A tap on an owned card opens its detail.
class GalleryView : public View {
public:
    using Shows = GalleryParams::Shows;

    /// `isScreen` gives the ministers' grid the screen's own background, frame, title, tabs and way back.
    GalleryView(Parent parent, Game& game, Shows shows, bool isScreen);

private:
    void ministerView(bool isScreen);
    void beautyView();
    void createScrollView(Group& group, Shows shows);
    void addCard(Group& grid, Shows shows, int id, Point center);
    void onCardTapped(CardKind kind, int id);
    void rise();

    Handle<Group> ministerGroup_;
    Handle<Group> beautyGroup_;
    bool hasRisen_ = false;
};

}  // namespace palace::gallery
