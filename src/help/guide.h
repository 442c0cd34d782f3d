#pragma once

#include "core/net/form.h"
#include "help/steps.h"

// The guide leads a new player through seven chapters. Each ends with one particular command.
namespace palace::help {

inline constexpr int chapterCount = 7;

enum class GuideMode {
    Off,       ///< every chapter counts as finished
    OnDevice,  ///< kept in a file of the documents folder
    OnServer,  ///< brought by the login, and sent back with each closing command
};

/// Readies the guide's state at start-up.
void init(Game& game, GuideMode guideMode = GuideMode::OnServer);
/// Writes the state to the device, if that is where it is kept.
void save(Game& game);

/// A chapter's closing command, with the marks that the server is to keep added while the chapter is open.
Form withGuide(Game& game, int chapter, Form command);

enum class Overlay { Remove, Keep };

/// Call it when the closing command has succeeded. It does nothing for a chapter that is already finished.
void closeChapter(Game& game, int chapter, Overlay overlay = Overlay::Remove);

}  // namespace palace::help
