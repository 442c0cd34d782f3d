/*
 * Turns recipes into bake jobs, each with a path, an origin, a function that gives its source text
 * and one that bakes its files. Templates and palette are loaded once, then every recipe becomes a
 * picture shared by the two functions of its job. Both work from the same SVG text: the source
 * joins the frames' text, while baking renders it as a single image, a grid, or a packed sheet
 * with a descriptor.
 */
#include "bake/art/art_jobs.h"

#include <fmt/format.h>

#include "bake/art/packed_sheet.h"
#include "bake/art/recipes.h"
#include "bake/files.h"
#include "bake/script/functions.h"
#include "bake/script/templates.h"
#include "base/json.h"

namespace palace::bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when the baker makes other pixels of the same SVG.
constexpr int revision = 1;

/// A recipe, and all that it takes to draw it.
class Picture {
public:
    Picture(Recipe recipe, std::shared_ptr<const Templates> templates, fs::path assets)
        : recipe_(std::move(recipe)), templates_(std::move(templates)), assets_(std::move(assets)) {}

    std::string source() const {
        std::string text;
        for (int frame = 0; frame < recipe_.frames; ++frame) text += svg(frame);
        // The frames' SVG says nothing of look or layout, which are applied to the pixels later. A
        // picture and its grey twin have the same frames and differ only in this trailing comment.
        return text + fmt::format("<!-- revision {}, look {}, layout {}, {}x{} -->", revision,
                                  static_cast<int>(recipe_.look), static_cast<int>(recipe_.layout), recipe_.across,
                                  recipe_.down);
    }

    std::vector<BakedFile> bake() const {
        if (recipe_.layout == Layout::Single) return {encode(render(0))};
        if (recipe_.layout == Layout::Grid) return {encode(renderGrid())};

        std::vector<Bitmap> frames;
        for (int frame = 0; frame < recipe_.frames; ++frame) frames.push_back(render(frame));
        const PackedSheet sheet = packFrames(frames);
        // A packed picture gives two files: the image, and a descriptor at the same path with
        // .json as its ending.
        return {encode(sheet.image), {fs::path{recipe_.path}.replace_extension(".json"), sheet.descriptor}};
    }

private:
    std::string svg(int frame) const {
        // Each frame starts from the same random state. Twins do as well, because they share the
        // seed of the picture they are made of.
        Drawing drawing{.assets = assets_, .randomState = stableHash(recipe_.seed)};
        Scope scope{drawing, *recipe_.fileNames};
        scope.set("w", recipe_.width);
        scope.set("h", recipe_.height);
        scope.set("frame", frame + 1);
        scope.set("frames", recipe_.frames);
        // Runs from 0 at the first frame to 1 at the last: of 5 frames the third gets 2 / 4 = 0.5.
        // The lower bound of 1 makes a lone frame 0 / 1 instead of 0 / 0.
        scope.set("t", frame / std::max(1.0, recipe_.frames - 1.0));
        for (const auto& [name, value] : recipe_.loopNames) scope.set(name, value);

        for (const Call& layer : *recipe_.layers) templates_->draw(layer, scope);
        templates_->addSharedDefinitions(scope);

        // Has to follow the calls above, which fill `drawing` through the scope.
        std::string definitions;
        for (const auto& [id, element] : drawing.definitions) definitions += element;
        // The size is in pack pixels and the viewBox in natural units, so a 120x48 recipe is drawn
        // in its own units and comes out at 240x96.
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )"
            R"(height="{}" viewBox="0 0 {} {}"><defs>{}</defs>{}</svg>)",
            recipe_.width * packScale, recipe_.height * packScale, recipe_.width, recipe_.height, definitions,
            drawing.body);
    }

    Bitmap render(int frame) const {
        Bitmap bitmap = Bitmap::render(svg(frame));
        bitmap.apply(recipe_.look);
        return bitmap;
    }

    Bitmap renderGrid() const {
        const PixelBox cell{0, 0, recipe_.width * packScale, recipe_.height * packScale};
        Bitmap sheet{cell.width * recipe_.across, cell.height * recipe_.down};
        // Goes row by row: with 3 cells across, frame 4 lands in column 4 % 3 = 1 of row 4 / 3 =
        // 1. Cells without a frame stay transparent.
        for (int frame = 0; frame < recipe_.frames; ++frame) {
            sheet.copy(render(frame), cell, frame % recipe_.across * cell.width, frame / recipe_.across * cell.height);
        }
        return sheet;
    }

    // The recipe reader lets through only .png and .jpg, so whatever is not .jpg here is a PNG.
    BakedFile encode(const Bitmap& bitmap) const {
        return {recipe_.path, recipe_.path.ends_with(".jpg") ? bitmap.jpeg() : bitmap.png()};
    }

    Recipe recipe_;
    std::shared_ptr<const Templates> templates_;
    fs::path assets_;
};

std::shared_ptr<const Templates> loadTemplates(const fs::path& folder) {
    auto templates = std::make_shared<Templates>();
    for (const std::string& file : filesMatching(folder, "*.svg")) {
        templates->add(fs::path{file}.replace_extension(), readFile(folder / file));
    }
    return templates;
}

Job manifestJob() {
    const BakedFile manifest{"pack.json", Json::record({{"scale", packScale}}).dump()};
    // The bytes are source and result at once, so a new scale changes the source too.
    return {manifest.path, "the baker", [=] { return manifest.bytes; }, [=] { return std::vector{manifest}; }};
}

}  // namespace

void addArtJobs(Jobs& jobs, const fs::path& assets) {
    const fs::path art = assets / "art";
    const auto read = [&](const std::string& file, const Value::Record& names) {
        return readRecipes(file, readFile(art / file), names, assets);
    };
    const auto templates = loadTemplates(art / "templates");
    // Read before the recipes, which may use its names. Each recipe file starts from this record
    // again, so names bound in one file do not reach the next.
    const Value::Record palette = read("palette.art", {}).names;

    jobs.push_back(manifestJob());
    for (const std::string& file : filesMatching(art, "recipes/*.art")) {
        for (const Recipe& recipe : read(file, palette).recipes) {
            // Holds its own copy of the recipe, as the list it comes from is gone before the job
            // runs.
            const auto picture = std::make_shared<const Picture>(recipe, templates, assets);
            jobs.push_back({recipe.path, recipe.origin, [picture] { return picture->source(); },
                            [picture] { return picture->bake(); }});
        }
    }
}

}  // namespace palace::bake
