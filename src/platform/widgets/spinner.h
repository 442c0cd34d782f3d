#pragma once

#include "platform/display/group.h"

namespace palace {

/// A ring of dots around which a highlight runs. It needs no image.
class Spinner : public Group {
public:
    Spinner(Parent parent, Point center, double diameter = 48);

    void start();
    void stop() { turning_.cancel(); }

private:
    Task turning_;
};

/// The system's busy sign: a running spinner on a dimmed screen, above all else. Remove it to end it.
Handle<Group> showActivityIndicator(Stage& stage);

}  // namespace palace
