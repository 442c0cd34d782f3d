/*
 * Looks in the documents folder for a name made of id and suffix, such as 12-1.jpg, before falling
 * back to the pack, where the suffix plays no part.
 */
#include "core/beauty_portrait.h"

#include <fmt/format.h>

#include "core/game.h"
#include "platform/storage/folder.h"

namespace palace {

PortraitFile get_Beauty_ImgStr(Game& game, int imgId, std::string_view builtInName, std::string_view suffix) {
    std::string ownName = fmt::format("{}{}.jpg", imgId, suffix);
    if (game.platform.documents().exists(ownName)) return {std::move(ownName), ImageFolder::Documents};
    return {fmt::format("image/harem/beauty/{}", builtInName)};
}

}  // namespace palace
