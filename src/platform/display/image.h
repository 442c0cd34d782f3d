#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/display_object.h"

namespace palace {

/// `Anywhere` is a file that the player chose, named by its full path.
enum class ImageFolder { Pack, Documents, Anywhere };

/// A PNG or JPEG. One that is missing or broken is reported, draws nothing and has a small stand-in size.
class Image : public DisplayObject {
public:
    Image(Parent parent, std::string_view path, ImageFolder folder = ImageFolder::Pack);

    const std::string& path() const;
    /// Shows another file, at the set size if there is one.
    void setImage(std::string_view path, ImageFolder folder = ImageFolder::Pack);
    /// Shows only this part, given in units from the top left. It becomes the natural size.
    void setPart(const Rect& part) { change(part_, std::optional{part}); }
    void setGreyscale(bool greyscale) { change(greyscale_, greyscale); }
    bool isGreyscale() const { return greyscale_; }
    /// Multiplies its colours.
    void setTint(Color tint) { change(tint_, tint); }

    void setSize(Size size) override;
    Rect localBounds() const override;
    Description describe() const override { return {"image", path()}; }
    void draw(Canvas& canvas) const override;

private:
    Rect shownPart() const;

    std::shared_ptr<const Picture> picture_;
    std::optional<Rect> part_;
    std::optional<Size> setSize_;
    Color tint_ = Color::white();
    bool greyscale_ = false;
};

}  // namespace palace
