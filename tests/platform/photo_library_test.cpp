/*
 * Tries the checking, listing and choosing of pictures, the first two on real files that write()
 * puts into the documents folder of a Platform. A choice is heard through two callbacks, one for a
 * picture and one for no answer. That answer may come inside choose() itself or later, when
 * deliver() is called.
 */
#include "platform/photos/photo_library.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

class PhotoLibraryTest : public testing::Test {
protected:
    // folder_ is read from platform_, so platform_ has to stay declared first.
    PhotoLibraryTest() : folder_(platform_.options().documentsDir) {}

    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream{folder_ / name, std::ios::binary} << bytes;
        return folder_ / name;
    }

    Platform platform_;
    fs::path folder_;
};

TEST_F(PhotoLibraryTest, APictureIsCheckedBeforeItIsShown) {
    const std::string jpeg = platform_.captureJpeg({0, 0, 40, 30}).value();
    EXPECT_EQ(PhotoLibrary::check(write("fine.jpg", jpeg)), PhotoCheck::Fine);
    // Its header, but not the pictures.
    EXPECT_EQ(PhotoLibrary::check(write("cut.jpg", jpeg.substr(0, 200))), PhotoCheck::Broken);
    EXPECT_EQ(PhotoLibrary::check(write("words.png", "not a picture")), PhotoCheck::Broken);
    EXPECT_EQ(PhotoLibrary::check(folder_ / "absent.png"), PhotoCheck::Broken);
    // A PNG that says it is 30000 pixels square is refused from its header alone.
    std::string huge{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 29};
    // The length of 29 is given because the bytes hold zeros: 8 of signature, 8 of chunk length
    // and name, 13 of header. Each side is 0x7530, which is 30000.
    EXPECT_EQ(PhotoLibrary::check(write("huge.png", huge)), PhotoCheck::TooLarge);
}

TEST_F(PhotoLibraryTest, ThePicturesFolderListsItsPicturesByName) {
    // The contents are no pictures at all, so the listing goes by the extension, in either case.
    for (const char* name : {"b.JPG", "a.png", "c.jpeg", "notes.txt"}) write(name, "x");
    fs::create_directory(folder_ / "inner.png");
    const PhotoLibrary photos{folder_, false};
    EXPECT_EQ(photos.pictures(), (std::vector{folder_ / "a.png", folder_ / "b.JPG", folder_ / "c.jpeg"}));
    EXPECT_TRUE((PhotoLibrary{std::nullopt, false}.pictures().empty()));
}

TEST_F(PhotoLibraryTest, WithoutADesktopToAskTheChoiceIsUnanswered) {
    int unanswered = 0;
    // With false there is no desktop to ask, and the second callback has already run when choose()
    // returns.
    PhotoLibrary{std::nullopt, false}.choose(
        "", [](auto) { FAIL(); }, [&] { ++unanswered; });
    EXPECT_EQ(unanswered, 1);

    // A session bus that is not there: the answer comes on the event thread, in `deliver`.
    const char* const bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string before = bus ? bus : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    PhotoLibrary photos{std::nullopt, true};
    photos.choose(
        "", [](auto) { FAIL(); }, [&] { ++unanswered; });
    // Waits for at most 500 times 10 ms, about five seconds, so a missing answer fails the test
    // and does not hang it.
    for (int tries = 0; tries < 500 && unanswered == 1; ++tries) {
        photos.deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(unanswered, 2);
    if (bus) {
        setenv("DBUS_SESSION_BUS_ADDRESS", before.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace
}  // namespace palace
