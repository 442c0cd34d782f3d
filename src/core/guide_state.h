#pragma once

#include <map>

#include "platform/display/group.h"

namespace palace {

/// A mark for each guide chapter; 1 means finished, anything else open.
using GuideMarks = std::map<int, int>;

/// The guide's progress and its overlay. The rules that move it live in help/.
struct GuideState {
    GuideMarks guide;
    GuideMarks tempGuide;  ///< the copy that a chapter's closing command sends
    Handle<Group> helpView;
    bool isInit = false;      ///< the client builds `guide` itself and ignores the login's
    bool isSendGuide = true;  ///< closing commands carry the field Guide

    [[nodiscard]] bool isOpen(int chapter) const {
        const auto mark = guide.find(chapter);
        return mark == guide.end() || mark->second != 1;
    }
};

}  // namespace palace
