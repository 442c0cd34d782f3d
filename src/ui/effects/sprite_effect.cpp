/*
 * Creates animated sprites from the rows of the effect tables. A row's number decides whether its
 * frames come from a packed sheet with a JSON descriptor or from an even grid; either way an
 * `EffectEntry` is filled and an `EffectSprite` built from it. Descriptors are kept in the game's
 * state, so later effects with the same picture reuse them. When its animation ends, the sprite
 * removes itself and then calls the caller's callback.
 */
#include "ui/effects/sprite_effect.h"

#include <map>

#include "base/log.h"
#include "core/game.h"
#include "platform/missing_assets.h"
#include "platform/storage/folder.h"
#include "rules/effects/effect_tables.h"

namespace palace {

namespace {

constexpr int firstPackedEffect = 1000;
constexpr double horizontalStretch = 1.4;

/// Where the frames of a packed sheet lie. It is baked with the sheet, as JSON.
struct SheetDescriptor {
    SpriteSheet sheet;
    std::map<std::string, int> frameIndex;

    [[nodiscard]] const SpriteSheet& getSheet() const { return sheet; }
    // A name that the descriptor lacks gives position 1, so a failed load still yields a number
    // for every frame.
    [[nodiscard]] int getFrameIndex(const std::string& name) const {
        const int* const position = findIn(frameIndex, name);
        return position ? *position : 1;
    }
};

struct LoadedDescriptors {
    std::map<std::string, SheetDescriptor> byName;
};

SpriteFrame readFrame(const JsonReader& frame) {
    return {{frame.number("x"), frame.number("y"), frame.number("width"), frame.number("height")},
            {frame.number("sourceX"), frame.number("sourceY")},
            {frame.number("sourceWidth"), frame.number("sourceHeight")}};
}

SheetDescriptor loadDescriptor(Platform& platform, const std::string& name) {
    const std::string file = "animations/" + name + ".json";
    SheetDescriptor descriptor{.sheet = {.path = "animations/" + name + ".png"}};
    // A `JsonError` is logged and reported, not passed on. The descriptor then keeps its picture
    // path and whatever was read before the error.
    try {
        const auto json = JsonReader::parse(platform.resources().read(file).value_or(""), file);
        const JsonReader sheet = json["sheet"];
        descriptor.sheet.frames = sheet["frames"].map(readFrame);
        descriptor.sheet.size = {sheet.number("sheetContentWidth"), sheet.number("sheetContentHeight")};
        for (const auto& [frame, position] : json["frameIndex"].fields())
            descriptor.frameIndex[frame] = position.integer();
    } catch (const JsonError& error) {
        logWarning("{}", error.what());
        platform.missingAssets().report(AssetKind::Image, file);
    }
    return descriptor;
}

void takePackedFrames(Game& game, const EffectRow& row, EffectEntry& entry) {
    auto& loaded = game.state<LoadedDescriptors>().byName;
    // The check comes first because `loaded[...]` would insert an empty descriptor. A failed load
    // is stored as well, so its file is not read again on the next use.
    if (!loaded.contains(row.imgName)) loaded[row.imgName] = loadDescriptor(game.platform, row.imgName);
    const SheetDescriptor& descriptor = loaded[row.imgName];
    entry.sheet = descriptor.getSheet();
    // The row lists frames by the numbers that name them in the sheet. Each is replaced by its
    // position there, so this must run once per entry, before the sprite is built.
    for (int& frame : entry.sequence.frames) frame = descriptor.getFrameIndex(std::to_string(frame));
}

void takeGridFrames(const EffectRow& row, EffectEntry& entry) {
    // `rows` divides the width and `cols` the height, so `rows` counts the cells across: a sheet
    // 400 wide with `rows` 4 has cells 100 wide.
    const Size cell{row.width / row.rows, row.height / row.cols};
    entry.sheet = SpriteSheet::grid("animations/res/" + row.imgName, cell, row.rows, row.numFrames);
    // The size comes from the row, replacing whatever `grid` set, so it must be assigned after
    // that call.
    entry.sheet.size = {row.width, row.height};
}

}  // namespace

EffectSprite::EffectSprite(Parent parent, Game& game, const EffectEntry& entry, EffectOptions options)
    : Sprite(parent, entry.sheet, entry.sequence), game_(game), sound_(entry.sound) {
    setPlacementShift(entry.offset);
    // The stretch applies to the width alone and on top of the row's own scale: 0.5 becomes 0.7.
    setScale(entry.scale.x * horizontalStretch, entry.scale.y);
    onEnd([this, then = std::move(options.onEnd)] {
        remove();
        if (then) then();
    });
}

// Starts the animation together with the effect's sound, if its row names a known one.
void EffectSprite::newPlay() {
    play();
    if (sound_) game_.gMusic.play(*sound_);
}

Handle<EffectSprite> Create_Sprite(Game& game, Group& parent, int number, EffectOptions options) {
    const auto& effects = game.gSetting.get<EffectTables>().effects;
    if (!effects.contains(number)) {
        game.platform.missingAssets().report(AssetKind::Image, "effect " + std::to_string(number));
        // An unknown number is reported and replaced by the lowest one in the table, which
        // therefore must not be empty. The replacement also decides below which kind of sheet is
        // used.
        number = effects.begin()->first;
    }
    const EffectRow& row = effects.at(number);
    // A higher speed shortens the time: 800 at speed 2 gives 400. An endless effect overrides the
    // row's loop count with 0.
    EffectEntry entry{.sequence = {row.frames, row.time / options.speed, options.endless ? 0 : row.loop},
                      .offset = {row.offset[0], row.offset[1]},
                      .scale = {row.scale[0], row.scale[1]},
                      .sound = soundNamed(row.sound)};
    // Numbers from 1000 on use packed sheets, so 999 is still a grid.
    number >= firstPackedEffect ? takePackedFrames(game, row, entry) : takeGridFrames(row, entry);
    // The options are moved last, after their speed and endless flag have been read.
    return parent.add<EffectSprite>(game, entry, std::move(options));
}

}  // namespace palace
