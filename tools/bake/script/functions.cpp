/*
 * Holds the functions that scripts can call, in one table with the number of arguments each
 * accepts. `findFunction` checks name and count while a script is parsed; the function later gets
 * its evaluated arguments and the `Drawing`. Random draws advance `randomState`, gradients and
 * blurs add to `definitions` and return a `url(#...)` that points there, and `uid` counts up
 * `lastId`, so the order of such calls can matter. The others work from their arguments alone,
 * apart from `table`, which loads a file from `assets`.
 */
#include "bake/script/functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/json_reader.h"
#include "base/string_util.h"
#include "base/utf8.h"

namespace palace::bake {
namespace {

using Arguments = const Value::List&;

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// SplitMix64.
double nextFraction(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // result is at least 0 and below 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

Value random(Arguments bounds, Drawing& drawing) {
    const double low = bounds.size() == 2 ? bounds.front().number() : 0;
    // `rand()` draws between 0 and 1, `rand(5)` between 0 and 5, and `rand(2, 5)` between 2 and 5.
    return std::lerp(low, bounds.empty() ? 1 : bounds.back().number(), nextFraction(drawing.randomState));
}

Value pick(Arguments a, Drawing& drawing) {
    const Value::List choices = a[0].elements();
    return a[0].at(nextFraction(drawing.randomState) * static_cast<double>(choices.size()));
}

/// A smooth curve from -1 to 1, with about one bend to the unit.
Value noise(Arguments a, Drawing&) {
    // Each whole position has a fixed height that comes from the curve's name and the position,
    // not from `randomState`, so calls to `noise` never shift later random draws.
    const std::uint64_t curve = stableHash(a.size() > 1 ? a[1].text() : "");
    const auto knot = [curve](int position) {
        std::uint64_t state = curve + static_cast<std::uint64_t>(position);
        return nextFraction(state) * 2 - 1;
    };
    const int left = a[0].integer();
    const double along = a[0].number() - left;
    // The weight eases in and out, so the curve is flat at each knot: 0.25 of the way gives 0.0625
    // * 2.5 = 0.15625, and half way gives 0.5.
    return std::lerp(knot(left), knot(left + 1), along * along * (3 - 2 * along));
}

Value ramp(Arguments a, Drawing&) {
    // `ramp(15, 10, 20)` is 0.5. The edges may also run down: `ramp(12, 20, 10)` is -8 / -10 =
    // 0.8.
    return std::clamp((a[0].number() - a[1].number()) / (a[2].number() - a[1].number()), 0.0, 1.0);
}

// `std::greater` turns the order round, so that `std::ranges::min` finds the largest.
template <class Order>
Value extreme(Arguments a, Drawing&) {
    return std::ranges::min(a, Order{}, &Value::number).number();
}

std::array<double, 3> channels(const Value& color) {
    std::string text = color.text();
    // `#abc` becomes `#aabbcc`.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Comparing with `end` rejects a colour such as `#12345g`, where parsing stops early.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw BakeError(fmt::format("expected a colour, found '{}'", color.text()));
    }
    return {static_cast<double>(bits >> 16), static_cast<double>(bits >> 8 & 255), static_cast<double>(bits & 255)};
}

Value mix(const Value& from, const Value& to, double share) {
    const auto a = channels(from);
    const auto b = channels(to);
    // Clamping the share keeps each channel within two hex digits. Half way from `#000` to `#fff`
    // is 127.5, which rounds to 128 and gives `#808080`.
    const auto blend = [&](std::size_t i) { return std::lround(std::lerp(a[i], b[i], std::clamp(share, 0.0, 1.0))); };
    return fmt::format("#{:02x}{:02x}{:02x}", blend(0), blend(1), blend(2));
}

/// Each stop is a colour or [offset, colour, opacity?]; a tone stands for its three colours.
std::string gradientStops(Arguments a) {
    const Value::List stops =
        a[0].isRecord() ? Value::List{a[0].at({"light"}), a[0].at({"mid"}), a[0].at({"dark"})} : a;
    std::string elements;
    for (double index = 0; const Value& stop : stops) {
        // Three plain stops fall at 0, 0.5 and 1. The divisor is at least 1, so a lone stop lands
        // at 0 instead of dividing 0 by 0.
        const Value evenOffset = index++ / std::max(1.0, static_cast<double>(stops.size()) - 1);
        const Value::List fields = stop.isList() ? stop.list() : Value::List{evenOffset, stop};
        if (fields.size() < 2) throw BakeError("a gradient's stop is [offset, colour] or [offset, colour, opacity]");
        elements += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", fields[0].number(),
                                fields[1].text(), fields.size() > 2 ? fields[2].text() : "1");
    }
    return elements;
}

Value define(Drawing& drawing, std::string_view element, std::string_view attributes, const std::string& content) {
    // The id comes from the attributes and content, so a repeated gradient finds its first
    // definition and shares it.
    const std::string id = fmt::format("d{:x}", stableHash(std::string{attributes} + content));
    drawing.definitions.try_emplace(id,
                                    fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, content));
    return "url(#" + id + ")";
}

Value blur(Arguments a, Drawing& drawing) {
    // The filter region reaches one box size beyond each side, which leaves room for the blur to
    // spread.
    return define(drawing, "filter", R"(x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB")",
                  fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", a[0].text()));
}

/// In font sizes: Chinese characters are square, and the rest is estimated.
double textWidth(const Value& text) {
    constexpr char32_t firstSquare = 0x2e80;
    double width = 0;
    for (const char32_t c : utf8::decode(text.text())) {
        width += c >= firstSquare ? 1 : (c >= 'A' && c <= 'Z') || c == '%' ? 0.74 : 0.6;
    }
    return width;
}

Value fit(Arguments a, Drawing&) {
    // Gives the largest font size, up to `a[2]`, at which the estimated width is at most `a[1]`.
    // `Ab` is 0.74 + 0.6 = 1.34 wide, so `fit("Ab", 134, 120)` is 100. The floor of 0.1 keeps
    // empty text from dividing by zero.
    return std::min(a[2].number(), a[1].number() / std::max(textWidth(a[0]), 0.1));
}

Value splitText(Arguments a, Drawing&) {
    const std::string text = a[0].text();
    Value::List pieces;
    for (const std::string_view piece : split(text, a[1].text()[0])) pieces.emplace_back(std::string{piece});
    return pieces;
}

Value escape(Arguments a, Drawing&) {
    // Ampersands go first, or the one in `&lt;` would be escaped again.
    return replaceAll(replaceAll(a[0].text(), "&", "&amp;"), "<", "&lt;");
}

// Looks for a field name in a record, and for an equal element in anything else.
Value has(Arguments a, Drawing&) {
    if (a[0].isRecord()) return a[0].record().contains(a[1].text());
    return std::ranges::count(a[0].elements(), a[1]) > 0;
}

Value findRow(Arguments a, Drawing&) {
    // The first match wins when several rows are equal in that field.
    for (const Value& row : a[0].list()) {
        if (row.at(a[1]) == a[2]) return row;
    }
    throw BakeError(fmt::format("no row has {} = {}", a[1].text(), a[2].text()));
}

// Calls itself for the elements of lists and the fields of objects. Null becomes a default
// `Value`, and what passes none of the tests is read as an object.
Value fromJson(const JsonReader& json) {
    if (json.isText()) return json.text();
    if (json.isNumber()) return json.number();
    if (json.isBoolean()) return json.boolean();
    if (json.isNull()) return {};
    if (json.isList()) return json.map(fromJson);
    Value::Record fields;
    for (const auto& [key, field] : json.fields()) fields[key] = fromJson(field);
    return fields;
}

// The bounds are checked before a function is handed out, so the functions index their arguments
// without checking the count.
struct Entry {
    std::string_view name;
    std::size_t leastArguments;
    std::size_t mostArguments;
    Function function;
};
constexpr std::size_t many = 64;

// clang-format off
constexpr auto functions = std::to_array<Entry>({
    {"abs", 1, 1, [](Arguments a, Drawing&) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, 1, [](Arguments a, Drawing&) -> Value { return std::floor(a[0].number()); }},
    {"ceil", 1, 1, [](Arguments a, Drawing&) -> Value { return std::ceil(a[0].number()); }},
    {"round", 1, 1, [](Arguments a, Drawing&) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, 1, [](Arguments a, Drawing&) -> Value { return std::sqrt(a[0].number()); }},
    {"pow", 2, 2, [](Arguments a, Drawing&) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"sin", 1, 1, [](Arguments a, Drawing&) -> Value { return std::sin(a[0].number() * radiansPerDegree); }},
    {"cos", 1, 1, [](Arguments a, Drawing&) -> Value { return std::cos(a[0].number() * radiansPerDegree); }},
    {"atan2", 2, 2, [](Arguments a, Drawing&) -> Value { return std::atan2(a[0].number(), a[1].number()) / radiansPerDegree; }},
    {"min", 1, many, extreme<std::less<>>},
    {"max", 1, many, extreme<std::greater<>>},
    {"clamp", 3, 3, [](Arguments a, Drawing&) -> Value { return std::min(std::max(a[0].number(), a[1].number()), a[2].number()); }},
    {"lerp", 3, 3, [](Arguments a, Drawing&) -> Value { return std::lerp(a[0].number(), a[1].number(), a[2].number()); }},
    {"ramp", 3, 3, ramp},
    {"rand", 0, 2, random},
    {"pick", 1, 1, pick},
    {"noise", 1, 2, noise},
    {"mix", 3, 3, [](Arguments a, Drawing&) { return mix(a[0], a[1], a[2].number()); }},
    {"lighten", 2, 2, [](Arguments a, Drawing&) { return mix(a[0], {"#fff"}, a[1].number()); }},
    {"darken", 2, 2, [](Arguments a, Drawing&) { return mix(a[0], {"#000"}, a[1].number()); }},
    {"grad", 1, many, [](Arguments a, Drawing& d) { return define(d, "linearGradient", R"(x2="0" y2="1")", gradientStops(a)); }},
    {"hgrad", 1, many, [](Arguments a, Drawing& d) { return define(d, "linearGradient", "", gradientStops(a)); }},
    {"dgrad", 1, many, [](Arguments a, Drawing& d) { return define(d, "linearGradient", R"(y2="1")", gradientStops(a)); }},
    {"radial", 1, many, [](Arguments a, Drawing& d) { return define(d, "radialGradient", R"(r=".5")", gradientStops(a)); }},
    {"blur", 1, 1, blur},
    {"uid", 0, 0, [](Arguments, Drawing& d) -> Value { return fmt::format("u{}", ++d.lastId); }},
    {"ems", 1, 1, [](Arguments a, Drawing&) -> Value { return textWidth(a[0]); }},
    {"fit", 3, 3, fit},
    {"escape", 1, 1, escape},
    {"split", 2, 2, splitText},
    {"len", 1, 1, [](Arguments a, Drawing&) -> Value { return static_cast<double>(a[0].elements().size()); }},
    {"cycle", 2, 2, [](Arguments a, Drawing&) { return a[0].at(std::fmod(a[1].number(), a[0].elements().size())); }},
    {"has", 2, 2, has},
    {"find", 3, 3, findRow},
    {"table", 1, 1, [](Arguments a, Drawing& d) { return fromJson(JsonReader::load(d.assets / a[0].text())); }},
});
// clang-format on

}  // namespace

Function findFunction(std::string_view name, std::size_t argumentCount) {
    const auto* entry = std::ranges::find(functions, name, &Entry::name);
    if (entry == functions.end()) throw BakeError(fmt::format("unknown function '{}'", name));
    if (argumentCount < entry->leastArguments || argumentCount > entry->mostArguments) {
        throw BakeError(fmt::format("'{}' does not take {} arguments", name, argumentCount));
    }
    return entry->function;
}

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // The cast matters for bytes above 127: where `char` is signed they would extend to negative
    // numbers and change the hash between machines.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace palace::bake
