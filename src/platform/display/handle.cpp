/*
 * Counts the handles to a display object and, with the last one, deletes the object and then its
 * Life record.
 */
#include "platform/display/handle.h"

#include <stdexcept>

#include "platform/display/display_object.h"

namespace palace {

HandleBase::HandleBase(const DisplayObject* object) : life_(object ? object->life_ : nullptr) {
    if (life_) ++life_->handles;
}

void HandleBase::remove() const {
    if (*this) object().remove();
}

void HandleBase::release() {
    Life* life = std::exchange(life_, nullptr);
    if (--life->handles > 0) return;
    // The record's pointer is cleared before the destructor runs.
    delete std::exchange(life->object, nullptr);
    delete life;
}

DisplayObject& HandleBase::failEmpty() {
    throw std::logic_error("An empty display handle was used.");
}

}  // namespace palace
