#include "screens/social/chat/feature.h"

#include "screens/social/chat/chat_panel.h"

namespace palace::chat {

void registerChat(Game& game, Showcases& showcases) {
    addScene<ChatPanel>(game, scene::chat);
    // The chat button on the screen that is shown, as a screen would place it.
    showcases["chat.button"] = [](Game& shown) { create_chatBtn(shown, *shown.platform.scenes().current()); };
}

}  // namespace palace::chat
