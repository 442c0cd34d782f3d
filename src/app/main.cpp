/*
 * Runs the process: it limits the heaps, reads the command line, and plays the game inside
 * playReporting, whose result becomes the exit status.
 */
#include <functional>

#include "app/options.h"
#include "app/play_reporting.h"
#include "ui/texts.h"

namespace {

constexpr const char* title = "宮闕";

}  // namespace

int main(int argc, char** argv) {
    palace::shareHeaps();
    auto parsed = palace::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    auto options = std::get<palace::ApplicationOptions>(std::move(parsed));
    // Copied now, because the lambda moves the options away and a failure report still needs the
    // folder.
    const std::filesystem::path dataFolder = options.platform.documentsDir;
    return palace::playReporting(dataFolder, title, [&options](const std::function<void()>& shown) {
        palace::Application application{std::move(options)};
        application.platform().setTitle(application.game().gString[palace::toolkit_texts::windowTitle]);
        application.launch();
        // From here on, an error counts as a stop, not as a failed start.
        shown();
        application.platform().run();
    });
}
