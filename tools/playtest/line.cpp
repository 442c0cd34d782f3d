/*
 * Takes a line of text apart from the front, word by word, with `rest_` holding what is still
 * unread. A trailing count is the exception, taken from the back, so it has to be read before
 * rest() uses up the line.
 */
#include "playtest/line.h"

#include <utility>

#include "base/string_util.h"

namespace palace::playtest {

Line::Line(std::string_view text) : rest_(trim(text)) {}

bool Line::accept(std::string_view expected) {
    // Compares the whole first word and leaves the line untouched if it differs.
    if (rest_.substr(0, rest_.find(' ')) != expected) return false;
    word();
    return true;
}

std::string Line::word() {
    if (atEnd()) fail("the line ends too soon");
    const std::string_view first = rest_.substr(0, rest_.find(' '));
    rest_ = trim(rest_.substr(first.size()));
    return std::string{first};
}

double Line::number() {
    const std::string text = word();
    const auto value = parseNumber(text);
    if (!value) fail("\"{}\" is no number", text);
    return *value;
}

std::string Line::rest() {
    if (atEnd()) fail("the line ends too soon");
    const std::string_view text = std::exchange(rest_, {});
    // The length check keeps a lone quote from counting as both ends.
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string{isQuoted ? text.substr(1, text.size() - 2) : text};
}

// "apple 3" gives 3 and leaves "apple", while "apple pie" gives `absent` and stays whole. So does
// a lone "3", as a count needs a blank before it.
int Line::trailingCount(int absent) {
    const std::size_t blank = rest_.rfind(' ');
    const auto count = blank == std::string_view::npos ? std::nullopt : parseInteger(rest_.substr(blank + 1));
    if (!count) return absent;
    rest_ = trim(rest_.substr(0, blank));
    return static_cast<int>(*count);
}

}  // namespace palace::playtest
