/*
 * Turns the tree of display objects into a list of commands in output pixels, and draws that list
 * region by region. visit walks the tree and sets state_, from which the drawing methods build
 * commands that record clips and stores. When frames are retained, damage compares the list with
 * the last frame's, and replay redraws just the regions that differ; otherwise the whole output is
 * drawn. Masked objects are bracketed by commands that send their content and mask to layers and
 * then combine them. Software and other outputs share the list but differ in the shapes recorded
 * and how they are drawn.
 */
#include "platform/window/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"

namespace palace {
namespace {

// Sources are given as fractions of a texture, not in its pixels.
constexpr Rect wholeTexture{0, 0, 1, 1};

/// Rounds the edges and not the size, so that neighbours meet without a seam.
SDL_Rect toPixelRect(const Rect& rect) {
    // Halves go up, and the clamp keeps the cast within an int. A box from 0.4 to 1.6 becomes 0 to
    // 2, and a neighbour that starts at 1.6 starts at 2 as well.
    const auto nearest = [](double value) { return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6) + 0.5)); };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_FRect toSdl(const Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

SDL_Color toSdl(Color color, double alpha) {
    // The half makes the cast round to the nearest: an alpha of 255 at 0.5 gives 127.5 and so 128.
    const auto byte = [](double value) { return static_cast<Uint8>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

bool isUpright(const Transform& map) {
    // Flips and stretches still count as upright. The test is exact, so even a slight turn fails
    // it.
    return map.xAxis.y == 0 && map.yAxis.x == 0;
}

bool isSkewed(const Transform& map) {
    // The axes are no longer at right angles, so a box becomes a slanted shape that a turned and
    // flipped copy cannot give.
    return std::abs(map.xAxis.x * map.yAxis.x + map.xAxis.y * map.yAxis.y) > 1e-6;
}

std::array<Point, 4> cornersOf(const Rect& rect) {
    // The order starts at the bottom right and goes on clockwise. outline needs it for its angles,
    // and a quad's two triangles and its source corners rely on it too.
    return {{{rect.right(), rect.bottom()}, {rect.x, rect.bottom()}, {rect.x, rect.y}, {rect.right(), rect.y}}};
}

/// The edge of a rounded box, clockwise. The number of points does not depend on the radius.
std::vector<Point> outline(const Rect& box, double radius) {
    constexpr int arcSteps = 10;
    // A radius of 30 in a box of 100 by 20 becomes 10, and a negative one becomes 0, which puts
    // the points of each arc on its corner.
    radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    std::vector<Point> points;
    double quarter = 0;
    for (const Point pivot : cornersOf(box.grown(-radius))) {
        for (int step = 0; step <= arcSteps; ++step) {
            // With y running down, angle 0 points right and a quarter turn points down, which is
            // the arc of the bottom right corner. Each further corner starts a quarter later, and
            // the four arcs of 11 points make 44.
            const double angle = (quarter + static_cast<double>(step) / arcSteps) * std::numbers::pi / 2;
            points.push_back(pivot + Point{std::cos(angle), std::sin(angle)} * radius);
        }
        ++quarter;
    }
    return points;
}

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    // The same factors serve colour and alpha, as the layers hold colours already multiplied by
    // their alpha.
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// The whole pixels that a box touches.
SDL_Rect coveredPixels(const Rect& box) {
    const auto clamped = [](double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); };
    // Rounds outwards: a box from 2.3 to 4.1 touches the pixels from 2 up to 5, three in all.
    const int left = clamped(std::floor(box.x));
    const int top = clamped(std::floor(box.y));
    return {left, top, clamped(std::ceil(box.right())) - left, clamped(std::ceil(box.bottom())) - top};
}

/// The software renderer filters a copy but not a triangle, so it gets copies wherever they will do.
void copyInSoftware(Renderer::Command& command, const Rect& target, const Transform& map) {
    command.shape = Renderer::Command::Shape::Copy;
    if (isUpright(map)) {
        const Rect box = map.boxAround(target);
        command.box = toPixelRect(box);
        // A picture decoded at the output's density is copied pixel for pixel, which is quicker than stretching it by a
        // pixel, and samples it nowhere between its pixels.
        if (std::abs(box.width - command.source.w) < 1 && std::abs(box.height - command.source.h) < 1) {
            // A box from 0.3 to 100.7 rounds to 101 pixels; for a source of 100 it is brought back
            // to 100, so that draw takes the plain copy.
            command.box.w = command.source.w;
            command.box.h = command.source.h;
        }
        // The box around the target has lost the direction of the axes, so a mirrored map must be
        // told as a flip. Both flags together make a half turn.
        command.flip = (map.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
        command.bounds = command.box;
        return;
    }
    // SDL turns a copy about the middle of its box, so the box is given as it is before the turn:
    // the target's size along the map's own axes, about the mapped centre.
    const Size size{target.width * std::hypot(map.xAxis.x, map.xAxis.y),
                    target.height * std::hypot(map.yAxis.x, map.yAxis.y)};
    command.box = toPixelRect(Rect::around(map.apply(target.center()), size));
    command.degrees = std::atan2(map.xAxis.y, map.xAxis.x) * 180 / std::numbers::pi;
    // The angle follows the x axis, so in a mirrored map it is the y axis that is left pointing
    // the wrong way.
    command.flip = map.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // The box above is not yet turned, so the reach is taken from the turned corners.
    command.bounds = coveredPixels(map.boxAround(target));
}

/// The part of a stretched copy that lands in `clip`: whole pixels of the source, and where they go. The software
/// renderer stretches a copy that reaches past the output's edge whole, into a picture of its own made for the draw.
std::pair<SDL_Rect, SDL_Rect> stretchedWithin(const SDL_Rect& source, const SDL_Rect& box, const SDL_Rect& clip) {
    // Works on one axis. A source of 100 stretched over 200 from 0, with a clip from 50 to 80, has
    // a scale of 2: source pixels 25 to 40 are kept, and they go to 50 to 80.
    const auto along = [](int from, int length, int to, int span, int clipFrom, int clipLength) {
        const double scale = static_cast<double>(span) / length;
        // Rounded down here and up below, so that the part may reach a little past the clip but
        // does not fall short of it. The clip set in draw trims the rest.
        const int first = std::clamp(static_cast<int>(std::floor((clipFrom - to) / scale)), 0, length);
        const int last = std::clamp(static_cast<int>(std::ceil((clipFrom + clipLength - to) / scale)), first, length);
        // Both ends are measured from the whole box, so the part keeps the place and the scale
        // that it has in the full copy.
        const int start = to + static_cast<int>(std::lround(first * scale));
        const int end = to + static_cast<int>(std::lround(last * scale));
        return std::array{from + first, last - first, start, end - start};
    };
    const auto [x, w, boxX, boxW] = along(source.x, source.w, box.x, box.w, clip.x, clip.w);
    const auto [y, h, boxY, boxH] = along(source.y, source.h, box.y, box.h, clip.y, clip.h);
    return {{x, y, w, h}, {boxX, boxY, boxW, boxH}};
}

/// The pixels whose centres a box covers, as OpenGL fills them, and at least one across and down. SDL's software
/// renderer drops the fractions of a box's corner and of its size apart, which leaves a gap of a pixel between boxes
/// that meet between two pixels.
SDL_Rect edgesRounded(const SDL_FRect& box) {
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };
    // Boxes that meet at 10.5 both round that edge to 11. A box 0.2 wide, whose edges may round to
    // the same pixel, still gets one.
    const int left = rounded(box.x);
    const int top = rounded(box.y);
    return {left, top, std::max(1, rounded(box.x + box.w) - left), std::max(1, rounded(box.y + box.h) - top)};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    // Boxes that merely touch along an edge do not meet.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect common(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    // Without an overlap the result is all zeros, so that its area and its sides both test as
    // empty.
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

std::int64_t areaOf(const SDL_Rect& rect) {
    // Widened before multiplying: coordinates may reach a million either way, and such a product
    // does not fit an int.
    return std::int64_t{rect.w} * rect.h;
}

/// Few enough regions that each costs little to draw, and no two that are cheaper drawn as one.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> regions) {
    constexpr std::size_t mostRegions = 8;
    constexpr std::int64_t slack = 32 * 32;  ///< What a region more costs, in pixels drawn.
    // Starts over after each join, as the larger box may now be worth joining with one that was
    // already compared.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < regions.size() && !joinedAny; ++i) {
            for (std::size_t j = i + 1; j < regions.size() && !joinedAny; ++j) {
                const SDL_Rect both = joined(regions[i], regions[j]);
                const std::int64_t overlap = areaOf(common(regions[i], regions[j]));
                // Two boxes of 10 by 10 with a gap of 10 span 300 pixels, less than 200 and the
                // slack, and are joined. Two of 100 by 100 at (0, 0) and (200, 200) span 90000
                // against 21024 and stay apart.
                if (areaOf(both) <= areaOf(regions[i]) + areaOf(regions[j]) - overlap + slack) {
                    regions[i] = both;
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                    joinedAny = true;
                }
            }
        }
    }
    // What is still too many is cut down one pair at a time, taking the pair whose common box adds
    // the fewest pixels.
    while (regions.size() > mostRegions) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                const std::int64_t growth =
                    areaOf(joined(regions[i], regions[j])) - areaOf(regions[i]) - areaOf(regions[j]);
                if (growth < leastGrowth) std::tie(leastGrowth, bestI, bestJ) = std::tuple{growth, i, j};
            }
        }
        regions[bestI] = joined(regions[bestI], regions[bestJ]);
        // bestJ is greater than bestI, so erasing it leaves the joined box in its place.
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return regions;
}

}  // namespace

// Equal commands put the same pixels in the same place. A texture is told by the generation that
// record copied, so last frame's commands are compared without following their entry pointers. The
// links and covers used by replay and damage do not take part.
bool Renderer::Command::operator==(const Command& other) const {
    const auto sameColor = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const auto sameVertices = [](const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
        // Compares the bytes, once the sizes agree; an empty list has no data to hand to memcmp.
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    };
    return kind == other.kind && shape == other.shape && sameRect(clip, other.clip) && sameRect(bounds, other.bounds) &&
           generation == other.generation && sameColor(color, other.color) && sameRect(source, other.source) &&
           sameRect(box, other.box) && rectangle.x == other.rectangle.x && rectangle.y == other.rectangle.y &&
           rectangle.w == other.rectangle.w && rectangle.h == other.rectangle.h && degrees == other.degrees &&
           flip == other.flip && depth == other.depth && sameVertices(vertices, other.vertices);
}

Renderer::Renderer(SDL_Renderer& output, Stage& stage, std::size_t textureBudget, bool retained)
    : output_(&output),
      stage_(stage),
      textures_(output, stage.pictures(), stage.fonts(), textureBudget),
      retained_(retained) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(output_, &info);
    // Settled once for the output. It decides between copies and quads in drawTexture, how text is
    // coloured and how masks are combined.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_.drawInSoftware(software_);
    // fillRect calls rely on this blend mode, and clearRegion puts it back after its own.
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
}

bool Renderer::render(const Rect& region) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(output_, &width, &height);
    const Rect viewport{0, 0, width, height};
    const bool resized = std::exchange(viewport_, viewport) != viewport;
    // The layers are as large as the output, so replay makes them anew at the new size.
    if (resized) maskLayers_.clear();
    const Point scale{width / region.width, height / region.height};
    // The larger of the two scales, so that textures are fine enough both across and down. A
    // region 400 wide on an output of 800 gives 2.
    density_ = std::max(scale.x, scale.y);
    // Must come before visit, which fetches the textures.
    textures_.useOutputDensity(density_);

    // Puts the region's top left at pixel 0: with x at 100 and a scale of 2 the shift is -200, and
    // 100 maps to 200 - 200.
    const Transform toPixels{{scale.x, 0}, {0, scale.y}, {-region.x * scale.x, -region.y * scale.y}};
    const auto& scenes = stage_.sceneLayer().children();
    // The last child is the one on top.
    const DisplayObject* scene = scenes.empty() ? nullptr : scenes.back().get();
    if (std::exchange(shownScene_, scene) != scene) textures_.beginScene();
    // After the swap at the end of a frame, this holds the list of the frame before the last.
    commands_.clear();
    visit(stage_.root(), {.toPixels = toPixels, .clip = viewport_});

    const SDL_Rect whole = toPixelRect(viewport_);
    if (resized) shown_.clear();
    // An output that does not keep its pixels cannot be mended in part, so the frame is built on a
    // canvas that does, and copied over whole.
    const bool usesCanvas = retained_ && !outputKeepsPixels_;
    if (usesCanvas && (resized || !canvas_)) {
        canvas_.reset(SDL_CreateTexture(output_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        // A new canvas holds nothing of the last frame, so there is nothing to compare with.
        shown_.clear();
    }
    frame_ = usesCanvas ? canvas_.get() : nullptr;
    // If the canvas could not be made, frame_ is null and the whole frame goes straight to the
    // output.
    const bool drawsAll = !retained_ || shown_.empty() || (usesCanvas && !canvas_);
    regions_ = drawsAll ? std::vector{whole} : damage();
    const std::vector<SDL_Rect>& regions = regions_;
    pixelsDrawn_ = 0;
    for (const SDL_Rect& damaged : regions) {
        setTarget(frame_);
        replay(damaged);
        pixelsDrawn_ += areaOf(damaged);
    }
    textures_.endFrame();
    // The list just drawn becomes the one that the next frame is compared with.
    std::swap(shown_, commands_);
    if (!retained_) return true;
    // Nothing differed, so the output was not touched; false tells the caller so.
    if (regions.empty()) return false;
    if (frame_) {
        setTarget(nullptr);
        // The canvas replaces what the output holds and is not blended over it.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(output_, frame_, nullptr, nullptr);
    }
    return true;
}

void Renderer::keepDrawingOnOutput(bool keepsPixels) {
    // With an output that keeps its pixels the canvas has no use and is freed. When that ends, the
    // next retained frame finds canvas_ empty and makes one.
    outputKeepsPixels_ = keepsPixels;
    if (keepsPixels) canvas_.reset();
    redrawAll();
}

void Renderer::dropTextures() {
    textures_.clear();
    maskLayers_.clear();
    canvas_.reset();
    // Both lists hold pointers to the cache's entries, so they go with the textures. The empty
    // shown_ also makes the next frame draw everything.
    shown_.clear();
    commands_.clear();
}

// A pixel shows what the commands that touch it draw, in their order. Those of a common start and end are the same, and
// so are those in between that match one by one; where the commands differ, both frames' reach is damaged.
std::vector<SDL_Rect> Renderer::damage() const {
    const std::size_t shorter = std::min(shown_.size(), commands_.size());
    std::size_t first = 0;
    while (first < shorter && shown_[first] == commands_[first]) ++first;
    // The limit keeps a command from being counted in both the common start and the common end.
    // From A B C to A C, first is 1 and last is 1, which leaves B alone as the difference.
    std::size_t last = 0;
    while (last < shorter - first && shown_[shown_.size() - 1 - last] == commands_[commands_.size() - 1 - last]) ++last;

    std::vector<SDL_Rect> regions;
    // Takes the frame as well as the index, since what covers a command must be looked for in the
    // command's own frame.
    const auto add = [&](const std::vector<Command>& frame, std::size_t index) {
        const Command& command = frame[index];
        // A pixel more on each side allows for blended and filtered edges; the output's own edge
        // limits it.
        SDL_Rect reach =
            common(SDL_Rect{command.bounds.x - 1, command.bounds.y - 1, command.bounds.w + 2, command.bounds.h + 2},
                   toPixelRect(viewport_));
        // What a later opaque picture covers wholly shows only through its open part.
        for (std::size_t above = index + 1; above < frame.size() && reach.w > 0 && reach.h > 0; ++above) {
            const Command& cover = frame[above];
            // The cover must hide the whole of the reach, as a partial one would leave a shape
            // that is not a box. A cover without an open part empties the reach and ends the
            // search.
            if (cover.covers.w > 0 && cover.covers.h > 0 && sameRect(common(reach, cover.covers), reach))
                reach = common(reach, cover.seeThrough);
        }
        if (reach.w > 0 && reach.h > 0) regions.push_back(reach);
    };
    // The differing commands run from first up to these two ends, one for each frame.
    const std::size_t before = shown_.size() - last;
    const std::size_t now = commands_.size() - last;
    // With as many commands on both sides they are matched by place, so one that moves between
    // others that stand still damages just its old and new places.
    if (before - first == now - first) {
        for (std::size_t i = first; i < now; ++i) {
            if (shown_[i] == commands_[i]) continue;
            add(shown_, i);
            add(commands_, i);
        }
    } else {
        // Without a matching count no pairing can be trusted, so each command between the common
        // ends counts, in both frames.
        for (std::size_t i = first; i < before; ++i) add(shown_, i);
        for (std::size_t i = first; i < now; ++i) add(commands_, i);
    }
    return merged(std::move(regions));
}

// From the last picture that hides the whole region, or else from black.
void Renderer::replay(const SDL_Rect& region) {
    using enum Command::Kind;
    // Searches from the top down. The size of the list stands for not found, which also serves an
    // empty list. noteCover marks nothing inside a mask, so the start cannot fall between a
    // BeginContent and its Combine.
    std::size_t start = commands_.size();
    while (start > 0) {
        const Command& command = commands_[--start];
        if (sameRect(common(command.covers, region), region) && areaOf(common(command.seeThrough, region)) == 0) break;
        // The first command did not cover the region either, so the mark for not found is put
        // back.
        if (start == 0) {
            start = commands_.size();
            break;
        }
    }
    if (start == commands_.size()) {
        start = 0;
        clearRegion(region, Color::black());
    }
    // The layers being drawn on, innermost last. The bottom one is the canvas, or null for the
    // output itself.
    std::vector<SDL_Texture*> targets{frame_};
    for (std::size_t i = start; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        switch (command.kind) {
            case Draw:
                if (meet(command.bounds, region)) draw(command, region);
                break;
            case BeginContent:
            case BeginMask: {
                const SDL_Rect area = common(command.bounds, region);
                if (area.w <= 0 || area.h <= 0) {
                    // Jumps to the Combine, and the loop's step goes past it. Nothing was pushed,
                    // so nothing must be popped. Content and mask have the same bounds, so one is
                    // not skipped without the other.
                    i = command.end;  // Its content, mask and combination.
                    break;
                }
                // Each level of nesting has its own pair of layers, and masks side by side share
                // one. The resize comes before the reference is taken, as it may move the pairs.
                if (maskLayers_.size() <= command.depth) maskLayers_.resize(command.depth + 1);
                TexturePtr& layer =
                    command.kind == BeginContent ? maskLayers_[command.depth].content : maskLayers_[command.depth].mask;
                if (!layer) {
                    // As large as the output, so that commands keep their coordinates whichever
                    // target they are drawn on.
                    const SDL_Rect size = toPixelRect(viewport_);
                    layer.reset(
                        SDL_CreateTexture(output_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, size.w, size.h));
                }
                // Just the content is pushed: a mask nested in it must combine into this layer,
                // while the mask layer takes a single picture.
                if (command.kind == BeginContent) targets.push_back(layer.get());
                setTarget(layer.get());
                // The layer may still hold what an earlier mask or region left there.
                clearRegion(area, Color::clear());
                break;
            }
            case Combine: {
                // Takes the content layer off, so that the last target is again the one that lies
                // beneath the masked object.
                targets.pop_back();
                const SDL_Rect area = common(command.bounds, region);
                const MaskLayers& layers = maskLayers_[command.depth];
                // SDL's software renderer does not support the custom blend modes that
                // combineLayers needs.
                software_ ? combineLayersInMemory(layers, targets.back(), area)
                          : combineLayers(layers, targets.back(), area);
                break;
            }
        }
    }
}

void Renderer::draw(const Command& command, const SDL_Rect& region) {
    using enum Command::Shape;
    // The command's own clip is narrowed to the region, so that pixels outside the damage stay as
    // they are.
    const SDL_Rect clip = common(command.clip, region);
    setClip(clip);
    SDL_Texture* texture = command.entry ? command.entry->texture.get() : nullptr;
    // A command with an entry needs its texture. Boxes and strokes have no entry and go on with a
    // null one.
    if (command.entry && !texture) return;
    const SDL_Color color = command.color;
    // An opaque picture replaces what lies beneath, which is quicker than blending over it.
    if (texture) {
        const SDL_Rect& open = command.entry->seeThrough;
        // Both are needed: a faded tint lets the background through even where the picture itself
        // has no open part.
        const bool opaque = color.a == 255 && (open.w <= 0 || open.h <= 0);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    switch (command.shape) {
        case Copy:
            // Kept by SDL on the texture, which other commands may share, so it is set before each
            // copy.
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            // The software renderer turns, flips or stretches on a copy of the whole picture, made anew for each draw.
            if (command.degrees == 0 && command.flip == SDL_FLIP_NONE) {
                // At its own size a copy goes out as it is; it is the stretched one that is cut to
                // the clip first.
                const bool stretched = command.box.w != command.source.w || command.box.h != command.source.h;
                if (software_ && stretched) {
                    const auto [source, box] = stretchedWithin(command.source, command.box, clip);
                    // The clip may leave no whole part of the source to draw.
                    if (box.w > 0 && box.h > 0) SDL_RenderCopy(output_, texture, &source, &box);
                } else {
                    SDL_RenderCopy(output_, texture, &command.source, &command.box);
                }
            } else
                SDL_RenderCopyEx(output_, texture, &command.source, &command.box, command.degrees, nullptr,
                                 static_cast<SDL_RendererFlip>(command.flip));
            return;
        case Rectangle:
            SDL_SetRenderDrawColor(output_, color.r, color.g, color.b, color.a);
            // Whole pixels in software, while other renderers take the fractions and settle the
            // edges themselves.
            if (software_) {
                const SDL_Rect pixels = edgesRounded(command.rectangle);
                SDL_RenderFillRect(output_, &pixels);
            } else {
                SDL_RenderFillRectF(output_, &command.rectangle);
            }
            return;
        case Quad: {
            // Four corners make two triangles that share the diagonal from corner 0 to corner 2.
            static constexpr std::array triangles{0, 1, 2, 0, 2, 3};
            // In software the texture may still bear the tint of an earlier copy, so the quad sets
            // its own. For other outputs no copies are recorded.
            if (software_) {
                SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(texture, color.a);
            }
            SDL_RenderGeometry(output_, texture, command.vertices.data(), static_cast<int>(command.vertices.size()),
                               triangles.data(), triangles.size());
            return;
        }
        // Without indices, each three vertices in turn make a triangle, as fillStrip lays them
        // out.
        case Triangles:
            SDL_RenderGeometry(output_, texture, command.vertices.data(), static_cast<int>(command.vertices.size()),
                               nullptr, 0);
            return;
    }
}

void Renderer::clearRegion(const SDL_Rect& region, Color color) {
    // SDL_RenderClear ignores the clip and fills the whole target, so it serves only when the
    // region is the whole and nothing outside it must be kept.
    if (!retained_ && !frame_ && sameRect(region, toPixelRect(viewport_))) {
        SDL_SetRenderDrawColor(output_, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g),
                               static_cast<Uint8>(color.b), static_cast<Uint8>(color.a));
        SDL_RenderClear(output_);
        return;
    }
    setClip(region);
    // Blending a transparent colour would change nothing, so the pixels are overwritten. The blend
    // mode is put back below for the rectangles that follow.
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(output_, static_cast<Uint8>(color.r), static_cast<Uint8>(color.g),
                           static_cast<Uint8>(color.b), static_cast<Uint8>(color.a));
    SDL_RenderFillRect(output_, &region);
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
}

void Renderer::visit(DisplayObject& object, const State& outer) {
    // A hidden object takes its children with it.
    if (!object.isVisible() || object.alpha() == 0) return;
    // Alphas multiply down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25.
    State state{outer.toPixels * object.transform(), outer.alpha * object.alpha(), outer.clip};
    if (const auto area = object.visibleArea()) {
        // The clip can only shrink on the way down. It is kept on whole pixels, and a turned area
        // clips to the upright box around it.
        const SDL_Rect clip = toPixelRect(state.clip.intersected(state.toPixels.boxAround(*area)));
        state.clip = {clip.x, clip.y, clip.w, clip.h};
        if (state.clip.empty()) return;
    }
    object.mask() ? paintMasked(object, state) : paint(object, state);
}

void Renderer::paint(DisplayObject& object, const State& state) {
    // Set anew for each object, since the children visited in between leave their own state here.
    // The children are handed the local copy, so a shift that draw makes in state_ does not reach
    // them.
    state_ = state;
    object.draw(*this);
    if (const Group* group = object.asGroup()) {
        for (const Handle<>& child : group->children()) visit(*child, state);
    }
}

// The object is drawn on a layer of its own, the mask on another, and the two are combined into what lies beneath.
void Renderer::paintMasked(DisplayObject& object, const State& state) {
    using enum Command::Kind;
    const SDL_Rect area = toPixelRect(state.clip);
    // Names the pair of layers for this mask. A mask nested in the content finds the count raised
    // and takes the next pair.
    const std::size_t depth = maskDepth_++;
    // An index and not a reference, as the list may move in memory while it grows.
    const std::size_t begin = commands_.size();
    commands_.push_back({.kind = BeginContent, .clip = area, .bounds = area, .depth = depth});
    paint(object, state);

    const Mask& mask = *object.mask();
    // The mask lies about the object's own origin, moved and scaled by the transform below.
    const Rect box = Rect::around({}, mask.picture->size);
    commands_.push_back({.kind = BeginMask, .clip = area, .bounds = area, .depth = depth});
    const std::size_t maskBegins = commands_.size() - 1;
    // Alpha is 1, as the object's own is already in its content and would otherwise count twice.
    state_ = {state.toPixels * Transform{{mask.scale.x, 0}, {0, mask.scale.y}, mask.offset}, 1, state.clip};
    // A mask outside the clip draws nothing; its layer stays transparent and hides the content.
    if (prepare(box))
        drawTexture(
            textures_.picture(*mask.picture, TextureCache::Kind::Mask, densityOf(box, mask.picture->size), true),
            wholeTexture, box, Color::white());
    // Lowered after the mask is drawn, so that noteCover does not take the mask's picture for one
    // that covers the frame.
    --maskDepth_;
    commands_.push_back({.kind = Combine, .clip = area, .bounds = area, .depth = depth});
    // Both openings point at the Combine, where replay goes on when it skips the object.
    commands_[begin].end = commands_[maskBegins].end = commands_.size() - 1;
}

// Blending onto a transparent layer leaves its colours multiplied by their alpha, which both ways allow for.
void Renderer::combineLayers(const MaskLayers& layers, SDL_Texture* target, const SDL_Rect& box) {
    setTarget(layers.content.get());
    setClip(box);
    // Multiplies the content's colour and alpha by the mask's alpha, and takes nothing of the
    // mask's own colour.
    SDL_SetTextureBlendMode(layers.mask.get(), blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    SDL_RenderCopy(output_, layers.mask.get(), &box, &box);
    setTarget(target);
    setClip(box);
    // The colour is already multiplied and is added as it is. Red 255 at alpha 128 lies on the
    // layer as 128; a mask of 128 brings both to 64, and the target keeps 1 - 64/255 of its own.
    SDL_SetTextureBlendMode(layers.content.get(), blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    SDL_RenderCopy(output_, layers.content.get(), &box, &box);
}

void Renderer::combineLayersInMemory(const MaskLayers& layers, SDL_Texture* target, const SDL_Rect& box) {
    const auto read = [&](const TexturePtr& layer) {
        // Just the box is read back, so both surfaces have the same size and their pixels match
        // one by one.
        SurfacePtr surface = makeSurface(box.w, box.h);
        setTarget(layer.get());
        SDL_RenderReadPixels(output_, &box, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch);
        return surface;
    };
    const SurfacePtr content = read(layers.content);
    const SurfacePtr mask = read(layers.mask);
    auto coverage = pixelsOf(*mask).begin();
    for (Pixel& pixel : pixelsOf(*content)) {
        // Keeps a transparent pixel from dividing by zero.
        const int alpha = std::max<int>(pixel.a, 1);
        // Undoes the multiplication: 64 at alpha 128 gives 127. The limit catches rounding that
        // would go past 255.
        const auto restore = [alpha](int value) { return static_cast<Uint8>(std::min(255, value * 255 / alpha)); };
        pixel = {restore(pixel.b), restore(pixel.g), restore(pixel.r),
                 static_cast<Uint8>(pixel.a * coverage++->a / 255)};
    }
    // Reading left the mask layer as the target.
    setTarget(target);
    setClip(box);
    const TexturePtr result{SDL_CreateTextureFromSurface(output_, content.get())};
    SDL_RenderCopy(output_, result.get(), nullptr, &box);
}

void Renderer::setTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(output_, target);
    SDL_RenderSetClipRect(output_, nullptr);
    // No clip and a clip of the whole output come to the same, as the canvas and the layers have
    // that size. So setClip can skip a call that asks for the whole.
    appliedClip_ = toPixelRect(viewport_);
}

void Renderer::setClip(const SDL_Rect& clip) {
    // Stores the new clip and compares the old one in a single step, which saves SDL calls between
    // commands that share a clip.
    if (sameRect(std::exchange(appliedClip_, clip), clip)) return;
    SDL_RenderSetClipRect(output_, &clip);
}

void Renderer::record(Command command) {
    // Taken from state_ now, as it will have moved on to other objects when the command is
    // replayed.
    command.clip = toPixelRect(state_.clip);
    command.bounds = common(command.bounds, command.clip);
    // Copied so that a later change of the texture shows as a difference between frames.
    if (command.entry) command.generation = command.entry->generation;
    // What lies outside its clip is not kept, so it costs nothing in damage or replay.
    if (command.bounds.w > 0 && command.bounds.h > 0) commands_.push_back(std::move(command));
}

bool Renderer::prepare(const Rect& box) {
    // Asked before a texture is fetched or points are worked out, so that what lies out of sight
    // costs neither.
    return !state_.toPixels.boxAround(box).intersected(state_.clip).empty();
}

void Renderer::drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color tint, bool greyscale) {
    using enum TextureCache::Kind;
    if (!prepare(target)) return;
    const TextureCache::Kind kind = greyscale ? Grey : Plain;
    drawTexture(textures_.picture(picture, kind, densityOf(target, picture.size), source == wholeTexture), source,
                target, tint);
}

double Renderer::densityOf(const Rect& target, Size size) const {
    // An empty picture has no density of its own, and its size must not be divided by.
    if (size.width <= 0 || size.height <= 0) return density_;
    const Transform& map = state_.toPixels;
    // Output pixels for each unit of the picture: 100 units shown over 300 at a scale of 2 need 6.
    // The result is at least the output's density, so a picture shown small is not asked for at
    // less.
    const double across = std::hypot(map.xAxis.x, map.xAxis.y) * target.width / size.width;
    const double down = std::hypot(map.yAxis.x, map.yAxis.y) * target.height / size.height;
    return std::max({density_, across, down});
}

void Renderer::drawText(const TextLayout& layout, Point topLeft, Color color) {
    if (layout.glyphs.empty() || !prepare({topLeft.x, topLeft.y, layout.size.width, layout.size.height})) return;
    // The software renderer blends a tinted copy several times slower than a plain one, so there the text's own pixels
    // take its colour. A change of colour rasterises it again.
    const TextureCache::Entry& entry = textures_.text(layout, density_, software_ ? color : Color::white());
    // The texture has a margin in pixels around the text. Divided by the density it is in the
    // layout's units, and the target starts that much earlier so that the text itself starts at
    // topLeft.
    const double margin = Fonts::margin / density_;
    const Rect target{topLeft.x - margin, topLeft.y - margin, entry.width / density_, entry.height / density_};

    // A text that starts on a whole pixel stays crisp.
    const Point corner = state_.toPixels.apply(target.topLeft());
    // Moves the map by the corner's fraction: a corner at 10.3 goes back by 0.3 to 10.
    state_.toPixels.origin = state_.toPixels.origin + Point{std::round(corner.x), std::round(corner.y)} - corner;
    // In software the colour is already in the texture, and tinting would apply it twice. The
    // object's alpha still comes in through drawTexture.
    drawTexture(entry, wholeTexture, target, software_ ? Color::white() : color);
}

void Renderer::drawTexture(const TextureCache::Entry& entry, const Rect& source, const Rect& target, Color tint) {
    // The empty source is ruled out here, as its sides are divided by below.
    if (!entry.texture || source.empty()) return;
    const Transform& map = state_.toPixels;
    Command command{.shape = Command::Shape::Quad, .entry = &entry, .color = toSdl(tint, state_.alpha)};
    // Only what is not transparent can change the frame: a cloud in a picture the height of the screen changes a band.
    const Rect shown = source.intersected(
        Canvas::fractionOf({entry.shown.x, entry.shown.y, entry.shown.w, entry.shown.h}, {entry.width, entry.height}));
    if (shown.empty()) return;
    // Carries the part that shows over to the target: a source of the whole texture that shows
    // from 0.4 to 0.6 down, on a target 100 high, gives 40 to 60.
    const Rect shownTarget{target.x + (shown.x - source.x) / source.width * target.width,
                           target.y + (shown.y - source.y) / source.height * target.height,
                           shown.width / source.width * target.width, shown.height / source.height * target.height};
    // A skewed picture goes on to the quad below, even in software.
    if (software_ && !isSkewed(map)) {
        const Rect part{source.x * entry.width, source.y * entry.height, source.width * entry.width,
                        source.height * entry.height};
        command.source = toPixelRect(part);
        copyInSoftware(command, target, map);
        // The whole picture is copied, but its bounds are cut to the part that shows, with a pixel
        // more for filtering.
        command.bounds = common(command.bounds, coveredPixels(map.boxAround(shownTarget).grown(1)));
        noteCover(command, entry, source, target);
        return record(std::move(command));
    }
    // An upright picture lies on whole pixels, as the software renderer's copies do: neighbours meet without a seam,
    // and a slow motion changes the frame only when it crosses a pixel.
    const bool upright = isUpright(map);
    const auto onPixels = [upright](Point at) {
        return upright ? Point{std::floor(at.x + 0.5), std::floor(at.y + 0.5)} : at;
    };
    const auto corners = cornersOf(target);
    // In the same order as the target's corners, so that each vertex gets its own corner of the
    // source.
    const auto sourceCorners = cornersOf(source.intersected(wholeTexture));
    std::optional<Rect> quad;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point at = onPixels(map.apply(corners[i]));
        command.vertices.push_back({toSdl(at), command.color, toSdl(sourceCorners[i])});
        // Gathers the box around the corners as they are drawn, rounded or not.
        quad = quad ? quad->united({at.x, at.y, 0, 0}) : Rect{at.x, at.y, 0, 0};
    }
    // Worked out from the quad on whole pixels, so that it stays the same while the quad does.
    const Rect shownPart{(shown.x - source.x) / source.width, (shown.y - source.y) / source.height,
                         shown.width / source.width, shown.height / source.height};
    const bool flippedX = map.xAxis.x < 0;
    const bool flippedY = map.yAxis.y < 0;
    // A flipped picture has its shown part at the other end: a part from 0 to 0.2 lies from 0.8 to
    // 1 of the quad.
    const Rect shownPixels = upright ? Rect{quad->x + (flippedX ? 1 - shownPart.right() : shownPart.x) * quad->width,
                                            quad->y + (flippedY ? 1 - shownPart.bottom() : shownPart.y) * quad->height,
                                            shownPart.width * quad->width, shownPart.height * quad->height}
                                     : map.boxAround(shownTarget);
    command.bounds = coveredPixels(shownPixels.grown(1));
    noteCover(command, entry, source, target);
    record(std::move(command));
}

// An opaque picture hides what lies under it, such as the sky that moves behind the windows of a wall.
void Renderer::noteCover(Command& command, const TextureCache::Entry& entry, const Rect& source,
                         const Rect& target) const {
    const Transform& map = state_.toPixels;
    // Inside a mask a picture lands on a layer and not on the frame. A faded, partial or turned
    // one is not counted, as its covered pixels are not a plain box with a known open part.
    if (maskDepth_ > 0 || command.color.a != 255 || source != wholeTexture || !isUpright(map)) return;
    // Its edges are blended, but for those that lie beyond the output.
    const Rect box = map.boxAround(target);
    constexpr double edge = 0.5;
    // A side within the output is taken a pixel further in. With an output from 0 to 800, a box
    // from -5 to 790 covers 0 to 789.
    const double left = box.x > viewport_.x + edge ? box.x + 1 : viewport_.x;
    const double top = box.y > viewport_.y + edge ? box.y + 1 : viewport_.y;
    const double right = box.right() < viewport_.right() - edge ? box.right() - 1 : viewport_.right();
    const double bottom = box.bottom() < viewport_.bottom() - edge ? box.bottom() - 1 : viewport_.bottom();
    const Rect covered = Rect{left, top, right - left, bottom - top}.intersected(state_.clip);
    if (covered.empty()) return;
    // Rounds inwards, so that just the pixels hidden wholly count: 1.2 to 8.7 gives 2 to 8.
    command.covers = {static_cast<int>(std::ceil(covered.x)), static_cast<int>(std::ceil(covered.y)),
                      static_cast<int>(std::floor(covered.right()) - std::ceil(covered.x)),
                      static_cast<int>(std::floor(covered.bottom()) - std::ceil(covered.y))};
    const SDL_Rect& open = entry.seeThrough;
    if (open.w <= 0 || open.h <= 0) return;
    const Rect part = Canvas::fractionOf({open.x, open.y, open.w, open.h}, {entry.width, entry.height});
    // Rounds outwards and adds a pixel, the opposite of covers. Both err towards drawing too much,
    // as the other way would leave stale pixels on the frame.
    command.seeThrough =
        coveredPixels(map.boxAround({target.x + part.x * target.width, target.y + part.y * target.height,
                                     part.width * target.width, part.height * target.height})
                          .grown(1));
}

void Renderer::fillBox(const Rect& box, double cornerRadius, Color color) {
    if (!prepare(box)) return;
    // A plain upright box needs no triangles. A turned one takes the path below even with square
    // corners.
    if (cornerRadius <= 0 && isUpright(state_.toPixels)) {
        const Rect pixels = state_.toPixels.boxAround(box);
        return record({.bounds = coveredPixels(pixels),
                       .shape = Command::Shape::Rectangle,
                       .color = toSdl(color, state_.alpha),
                       .rectangle = toSdl(pixels)});
    }
    const std::vector<Point> edge = outline(box, cornerRadius);
    std::vector<Point> strip;
    // Pairs the points from both ends of the outline: the first 22 run along the bottom from right
    // to left, and the last 22, read backwards, along the top. The strip between them fills the
    // box.
    for (std::size_t i = 0; i < edge.size() / 2; ++i) strip.insert(strip.end(), {edge[i], edge[edge.size() - 1 - i]});
    fillStrip(strip, color);
}

void Renderer::strokeBox(const Rect& box, double cornerRadius, double width, Color color) {
    if (!prepare(box.grown(width / 2))) return;
    // Half of the stroke lies on each side of the edge, so a radius of 10 and a width of 4 give 12
    // outside and 8 inside. Square corners stay square.
    const auto outer = outline(box.grown(width / 2), cornerRadius > 0 ? cornerRadius + width / 2 : 0);
    // A radius below zero is brought to 0 by outline. The number of points stays the same, so the
    // two outlines pair up by index.
    const auto inner = outline(box.grown(-width / 2), cornerRadius - width / 2);
    std::vector<Point> strip;
    // Goes one step past the end and wraps to the first pair, which closes the ring.
    for (std::size_t i = 0; i <= outer.size(); ++i)
        strip.insert(strip.end(), {outer[i % outer.size()], inner[i % inner.size()]});
    fillStrip(strip, color);
}

void Renderer::fillStrip(std::span<const Point> points, Color color) {
    Command command{.shape = Command::Shape::Triangles, .color = toSdl(color, state_.alpha)};
    std::optional<Rect> reach;
    // Each point from the third on makes a triangle with the two before it, so 44 points make 42
    // triangles. Repeated points make triangles without area.
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        for (const Point point : points.subspan(i, 3)) {
            const Point pixel = state_.toPixels.apply(point);
            command.vertices.push_back({toSdl(pixel), command.color});
            reach = reach ? reach->united({pixel.x, pixel.y, 0, 0}) : Rect{pixel.x, pixel.y, 0, 0};
        }
    }
    // Fewer than three points make no triangle and leave nothing to record.
    if (!reach) return;
    command.bounds = coveredPixels(reach->grown(1));
    record(std::move(command));
}

}  // namespace palace
