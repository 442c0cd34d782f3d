#pragma once

#include "ui/controls.h"
#include "ui/view.h"

namespace palace::help {

/// The opening story, which plays by itself and leads into the court.
class StoryScene : public Screen {
public:
    StoryScene(Parent parent, Game& game);

private:
    using Step = void (StoryScene::*)();
    enum class Change { Cut, Fade };

    // The story, in its order
    void tellHistory();
    void tellArrival();
    void showAssassin();
    void showWarning();
    void showAttack();
    void enterCourt();

    /// The throne hall and the dialogue panel; returns the y at which a line is typed on it.
    double addHallAndPanel();
    void strike(DisplayObject& assassin, DisplayObject& heroine);

    /// A callback that changes to `step`.
    Callback nextStep(Step step, Change change);
    void fadeDark(Callback then);

    Handle<Group> content_;
};

}  // namespace palace::help
