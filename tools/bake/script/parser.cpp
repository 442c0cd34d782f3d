/*
 * Turns the text of a script into `Expression` closures, which are run later against a `Scope`. A
 * `Parser` is a cursor: `rest_` is the text still to be read, and the methods take their part off
 * its front or throw `BakeError` through `fail`. Expressions descend from `expression` through
 * `binary`, `unary` and `postfix` to `primary`, which starts again at the top inside brackets.
 * Syntax errors, unknown functions and wrong argument counts show up while parsing, but names of
 * values are looked up only when a closure runs. Quoted text goes through `parseInterpolated`,
 * which makes a new `Parser` for each `{{...}}`.
 */
#include "bake/script/parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "bake/script/functions.h"
#include "base/utf8.h"

namespace palace::bake {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isWordPart(char c) {
    return isLetter(c) || isDigit(c);
}
bool isBeyondAscii(char c) {
    return static_cast<unsigned char>(c) > 127;
}

Expression constant(Value value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Value::List evaluate(const std::vector<Expression>& expressions, const Scope& scope) {
    Value::List values;
    values.reserve(expressions.size());
    // Runs from left to right, which fixes the order in which `rand` and `uid` change the drawing.
    for (const Expression& expression : expressions) values.push_back(expression(scope));
    return values;
}

Value add(const Value& a, const Value& b) {
    if (a.isText() || b.isText()) return a.text() + b.text();
    if (a.isList()) {
        Value::List joined = a.list();
        joined.insert(joined.end(), b.list().begin(), b.list().end());
        return joined;
    }
    if (a.isRecord()) {
        Value::Record merged = b.record();
        // `insert` leaves existing keys alone, so the right side wins: `{a: 1, b: 2} + {b: 3}` is
        // `{a: 1, b: 3}`.
        merged.insert(a.record().begin(), a.record().end());
        return merged;
    }
    return a.number() + b.number();
}

Value range(const Value& first, const Value& last) {
    constexpr int longest = 100'000;
    if (last.integer() - first.integer() > longest) throw BakeError("a range is too long");
    Value::List numbers;
    // Both ends count: `1..3` is 1, 2, 3, and `3..1` is an empty list.
    for (int number = first.integer(); number <= last.integer(); ++number) numbers.emplace_back(number);
    return numbers;
}

/// Never negative for a positive divisor, so that it can index a list.
Value modulo(const Value& a, const Value& b) {
    // `-1 % 3` is -1 - 3 * floor(-1 / 3) = -1 + 3 = 2.
    return a.number() - b.number() * std::floor(a.number() / b.number());
}

template <class Operation>
Value onNumbers(const Value& a, const Value& b) {
    return static_cast<double>(Operation{}(a.number(), b.number()));
}

struct Operator {
    std::string_view token;
    int precedence;
    Value (*apply)(const Value&, const Value&);  ///< None for the two that may skip their right side.
};

// Tokens are tried in this order, so `<=` must stand before `<`, which would match its first
// character and leave the `=`.
constexpr std::array<Operator, 14> operators{{
    {"or", 1, nullptr},
    {"and", 2, nullptr},
    {"==", 3, [](const Value& a, const Value& b) { return Value(a == b); }},
    {"!=", 3, [](const Value& a, const Value& b) { return Value(a != b); }},
    {"<=", 3, onNumbers<std::less_equal<>>},
    {">=", 3, onNumbers<std::greater_equal<>>},
    {"<", 3, onNumbers<std::less<>>},
    {">", 3, onNumbers<std::greater<>>},
    {"..", 4, range},
    {"+", 5, add},
    {"-", 5, onNumbers<std::minus<>>},
    {"*", 6, onNumbers<std::multiplies<>>},
    {"/", 6, onNumbers<std::divides<>>},
    {"%", 6, modulo},
}};
constexpr int comparisonPrecedence = 3;

Expression combine(const Operator& op, Expression left, Expression right) {
    return [&op, left = std::move(left), right = std::move(right)](const Scope& scope) {
        const Value first = left(scope);
        if (op.apply) return op.apply(first, right(scope));
        // Returns one of the operands, not a plain yes or no. `or` stops at a true left side and
        // `and` at a false one, and then the right side never runs.
        return first.isTrue() == (op.token == "or") ? first : right(scope);
    };
}

}  // namespace

Expression parseInterpolated(std::string_view text) {
    std::vector<std::pair<std::string, Expression>> parts;
    for (std::size_t open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        // The first `}}` closes the expression, so two closing braces of nested records inside it
        // need a blank between them.
        const std::size_t close = text.find("}}", open);
        if (close == text.npos) throw BakeError("'{{' is never closed");
        Parser parser{text.substr(open + 2, close - open - 2)};
        parts.emplace_back(text.substr(0, open), parser.expression());
        parser.expectEnd();
        text.remove_prefix(close + 2);
    }
    return [parts = std::move(parts), tail = std::string{text}](const Scope& scope) -> Value {
        std::string result;
        for (const auto& [literal, expression] : parts) result.append(literal).append(expression(scope).text());
        return std::move(result) + tail;
    };
}

void Parser::skipBlanks() {
    while (!rest_.empty() && isBlank(rest_.front())) rest_.remove_prefix(1);
}

bool Parser::atEnd() {
    skipBlanks();
    return rest_.empty();
}

void Parser::expectEnd() {
    if (!atEnd()) fail("nothing more");
}

bool Parser::accept(std::string_view token) {
    skipBlanks();
    if (!rest_.starts_with(token)) return false;
    const std::string_view after = rest_.substr(token.size());
    // Keeps `in` from matching the start of `index`.
    if (isWordPart(token.back()) && !after.empty() && isWordPart(after.front())) return false;
    // Leaves `..` whole for a range and `...` whole for `bindings`.
    if ((token == "." || token == "..") && after.starts_with('.')) return false;
    rest_ = after;
    return true;
}

void Parser::expect(std::string_view token) {
    if (!accept(token)) fail(fmt::format("'{}'", token));
}

void Parser::fail(std::string_view wanted) {
    constexpr std::size_t shown = 24;
    throw BakeError(atEnd() ? fmt::format("expected {} at the end", wanted)
                            : fmt::format("expected {} at '{}'", wanted, utf8::prefix(rest_, shown)));
}

std::string Parser::name() {
    if (atEnd() || !isWordPart(rest_.front())) fail("a name");
    std::string found{rest_.begin(), std::ranges::find_if_not(rest_, isWordPart)};
    rest_.remove_prefix(found.size());
    return found;
}

std::string_view Parser::word() {
    if (atEnd()) fail("a word");
    std::size_t length = 0;
    while (length < rest_.size() && !isBlank(rest_[length])) {
        // Jumps over `{{ ... }}` with its blanks, so `card-{{ a + 1 }}` is one word. If it is
        // never closed, the rest is taken and `parseInterpolated` reports it.
        length = rest_.substr(length).starts_with("{{") ? std::min(rest_.find("}}", length), rest_.size()) : length + 1;
    }
    const std::string_view found = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return found;
}

bool Parser::atBinding() {
    if (atEnd() || !isLetter(rest_.front())) return false;
    Parser ahead = *this;
    ahead.name();
    return ahead.accept("=");
}

// An empty key marks a `...` entry. The list ends at the first thing that is neither form, and the
// caller has to deal with what remains.
std::vector<Binding> Parser::bindings() {
    std::vector<Binding> found;
    while (true) {
        if (accept("...")) {
            found.push_back({"", expression()});
        } else if (atBinding()) {
            std::string key = name();
            expect("=");
            found.push_back({std::move(key), expression()});
        } else {
            return found;
        }
    }
}

Loop Parser::loop() {
    Loop found{.name = name()};
    // In `i, card in cards` the first word read lands in `name`; after the comma, the exchange
    // moves `i` to `index` and puts `card` in its place.
    if (accept(",")) found.index = std::exchange(found.name, name());
    expect("in");
    found.list = expression();
    return found;
}

Call Parser::call() {
    return {parseInterpolated(word()), bindings()};
}

Expression Parser::expression() {
    Expression condition = binary(0);
    if (!accept("?")) return condition;
    Expression yes = expression();
    expect(":");
    return [condition = std::move(condition), yes = std::move(yes), no = expression()](const Scope& scope) {
        return condition(scope).isTrue() ? yes(scope) : no(scope);
    };
}

Expression Parser::binary(int leastPrecedence) {
    Expression left = unary();
    while (true) {
        const auto* op = std::ranges::find_if(operators, [&](const Operator& candidate) {
            // `accept` consumes the token, so the precedence is tested first; a looser operator is
            // left for an outer call.
            return candidate.precedence >= leastPrecedence && accept(candidate.token);
        });
        if (op == operators.end()) return left;
        // Asking for one level more makes operators group to the left: in `8 - 2 - 1` the right
        // side stops at the second `-`, giving (8 - 2) - 1 = 5. In `1 + 2 * 3` it takes `2 * 3`.
        left = combine(*op, std::move(left), binary(op->precedence + 1));
    }
}

Expression Parser::unary() {
    if (accept("-")) return [value = unary()](const Scope& scope) { return Value(-value(scope).number()); };
    if (accept("not")) {
        // `not a == b` negates the comparison, while `not a and b` negates only `a`.
        return [value = binary(comparisonPrecedence)](const Scope& scope) { return Value(!value(scope).isTrue()); };
    }
    return postfix(primary());
}

Expression Parser::postfix(Expression value) {
    Expression key;
    if (accept(".")) {
        key = constant(name());
    } else if (accept("[")) {
        key = expression();
        expect("]");
    } else {
        return value;
    }
    return postfix(
        [value = std::move(value), key = std::move(key)](const Scope& scope) { return value(scope).at(key(scope)); });
}

Expression Parser::primary() {
    if (accept("(")) {
        Expression inner = expression();
        expect(")");
        return inner;
    }
    if (accept("[")) return [all = listUntil("]")](const Scope& scope) { return Value(evaluate(all, scope)); };
    if (accept("{")) return record();
    // At the end a blank stands for the next character; it passes none of the tests and reaches
    // `fail`.
    const char next = atEnd() ? ' ' : rest_.front();
    if (isDigit(next) || next == '.') return number();
    if (next == '"' || next == '\'') return quoted();
    if (next == '#' || isBeyondAscii(next)) return bareText();
    if (isLetter(next)) return nameOrFunction();
    fail("a value");
}

Expression Parser::number() {
    // Cuts before `..`, since `from_chars` would read `1..5` as `1.` and leave `.5`.
    const std::string_view digits = rest_.substr(0, rest_.find(".."));
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{}) fail("a number");
    rest_.remove_prefix(static_cast<std::size_t>(end - digits.data()));
    return constant(value);
}

Expression Parser::quoted() {
    // There are no escapes: the text runs to the next quote of the same kind, even within
    // `{{...}}`.
    const std::size_t close = rest_.find(rest_.front(), 1);
    if (close == rest_.npos) fail("a closing quote");
    const std::string_view text = rest_.substr(1, close - 1);
    rest_.remove_prefix(close + 1);
    return parseInterpolated(text);
}

Expression Parser::bareText() {
    // Skips the first character, which `primary` has checked and which may be a `#`.
    const auto* end = std::find_if_not(rest_.begin() + 1, rest_.end(),
                                       [](char c) { return isWordPart(c) || isBeyondAscii(c) || c == '|'; });
    std::string text{rest_.begin(), end};
    rest_.remove_prefix(text.size());
    return constant(std::move(text));
}

Expression Parser::record() {
    std::vector<Binding> fields;
    while (!accept("}")) {
        std::string key = name();
        expect(":");
        fields.push_back({std::move(key), expression()});
        // The comma is optional. When a key comes twice, the later value replaces the earlier.
        accept(",");
    }
    return [fields = std::move(fields)](const Scope& scope) {
        Value::Record values;
        for (const auto& [key, value] : fields) values[key] = value(scope);
        return Value(std::move(values));
    };
}

Expression Parser::nameOrFunction() {
    std::string found = name();
    // The bracket must touch the name: `f(x)` is a call, but in `f (x)` the `f` is read as a
    // value.
    if (!rest_.starts_with('(')) return [found = std::move(found)](const Scope& scope) { return scope.get(found); };
    expect("(");
    std::vector<Expression> arguments = listUntil(")");
    const Function function = findFunction(found, arguments.size());
    return [function, arguments = std::move(arguments)](const Scope& scope) {
        return function(evaluate(arguments, scope), scope.drawing());
    };
}

std::vector<Expression> Parser::listUntil(std::string_view closer) {
    std::vector<Expression> elements;
    while (!accept(closer)) {
        elements.push_back(expression());
        // The closer is accepted at the start, after an element or after a comma, so `[]` and `[1,
        // 2,]` both parse.
        if (accept(closer)) break;
        expect(",");
    }
    return elements;
}

}  // namespace palace::bake
