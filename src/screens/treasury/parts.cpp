#include "screens/treasury/parts.h"

#include <fmt/format.h>

#include "ui/list/tab_bar.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {

namespace {

std::string titleImage(std::string_view title) {
    return fmt::format("image/treasure/title/{}.png", title);
}

void createTopBtn(Game& game, Group& screen, TreasuryTab current) {
    addTabBar(game, screen,
              {.tabs = {{buttonImages("weaponTab"), [&game] { gotoScene(game, scene::treasury); }},
                        {buttonImages("gemTab"), [&game] { gotoScene(game, scene::gemList); }},
                        {buttonImages("propTab"), [&game] { gotoScene(game, scene::itemBag); }}},
               .current = static_cast<std::size_t>(current),
               .first = {74, tabsY},
               .currentSounds = current != TreasuryTab::Weapon});
}

}  // namespace

ButtonImages buttonImages(std::string_view name, bool isGrey) {
    const std::string stem = fmt::format("image/treasure/button/{}", name);
    return isGrey ? ButtonImages::still(stem + "_grey.png") : ButtonImages{stem + ".png"};
}

void addRoom(Group& screen, std::string_view title) {
    addBackdrop(screen, "image/treasure/other/room.jpg");
    screen.addImage(titleImage(title), {240, 38});
}

void addBackButton(Game& game, Group& screen, Callback onRelease) {
    addButton(game, screen, "image/fanhui.png", {440, 38}, std::move(onRelease));
}

void addTreasuryRoom(Game& game, Group& screen, TreasuryTab current) {
    addRoom(screen, "treasury");
    createTopBtn(game, screen, current);
    createHuigongBtn(game, screen);
}

Handle<PagedList> addList(Game& game, Group& screen, PagedListOptions options) {
    options.top = 139;
    options.topPadding = 4;
    options.drawRow = [drawRow = std::move(options.drawRow)](Group& entry, std::size_t index) {
        entry.addImage("image/treasure/other/row.png", {240, row::picture.y});
        drawRow(entry, index);
    };
    if (options.pageText) {
        screen.addImage("image/treasure/other/left.png", *options.pageText - Point{58, 0});
        screen.addImage("image/treasure/other/right.png", *options.pageText + Point{58, 0});
    }
    return screen.add<PagedList>(game, std::move(options));
}

Handle<Text> addCountLine(Group& screen, const std::string& text) {
    return addLine(screen, text, lightStyle, {22, footerY});
}

Handle<Text> addLine(Group& parent, std::string_view text, const TextStyle& style, Point start) {
    return parent.addText(text, style, {start, ReferencePoint::CenterLeft});
}

void addSilverFigure(Group& parent, std::string_view label, Amount silver, Point start, const TextStyle& style) {
    const double end = addLine(parent, label, style, start)->bounds().right();
    parent.addImage("image/common/bigMoney.png", {end + 14, start.y});
    addLine(parent, std::to_string(silver), {.size = style.size, .color = style.color, .bold = true},
            {end + 32, start.y});
}

Color attributeColor(Amount enchantBonus) {
    return enchantBonus > 0 ? color::magenta : color::jade;
}

std::string wearerLine(const Game& game, std::optional<MinisterKey> wearer) {
    const Minister* const minister = findIn(game.rt.data.userMinister, wearer);
    return minister ? "(" + game.gSetting.minister.at(minister->id).name + ")" : " ";
}

void addFlowingRuns(Group& parent, const std::vector<TextRun>& runs, Point start, double width) {
    constexpr double lineStep = 30;
    Point pen = start;
    for (const TextRun& run : runs) {
        const auto text = addLine(parent, run.text, {.size = 28, .color = run.color}, pen);
        if (pen.x > start.x && pen.x + text->width() > start.x + width) pen = {start.x, pen.y + lineStep};
        text->setPosition(pen);
        pen.x += text->width();
    }
}

Handle<ModalBox> addTitledBox(Game& game, Group& parent, std::string_view title, double height, Callback onClose) {
    auto box = getBoxInfo(game, parent, {.heightCount = height}, CloseButton::None);
    const Rect area = box->frame().area();
    if (!onClose) onClose = [box] { box.remove(); };
    box->addImage(titleImage(title), {240, area.y + 6});
    addButton(game, *box, "image/prompt/close.png", {area.right() - 14, area.y + 10}, std::move(onClose));
    return box;
}

Handle<ModalBox> addQuestionBox(Game& game, Group& parent, std::string_view title, double height, Callback onOk) {
    auto box = addTitledBox(game, parent, title, height);
    const auto accept = [box, onOk = std::move(onOk)] {
        box.remove();
        onOk();
    };
    addBoxButtons(game, *box, {{"cancel", [box] { box.remove(); }}, {"ok", accept}});
    return box;
}

void addBoxButtons(Game& game, ModalBox& box, const std::vector<BoxButton>& buttons) {
    constexpr double step = 168;
    Point center{240 - step * static_cast<double>(std::ssize(buttons) - 1) / 2, box.frame().area().bottom() - 52};
    for (const BoxButton& button : buttons) {
        addButton(game, box, buttonImages(button.name), center, button.onRelease);
        center.x += step;
    }
}

}  // namespace palace::treasury
