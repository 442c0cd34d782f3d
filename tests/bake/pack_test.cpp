/*
 * Bakes short recipes in a temporary folder and inspects the pictures, descriptors and errors that
 * come out. Each call of `bake` replaces the only recipe file, while the pack folder stays, so a
 * second call in one test shows what is kept, redrawn or removed.
 */
#include <gmock/gmock.h>

#include "bake/art/art_jobs.h"
#include "bake/art/bitmap.h"
#include "bake/files.h"
#include "bake/oven.h"
#include "base/digest.h"
#include "base/encoding.h"
#include "base/json_reader.h"

namespace palace::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Pack : public testing::Test {
protected:
    Pack() {
        writeFile(root_ / "art/palette.art", "let red = #ff0000");
        writeFile(root_ / "art/templates/block.svg",
                  R"(<?param color=red?><rect width="{{w}}" height="{{h}}" fill="{{color}}"/>)");
        // The group is never closed, so drawing this template fails.
        writeFile(root_ / "art/templates/broken.svg", "<g>");
    }
    ~Pack() override { fs::remove_all(root_); }

    OvenReport bake(std::string_view recipes) {
        writeFile(root_ / "art/recipes/a.art", recipes);
        Jobs jobs;
        addArtJobs(jobs, root_);
        return bakePack(jobs, {.pack = pack_});
    }

    // The random part keeps runs at the same time apart. `pack_` is built from `root_` and must
    // follow it.
    fs::path root_ = fs::temp_directory_path() / ("palace-bake-" + toHex(secureRandomBytes(8)));
    fs::path pack_ = root_ / "pack";
};

TEST_F(Pack, HoldsTwinsAndFamiliesAtTwiceTheirSize) {
    writeFile(root_ / "rows.json", R"({"rows": [{"id": 4}, {"id": 5}, {"id": 6}]})");
    bake(
        "# Buttons\ndir ui\nok.png 10x4 block\n  with over and grey=../off.png\n"
        "{{row.id}}.jpg {{row.id}}x2 block for row in table('rows.json').rows if row.id > 4");

    // Row 4 fails the filter, and `../off.png` leaves `ui` for the root of the pack. The pattern
    // passes over `pack.json`.
    EXPECT_THAT(filesMatching(pack_, "*g"),
                ElementsAre("off.png", "ui/5.jpg", "ui/6.jpg", "ui/ok.png", "ui/ok_over.png"));
    // Row 6 asks for 6x2, which is stored at twice that, 12x4.
    EXPECT_THAT(Bitmap::load(pack_ / "ui/6.jpg").bounds(), FieldsAre(0, 0, 12, 4));
    EXPECT_TRUE(readFile(pack_ / "ui/6.jpg").starts_with("\xff\xd8"));
    EXPECT_NE(readFile(pack_ / "ui/ok.png"), readFile(pack_ / "ui/ok_over.png"));
    EXPECT_EQ(JsonReader::load(pack_ / "pack.json").integer("scale"), 2);
}

TEST_F(Pack, LaysOutSheets) {
    bake(
        "grid.png 10x10 block opacity=frame == 5 grid 3x2 frames 5\n"
        "packed.png 20x20 block x=3 y=4 w=frame h=2 packed frames 11");
    // Only frame 5 is opaque. Counted from 1 along rows of three, it is the second cell of the
    // second row, at 10,10, which doubles to 20,20.
    EXPECT_THAT(Bitmap::load(pack_ / "grid.png").inkBounds(), FieldsAre(20, 20, 20, 20));

    const JsonReader descriptor = JsonReader::load(pack_ / "packed.json");
    // Frames are ordered by name as text, 1, 10, 11, 2, and numbered from 1, so 10 is second and 2
    // is fourth.
    EXPECT_EQ(descriptor["frameIndex"].integer("10"), 2);
    EXPECT_EQ(descriptor["frameIndex"].integer("2"), 4);
    // The second entry is frame 10, hence the width of 10. It starts at 3: frame 1 is 1 wide, and
    // 2 are left between them.
    EXPECT_EQ(descriptor["sheet"]["frames"].at(1).dump(),
              R"({"height":2,"sourceHeight":20,"sourceWidth":20,"sourceX":3,"sourceY":4,"width":10,"x":3,"y":0})");
}

TEST_F(Pack, BakesOnlyWhatChangedEvenInACopy) {
    EXPECT_EQ(bake("a.png 4x4 block\nb.png 4x4 block\nc.png 4x4 block packed frames 2").baked, 4U);
    fs::copy(pack_, root_ / "copy");
    pack_ = root_ / "copy";
    // Neither the new folder, nor the new order, nor spelling out the colour that `red` already
    // gives counts as a change.
    EXPECT_EQ(bake("b.png 4x4 block color=#ff0000\na.png 4x4 block\nc.png 4x4 block packed frames 2").baked, 0U);

    fs::remove(pack_ / "c.json");
    // `b` has a new look and `c` has lost its descriptor, while `a` is left alone.
    EXPECT_EQ(bake("a.png 4x4 block\nb.png 4x4 block as grey\nc.png 4x4 block packed frames 2").baked, 2U);

    writeFile(pack_ / "music.wav", "not the baker's");
    bake("a.png 4x4 block");
    // Pictures without a recipe are gone, but a file that the baker did not make stays.
    EXPECT_THAT(filesMatching(pack_, "[!.]*"), ElementsAre("a.png", "music.wav", "pack.json"));
}

TEST_F(Pack, RefusesBadRowsByFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.png 4x4 block\n\na.png 5x5 block", "a.art:3: a.png already has a recipe at recipes/a.art:1"},
        {"\na.png 4by4 block", "a.art:2: expected a size"},
        {"a.gif 4x4 block", "a.art:1: a.gif is neither"},
        {"../a.png 4x4 block", "a.art:1: ../a.png is not inside the pack"},
        {"a.png 4x4 block with gray", "a.art:1: expected 'over', 'grey' or 'copy'"},
        {"a.png 4x4 block grid 2x2 frames 5", "a.art:1: 5 frames do not fit 4 cells"},
        {"let rows = table('none.json')", "a.art:1: "},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { bake(c.first); }, ThrowsMessage<BakeError>(HasSubstr(c.second))) << c.first;
    }
}

TEST_F(Pack, ReportsAPictureThatCannotBeDrawnOnEveryRun) {
    // The second run must report the same errors, so a failed picture may not be remembered as
    // done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(bake("a.png 4x4 broken\nb.png 4x4 block color=blue\nc.png 4x4 block").errors,
                    ElementsAre(HasSubstr("a.art:1: a.png: "), HasSubstr("a.art:2: b.png: unknown name 'blue'")));
    }
    EXPECT_TRUE(fs::exists(pack_ / "c.png"));
}

}  // namespace
}  // namespace palace::bake
