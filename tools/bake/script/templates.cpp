/*
 * Turns SVG templates into named pieces, each a list of closures, and later runs those closures to
 * write markup. A source is read once, so faults of syntax show when a template is added, while
 * names, arguments and conditions are evaluated at each drawing. Drawing a piece binds its
 * arguments in a scope inside the caller's and runs its steps, which append to the one body that
 * nested pieces share. Shared definitions have to come after that, since the references in the
 * finished body decide which are needed.
 */
#include "bake/script/templates.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "bake/script/functions.h"

namespace palace::bake {
namespace {

using Step = Templates::Step;
using Piece = Templates::Piece;
using Pieces = std::map<std::string, Piece, std::less<>>;

void run(const std::vector<Step>& steps, Scope& scope) {
    for (const Step& step : steps) step(scope);
}

/// Turns the text of one template file into pieces.
class TemplateReader {
public:
    TemplateReader(const Templates& templates, Pieces& pieces, std::string file, std::string_view source)
        : templates_(templates), pieces_(pieces), file_(std::move(file)), rest_(source) {}

    void read() {
        try {
            // The empty closer stands for the end of the file, so a stray `end` at the top level
            // is an error.
            readPiece(file_, "");
        } catch (const BakeError& error) {
            throw BakeError(fmt::format("{}: {}", place(), error.what()));
        }
    }

private:
    /// The steps up to a directive that closes a block, and that directive.
    struct Block {
        std::vector<Step> steps;
        std::string closer;  ///< Empty at the end of the file.
        // What follows the keyword, such as the condition of an `elif`, still to be parsed by
        // readIf().
        Parser closerRest{""};
    };

    std::string place() const { return fmt::format("templates/{}.svg:{}", file_, stepLine_); }

    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        stepLine_ = line_;
        line_ += std::ranges::count(taken, '\n');
        return taken;
    }

    std::string_view takeBetween(std::string_view opener, std::string_view closer) {
        const std::size_t end = rest_.find(closer, opener.size());
        const std::string_view whole = take(end == rest_.npos ? end : end + closer.size());
        // Checked after take(), so that the error names the line of the opener.
        if (!whole.ends_with(closer)) throw BakeError(fmt::format("'{}' is never closed", opener));
        return whole.substr(opener.size(), end - opener.size());
    }

    /// Makes the errors of a step or an expression name its line. Those of nested pieces add up to a trace.
    template <class Result, class AnyScope>
    std::function<Result(AnyScope&)> locate(std::function<Result(AnyScope&)> action) const {
        // The place is worked out now and kept as text, because the reader has moved on, and is
        // gone, by the time the action runs. For the same reason locate() must be called before
        // any further text is taken.
        return [action = std::move(action), where = place()](AnyScope& scope) {
            try {
                return action(scope);
            } catch (const BakeError& error) {
                throw BakeError(fmt::format("{}: {}", where, error.what()));
            }
        };
    }
    Step located(Step step) const { return locate(std::move(step)); }

    static void expectCloser(const Block& block, std::string_view closer) {
        if (block.closer == closer) return;
        throw BakeError(block.closer.empty() ? "an 'end' is missing" : "unexpected '" + block.closer + "'");
    }

    // The piece is stored only once its whole block is read, so a `define` inside it is stored
    // first. Names are unique over all files, and a second piece of the same name is an error.
    void readPiece(const std::string& name, std::string_view closer) {
        Piece piece;
        Block block = readBlock(piece);
        expectCloser(block, closer);
        piece.steps = std::move(block.steps);
        if (!pieces_.emplace(name, std::move(piece)).second) throw BakeError("'" + name + "' is defined twice");
    }

    // Reads until a directive that closes a block, and leaves it to the caller to judge whether
    // that closer fits. Blocks inside `if` and `for` get the same `piece`, so a `param` there
    // still belongs to the piece as a whole.
    Block readBlock(Piece& piece) {
        Block block;
        while (!rest_.empty()) {
            if (rest_.starts_with("<!--")) {
                takeBetween("<!--", "-->");
            } else if (!rest_.starts_with("<?")) {
                readMarkup(block.steps);
            } else {
                Parser parser{takeBetween("<?", "?>")};
                const std::string keyword = parser.name();
                if (keyword == "end" || keyword == "else" || keyword == "elif") {
                    return {std::move(block.steps), keyword, parser};
                }
                // `define` and `param` do their work while parsing and give an empty step, which
                // is not kept.
                if (Step step = readDirective(keyword, parser, piece)) block.steps.push_back(std::move(step));
                parser.expectEnd();
            }
        }
        return block;
    }

    /// A line at a time, for the sake of error messages.
    void readMarkup(std::vector<Step>& steps) {
        // The line includes its newline. Without one, find() gives npos, the minimum is size() -
        // 1, and the line is all that is left. `rest_` must not be empty here, or size() - 1 would
        // wrap around.
        std::string_view line = rest_.substr(0, std::min(rest_.find('\n'), rest_.size() - 1) + 1);
        // Stops before a directive or comment in mid-line, so "<g><?use a?>" gives "<g>" first. At
        // least one character is taken, as the caller has ruled out that either comes at once.
        line = take(std::min({line.find("<?"), line.find("<!--"), line.size()}));
        if (line.find_first_not_of(" \n") == line.npos) line = " ";
        steps.push_back(located([text = parseInterpolated(line)](Scope& scope) {
            const std::string markup = text(scope).text();
            std::string& body = scope.drawing().body;
            // Runs of blanks count as one, so that a new comment or define changes no picture's source.
            if (markup != " " || !(body.ends_with(' ') || body.ends_with('\n'))) body += markup;
        }));
    }

    Step readDirective(const std::string& keyword, Parser& parser, Piece& piece) {
        if (keyword == "if") return readIf(parser, piece);
        if (keyword == "for") return readFor(parser, piece);
        if (keyword == "let") {
            // Bindings are set one by one, so a later one can use an earlier one: `a=1 b=a+1`
            // gives 2 for `b`. Setting a name again hides its old value.
            return located([bindings = parser.bindings()](Scope& scope) {
                for (const auto& [name, value] : bindings) scope.set(name, value(scope));
            });
        }
        if (keyword == "use") {
            // Keeps its own copy of the file name, which draw() needs to look up short names after
            // the reader is gone.
            return located([&templates = templates_, call = parser.call(), file = file_](Scope& scope) {
                templates.draw(call, scope, file);
            });
        }
        if (keyword == "seed") {
            // The seed goes through text(), so numbers that agree to three decimals start the same
            // random sequence.
            return located([seed = parser.expression()](Scope& scope) {
                scope.drawing().randomState = stableHash(seed(scope).text());
            });
        }
        if (keyword == "define") {
            // The prefix is the file and not an enclosing `define`, so nested defines share one
            // level of names. A `define` within an `if` exists whatever the condition gives.
            const std::string name = file_ + "." + std::string{parser.word()};
            std::vector<Binding> parameters = parser.bindings();
            parser.expectEnd();
            readPiece(name, "end");
            std::vector<Binding>& declared = pieces_[name].parameters;
            // readPiece() has already stored the parameters that `param` declared in the body.
            // Those of the directive itself go in front, because defaults are evaluated in order
            // and may use the parameters before them.
            declared.insert(declared.begin(), parameters.begin(), parameters.end());
        } else if (keyword == "param") {
            std::ranges::move(parser.bindings(), std::back_inserter(piece.parameters));
        } else {
            throw BakeError("unknown directive '" + keyword + "'");
        }
        return nullptr;
    }

    Step readIf(Parser& parser, Piece& piece) {
        // Located before the block is read, while place() still names the line of this `if` or
        // `elif`.
        Expression condition = locate(parser.expression());
        parser.expectEnd();
        Block yes = readBlock(piece);
        std::vector<Step> no;
        if (yes.closer == "elif") {
            // An `elif` becomes an `if` nested in the other branch. That call reads up to the
            // `end`, so a single `end` closes the whole chain and none is expected here.
            no.push_back(readIf(yes.closerRest, piece));
        } else if (yes.closer == "else") {
            yes.closerRest.expectEnd();
            Block otherwise = readBlock(piece);
            expectCloser(otherwise, "end");
            no = std::move(otherwise.steps);
        } else {
            expectCloser(yes, "end");
        }
        // The chosen branch runs in the surrounding scope, so a `let` inside it still holds after
        // the `end`.
        return [condition = std::move(condition), steps = std::move(yes.steps), no = std::move(no)](Scope& scope) {
            run(condition(scope).isTrue() ? steps : no, scope);
        };
    }

    Step readFor(Parser& parser, Piece& piece) {
        Loop loop = parser.loop();
        // Calls elements() inside the located expression, so that looping over a number or a
        // record is reported at the line of the `for`. forEachTurn() calls it again, which leaves
        // a list as it is.
        loop.list = locate(Expression{[list = loop.list](const Scope& scope) { return list(scope).elements(); }});
        parser.expectEnd();
        Block body = readBlock(piece);
        expectCloser(body, "end");
        return [loop = std::move(loop), steps = std::move(body.steps)](Scope& scope) {
            forEachTurn(loop, scope, [&](Scope& turn) { run(steps, turn); });
        };
    }

    const Templates& templates_;
    Pieces& pieces_;
    std::string file_;
    std::string_view rest_;
    std::ptrdiff_t line_ = 1;
    std::ptrdiff_t stepLine_ = 1;
};

bool declares(const Piece& piece, std::string_view name) {
    return std::ranges::find(piece.parameters, name, &Binding::name) != piece.parameters.end();
}

// Evaluates in the caller's scope, and a later argument replaces an earlier one of the same name.
// A spread record gives only the fields that the piece declares: with `a` declared, a record of
// `a` and `x` passes `a` alone. Arguments given by name are all kept, for draw() to place or
// refuse.
Value::Record evaluateArguments(const Call& call, const Piece& piece, const Scope& caller) {
    Value::Record arguments;
    for (const auto& [name, expression] : call.arguments) {
        const Value value = expression(caller);
        if (!name.empty()) {
            arguments[name] = value;
            continue;
        }
        for (const auto& [key, field] : value.record()) {
            if (declares(piece, key)) arguments[key] = field;
        }
    }
    return arguments;
}

/// Consumes the arguments that place a piece, and gives the attributes of the group around it.
std::string takePlacement(Value::Record& arguments) {
    const auto take = [&](const std::string& name, std::string_view absent) {
        // Extracting removes the argument, so whatever is left at the end is unknown to the piece.
        const auto argument = arguments.extract(name);
        return argument ? Value{argument.mapped().number()}.text() : std::string{absent};
    };
    // Without arguments there is no group at all. A single one is enough for the full set: `x=10`
    // gives translate(10 0), with the other values at their defaults.
    if (arguments.empty()) return {};
    const std::array values{take("x", "0"), take("y", "0"), take("rotate", "0"), take("scale", "1"),
                            take("opacity", "1")};
    return fmt::format(R"svg(transform="translate({} {}) rotate({}) scale({})" opacity="{}")svg", values[0], values[1],
                       values[2], values[3], values[4]);
}

// Sets the parameters in the order of their declaration, each default seeing those before it. `w`
// and `h` are accepted even if undeclared, and come first so that defaults can use them.
void bindParameters(const Piece& piece, Value::Record& arguments, Scope& scope) {
    for (const std::string side : {"w", "h"}) {
        if (arguments.contains(side) && !declares(piece, side)) scope.set(side, arguments.extract(side).mapped());
    }
    for (const auto& [name, fallback] : piece.parameters) {
        const auto argument = arguments.extract(name);
        scope.set(name, argument ? argument.mapped() : fallback(scope));
    }
}

}  // namespace

void Templates::add(const std::string& file, std::string_view source) {
    TemplateReader{*this, pieces_, file, source}.read();
}

// Tries the caller's own defines, its folder, the full path and then the kit. For `door` used in
// `rooms/hall` these are `rooms/hall.door`, `rooms/door`, `door` and `kit/door`. The search runs
// at drawing time, so files can be added in any order.
const Piece& Templates::find(const std::string& name, std::string_view callerFile) const {
    const std::string file{callerFile};
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    for (const std::string& prefix : {file + ".", folder, std::string{}, std::string{"kit/"}}) {
        if (const auto piece = pieces_.find(prefix + name); piece != pieces_.end()) return piece->second;
    }
    throw BakeError("unknown template '" + name + "'");
}

void Templates::draw(const Call& call, const Scope& caller, std::string_view callerFile) const {
    constexpr int deepest = 40;
    Drawing& drawing = caller.drawing();
    const std::string name = call.piece(caller).text();
    const Piece& piece = find(name, callerFile);
    // Forty pieces within one another are allowed, and the next one throws before its arguments
    // are evaluated.
    if (++drawing.depth > deepest) throw BakeError("'" + name + "' uses itself without end");

    Value::Record arguments = evaluateArguments(call, piece, caller);
    Scope scope = caller.inner();
    // Must come before takePlacement(): a piece that declares `x` receives it as a parameter, and
    // only an undeclared `x` moves the group.
    bindParameters(piece, arguments, scope);
    const std::string placement = takePlacement(arguments);
    if (!arguments.empty()) throw BakeError(fmt::format("'{}' has no parameter '{}'", name, arguments.begin()->first));

    if (!placement.empty()) drawing.body += "<g " + placement + ">";
    run(piece.steps, scope);
    if (!placement.empty()) drawing.body += "</g>";
    --drawing.depth;
}

void Templates::addSharedDefinitions(const Scope& scope) const {
    constexpr std::string_view prefix = "kit/defs.";
    Drawing& drawing = scope.drawing();
    // The map is sorted by name, so the pieces with this prefix lie side by side and the loop can
    // stop at the first other one.
    for (auto entry = pieces_.lower_bound(prefix); entry != pieces_.end() && entry->first.starts_with(prefix);
         ++entry) {
        const std::string id = entry->first.substr(prefix.size());
        if (drawing.body.find("url(#" + id + ")") == std::string::npos) continue;
        // Steps can only write to the body, so it is set aside while the definition is drawn into
        // an empty one, and put back afterwards.
        std::string body = std::exchange(drawing.body, {});
        Scope own = scope.inner();
        run(entry->second.steps, own);
        drawing.definitions[id] = std::exchange(drawing.body, std::move(body));
    }
}

void forEachTurn(const Loop& loop, const Scope& scope, const std::function<void(Scope&)>& action) {
    // elements() returns its list by value, so the list outlives the temporary value that it came
    // from.
    for (double index = 0; const Value& element : loop.list(scope).elements()) {
        // A fresh scope for each turn, so what a `let` sets in one turn is gone in the next.
        Scope turn = scope.inner();
        if (!loop.index.empty()) turn.set(loop.index, index++);
        turn.set(loop.name, element);
        action(turn);
    }
}

}  // namespace palace::bake
