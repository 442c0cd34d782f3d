/*
 * Runs the baker from the command line. `run` picks a command by its first word and the number of
 * words, and anything that fits no command throws the usage text. Failures travel as exceptions up
 * to `main`, which prints them to stderr and returns 1. Making a sheet goes through `bakeMatching`
 * first, so the images are fresh when their paths are gathered from the pack.
 */
#include <algorithm>
#include <cstdio>
#include <span>

#include <fmt/format.h>

#include "bake/art/art_jobs.h"
#include "bake/art/contact_sheet.h"
#include "bake/files.h"
#include "bake/oven.h"
#include "base/install_paths.h"

namespace palace::bake {
namespace {

constexpr std::string_view usage = R"(usage:
  bake                              bring the pack up to date
  bake only PATTERN                 bake only the paths that match
  bake sheet PATTERN... OUT.png     bake those images and lay them out with their names
  bake svg PATH                     print the SVG that an image is drawn from
)";

Jobs allJobs() {
    Jobs jobs;
    addArtJobs(jobs, PALACE_ASSETS_DIR);
    return jobs;
}

void showProgress(std::size_t done, std::size_t total) {
    constexpr std::size_t step = 100;
    // With 250 jobs this prints at 100 and 200.
    if (done % step != 0) return;
    fmt::print("baking {} of {}\n", done, total);
    // Output to a pipe is buffered in blocks, so without the flush progress would show late.
    std::fflush(stdout);
}

void bakeMatching(const std::string& pattern) {
    constexpr std::size_t errorsShown = 12;
    const OvenReport report =
        bakePack(allJobs(), {.pack = defaultPackDir(), .only = pattern, .onProgress = showProgress});
    fmt::print("{} baked, {} up to date\n", report.baked, report.upToDate);
    // The other images are already baked and stamped by now; throwing makes the exit code 1 and
    // stops `writeSheet` before it lays anything out.
    if (report.errors.empty()) return;
    const auto shown = std::span{report.errors}.first(std::min(errorsShown, report.errors.size()));
    throw BakeError(fmt::format("{}\n{} could not be baked", fmt::join(shown, "\n"), report.errors.size()));
}

void writeSheet(std::span<const std::string> patterns, const std::string& out) {
    std::vector<std::string> paths;
    for (const std::string& pattern : patterns) {
        bakeMatching(pattern);
        std::ranges::copy(filesMatching(defaultPackDir(), pattern), std::back_inserter(paths));
    }
    writeFile(out, contactSheet(defaultPackDir(), paths));
}

void printSource(const std::string& path) {
    const Jobs jobs = allJobs();
    const auto job = std::ranges::find(jobs, path, &Job::path);
    if (job == jobs.end()) throw BakeError("no recipe makes " + path);
    fmt::print("{}\n", job->source());
}

void run(std::span<const std::string> words) {
    if (words.empty()) return bakeMatching("*");
    if (words[0] == "only" && words.size() == 2) return bakeMatching(words[1]);
    if (words[0] == "svg" && words.size() == 2) return printSource(words[1]);
    // For `sheet a b out.png` the subspan starts at 1 and takes 4 - 2 = 2 words, `a` and `b`.
    if (words[0] == "sheet" && words.size() > 2) return writeSheet(words.subspan(1, words.size() - 2), words.back());
    throw BakeError(std::string{usage});
}

}  // namespace
}  // namespace palace::bake

int main(int count, char** arguments) {
    try {
        palace::bake::run(std::vector<std::string>(arguments + 1, arguments + count));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
