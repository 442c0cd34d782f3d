#pragma once

#include <string>

#include "ui/boxes/modal_box.h"
#include "ui/common/text_runs.h"

namespace palace::harbor {

void addTitle(Group& dialog, const Frame& frame, const std::string& title);
/// How the dialogs show a label and its figure.
inline constexpr FigureStyle figureStyle{{.size = 25, .color = color::apricot}, {.size = 25, .color = color::willow}};
std::string itemImage(int itemId);

/// Uses one of an item. While none is owned it is grey, and toasts the item's title and `lacking`.
void addUseButton(Game& game, Group& parent, int itemId, TextId lacking, Point center, Callback onUse);

void showBuildDialog(Game& game, Group& parent, int dock, Callback onBuilt);
void showDiplomacyDialog(Game& game, Group& parent, Callback onUsed);
void showBagFullDialog(Game& game, Group& parent);
void showRechargeDialog(Game& game, Group& parent);
void showItemDetail(Game& game, Group& parent, int itemId);

}  // namespace palace::harbor
