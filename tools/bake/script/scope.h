#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "bake/job.h"
#include "bake/script/value.h"

namespace palace::bake {

/// What the expressions of one picture share.
struct Drawing {
    std::filesystem::path assets;  ///< Where `table` reads from.
    std::string body;
    std::map<std::string, std::string> definitions;  ///< Elements for <defs>, by id.
    std::uint64_t randomState = 0;
    int lastId = 0;
    int depth = 0;  ///< Of pieces within pieces.
};

/// Names and their values. A name that is not here is looked for in the scopes around.
class Scope {
public:
    Scope(Drawing& drawing, const Value::Record& outermost) : drawing_(drawing), outermost_(outermost) {}

    Scope inner() const {
        Scope scope{drawing_, outermost_};
        scope.outer_ = this;
        return scope;
    }

    Drawing& drawing() const { return drawing_; }

    void set(std::string_view name, Value value) { names_.emplace_back(name, std::move(value)); }

    const Value& get(std::string_view name) const {
        for (const Scope* scope = this; scope; scope = scope->outer_) {
            for (auto entry = scope->names_.rbegin(); entry != scope->names_.rend(); ++entry) {
                if (entry->first == name) return entry->second;
            }
        }
        const auto entry = outermost_.find(name);
        if (entry == outermost_.end()) throw BakeError("unknown name '" + std::string{name} + "'");
        return entry->second;
    }

private:
    Drawing& drawing_;
    const Value::Record& outermost_;
    const Scope* outer_ = nullptr;
    std::vector<std::pair<std::string, Value>> names_;
};

}  // namespace palace::bake
