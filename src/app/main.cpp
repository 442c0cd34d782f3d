#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/options.h"
#include "ui/texts.h"

int main(int argc, char** argv) try {
    auto parsed = palace::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    palace::Application application{std::get<palace::ApplicationOptions>(std::move(parsed))};
    application.platform().setTitle(application.game().gString[palace::toolkit_texts::windowTitle]);
    application.launch();
    application.platform().run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "palace: {}\n", error.what());
    return EXIT_FAILURE;
}
