#pragma once

#include "core/game.h"

namespace palace {

/// The commonest request: veiled until its reply, and with nothing to do when it fails.
inline void sendCommand(Game& game, Form data, std::function<void(const Reply&)> onConfirmed) {
    game.dataNetMod.networkRequest(
        {.data = std::move(data), .openLoading = Veil::UntilReply, .funcCallBack = std::move(onConfirmed)});
}

inline void sendCommand(Game& game, std::string_view code, const Form& fields,
                        std::function<void(const Reply&)> onConfirmed) {
    sendCommand(game, command(game, code, fields), std::move(onConfirmed));
}

}  // namespace palace
