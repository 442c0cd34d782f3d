/*
 * Loads blocks of player state by command code, one after another, with a continuation for success
 * and one for failure. A chain calls itself with the remaining codes once the current one is done,
 * so a failure stops it and later codes are not requested.
 */
#include "ui/router/loader.h"

#include <memory>

#include "core/game.h"

namespace palace {

void setData(Game& game, std::string_view code, std::function<void()> next, Veil veil, std::function<void()> onFailed) {
    // Shared by two callbacks: the step before the continuation sets it, and the end handler reads
    // it to tell failure from success.
    const auto succeeded = std::make_shared<bool>(false);
    game.dataNetMod.networkRequest({
        .data = command(game, code),
        .isSend = !game.rt.data.cmdFlag.contains(std::string{code}),
        .openLoading = veil,
        .funcCallBack = steps(
            nothingToRead, [succeeded] { *succeeded = true; }, std::move(next)),
        .onEnded =
            [succeeded, onFailed = std::move(onFailed)] {
                if (!*succeeded && onFailed) onFailed();
            },
    });
}

void leaveGuideStep(Game& game, int chapter) {
    if (game.help.isOpen(chapter)) game.help.helpView.remove();
}

void loadChain(Game& game, std::vector<std::string_view> codes, std::function<void()> then, Veil first,
               std::function<void()> onFailed) {
    if (codes.empty()) return then();
    const std::string_view code = codes.front();
    codes.erase(codes.begin());

    // A lone code must both open and close the veil. From Open, three codes use Open, Keep and
    // Close, while one uses UntilReply.
    const Veil closing = first == Veil::Open ? Veil::UntilReply : Veil::Close;
    const auto next = [&game, codes, then, onFailed] { loadChain(game, codes, then, Veil::Keep, onFailed); };
    setData(game, code, next, codes.empty() ? closing : first, onFailed);
}

}  // namespace palace
