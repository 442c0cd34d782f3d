#pragma once

#include <filesystem>
#include <string>

#include "screens/harem/scenes.h"
#include "ui/view.h"

namespace palace::harem {

class PhotoEditor;
/// One of the two portraits: the consort picture or the favour picture.
struct PortraitKind;

/// Replaces one of a beauty's two portraits with the framed part of a photo, saved in the data folder, where the
/// card factory finds it.
class PortraitScene : public Screen {
public:
    PortraitScene(Parent parent, Game& game, const PortraitParams& params);

private:
    void chooseImg();
    void choose(const PortraitKind& kind, Point cardCenter);
    void create_Buttion(bool restore);
    void cameraListener();
    void libraryLitener();
    void takePhoto(const std::filesystem::path& file);
    void photoEditView(const std::filesystem::path& file);
    void cancelEditing();
    void save();
    void restore();
    [[nodiscard]] std::string portraitName() const;
    void leave();

    PortraitParams params_;
    int imgId_ = 0;
    std::string suffix_;
    bool isSaving_ = false;
    Handle<Image> title_;
    Handle<Group> choice_;
    Handle<Group> enlarged_;
    Handle<Group> sources_;
    Handle<PhotoEditor> editor_;
};

}  // namespace palace::harem
