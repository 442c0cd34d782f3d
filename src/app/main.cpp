#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/options.h"
#include "platform/start_failure.h"
#include "ui/texts.h"

namespace {

constexpr const char* title = "宮闕";

}  // namespace

int main(int argc, char** argv) {
    auto parsed = palace::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    bool hasStarted = false;
    try {
        palace::Application application{std::get<palace::ApplicationOptions>(std::move(parsed))};
        application.platform().setTitle(application.game().gString[palace::toolkit_texts::windowTitle]);
        application.launch();
        hasStarted = true;
        application.platform().run();
        return EXIT_SUCCESS;
    } catch (const palace::StartFailure& failure) {
        palace::reportStartFailure(failure, title);
    } catch (const std::exception& error) {
        const auto failure =
            hasStarted
                ? palace::StartFailure(
                      fmt::format("遊戲因錯誤而停止（{}）：請重新啟動它；若一再發生，請回報這個問題。", error.what()),
                      fmt::format("The game stopped on an error ({}): start it again, and "
                                  "report the problem if it comes back.",
                                  error.what()))
                : palace::StartFailure(
                      fmt::format("遊戲無法啟動（{}）：請回報這個問題。", error.what()),
                      fmt::format("The game could not start ({}): please report the problem.", error.what()));
        palace::reportStartFailure(failure, title);
    }
    return EXIT_FAILURE;
}
