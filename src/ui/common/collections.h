#pragma once

#include <algorithm>
#include <vector>

// Containers are values here, so a copy is always a deep one.
namespace palace {

template <class Table>
Table copyTable(const Table& table) {
    return table;
}

template <class Table>
Table fCopyTab(const Table& table) {
    return table;
}

/// The entries of all the maps; a later one overwrites an earlier one.
template <class Map>
Map fCatTab(const std::vector<Map>& maps) {
    Map result;
    for (const Map& map : maps) {
        for (const auto& [key, value] : map) result.insert_or_assign(key, value);
    }
    return result;
}

/// The elements in reverse order.
template <class List>
List resTable(const List& list) {
    return {list.rbegin(), list.rend()};
}

template <class List>
void clearTable(List& list) {
    list.clear();
}

template <class Map>
std::vector<typename Map::key_type> getKey(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

/// `part` over `whole`, at most 1; 0 when `whole` is.
inline double getPer(double part, double whole) {
    return whole == 0 ? 0 : std::min(part / whole, 1.0);
}

}  // namespace palace
