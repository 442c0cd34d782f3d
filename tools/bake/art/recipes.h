#pragma once

#include "bake/art/bitmap.h"
#include "bake/script/parser.h"

namespace palace::bake {

enum class Layout { Single, Grid, Packed };

/// One image to bake: a row of a recipe file, for one turn of its loops and one of its twins.
struct Recipe {
    std::string path;
    std::string origin;
    int width = 0;  ///< Natural; of one frame in a sheet.
    int height = 0;
    std::shared_ptr<const std::vector<Call>> layers;
    std::shared_ptr<const Value::Record> fileNames;  ///< The palette and the file's `let`s.
    Value::Record loopNames;
    std::string seed;  ///< Twins share it.
    Look look = Look::Plain;
    Layout layout = Layout::Single;
    int frames = 1;
    int across = 1;  ///< The cells of a grid.
    int down = 1;
};

struct RecipeFile {
    std::vector<Recipe> recipes;
    Value::Record names;  ///< Those it was given, and its own `let`s.
};

/// Throws `BakeError` with the file, the row and the reason.
RecipeFile readRecipes(const std::string& file, std::string_view source, Value::Record names,
                       const std::filesystem::path& assets);

}  // namespace palace::bake
