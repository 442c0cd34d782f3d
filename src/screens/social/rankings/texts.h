#pragma once

#include "core/texts.h"

namespace palace::rankings::texts {

// The worship's result
inline constexpr TextId worshipped{"rankScene", 1};
inline constexpr TextId gift{"rankScene", 2};
inline constexpr TextId staminaGained{"rankScene", 3};
inline constexpr TextId silverGained{"rankScene", 4};
// The columns, whose value heads and own labels go by tab from 1
inline constexpr TextId rankColumn{"rankScene", 5};
inline constexpr TextId nameColumn{"rankScene", 6};
inline constexpr int valueColumnFirst = 7;
inline constexpr TextId note{"rankScene", 10};
inline constexpr int ownValueFirst = 11;
inline constexpr TextId ownRank{"rankScene", 14};

inline TextId valueColumn(int tab) {
    return {"rankScene", valueColumnFirst + tab - 1};
}
inline TextId ownValue(int tab) {
    return {"rankScene", ownValueFirst + tab - 1};
}

}  // namespace palace::rankings::texts
