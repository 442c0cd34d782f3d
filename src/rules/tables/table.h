#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace palace {

/// Rows numbered without gaps from `First`. The number is a config id, a level, a star count or a rank.
template <class Row, int First = 1>
class Table {
public:
    using value_type = Row;
    static constexpr int firstId = First;

    Table() = default;
    Table(std::vector<Row> rows) : rows_(std::move(rows)) {}
    Table(std::initializer_list<Row> rows) : rows_(rows) {}

    [[nodiscard]] int size() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] bool empty() const { return rows_.empty(); }
    [[nodiscard]] int lastId() const { return First + size() - 1; }
    [[nodiscard]] bool contains(int id) const { return id >= First && id <= lastId(); }

    /// Null when there is no such row: the lookup for an id that came from outside.
    [[nodiscard]] const Row* find(int id) const {
        return contains(id) ? &rows_[static_cast<std::size_t>(id - First)] : nullptr;
    }

    /// Throws `std::out_of_range` when there is no such row.
    [[nodiscard]] const Row& at(int id) const {
        if (const Row* row = find(id)) return *row;
        throw std::out_of_range("no table row " + std::to_string(id));
    }
    [[nodiscard]] Row& at(int id) { return const_cast<Row&>(std::as_const(*this).at(id)); }

    /// The last row for a number past the end, and the first for one before the start.
    [[nodiscard]] const Row& atOrLast(int id) const { return at(std::max(First, std::min(id, lastId()))); }

    [[nodiscard]] const Row& front() const { return at(First); }
    [[nodiscard]] const Row& back() const { return at(lastId()); }
    [[nodiscard]] auto begin() const { return rows_.begin(); }
    [[nodiscard]] auto end() const { return rows_.end(); }

    /// The rows as a plain list, as `Random::pick` takes it.
    [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

/// A text that is shown line by line, or joined.
using Lines = std::vector<std::string>;

}  // namespace palace
