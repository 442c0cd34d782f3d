#pragma once

#include "platform/display/held.h"
#include "screens/fightScene/campaign/king_info_bar.h"
#include "screens/fightScene/campaign/session.h"

namespace palace::campaign {

/// The campaign's chapters, three to a page.
class ChapterMap : public View {
public:
    /// `onChosen` runs when a card has started a new `chapterChoice`.
    ChapterMap(Parent parent, Game& game, std::function<void()> onChosen);

    void refreshHeader() { header_->refresh(); }

private:
    void showPage();
    void onSwipe(const TouchEvent& touch);
    Handle<Group> addCard(int chapter, Point center);
    void addPicture(Group& card, int chapter, ChapterStatus status);
    void addStanding(Group& card, int chapter, ChapterStatus status);
    void choose(ChapterChoice choice);

    Held<std::function<void()>> onChosen_{*this};
    Handle<KingInfoBar> header_;
    Handle<Group> page_;
    Handle<Text> pageLabel_;
    Handle<Box> blocker_;
};

}  // namespace palace::campaign
