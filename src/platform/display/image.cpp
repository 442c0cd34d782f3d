/*
 * Shows a picture, or a part of it, centred on the object's own origin. The picture comes from the
 * stage's store and is shared.
 */
#include "platform/display/image.h"

#include "platform/display/canvas.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"

namespace palace {

Image::Image(Parent parent, std::string_view path, ImageFolder folder)
    : DisplayObject(parent), picture_(stage().pictures().require(path, folder)) {}

const std::string& Image::path() const {
    return picture_->path;
}

void Image::setImage(std::string_view path, ImageFolder folder) {
    if (!alive()) return;
    change(picture_, stage().pictures().require(path, folder));
    // The new picture may differ in natural size, so the size last asked for is applied again.
    if (setSize_) setSize(*setSize_);
}

void Image::setSize(Size size) {
    setSize_ = size;
    DisplayObject::setSize(size);
}

Rect Image::shownPart() const {
    return part_.value_or(Rect{0, 0, picture_->size.width, picture_->size.height});
}

Rect Image::localBounds() const {
    // A part of 100 by 40 spans -50 to 50 and -20 to 20.
    return Rect::around({}, shownPart().size());
}

void Image::draw(Canvas& canvas) const {
    canvas.drawPicture(*picture_, Canvas::fractionOf(shownPart(), picture_->size), localBounds(), tint_, greyscale_);
}

}  // namespace palace
