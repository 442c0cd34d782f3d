/*
 * Builds the harbour's dialogs on a shared modal box. The openers fill a box and return at once;
 * what happens later runs in callbacks that hold a handle to the dialog. Building a dock and
 * adding diplomacy check the player's state at the press, then send a request whose callback
 * toasts, closes the dialog and tells the caller. The bag and recharge dialogs lead to another
 * screen instead, and the item detail has nothing to confirm.
 */
#include "screens/harbor/dialogs.h"

#include <fmt/format.h>

#include "rules/harbor/harbor_tables.h"
#include "screens/harbor/harbor_actions.h"
#include "screens/harbor/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/text_units.h"
#include "ui/router/router.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::harbor {

namespace {

constexpr TextStyle bodyStyle = styles::message;
constexpr TextStyle detailStyle{.size = 24, .color = color::apricot, .wrapWidth = 240};

// Every dialog
constexpr double questionHeight = 230;
constexpr Point questionAt{240, 385};
constexpr Point okButton{324, 460};
constexpr Point cancelButton{157, 460};
// Building a dock
constexpr double buildHeight = 360;
constexpr Point carriage{240, 360};
constexpr Point goldOwned{240, 470};
constexpr Point createButton{240, 524};
// Adding diplomacy
constexpr double diplomacyHeight = 270;
// Panel, icon and detail text share this height; the name stands 34 above it and the owned count
// 33 below.
constexpr double diplomacyY = 384;
constexpr Point diplomacyPanel{240, diplomacyY};
constexpr Size diplomacyPanelSize{370, 124};
constexpr Point diplomacyIcon{116, diplomacyY};
constexpr Size diplomacyIconSize{95, 90};
constexpr double diplomacyTextX = 175;
constexpr Place diplomacyName{diplomacyTextX, 350, ReferencePoint::CenterLeft};
constexpr Place diplomacyDetail{diplomacyTextX, diplomacyY, ReferencePoint::CenterLeft};
constexpr Point diplomacyOwned{diplomacyTextX, 417};
constexpr Point useButton{240, 484};
// An item's detail
constexpr double itemHeight = 250;
constexpr Point itemIcon{116, 392};
constexpr Point itemOwned{72, 468};
constexpr double itemTextX = 190;
constexpr Place itemHeading{itemTextX, 354, ReferencePoint::CenterLeft};
constexpr double itemFirstLineY = 390;
constexpr double itemLineStep = 30;

/// A callback that removes `dialog` after `delay`.
Callback closing(Handle<Group> dialog, Millis delay) {
    // The delay counts from the moment the callback is called, not from its creation, and the
    // dialog's own timer carries it.
    return [dialog, delay] { dialog->after(delay, [dialog] { dialog->remove(); }); };
}

// Opens a box with its title in place. The frame that places the title belongs to the box, so the
// box has to exist first.
Handle<ModalBox> openDialog(Game& game, Group& parent, double height, const std::string& title,
                            CloseButton closeButton = CloseButton::Shown) {
    auto dialog = getBoxInfo(game, parent, {.heightCount = height}, closeButton);
    addTitle(*dialog, dialog->frame(), title);
    return dialog;
}

// For boxes opened with CloseButton::None, whose callers choose how closing goes.
void addCloseButton(Game& game, Group& dialog, const Frame& frame, Callback onRelease) {
    addButton(game, dialog, ButtonImages::withOver("image/prompt/close.png"), frame.closePosition(),
              std::move(onRelease));
}

void addQuestion(Game& game, Group& dialog, TextId question, Callback onConfirm, Callback onCancel) {
    dialog.addText(game.gString[question], bodyStyle, questionAt);
    addButton(game, dialog, ButtonImages::withOver("image/prince/button/queding2.png"), okButton, std::move(onConfirm));
    addButton(game, dialog, ButtonImages::withOver("image/prince/button/quxiao2.png"), cancelButton,
              std::move(onCancel));
}

std::string ownedCount(const Game& game, int itemId) {
    return std::to_string(game.rt.data.treasure.count(itemId));
}

}  // namespace

void addTitle(Group& dialog, const Frame& frame, const std::string& title) {
    dialog.addText(title, styles::title, frame.titlePosition());
}

std::string itemImage(int itemId) {
    return fmt::format("image/treasure/prop/{}.png", itemId);
}

// The count is read once, when the button is made. Its look and action stay as they are if the
// count changes later, so a new count needs a new button.
void addUseButton(Game& game, Group& parent, int itemId, TextId lacking, Point center, Callback onUse) {
    if (game.rt.data.treasure.count(itemId) > 0) {
        addButton(game, parent, ButtonImages::withOver("image/prince/button/shiyong.png"), center, std::move(onUse));
        return;
    }
    addButton(
        game, parent, ButtonImages::still("image/common/other/grayShiyong.png"), center,
        [&game, itemId, lacking] { prompt(game, game.gSetting.treasure.at(itemId).title + game.gString[lacking]); });
}

void showBuildDialog(Game& game, Group& parent, int dock, Callback onBuilt) {
    // Needs a row for `dock` in the table. The price is kept for the title and for the check at
    // the press, so both use one figure.
    const Amount price = docks(game.gSetting).at(dock).gold;
    const auto dialog = openDialog(game, parent, buildHeight,
                                   "建造馬車只需要" + std::to_string(price) + game.gString[texts::buildPriceEnd]);
    dialog->addImage("image/harbor/other/newCarriage.png", carriage);
    dialog->addText(game.gString[texts::buildGoldOwned] + std::to_string(game.rt.data.cost.gold), bodyStyle, goldOwned);

    // `onBuilt` runs before the dialog is gone: closing() merely makes the callback, the second
    // pair of parentheses starts it, and removal comes 100 ms later.
    const auto built = [&game, dialog, onBuilt = std::move(onBuilt)] {
        prompt(game, game.gString[texts::built]);
        closing(dialog, 100ms)();
        onBuilt();
    };
    addButton(game, *dialog, ButtonImages::withOver("image/harbor/button/create.png"), createButton,
              [&game, dock, price, built] {
                  // Gold is compared at the press, not on opening. The exact price is enough: at a
                  // price of 500, 500 goes through and 499 gets the toast.
                  if (game.rt.data.cost.gold < price) return prompt(game, game.gString[texts::tooLittleGold]);
                  buildDock(game, dock, built);
              });
}

void showDiplomacyDialog(Game& game, Group& parent, Callback onUsed) {
    const TreasureRow& row = game.gSetting.treasure.at(item::diplomacy);
    const auto dialog = openDialog(game, parent, diplomacyHeight, game.gString[texts::diplomacyTitle]);
    dialog->addImage("image/smallBackGround/1.png", diplomacyPanelSize, diplomacyPanel);
    dialog->addImage(itemImage(row.id), diplomacyIconSize, diplomacyIcon);
    dialog->addText(row.title, styles::title, diplomacyName);
    dialog->addText(row.detail3, detailStyle, diplomacyDetail);
    addFigure(*dialog, game.gString[texts::diplomacyItemsOwned], ownedCount(game, row.id), diplomacyOwned, figureStyle);

    // Unlike the build dialog, this one is removed without a delay, after the caller has been
    // told.
    const auto used = [&game, dialog, onUsed = std::move(onUsed)] {
        prompt(game, game.gString[texts::diplomacyAdded]);
        onUsed();
        dialog->remove();
    };
    addUseButton(game, *dialog, row.id, texts::noDiplomacyItem, useButton, [&game, used] {
        const PlayerState& player = game.rt.data;
        // Reaching the maximum already refuses, so at 10 of 10 no request goes out, while 9 of 10
        // goes ahead. The dialog stays open after the toast.
        if (player.king.diplomacy >= player.MaxDiplomacy) return prompt(game, game.gString[texts::diplomacyIsFull]);
        useDiplomacyItem(game, used);
    });
}

void showBagFullDialog(Game& game, Group& parent) {
    // The box comes without its own close button; the one added below removes the dialog at once,
    // while cancel waits 200 ms.
    const auto dialog = getBoxInfo(game, parent, {.heightCount = questionHeight}, CloseButton::None, 0);
    const Frame& frame = dialog->frame();
    addTitle(*dialog, frame, game.gString[texts::bagFullTitle]);
    addCloseButton(game, *dialog, frame, [dialog] { dialog->remove(); });
    addQuestion(
        game, *dialog, texts::bagFull, [&game] { goInto(game, way::treasury); }, closing(dialog, 200ms));
}

void showRechargeDialog(Game& game, Group& parent) {
    const auto dialog = openDialog(game, parent, questionHeight, game.gString[texts::rechargeTitle]);
    const auto enterStore = [&game, dialog] {
        dialog->remove();
        gotoScene(game, scene::recharge);
    };
    addQuestion(game, *dialog, texts::recharge, enterStore, closing(dialog, 100ms));
}

void showItemDetail(Game& game, Group& parent, int itemId) {
    constexpr int lineUnits = 24;
    const TreasureRow* const row = game.gSetting.treasure.find(itemId);
    // An id without a treasure row opens nothing.
    if (!row) return;
    const auto dialog = openDialog(game, parent, itemHeight, row->title, CloseButton::None);
    addCloseButton(game, *dialog, dialog->frame(), closing(dialog, 200ms));
    dialog->addImage(itemImage(itemId), itemIcon);
    addFigure(*dialog, game.gString[texts::itemsOwned], ownedCount(game, itemId), itemOwned, figureStyle);
    dialog->addText(game.gString[texts::itemDetailHeading], styles::subheading, itemHeading);
    // The detail is cut into lines of 24 units, set at 390, 420, 450 and so on.
    for (double y = itemFirstLineY; const std::string& line : cut(row->detail3, lineUnits)) {
        dialog->addText(line, styles::body, {itemTextX, y, ReferencePoint::CenterLeft});
        y += itemLineStep;
    }
}

}  // namespace palace::harbor
