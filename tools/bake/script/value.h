#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace palace::bake {

/// What an expression gives: a number, a text, a list or a record. Cheap to copy.
/// Each accessor throws `BakeError` for a value of another kind.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::map<std::string, Value, std::less<>>;

    Value(double number = 0) : held_(number) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(List list) : held_(std::make_shared<const List>(std::move(list))) {}
    Value(Record record) : held_(std::make_shared<const Record>(std::move(record))) {}

    bool isNumber() const { return std::holds_alternative<double>(held_); }
    bool isText() const { return std::holds_alternative<std::string>(held_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<const List>>(held_); }
    bool isRecord() const { return std::holds_alternative<std::shared_ptr<const Record>>(held_); }

    double number() const;
    int integer() const;
    const List& list() const;
    const Record& record() const;
    /// As it is written into the SVG: a number to three decimals, a list's elements with blanks between.
    std::string text() const;
    /// All but 0 and what is empty.
    bool isTrue() const;

    /// A list's elements, or a text's characters.
    List elements() const;
    /// A record's field, or the element at an index that counts from 0.
    Value at(const Value& key) const;

    bool operator==(const Value& other) const;

private:
    [[noreturn]] void reject(std::string_view wanted) const;

    std::variant<double, std::string, std::shared_ptr<const List>, std::shared_ptr<const Record>> held_;
};

}  // namespace palace::bake
