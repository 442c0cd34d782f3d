#include "platform/window/renderer.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <SDL.h>

#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"

namespace palace {
namespace {

constexpr Rect wholeTexture{0, 0, 1, 1};

/// Rounds the edges and not the size, so that neighbours meet without a seam.
SDL_Rect toPixelRect(const Rect& rect) {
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
    const auto byte = [](double value) { return static_cast<Uint8>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

bool isUpright(const Transform& map) {
    return map.xAxis.y == 0 && map.yAxis.x == 0;
}

bool isSkewed(const Transform& map) {
    return std::abs(map.xAxis.x * map.yAxis.x + map.xAxis.y * map.yAxis.y) > 1e-6;
}

std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.right(), rect.bottom()}, {rect.x, rect.bottom()}, {rect.x, rect.y}, {rect.right(), rect.y}}};
}

/// The edge of a rounded box, clockwise. The number of points does not depend on the radius.
std::vector<Point> outline(const Rect& box, double radius) {
    constexpr int arcSteps = 10;
    radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    std::vector<Point> points;
    double quarter = 0;
    for (const Point pivot : cornersOf(box.grown(-radius))) {
        for (int step = 0; step <= arcSteps; ++step) {
            const double angle = (quarter + static_cast<double>(step) / arcSteps) * std::numbers::pi / 2;
            points.push_back(pivot + Point{std::cos(angle), std::sin(angle)} * radius);
        }
        ++quarter;
    }
    return points;
}

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// The software renderer filters a copy but not a triangle, so it gets copies wherever they will do.
void copyInSoftware(SDL_Renderer* output, SDL_Texture* texture, const SDL_Rect& source, const Rect& target,
                    const Transform& map) {
    if (isUpright(map)) {
        const SDL_Rect box = toPixelRect(map.boxAround(target));
        const int flip = (map.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(output, texture, &source, &box, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const Size size{target.width * std::hypot(map.xAxis.x, map.xAxis.y),
                    target.height * std::hypot(map.yAxis.x, map.yAxis.y)};
    const SDL_Rect box = toPixelRect(Rect::around(map.apply(target.center()), size));
    const double degrees = std::atan2(map.xAxis.y, map.xAxis.x) * 180 / std::numbers::pi;
    SDL_RenderCopyEx(output, texture, &source, &box, degrees, nullptr,
                     map.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace

Renderer::Renderer(SDL_Renderer& output, Stage& stage, std::size_t textureBudget)
    : output_(&output), stage_(stage), textures_(output, stage.pictures(), stage.fonts(), textureBudget) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(output_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(output_, SDL_BLENDMODE_BLEND);
}

void Renderer::render(const Rect& region) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(output_, &width, &height);
    if (const Rect viewport{0, 0, width, height}; std::exchange(viewport_, viewport) != viewport) maskLayers_.clear();
    const Point scale{width / region.width, height / region.height};
    density_ = std::max(scale.x, scale.y);
    textures_.useOutputDensity(density_);

    setTarget(nullptr);
    SDL_SetRenderDrawColor(output_, 0, 0, 0, 255);
    SDL_RenderClear(output_);
    const Transform toPixels{{scale.x, 0}, {0, scale.y}, {-region.x * scale.x, -region.y * scale.y}};
    const auto& scenes = stage_.sceneLayer().children();
    const DisplayObject* scene = scenes.empty() ? nullptr : scenes.back().get();
    if (std::exchange(shownScene_, scene) != scene) textures_.beginScene();
    visit(stage_.root(), {.toPixels = toPixels, .clip = viewport_});
    textures_.endFrame();
}

void Renderer::dropTextures() {
    textures_.clear();
    maskLayers_.clear();
}

void Renderer::visit(DisplayObject& object, const State& outer) {
    if (!object.isVisible() || object.alpha() == 0) return;
    State state{outer.toPixels * object.transform(), outer.alpha * object.alpha(), outer.clip};
    if (const auto area = object.visibleArea()) {
        const SDL_Rect clip = toPixelRect(state.clip.intersected(state.toPixels.boxAround(*area)));
        state.clip = {clip.x, clip.y, clip.w, clip.h};
        if (state.clip.empty()) return;
    }
    object.mask() ? paintMasked(object, state) : paint(object, state);
}

void Renderer::paint(DisplayObject& object, const State& state) {
    state_ = state;
    object.draw(*this);
    if (const Group* group = object.asGroup()) {
        for (const Handle<>& child : group->children()) visit(*child, state);
    }
}

void Renderer::paintMasked(DisplayObject& object, const State& state) {
    SDL_Texture* target = SDL_GetRenderTarget(output_);
    if (maskDepth_ == maskLayers_.size()) maskLayers_.emplace_back();
    MaskLayers& layers = maskLayers_[maskDepth_++];
    beginLayer(layers.content);
    paint(object, state);
    --maskDepth_;

    const Mask& mask = *object.mask();
    const Rect box = Rect::around({}, mask.picture->size);
    beginLayer(layers.mask);
    state_ = {state.toPixels * Transform{{mask.scale.x, 0}, {0, mask.scale.y}, mask.offset}, 1, state.clip};
    if (prepare(box))
        drawTexture(
            textures_.picture(*mask.picture, TextureCache::Kind::Mask, densityOf(box, mask.picture->size), true),
            wholeTexture, box, Color::white());

    software_ ? combineLayersInMemory(layers, target, state.clip) : combineLayers(layers, target, state.clip);
}

void Renderer::beginLayer(TexturePtr& layer) {
    const SDL_Rect size = toPixelRect(viewport_);
    if (!layer)
        layer.reset(SDL_CreateTexture(output_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, size.w, size.h));
    setTarget(layer.get());
    SDL_SetRenderDrawColor(output_, 0, 0, 0, 0);
    SDL_RenderClear(output_);
}

// Blending onto a transparent layer leaves its colours multiplied by their alpha, which both ways allow for.
void Renderer::combineLayers(const MaskLayers& layers, SDL_Texture* target, const Rect& area) {
    const SDL_Rect box = toPixelRect(area);
    setTarget(layers.content.get());
    SDL_SetTextureBlendMode(layers.mask.get(), blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    SDL_RenderCopy(output_, layers.mask.get(), &box, &box);
    setTarget(target);
    SDL_SetTextureBlendMode(layers.content.get(), blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    SDL_RenderCopy(output_, layers.content.get(), &box, &box);
}

void Renderer::combineLayersInMemory(const MaskLayers& layers, SDL_Texture* target, const Rect& area) {
    const SDL_Rect box = toPixelRect(area);
    const auto read = [&](const TexturePtr& layer) {
        SurfacePtr surface = makeSurface(box.w, box.h);
        setTarget(layer.get());
        SDL_RenderReadPixels(output_, &box, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch);
        return surface;
    };
    const SurfacePtr content = read(layers.content);
    const SurfacePtr mask = read(layers.mask);
    auto coverage = pixelsOf(*mask).begin();
    for (Pixel& pixel : pixelsOf(*content)) {
        const int alpha = std::max<int>(pixel.a, 1);
        const auto restore = [alpha](int value) { return static_cast<Uint8>(std::min(255, value * 255 / alpha)); };
        pixel = {restore(pixel.b), restore(pixel.g), restore(pixel.r),
                 static_cast<Uint8>(pixel.a * coverage++->a / 255)};
    }
    setTarget(target);
    const TexturePtr result{SDL_CreateTextureFromSurface(output_, content.get())};
    SDL_RenderCopy(output_, result.get(), nullptr, &box);
}

void Renderer::setTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(output_, target);
    SDL_RenderSetClipRect(output_, nullptr);
    appliedClip_ = viewport_;
}

bool Renderer::prepare(const Rect& box) {
    if (state_.toPixels.boxAround(box).intersected(state_.clip).empty()) return false;
    if (std::exchange(appliedClip_, state_.clip) != state_.clip) {
        const SDL_Rect clip = toPixelRect(state_.clip);
        SDL_RenderSetClipRect(output_, &clip);
    }
    return true;
}

void Renderer::drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color tint, bool greyscale) {
    using enum TextureCache::Kind;
    if (!prepare(target)) return;
    const TextureCache::Kind kind = greyscale ? Grey : Plain;
    drawTexture(textures_.picture(picture, kind, densityOf(target, picture.size), source == wholeTexture), source,
                target, tint);
}

double Renderer::densityOf(const Rect& target, Size size) const {
    if (size.width <= 0 || size.height <= 0) return density_;
    const Transform& map = state_.toPixels;
    const double across = std::hypot(map.xAxis.x, map.xAxis.y) * target.width / size.width;
    const double down = std::hypot(map.yAxis.x, map.yAxis.y) * target.height / size.height;
    return std::max({density_, across, down});
}

void Renderer::drawText(const TextLayout& layout, Point topLeft, Color color) {
    if (layout.glyphs.empty() || !prepare({topLeft.x, topLeft.y, layout.size.width, layout.size.height})) return;
    const TextureCache::Entry& entry = textures_.text(layout, density_);
    const double margin = Fonts::margin / density_;
    const Rect target{topLeft.x - margin, topLeft.y - margin, entry.width / density_, entry.height / density_};

    // A text that starts on a whole pixel stays crisp.
    const Point corner = state_.toPixels.apply(target.topLeft());
    state_.toPixels.origin = state_.toPixels.origin + Point{std::round(corner.x), std::round(corner.y)} - corner;
    drawTexture(entry, wholeTexture, target, color);
}

void Renderer::drawTexture(const TextureCache::Entry& entry, const Rect& source, const Rect& target, Color tint) {
    SDL_Texture* texture = entry.texture.get();
    if (!texture) return;
    const Transform& map = state_.toPixels;
    const SDL_Color color = toSdl(tint, state_.alpha);
    if (software_) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const Rect part{source.x * entry.width, source.y * entry.height, source.width * entry.width,
                        source.height * entry.height};
        if (!isSkewed(map)) return copyInSoftware(output_, texture, toPixelRect(part), target, map);
    }

    static constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    const auto corners = cornersOf(target);
    const auto sourceCorners = cornersOf(source.intersected(wholeTexture));
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {toSdl(map.apply(corners[i])), color, toSdl(sourceCorners[i])};
    SDL_RenderGeometry(output_, texture, vertices.data(), vertices.size(), triangles.data(), triangles.size());
}

void Renderer::fillBox(const Rect& box, double cornerRadius, Color color) {
    if (!prepare(box)) return;
    if (cornerRadius <= 0 && isUpright(state_.toPixels)) {
        const SDL_Color fill = toSdl(color, state_.alpha);
        const SDL_FRect pixels = toSdl(state_.toPixels.boxAround(box));
        SDL_SetRenderDrawColor(output_, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRectF(output_, &pixels);
        return;
    }
    const std::vector<Point> edge = outline(box, cornerRadius);
    std::vector<Point> strip;
    for (std::size_t i = 0; i < edge.size() / 2; ++i) strip.insert(strip.end(), {edge[i], edge[edge.size() - 1 - i]});
    fillStrip(strip, color);
}

void Renderer::strokeBox(const Rect& box, double cornerRadius, double width, Color color) {
    if (!prepare(box.grown(width / 2))) return;
    const auto outer = outline(box.grown(width / 2), cornerRadius > 0 ? cornerRadius + width / 2 : 0);
    const auto inner = outline(box.grown(-width / 2), cornerRadius - width / 2);
    std::vector<Point> strip;
    for (std::size_t i = 0; i <= outer.size(); ++i)
        strip.insert(strip.end(), {outer[i % outer.size()], inner[i % inner.size()]});
    fillStrip(strip, color);
}

void Renderer::fillStrip(std::span<const Point> points, Color color) {
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        for (const Point point : points.subspan(i, 3))
            vertices.push_back({toSdl(state_.toPixels.apply(point)), toSdl(color, state_.alpha)});
    }
    SDL_RenderGeometry(output_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace palace
