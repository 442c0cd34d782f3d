/*
 * Turns the command line into options, plays one script or the standard input in a session, and
 * reports the outcome as the exit status. A Failure while playing is printed to the standard
 * output with a dump of the session; any other exception ends in main's own handler, on the
 * standard error.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/verbs.h"

namespace palace::playtest {
namespace {

void playStandardInput(Session& session) {
    // The flush sits in the loop's step so that it follows each line: a program driving this
    // through pipes sees the answer before it sends the next line.
    for (std::string text; std::getline(std::cin, text); std::fflush(stdout)) {
        try {
            session.run(text);
        } catch (const std::exception& error) {
            // Every exception becomes a Failure with its line in front, so that play() catches it
            // and dumps the session.
            fail("{}\n{}", text, error.what());
        }
    }
}

int play(ApplicationOptions options, const std::string& script) {
    // Made outside the try block, so that it is still alive for the dump in the handler.
    Session session{std::move(options)};
    try {
        script == "-" ? playStandardInput(session) : session.include(script);
        return EXIT_SUCCESS;
    } catch (const Failure& failure) {
        fmt::print("FAILED: {}\n", failure.what());
        Line nothing{""};
        dump(session, nothing);
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace palace::playtest

int main(int argc, char** argv) try {
    palace::shareHeaps();
    palace::ApplicationOptions options;
    palace::PlatformOptions& platform = options.platform;
    const auto setClock = [&platform](const std::string& text) {
        const auto start = platform.calendar.timeToNum(text);
        // Thrown as CLI11's own error, so that a bad date is reported like any other wrong
        // argument.
        if (!start) throw CLI::ValidationError("--clock", "expected YYYY-MM-DD HH:MM:SS");
        platform.wallClockStart = *start;
    };
    std::string script;

    CLI::App app{"Plays a script through the game, with no window and on a virtual clock.", "playtest"};
    app.add_option("--route", options.settings.routeHost, "The route service's host; without it the local realm runs");
    app.add_option("--data", platform.documentsDir, "The data folder; a fresh one when left out");
    app.add_option("--tables", options.tablesDir, "The tables and texts");
    app.add_option("--pack", platform.packDir, "The images and sounds");
    app.add_option("--seed", platform.seed, "Seeds the game, the realm and the monkey");
    app.add_option_function<std::string>("--clock", setClock, "When the run starts");
    app.add_option("--platform", platform.platformName, "The platform name that the game sees");
    app.add_option("--sdkid", options.settings.sdkid,
                   "Channel: 1 MyCard, 2 Google Play, 3 App Store, 4 Google Play and MyCard")
        ->type_name("N")
        ->check(CLI::Range(1, 4));
    app.add_flag_callback(
        "--window",
        [&platform] {
            platform.windowed = true;
            platform.audio = true;
        },
        "Shows the run in a window and plays its sounds, still on the virtual clock");
    app.add_option("script", script, "A script, or - for the standard input")->required();
    // Returns from main by itself on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    return palace::playtest::play(std::move(options), script);
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
