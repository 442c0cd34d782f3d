#pragma once

namespace palace {
class Game;
}

// Each step puts one overlay above every scene, in place of the one before. The calling screen tests the chapter.
// Step N of chapter K uses that row of the step table.
namespace palace::help {

using Step = void(Game&);

/// Takes the overlay down, and with it every step that was still to follow.
void removeHelp(Game& game);

/// The imperial edict, which opens the first chapter.
Step help1;
Step help1_1, help1_2, help1_3, help1_4, help1_5, help1_6, help1_7, help1_8, help1_9;
Step help2_1, help2_2, help2_3, help2_4, help2_5, help2_6;
Step help3_1, help3_2, help3_3, help3_4, help3_5;
Step help4_1, help4_2, help4_3, help4_4, help4_5;
Step help5_1, help5_2, help5_3, help5_4, help5_5;
Step help6_1, help6_2, help6_3, help6_4, help6_5, help6_6;
Step help7_1, help7_2, help7_3, help7_4;

}  // namespace palace::help
