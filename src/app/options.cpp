/*
 * Turns the command line into ApplicationOptions. The desktop defaults are filled in first, each
 * option is then bound to a field of that same object, and parsing overwrites just the fields that
 * the user names. Help and errors end in an exit status instead.
 */
#include "app/options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "platform/photos/photo_library.h"

namespace palace {

namespace {

// An XDG_DATA_HOME that is unset or empty falls back to .local/share/palace under HOME, or under
// the working directory when HOME is unset too.
std::filesystem::path defaultDataDir() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path{dataHome} / "palace";
    }
    const char* const home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/palace";
}

PlatformOptions desktop() {
    return {.packDir = defaultPackDir(),
            .documentsDir = defaultDataDir(),
            .windowed = true,
            .realClock = true,
            .calendar = Calendar::local(),
            .seed = std::random_device{}(),
            .keyring = true,
            .audio = true,
            .picturesDir = desktopPicturesFolder(),
            .fileChooser = true};
}

// CLI11 keeps references to these fields, so the options object must stay in place until parsing
// is done. Only the tables folder must exist beforehand; the other places are accepted unchecked.
void addPlaces(CLI::App& app, ApplicationOptions& options) {
    app.add_option("--route", options.settings.routeHost, "The route service's host; without it the local realm runs")
        ->type_name("URL");
    app.add_option("--data", options.platform.documentsDir, "Where the user file and the local realm are kept")
        ->type_name("DIR");
    app.add_option("--pack", options.platform.packDir, "The images and sounds")->type_name("DIR");
    app.add_option("--tables", options.tablesDir, "The tables and texts")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
}

void addBuildSettings(CLI::App& app, ApplicationOptions& options) {
    Settings& settings = options.settings;
    app.add_option("--sdkid", settings.sdkid, "Channel: 1 MyCard, 2 Google Play, 3 App Store, 4 Google Play and MyCard")
        ->type_name("N")
        ->check(CLI::Range(1, 4));
    app.add_option("--run-company", settings.runCompany, "The operator's number");
    app.add_option("--test-url", settings.testUrl, "1 asks the test route host");
    app.add_option("--test-route", settings.testRouteHost, "The test route host; that of --route when left out")
        ->type_name("URL");
    app.add_option("--support-qq", settings.supportQQ, "A contact for forgotten passwords");
    app.add_option("--support-wechat", settings.supportWeChat, "Another one");
    app.add_option("--platform", options.platform.platformName, "The platform name that the game sees");
    app.add_flag("--simulator", options.platform.simulator, "Log every request and reply, with secrets masked");
    // The leading exclamation mark inverts the flag: giving --no-keyring stores false in a field
    // that desktop() set to true.
    app.add_flag("!--no-keyring", options.platform.keyring, "Keep the password in an encrypted file, not the keyring");
}

}  // namespace

std::variant<ApplicationOptions, int> parseOptions(int argc, const char* const* argv) {
    ApplicationOptions options{.platform = desktop()};
    CLI::App app{"Palace: hold court, raise ministers and consorts, and win an empire.", "palace"};
    // Has to come before the options are added, since they inherit this setting when they are
    // created. It makes the help show the values that the fields hold at that moment, such as the
    // user's own data folder.
    app.option_defaults()->always_capture_default();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("palace: {}.\n", error.what()); });
    addPlaces(app, options);
    addBuildSettings(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help by throwing as well; exit prints the help and returns
        // 0, or prints the complaint and returns a nonzero status.
        return app.exit(error);
    }
    return options;
}

}  // namespace palace
