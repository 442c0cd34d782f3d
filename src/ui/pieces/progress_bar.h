#pragma once

#include "platform/display/group.h"

namespace palace {

enum class BarColor { Green, Yellow };

struct ProgressBarOptions {
    BarColor color = BarColor::Green;
    double x = 240;  ///< the left end
    double y = 400;
    double width = 173;
    double height = 14;
    double xScale = 1;  ///< how full it is
};

class ProgressBar : public Group {
public:
    ProgressBar(Parent parent, const ProgressBarOptions& options);

    /// Clamped to 0 to 1. An empty bar is hidden, cap and all.
    void setRatio(double ratio);

    /// Grows from its left end: animate its `xScale` to move the bar over time.
    Image& expProgress() { return *expProgress_; }

private:
    Handle<Image> expProgress_;
};

Handle<ProgressBar> create_progressBar(Group& parent, const ProgressBarOptions& options = {});

struct BarFrameOptions {
    double x = 240;  ///< the left end
    double y = 400;
    double width = 328;
    double height = 20;
};

/// The trough that a bar lies in.
Handle<Group> create_progressBar_bg(Group& parent, const BarFrameOptions& options = {});

}  // namespace palace
