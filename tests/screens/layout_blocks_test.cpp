// A screen keeps its positions and sizes in the named block at the top of its file, and the code below names them. A
// point or a size written with a bare number inside a function fails here: name it in the block.

#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "source_code.h"

namespace palace {
namespace {

std::string trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n");
    // Text that is blank throughout gives an empty string; past this check find_last_not_of must
    // find a character too, so the length below cannot wrap.
    if (start == std::string_view::npos) return {};
    return std::string{text.substr(start, text.find_last_not_of(" \t\n") - start + 1)};
}

/// The elements of a brace list, split at its own commas.
std::vector<std::string> elementsOf(std::string_view inside) {
    std::vector<std::string> elements;
    // Counts the brackets open at this point, so that a comma inside a call does not split:
    // `rowX(i, 1), top + 1` gives `rowX(i, 1)` and `top + 1`.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            elements.push_back(trimmed(inside.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last element has no comma after it. An empty list therefore gives one empty element, and
    // a trailing comma adds an empty one.
    elements.push_back(trimmed(inside.substr(start)));
    return elements;
}

// Whether an element is a literal alone, with or without a designator: `240`, `-12`, `300ms` and
// `.height = 18` are; `.time = 300ms` is not, as the pattern names only x, y, width and height. A
// nought such as `0` or `0.0` has no digit from 1 to 9 and is let be.
bool isBareNumber(const std::string& element) {
    static const std::regex number{R"((\.(x|y|width|height)\s*=\s*)?-?\s*[0-9][0-9']*(\.[0-9]+)?(ms|s)?)"};
    return std::regex_match(element, number) && element.find_first_of("123456789") != std::string::npos;
}

/// Whether an element moves a named point or length by a bare number (`y + 40`, `.x = left - 12`). A step of one is
/// a count, not a length, and is let be.
bool isNumberedOffset(const std::string& element) {
    // `[^=]*` cannot cross an equals sign, so a designator other than the four named ones rules
    // the element out: `.time = time + 100` does not match, `.y = y - 10` does.
    static const std::regex offset{R"((\.(x|y|width|height)\s*=\s*)?[^=]*[\w)\]]\s*[-+]\s*([0-9][0-9']*(\.[0-9]+)?))"};
    std::smatch match;
    if (!std::regex_match(element, match, offset)) return false;
    const std::string step = match[3];
    return step.find_first_of("123456789") != std::string::npos && step != "1";
}

/// Whether the brace list that opens at `open` places or sizes something: a point, a size or a place, or an argument
/// of a call that adds, sets, moves or animates.
bool placesSomething(std::string_view code, std::size_t open) {
    static const std::regex shape{R"(.*\b(Point|Size|Place|Rect)\s*$)"};
    static const std::regex call{R"(.*\b(add|set|move|animate|place|new|with|play|show|create)\w*\s*$)"};
    const std::string before{code.substr(0, open)};
    // With no newline before the brace, rfind gives npos, and adding one wraps to 0, the start of
    // the text. Starting at the line matters because `.` does not match a newline.
    const std::size_t lineStart = before.rfind('\n') + 1;
    if (std::regex_match(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(), shape)) return true;
    int depth = 0;
    // Walks back to the nearest bracket still open. Closed groups on the way raise depth and their
    // openers lower it again, so a `(` met at depth 0 belongs to the call that takes the list as
    // an argument. A semicolon, or a `{` or `[` at depth 0, means that no call encloses the list
    // directly.
    for (std::size_t at = open; at-- > 0;) {
        const char c = code[at];
        if (c == ')' || c == '}' || c == ']') ++depth;
        if (c == ';' || ((c == '{' || c == '[') && depth-- == 0)) return false;
        if (c == '(' && depth-- == 0) {
            const std::size_t from = code.rfind('\n', at) + 1;
            const std::string name{code.substr(from, at - from)};
            // For `for (const int number : {1, 2, 3})` the text ends in `for`, which the pattern
            // refuses; for `box->addBox({1, 1}` it ends in `addBox`, which it takes.
            return std::regex_match(name, call);
        }
    }
    return false;
}

struct InlinePoint {
    int line = 0;
    std::string list;
};

/// The brace lists inside functions that place or size something with a bare number.
std::vector<InlinePoint> inlinePoints(std::string_view source) {
    static const std::regex scope{R"((template\s*<.*>\s*)?(namespace|struct|class|union|enum|extern)\b.*)"};
    static const std::regex function{R"(.*\)\s*(const|override|noexcept|final|mutable|->\s*[\w:<>&*, ]+|\s)*)"};
    static const std::regex initializers{R"(.*\)\s*:.*)"};
    enum class Kind { Scope, Initializer, Body };
    struct Open {
        Kind kind;
        std::size_t at;
        bool isConstructor;  ///< a member initialized in a constructor's list
    };
    // Brackets, semicolons and numbers in strings or comments must not count. The offsets found
    // here also cut text from source, so blanked has to keep every character's position.
    const std::string code = blanked(source);
    std::vector<InlinePoint> found;
    std::vector<Open> open;
    // Start of the text since the last `;`, `{` or `}`: the head that tells what the next brace
    // opens.
    std::size_t headStart = 0;
    bool afterInitializers = false;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == ';') {
            headStart = at + 1;
            afterInitializers = false;
        } else if (c == '{') {
            const std::string head = trimmed(std::string_view{code}.substr(headStart, at - headStart));
            const bool isConstructor = std::regex_match(head, initializers);
            // Everything nested in a body counts as body, blocks and brace lists alike; the checks
            // at the closing brace tell them apart. Only Body matters there: a brace of kind Scope
            // or Initializer is not reported, which is how constants at the top of a file pass.
            Kind kind = Kind::Initializer;
            if (!open.empty() && open.back().kind == Kind::Body) {
                kind = Kind::Body;
            } else if (std::regex_match(head, scope)) {
                kind = Kind::Scope;
            } else if (isConstructor || std::regex_match(head, function) ||
                       (afterInitializers && (head.empty() || head.starts_with(',')))) {
                kind = Kind::Body;
            }
            // A member of a constructor's list initialized by braces leaves its body still to come.
            const bool isInitializer = (isConstructor || (afterInitializers && head.starts_with(','))) &&
                                       !head.empty() && (std::isalnum(head.back()) || head.back() == '_');
            // In `X::X() : a_{1}, b_{2} {` the first two braces are members, as their heads end in
            // a name; the third has an empty head and is the body.
            open.push_back({kind, at, isInitializer});
            headStart = at + 1;
        } else if (c == '}' && !open.empty()) {
            const Open brace = open.back();
            open.pop_back();
            headStart = at + 1;
            // Set only when a brace outside any body closes, so lists nested in a member's
            // initializer do not disturb it. It lets the next `{`, with an empty head or one led
            // by a comma, still count as body.
            if (open.empty() || open.back().kind != Kind::Body) afterInitializers = brace.isConstructor;
            if (brace.kind != Kind::Body) continue;
            const std::string_view inside = std::string_view{code}.substr(brace.at + 1, at - brace.at - 1);
            // A semicolon inside marks a block of statements or a lambda, not a list of values.
            if (inside.find(';') != std::string_view::npos) continue;
            const std::vector<std::string> elements = elementsOf(inside);
            if (elements.size() < 2) continue;
            if (std::ranges::none_of(elements, isBareNumber) && std::ranges::none_of(elements, isNumberedOffset))
                continue;
            if (!placesSomething(code, brace.at)) continue;
            const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(brace.at), '\n') + 1;
            found.push_back({static_cast<int>(line), std::string{source.substr(brace.at, at - brace.at + 1)}});
        }
    }
    return found;
}

/// The lines that place, size or scale something by a lone number (`setY(300)`). Nought, one and minus one reset, keep
/// or mirror, and are let be.
std::vector<int> loneNumbers(std::string_view source) {
    static const std::regex call{
        R"(\b(setX|setY|setPosition|moveBy|setWidth|setHeight|setSize|setScale|setXScale|setYScale|setFontSize)\(\s*(-?[0-9][0-9.']*)\s*[,)])"};
    const std::string code = blanked(source);
    std::vector<int> lines;
    // The iterator points into code, so the blanked text needs a name that outlives the loop;
    // position() counts from its start.
    for (auto match = std::sregex_iterator{code.begin(), code.end(), call}; match != std::sregex_iterator{}; ++match) {
        const std::string number = (*match)[2];
        if (number == "0" || number == "1" || number == "-1" || number == "0.0" || number == "1.0") continue;
        lines.push_back(static_cast<int>(std::count(code.begin(), code.begin() + match->position(), '\n') + 1));
    }
    return lines;
}

/// The lines that make a colour of its own numbers, where the palette has names for them.
std::vector<int> rawColours(std::string_view source) {
    // A name may stand between the type and the bracket, so both `Color outline{180` and `Color(0`
    // match; `Color::white()` does not. The word boundary keeps `withColor(12` out.
    static const std::regex colour{R"(\bColor\s*(\w+\s*)?[{(]\s*[0-9])"};
    const std::string code = blanked(source);
    std::vector<int> lines;
    for (auto match = std::sregex_iterator{code.begin(), code.end(), colour}; match != std::sregex_iterator{};
         ++match) {
        const auto line = std::count(code.begin(), code.begin() + match->position(), '\n') + 1;
        lines.push_back(static_cast<int>(line));
    }
    return lines;
}

TEST(LayoutBlocks, AColourMadeOfItsNumbersIsFound) {
    const std::string source = R"(
constexpr Color outline{180, 180, 180};
constexpr Color named = color::amber;
const Color shade = isReady ? color::mint : Color::white();
box->addBox(size, Color(0, 0, 0, 128));  // Color{1, 2, 3} in a comment
addText("Color{4, 5, 6}", style.withColor(Color{12, 34, 56}), at);
)";
    EXPECT_EQ(rawColours(source), (std::vector<int>{2, 5, 6}));
}

TEST(LayoutBlocks, APointOrSizeWithABareNumberInAFunctionIsFound) {
    const std::string source = R"(
constexpr Point title{240, 100};
constexpr std::array spots{Point{10, 20}, Point{30, 40}};
const Form fields{{"Type", 1}};

View::View(Parent parent, Game& game)
    : Screen(parent, game), frame_{addImage("a.png", {240, 300})}, list_(addGroup()) {
    addText("b", style, {0, 0, ReferencePoint::TopLeft});
    addText("c", style, title + Point{0, 18});
    send(command(game, "1", {{"Type", 1}}));
    for (const int number : {1, 2, 3}) addCloud(number);
    animate({.time = 300ms, .y = y - 10});
}

void View::draw() const {
    const auto place = [this](double y) { setPosition({x_, y}); };
    box->addBox({1, 1}, Color::clear(), {width / 2, 0});  // {9, 9} in a comment
    addText("{7, 7}", style, at);
    addImage("c.png", {end + 16, row.y});
    addText("d", style, {rowX(i + 1), top + 1});
    animate({.time = time + 100, .alpha = alpha - 0.5});
    create_progressBar(*this, {.x = barX, .height = 18});
}
)";
    std::vector<std::string> found;
    for (const InlinePoint& point : inlinePoints(source))
        found.push_back(std::to_string(point.line) + " " + point.list);
    // `{width / 2, 0}` passes since a division is no offset, and `{rowX(i + 1), top + 1}` since
    // its step is one.
    EXPECT_EQ(found, (std::vector<std::string>{"7 {240, 300}", "9 {0, 18}", "12 {.time = 300ms, .y = y - 10}",
                                               "17 {1, 1}", "19 {end + 16, row.y}", "22 {.x = barX, .height = 18}"}));
}

TEST(LayoutBlocks, ALoneNumberThatPlacesOrScalesIsFound) {
    const std::string source = R"(
    box->setY(0);
    arrow->setXScale(-1);
    head->setScale(1);
    bar->setXScale(0.001);
    text->setFontSize(size - 1);
    setPosition({x, y});
    line->setY(300);  // setY(200) in a comment
)";
    EXPECT_EQ(loneNumbers(source), (std::vector<int>{5, 8}));
}

TEST(LayoutBlocks, EveryScreenNamesItsPointsAndSizes) {
    // The path is relative to the working directory, and the iterator below would throw on a
    // missing folder.
    ASSERT_TRUE(std::filesystem::is_directory("src/screens")) << "run from the project's folder";
    for (const auto& entry : std::filesystem::recursive_directory_iterator{"src/screens"}) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        std::ifstream file{path, std::ios::binary};
        const std::string code{std::istreambuf_iterator<char>{file}, {}};
        for (const InlinePoint& point : inlinePoints(code)) {
            // ADD_FAILURE does not stop the test, so one run lists the findings of all files.
            ADD_FAILURE() << path.string() << ":" << point.line << ": " << point.list
                          << " belongs in the named block at the top of the file";
        }
        for (const int line : loneNumbers(code)) {
            ADD_FAILURE() << path.string() << ":" << line
                          << ": the number belongs in the named block at the top of the file";
        }
        for (const int line : rawColours(code)) {
            ADD_FAILURE() << path.string() << ":" << line
                          << ": a colour comes from ui/common/palette.h by name; a new one gets a name there";
        }
    }
}

}  // namespace
}  // namespace palace
