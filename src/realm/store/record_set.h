#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "base/type_map.h"
#include "realm/store/codec.h"

namespace palace::realm {

/// Stored records, one of each type. A record is a `REALM_STORED` struct with a `static constexpr storedAs` name.
/// It is read when it is first asked for, and starts from its defaults.
class RecordSet {
public:
    RecordSet() = default;
    explicit RecordSet(JsonReader stored) : stored_(std::move(stored)) {}

    template <class Record>
    Record& get() {
        if (auto* const open = open_.find<Record>()) return *open;
        auto& record = open_.emplace<Record>();
        if (const auto stored = stored_.find(Record::storedAs)) decode(*stored, record);
        encoders_[Record::storedAs] = [&record] { return encode(record); };
        return record;
    }

    [[nodiscard]] bool wasOpened() const { return !encoders_.empty(); }

    [[nodiscard]] Json toJson() const {
        Json all{stored_};
        for (const auto& [name, encoder] : encoders_) all.set(name, encoder());
        return all;
    }

private:
    JsonReader stored_;
    TypeMap open_;
    std::map<std::string_view, std::function<Json()>> encoders_;
};

}  // namespace palace::realm
