/*
 * Reads recipe files and expands their rows into recipes, one for each image. The source is split
 * into statements, which one reader takes in order, because a `dir` or `let` acts on the
 * statements after it. A row is first parsed into expressions, and these are evaluated anew for
 * each turn of its loops. A turn that meets the row's condition yields the picture and then its
 * twins. Errors are thrown again with the file and line in front.
 */
#include "bake/art/recipes.h"

#include <fmt/format.h>

#include "bake/script/templates.h"
#include "base/string_util.h"

namespace palace::bake {
namespace {

constexpr int largestSide = 4096;

struct Statement {
    int line;
    std::string text;
};

/// An indented line carries on the statement above it.
std::vector<Statement> splitStatements(std::string_view source) {
    std::vector<Statement> statements;
    for (int number = 0; const std::string_view line : split(source, '\n')) {
        ++number;
        const std::string_view content = trim(line);
        // A comment needs a space after its '#', so a carried-on line may begin with a colour such
        // as #fff. Skipped lines still count for the line numbers and do not end a statement.
        if (content.empty() || content == "#" || content.starts_with("# ")) continue;
        // A closing bracket may stand at the margin and still belong to the statement it closes.
        const bool carriesOn = line.starts_with(' ') || line.starts_with(']') || line.starts_with('}');
        if (!carriesOn || statements.empty()) statements.push_back({number, {}});
        // The added space keeps the words of joined lines apart.
        statements.back().text.append(content).append(" ");
    }
    return statements;
}

// Also reads the cells of a grid, so these too must lie between 1 and 4096 on each side. A text
// with more or fewer than two parts fails in the first call of `side`.
std::pair<int, int> parseSize(const std::string& text) {
    const auto sides = split(text, 'x');
    const auto side = [&](std::string_view digits) {
        const auto value = parseInteger(digits);
        if (sides.size() != 2 || !value || *value < 1 || *value > largestSide) {
            throw BakeError(fmt::format("expected a size such as 120x48, found '{}'", text));
        }
        return static_cast<int>(*value);
    };
    return {side(sides.front()), side(sides.back())};
}

struct Twin {
    Look look;
    std::string suffix;
    Expression file;  ///< In place of the suffix, when there is one.
};

// A row as it is written. The expressions wait for `add`, since they may use names that the loops
// set, and an empty one means that its clause was not given.
struct Row {
    Expression path;
    Expression size;
    // Shared by all recipes that the row expands to.
    std::shared_ptr<const std::vector<Call>> layers;
    std::vector<Twin> twins;
    std::vector<Loop> loops;
    Expression condition;
    Look look = Look::Plain;
    Layout layout = Layout::Single;
    Expression cells;
    Expression frames;
};

Twin parseTwin(Parser& parser) {
    if (parser.accept("over")) return {Look::Over, "_over"};
    if (parser.accept("grey")) return {Look::Grey, "_grey"};
    if (parser.accept("copy")) return {Look::Plain, "_copy"};
    parser.fail("'over', 'grey' or 'copy'");
}

// Clauses may come in any order. Repeated twins and loops add up, while a repeated look,
// condition, layout or frame count replaces the one before.
void parseClause(Parser& parser, Row& row) {
    if (parser.accept("with")) {
        do {
            row.twins.push_back(parseTwin(parser));
            if (parser.accept("=")) row.twins.back().file = parseInterpolated(parser.word());
        } while (parser.accept("and"));
    } else if (parser.accept("as")) {
        // Only the look is used, not the suffix: the picture itself gets it and keeps its own
        // path.
        row.look = parseTwin(parser).look;
    } else if (parser.accept("for")) {
        row.loops.push_back(parser.loop());
    } else if (parser.accept("if")) {
        row.condition = parser.expression();
    } else if (parser.accept("grid")) {
        row.layout = Layout::Grid;
        row.cells = parseInterpolated(parser.word());
    } else if (parser.accept("packed")) {
        row.layout = Layout::Packed;
    } else if (parser.accept("frames")) {
        row.frames = parser.expression();
    } else {
        parser.fail("name=value, '&', 'with', 'as', 'for', 'if', 'grid', 'packed' or 'frames'");
    }
}

Row parseRow(Parser& parser) {
    // Braced initialisers run from left to right, so the path is the first word and the size the
    // second.
    Row row{.path = parseInterpolated(parser.word()), .size = parseInterpolated(parser.word())};
    std::vector<Call> layers;
    do {
        layers.push_back(parser.call());
    } while (parser.accept("&"));
    row.layers = std::make_shared<const std::vector<Call>>(std::move(layers));
    while (!parser.atEnd()) parseClause(parser, row);
    return row;
}

void setFrames(Recipe& recipe, const Row& row, const Scope& scope) {
    if (row.cells) std::tie(recipe.across, recipe.down) = parseSize(row.cells(scope).text());
    const int cells = recipe.across * recipe.down;
    // Without a `frames` clause each cell gets a frame: 8 for a grid of 4x2. With 6 the last two
    // cells stay empty, and 9 is an error. A packed sheet is not limited by cells.
    recipe.frames = row.frames ? row.frames(scope).integer() : cells;
    if (recipe.frames < 1 || (row.layout != Layout::Packed && recipe.frames > cells)) {
        throw BakeError(fmt::format("{} frames do not fit {} cells", recipe.frames, cells));
    }
}

// The result is relative to the picture's folder: for ui/ok.png, 'over' gives ui/ok_over.png, and
// a file given as ../x.png gives x.png.
std::string twinPath(const std::filesystem::path& path, const Twin& twin, const Scope& scope) {
    const std::string file =
        twin.file ? twin.file(scope).text() : path.stem().string() + twin.suffix + path.extension().string();
    return (path.parent_path() / file).lexically_normal().string();
}

// Holds what carries over between statements: the names bound so far, the current folder and the
// finished recipes.
class RecipeReader {
public:
    RecipeReader(Value::Record names, const std::filesystem::path& assets)
        : names_(std::make_shared<const Value::Record>(std::move(names))), drawing_{.assets = assets} {}

    void read(std::string_view statement, const std::string& origin) {
        Parser parser{statement};
        // The space belongs to the keyword, so a path such as letter.png still begins a row.
        if (statement.starts_with("dir ")) {
            parser.expect("dir");
            folder_ = parser.word();
        } else if (statement.starts_with("let ")) {
            parser.expect("let");
            for (const Binding& binding : parser.bindings()) bind(binding);
        } else {
            const Row row = parseRow(parser);
            expand(row, row.loops, {.origin = origin, .layers = row.layers, .fileNames = names_}, {drawing_, *names_});
        }
        // Catches what is left after a `dir` or `let`; a row has been read to its end by now.
        parser.expectEnd();
    }

    // Moves the recipes out, so it has to be the last call.
    RecipeFile finish() { return {std::move(recipes_), *names_}; }

private:
    /// The rows above keep the names as they were.
    void bind(const Binding& binding) {
        Value::Record names = *names_;
        // The value sees the names bound so far, including those from earlier in the same `let`.
        names[binding.name] = binding.value({drawing_, *names_});
        names_ = std::make_shared<const Value::Record>(std::move(names));
    }

    // Recurses with the first loop outermost, so loops of 2 and 3 turns reach `add` 6 times. An
    // inner loop is evaluated in the scope of the outer turn and may depend on its names.
    void expand(const Row& row, std::span<const Loop> loops, Recipe recipe, const Scope& scope) {
        if (loops.empty()) return add(row, std::move(recipe), scope);
        const Loop& loop = loops.front();
        forEachTurn(loop, scope, [&](const Scope& turn) {
            recipe.loopNames[loop.name] = turn.get(loop.name);
            if (!loop.index.empty()) recipe.loopNames[loop.index] = turn.get(loop.index);
            // Passes a copy of the recipe, so names set by inner loops do not leak into the next
            // turn.
            expand(row, loops.subspan(1), recipe, turn);
        });
    }

    void add(const Row& row, Recipe recipe, const Scope& scope) {
        // Comes first, so that a turn left out cannot fail on its path or size.
        if (row.condition && !row.condition(scope).isTrue()) return;
        // The picture's own path serves as the seed, and its twins inherit it.
        recipe.seed = (folder_ / row.path(scope).text()).lexically_normal().string();
        std::tie(recipe.width, recipe.height) = parseSize(row.size(scope).text());
        recipe.layout = row.layout;
        setFrames(recipe, row, scope);

        addAs(recipe, recipe.seed, row.look);
        for (const Twin& twin : row.twins) addAs(recipe, twinPath(recipe.seed, twin, scope), twin.look);
    }

    // Takes a copy, in which only path and look differ between a picture and its twins.
    void addAs(Recipe recipe, const std::string& path, Look look) {
        if (!path.ends_with(".png") && !path.ends_with(".jpg")) throw BakeError(path + " is neither .png nor .jpg");
        recipe.path = path;
        recipe.look = look;
        recipes_.push_back(std::move(recipe));
    }

    std::shared_ptr<const Value::Record> names_;
    // Only serves the scopes that expressions are evaluated in, which need a drawing to refer to.
    Drawing drawing_;
    std::filesystem::path folder_;
    std::vector<Recipe> recipes_;
};

}  // namespace

RecipeFile readRecipes(const std::string& file, std::string_view source, Value::Record names,
                       const std::filesystem::path& assets) {
    RecipeReader reader{std::move(names), assets};
    for (const Statement& statement : splitStatements(source)) {
        // Names the line on which the statement starts, even when the error lies in a carried-on
        // line.
        const std::string origin = fmt::format("{}:{}", file, statement.line);
        try {
            reader.read(statement.text, origin);
        } catch (const std::exception& error) {
            throw BakeError(fmt::format("{}: {}", origin, error.what()));
        }
    }
    return reader.finish();
}

}  // namespace palace::bake
