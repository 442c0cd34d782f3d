#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ids.h"

namespace palace {

class Json;

/// One value of a form, as it travels. Whatever it is made from, it cannot add or cut a field.
class FormValue {
public:
    FormValue(std::string_view text);
    FormValue(const std::string& text) : FormValue(std::string_view{text}) {}
    FormValue(const char* text) : FormValue(std::string_view{text}) {}
    FormValue(double number);
    template <std::integral Integer>
    FormValue(Integer number) : FormValue(static_cast<double>(number)) {}
    template <class Tag>
    FormValue(Key<Tag> key) : FormValue(std::to_string(key.value)) {}
    /// A list or a record travels as its JSON text.
    FormValue(const Json& value);

    /// For the fields that the servers expect URL-escaped in full.
    static FormValue urlEscaped(std::string_view text);

    [[nodiscard]] const std::string& encoded() const { return encoded_; }

private:
    FormValue() = default;

    std::string encoded_;
};

struct FormField {
    std::string key;
    FormValue value;
};

/// The fields of one request.
class Form {
public:
    Form() = default;
    Form(std::initializer_list<FormField> fields) : fields_(fields) {}

    /// Adds a field, or replaces the one of that key.
    Form& set(std::string_view key, FormValue value);

    /// The encoded value of a field; empty when there is none.
    [[nodiscard]] std::string get(std::string_view key) const;
    [[nodiscard]] const std::vector<FormField>& fields() const { return fields_; }

private:
    std::vector<FormField> fields_;
};

/// The form text: `key=value` pairs joined by "&".
std::string sumEncode(const Form& form);

}  // namespace palace
