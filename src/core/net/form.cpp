/*
 * Escapes each value when it is made, so `sumEncode` only has to join. The public constructors
 * lead to the text one; `urlEscaped` instead fills an empty value directly, because the text
 * constructor would escape its percent signs a second time.
 */
#include "core/net/form.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/json.h"
#include "base/string_util.h"

namespace palace {

FormValue::FormValue(std::string_view text) : encoded_(percentEncode(text, "%&=+")) {}

FormValue::FormValue(double number) : FormValue(formatNumber(number)) {}

FormValue::FormValue(const Json& value) : FormValue(value.dump()) {}

FormValue FormValue::urlEscaped(std::string_view text) {
    FormValue value;
    value.encoded_ = urlEscape(text);
    return value;
}

Form& Form::set(std::string_view key, FormValue value) {
    // Removing before adding leaves one field of this key, but moves a replaced field to the end.
    std::erase_if(fields_, [key](const FormField& field) { return field.key == key; });
    fields_.push_back({std::string{key}, std::move(value)});
    return *this;
}

std::string Form::get(std::string_view key) const {
    const auto field = std::ranges::find(fields_, key, &FormField::key);
    return field == fields_.end() ? std::string{} : field->value.encoded();
}

std::string sumEncode(const Form& form) {
    std::string text;
    for (const auto& [key, value] : form.fields()) {
        if (!text.empty()) text += '&';
        text.append(key).append("=").append(value.encoded());
    }
    return text;
}

}  // namespace palace
