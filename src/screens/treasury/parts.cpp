/*
 * Supplies the layout and the building blocks that the treasury's screens and boxes share, so that
 * they line up with one another. Callers pass bare names, which titleImage() and buttonImages()
 * turn into image paths. A screen lays its room first and then adds lines, a list and buttons over
 * it. A box starts with addTitledBox(), and the frame's area then tells addBoxButtons() where the
 * foot is.
 */
#include "screens/treasury/parts.h"

#include <fmt/format.h>

#include "ui/list/tab_bar.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {

namespace {

// The beam's title, the way back and the tabs
constexpr Point titleCenter{240, 38};
constexpr Point backButton{440, 38};
constexpr double firstTabX = 74;
// A list, and the arrows to either side of its page label
constexpr double listTop = 139;
constexpr double listTopPadding = 4;
constexpr double rowCenterX = 240;
constexpr Point toPageArrow{58, 0};
constexpr double countLineX = 22;
// A silver figure: the ingot's centre and the amount's start, from the label's end
constexpr double toIngot = 14;
constexpr double toSilver = 32;
// Flowing runs
constexpr double runLineStep = 30;
constexpr double runSize = 28;
// A titled box: the title and the close button, from its top edge and its top right corner
constexpr double toBoxTitle = 6;
constexpr Point toBoxClose{-14, 10};
/// The buttons at a box's foot, centred this far above its bottom edge, and this far apart.
constexpr double boxButtonsRise = 52;
constexpr double boxButtonStep = 168;

std::string titleImage(std::string_view title) {
    return fmt::format("image/treasure/title/{}.png", title);
}

// The tabs must stand in the order of TreasuryTab, because the value of `current` is used as an
// index into them.
void createTopBtn(Game& game, Group& screen, TreasuryTab current) {
    addTabBar(game, screen,
              {.tabs = {{buttonImages("weaponTab"), [&game] { gotoScene(game, scene::treasury); }},
                        {buttonImages("gemTab"), [&game] { gotoScene(game, scene::gemList); }},
                        {buttonImages("propTab"), [&game] { gotoScene(game, scene::itemBag); }}},
               .current = static_cast<std::size_t>(current),
               .first = {firstTabX, tabsY},
               .currentSounds = current != TreasuryTab::Weapon});
}

}  // namespace

// The name "ok" gives image/treasure/button/ok.png along with a pressed look. A grey "checkBox"
// gives checkBox_grey.png, which stays the same when touched.
ButtonImages buttonImages(std::string_view name, bool isGrey) {
    const std::string stem = fmt::format("image/treasure/button/{}", name);
    return isGrey ? ButtonImages::still(stem + "_grey.png") : ButtonImages::withOver(stem + ".png");
}

void addRoom(Group& screen, std::string_view title) {
    addBackdrop(screen, "image/treasure/other/room.jpg");
    screen.addImage(titleImage(title), titleCenter);
}

void addBackButton(Game& game, Group& screen, Callback onRelease) {
    addButton(game, screen, ButtonImages::withOver("image/fanhui.png"), backButton, std::move(onRelease));
}

Handle<Group> addTreasuryRoom(Game& game, Group& screen, TreasuryTab current) {
    addRoom(screen, "treasury");
    createTopBtn(game, screen, current);
    // The handle returned belongs to what createHuigongBtn() makes, not to the room.
    return createHuigongBtn(game, screen);
}

Handle<PagedList> addList(Game& game, Group& screen, PagedListOptions options) {
    // The top and its padding are set here for each list, so values given by the caller are
    // overwritten.
    options.top = listTop;
    options.topPadding = listTopPadding;
    // The caller's function is moved into the wrapper before the wrapper takes its place in the
    // same field. The strip is added first so that the row's contents lie over it.
    options.drawRow = [drawRow = std::move(options.drawRow)](Group& entry, std::size_t index) {
        entry.addImage("image/treasure/other/row.png", {rowCenterX, row::picture.y});
        drawRow(entry, index);
    };
    // The arrows are plain pictures, 58 to either side of the page label. Without a page text, as
    // for the picker's empty list, they are left out.
    if (options.pageText) {
        screen.addImage("image/treasure/other/left.png", *options.pageText - toPageArrow);
        screen.addImage("image/treasure/other/right.png", *options.pageText + toPageArrow);
    }
    return screen.add<PagedList>(game, std::move(options));
}

Handle<Text> addCountLine(Group& screen, const std::string& text) {
    return addLine(screen, text, lightStyle, {countLineX, footerY});
}

Handle<Text> addLine(Group& parent, std::string_view text, const TextStyle& style, Point start) {
    return parent.addText(text, style, {start, ReferencePoint::CenterLeft});
}

void addSilverFigure(Group& parent, std::string_view label, Amount silver, Point start, const TextStyle& style) {
    // The amount starts 32 past the label's end, which leaves a gap for the ingot centred 14 past
    // it. The ingot comes last because its place depends on the label's measured width.
    const FigureStyle figure{style, {.size = style.size, .color = style.color, .bold = true}, toSilver};
    const auto shown = addFigureTexts(parent, label, std::to_string(silver), start, figure);
    parent.addImage("image/common/bigMoney.png", {shown.label->bounds().right() + toIngot, start.y});
}

Color attributeColor(Amount enchantBonus) {
    return enchantBonus > 0 ? color::magenta : color::jade;
}

std::string wearerLine(const Game& game, std::optional<MinisterKey> wearer) {
    const Minister* const minister = findIn(game.rt.data.userMinister, wearer);
    // When there is no wearer, or the key finds no minister, the line is a single space and not an
    // empty text.
    return minister ? "(" + game.gSetting.minister.at(minister->id).name + ")" : " ";
}

void addFlowingRuns(Group& parent, const std::vector<TextRun>& runs, Point start, double width) {
    Point pen = start;
    for (const TextRun& run : runs) {
        // The text has to exist before its width is known, so it is added at the pen and moved
        // afterwards if it does not fit.
        const auto text = addLine(parent, run.text, {.size = runSize, .color = run.color}, pen);
        // With a start at 20 and a width of 400, a run of 300 leaves the pen at 320. A run of 150
        // would then end at 470, past 420, so it moves to 20 on the next line, 30 lower. A run
        // that already begins a line stays there even if it is too wide, and no run is ever split.
        if (pen.x > start.x && pen.x + text->width() > start.x + width) pen = {start.x, pen.y + runLineStep};
        text->setPosition(pen);
        pen.x += text->width();
    }
}

Handle<ModalBox> addTitledBox(Game& game, Group& parent, std::string_view title, double height, Callback onClose,
                              std::source_location madeAt) {
    // The frame's own close button is turned off because one is added below, at the corner.
    auto box = getBoxInfo(game, parent, {.heightCount = height}, CloseButton::None, 128, madeAt);
    const Rect area = box->frame().area();
    // Without a handler the close button just removes the box. A caller that passes one must
    // remove the box itself.
    if (!onClose) onClose = [box] { box.remove(); };
    box->addImage(titleImage(title), {area.center().x, area.y + toBoxTitle});
    addButton(game, *box, ButtonImages::withOver("image/prompt/close.png"), Point{area.right(), area.y} + toBoxClose,
              std::move(onClose));
    return box;
}

Handle<ModalBox> addQuestionBox(Game& game, Group& parent, std::string_view title, double height, Callback onOk,
                                std::source_location madeAt) {
    auto box = addTitledBox(game, parent, title, height, {}, madeAt);
    // Cancel and the close button only remove the box; onOk is called for OK alone.
    const auto accept = [box, onOk = std::move(onOk)] {
        box.remove();
        onOk();
    };
    addBoxButtons(game, *box, {{"cancel", [box] { box.remove(); }}, {"ok", accept}});
    return box;
}

void addBoxButtons(Game& game, ModalBox& box, const std::vector<BoxButton>& buttons) {
    const Rect area = box.frame().area();
    // Centres the row on the box: one button stands in the middle, two stand 84 to either side of
    // it.
    Point center{area.center().x - boxButtonStep * static_cast<double>(std::ssize(buttons) - 1) / 2,
                 area.bottom() - boxButtonsRise};
    for (const BoxButton& button : buttons) {
        // A press does nothing to the box by itself, so a button that should close it must do so
        // in onRelease.
        addButton(game, box, buttonImages(button.name), center, button.onRelease);
        center.x += boxButtonStep;
    }
}

}  // namespace palace::treasury
