#pragma once

namespace palace::realm {

/// Whether the game's fonts, the regular and the bold Chinese one that the system gives the client, both draw
/// `character`. Where the system has no such font, nothing is refused for it.
bool gameFontsDraw(char32_t character);

}  // namespace palace::realm
