/*
 * Reads the instruments and recipes named on the command line, then mixes, encodes and writes one
 * sound file per recipe.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "sound/encoding.h"
#include "sound/mixdown.h"

namespace palace::sound {

namespace {

void bake(const Recipe& recipe, const std::filesystem::path& pack) {
    const std::filesystem::path path = pack / recipe.path;
    const Stereo sound = mixDown(recipe);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    file << (path.extension() == ".wav" ? encodeWav(sound) : encodeMp3(sound));
    // Opening and writing do not throw by themselves, so this one check catches a failure of
    // either.
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace

}  // namespace palace::sound

int main(int argc, char** argv) try {
    using namespace palace;
    if (argc != 4) throw std::invalid_argument("expected INSTRUMENTS.json RECIPES.json PACK_DIR");
    const auto instruments = sound::readInstruments(JsonReader::load(argv[1]));
    // The whole list of recipes is read before the first is baked, so a faulty one stops the run
    // with nothing written.
    for (const auto& recipe : sound::readRecipes(JsonReader::load(argv[2]), instruments)) sound::bake(recipe, argv[3]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake-sound: {}\n", error.what());
    return EXIT_FAILURE;
}
