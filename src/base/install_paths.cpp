/*
 * Turns two path macros, supplied by the build, into filesystem paths.
 */
#include "base/install_paths.h"

namespace palace {

std::filesystem::path defaultPackDir() {
    return PALACE_PACK_DIR;
}

std::filesystem::path defaultTablesDir() {
    return PALACE_TABLES_DIR;
}

}  // namespace palace
