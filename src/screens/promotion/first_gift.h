#pragma once

#include "platform/display/group.h"

namespace palace::promotion {

/// The court's place for the first-recharge gift. It is empty: the game sells no gold yet.
inline Handle<Group> firstGift(Group& parent) {
    return parent.addGroup();
}

}  // namespace palace::promotion
