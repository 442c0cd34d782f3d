#pragma once

#include <functional>
#include <string_view>

#include "bake/script/scope.h"

namespace palace::bake {

using Expression = std::function<Value(const Scope&)>;

/// `name=value`, or `...record`, which has no name.
struct Binding {
    std::string name;
    Expression value;
};

/// `name in list`, or `index, name in list`.
struct Loop {
    std::string index;
    std::string name;
    Expression list;
};

/// A piece and its arguments.
struct Call {
    Expression piece;
    std::vector<Binding> arguments;
};

/// A text in which each {{expression}} stands for its value.
Expression parseInterpolated(std::string_view text);

/// Reads the phrases that recipes and templates have in common. Throws `BakeError` at the first fault.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    bool atEnd();
    void expectEnd();
    /// Steps over `token` if it comes next. A keyword matches only a whole word.
    bool accept(std::string_view token);
    void expect(std::string_view token);

    std::string name();
    /// All up to the next blank outside {{ }}.
    std::string_view word();
    Expression expression();
    std::vector<Binding> bindings();
    Loop loop();
    Call call();

    [[noreturn]] void fail(std::string_view wanted);

private:
    void skipBlanks();
    bool atBinding();
    Expression binary(int leastPrecedence);
    Expression unary();
    Expression postfix(Expression value);
    Expression primary();
    Expression number();
    Expression quoted();
    Expression bareText();
    Expression record();
    Expression nameOrFunction();
    std::vector<Expression> listUntil(std::string_view closer);

    std::string_view rest_;
};

}  // namespace palace::bake
