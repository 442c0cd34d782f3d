/*
 * Builds the pieces that several harem screens put together, and offers two helpers for the guide
 * and for loading. The drawing functions add to the group they are given and keep no state of
 * their own. The etiquette pieces build on one another: the gauge draws the bar, which draws the
 * trough and its fill.
 */
#include "screens/harem/parts.h"

#include "help/steps.h"
#include "screens/harem/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/pieces/progress_bar.h"
#include "ui/router/loader.h"
#include "ui/touch_mask.h"
#include "ui/view.h"

namespace palace::harem {

namespace {

constexpr Place beam{240, 0, ReferencePoint::TopCenter};
constexpr Point frameCenter{240, 438};
/// The fill sits inside the bar's rim.
constexpr double fillInsetX = 1.5;
constexpr double fillInsetY = 1;
constexpr TextStyle gaugeFigureStyle{.color = color::ink, .bold = true};

std::string rankPlateImage(int rank) {
    return fmt::format("image/harem/others/ligong/{}.png", rank);
}

}  // namespace

void dismissGuide(Game& game, int chapter) {
    // Nothing happens while another chapter or none is open, so a caller need not ask first.
    if (game.help.isOpen(chapter)) help::removeHelp(game);
}

void withHarem(Game& game, std::function<void()> then) {
    loadChain(game, {load::children, load::beauties}, std::move(then));
}

std::string doorTitleImage(int number) {
    return fmt::format("image/harem/others/doorTitle/{}.png", number);
}

void addBeam(Group& parent) {
    parent.addImage("image/bigBackGround/4.png", beam)->swallowInput();
}

void addScreenFrame(Group& parent) {
    parent.addImage("image/bigBackGround/frame.png", frameCenter);
}

Handle<Image> addRankPlate(Group& parent, int rank, const Place& place) {
    return parent.addImage(rankPlateImage(rank), place);
}

Handle<Image> addRankPlate(Group& parent, int rank, Size size, const Place& place) {
    return parent.addImage(rankPlateImage(rank), size, place);
}

Handle<ProgressBar> addTroughBar(Group& parent, const Rect& area, double ratio, BarColor color) {
    // The bar pieces take the left edge for x but the middle for y, so only y is worked out from
    // the area.
    const double y = area.center().y;
    create_progressBar_bg(parent, {.x = area.x, .y = y, .width = area.width, .height = area.height});
    // A trough at x 10 that is 100 wide and 20 high gets a fill from 11.5, 97 wide and 18 high.
    // The ratio goes on as the horizontal scale and is not limited here.
    return create_progressBar(parent, {.color = color,
                                       .x = area.x + fillInsetX,
                                       .y = y,
                                       .width = area.width - 2 * fillInsetX,
                                       .height = area.height - 2 * fillInsetY,
                                       .xScale = ratio});
}

void addEtiquetteBar(Group& parent, const Etiquette& etiquette, const Rect& area) {
    addTroughBar(parent, area, etiquette.ratio(), etiquette.isMet() ? BarColor::Yellow : BarColor::Green);
}

void addEtiquetteGauge(Group& parent, const Etiquette& etiquette, const Rect& area, double fontSize) {
    addEtiquetteBar(parent, etiquette, area);
    // The figures follow the bar's colour: ink on the yellow of a met need, white on the green
    // before it.
    TextStyle style = etiquette.isMet() ? gaugeFigureStyle : gaugeFigureStyle.withColor(Color::white());
    style.size = fontSize;
    parent.addText(fmt::format("{}/{}", etiquette.held, etiquette.needed), style, area.center());
}

void addCloseButton(Game& game, Group& page, const ButtonImages& images, Point center) {
    addButton(game, page, images, center, [&game, &page] {
        maskTouchesFor(game, 100ms);
        // The timer is the page's own, and the mask lasts as long as the wait, so a second press
        // cannot ask for another removal in between.
        page.after(100ms, [&page] { page.remove(); });
    });
}

}  // namespace palace::harem
