#include "screens/hanlin/inherit/inherit_scene.h"

#include <limits>

#include "rules/acquisition.h"
#include "rules/levelling.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/inherit/inherit_actions.h"
#include "screens/hanlin/inherit/texts.h"
#include "ui/animations.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {

using namespace inherit_texts;

namespace {

constexpr Point cardCenter{92, 170};
constexpr std::size_t cellsAcross = 4;
constexpr int mostSweeps = 3;
constexpr double spentAlpha = 0.5;

CardOptions smallCard(const Minister& minister) {
    return {.typeID = AwardType::Minister,
            .sizeID = CardSize::Small,
            .setID = minister.id,
            .addedStarlv = minister.breakStarLevel};
}

void addBadge(Group& cell, const std::string& figure) {
    cell.addImage("image/common/backGround/numBg.png", {24, 44});
    cell.addText(figure, {.size = 21, .color = color::lemon, .bold = true}, {24, 44});
}

}  // namespace

InheritScene::InheritScene(Parent parent, Game& game, const InheritParams& params)
    : Screen(parent, game), inheritance_{.heir = params.index} {
    addHallFrame(*this, "image/hanlin/training/inheritTitle.png");
    addBackButton(game, *this, [&game] { goInto(game, way::roster); });
    view_ = addGroup();
    if (findIn(player().userMinister, params.index)) inheritView();
}

void InheritScene::inheritView() {
    inheritance_ = beginInheritance(player(), inheritance_.heir);
    view_->clear();
    addHeir();
    createBottomList();
    addButton(game_, *view_, "image/hanlin/training/reset.png", {150, 745}, [this] { inheritView(); });
    addButton(game_, *view_, "image/hanlin/button/ok.png", {330, 745}, [this] { onOk(); });
}

void InheritScene::addHeir() {
    view_->addImage("image/hanlin/training/heirPanel.png", {240, 203});
    newHead(game_, *view_, smallCard(heir()), cardCenter);
    view_->addText(nameOf(tables().minister, heir().id), {.size = 26, .color = color::slate, .bold = true},
                   {cardCenter.x, 246});

    view_->addText(text(experience), {.color = color::apricot}, {44, 284, ReferencePoint::CenterLeft});
    create_progressBar_bg(*view_, {.x = 104, .y = 284, .width = 334});
    bar_ = create_progressBar(*view_, {.x = 107, .y = 284, .width = 328, .xScale = barRatio()});
    progress_ = view_->addGroup();
    drawProgress();
}

void InheritScene::drawProgress() {
    const int reached = inheritance_.inheritLv;
    const auto now = basicFiguresAt(tables(), heir(), reached);
    const auto next = basicFiguresAt(tables(), heir(), reached + 1);
    const std::tuple<TextId, Amount, Amount> rows[] = {{level, reached, reached + 1},
                                                       {attack, now[0], next[0]},
                                                       {defence, now[1], next[1]},
                                                       {troops, now[2], next[2]}};

    progress_->clear();
    for (double y = 130; const auto& [label, value, nextValue] : rows) {
        addFigure(*progress_, text(label), value, {176, y})->setColor(color::ivory);
        progress_->addText("→   " + std::to_string(nextValue), {.color = color::willow},
                           {316, y, ReferencePoint::CenterLeft});
        y += 36;
    }
    progress_->addText(fmt::format("{}/{}", inheritance_.inheritExp, inheritanceBar(tables(), player(), inheritance_)),
                       {.size = 20, .bold = true}, {271, 284});
}

double InheritScene::barRatio() const {
    const auto full = static_cast<double>(inheritanceBar(tables(), player(), inheritance_));
    return std::min(static_cast<double>(inheritance_.inheritExp) / full, 1.0);
}

void InheritScene::createBottomList() {
    materials_.clear();
    for (const int itemId : experienceItems) {
        if (player().treasure.count(itemId) > 0) materials_.emplace_back(itemId);
    }
    const auto spares =
        ministerCardSort(player(), spareMinisters(player(), inheritance_.heir), MinisterOrder::Inheritance);
    materials_.insert(materials_.end(), spares.begin(), spares.end());

    const auto drawRow = [this](Group& row, std::size_t index) {
        for (std::size_t i = index * cellsAcross; i < std::min((index + 1) * cellsAcross, materials_.size()); ++i) {
            Group& cell = *row.addGroup({78 + 108 * (i % cellsAcross), 66});
            const int* const itemId = std::get_if<int>(&materials_[i]);
            itemId ? drawItemCell(cell, *itemId) : drawMinisterCell(cell, std::get<MinisterKey>(materials_[i]));
            cell.onTap([this, i] { feed(materials_[i]); });
        }
    };
    view_->addImage("image/hanlin/training/materialPanel.png", {240, 512});
    list_ = view_->add<PagedList>(game_, PagedListOptions{.top = 324,
                                                          .height = 340,
                                                          .count = (materials_.size() + cellsAcross - 1) / cellsAcross,
                                                          .drawRow = drawRow,
                                                          .rowStep = 166,
                                                          .bottomPadding = 0,
                                                          .rowsPerPage = 2,
                                                          .maxDrift = std::numeric_limits<double>::infinity(),
                                                          .pageText = Point{240, 684}});
    addFigure(*view_, text(materialCount), std::ssize(materials_), {40, 684});
    if (materials_.empty()) view_->addText(text(noMaterial), {.size = 28, .color = color::silver}, {240, 500});
}

void InheritScene::drawItemCell(Group& cell, int itemId) {
    constexpr std::size_t longestLine = 15;
    const std::string& title = tables().treasure.at(itemId).title;
    const Amount left = player().treasure.count(itemId) - inheritance_.fed(itemId);

    cell.addImage("image/hanlin/other/kuang.png", {92, 116}, {});
    cell.addImage(fmt::format("image/treasure/prop/{}.png", itemId), {84, 80}, {0, -12});
    for (double y = 72; const std::string& line : title.size() > longestLine ? cut(title, 8) : std::vector{title}) {
        cell.addText(line, {.size = 20, .color = color::apricot}, {0, y});
        y += 16;
    }
    addBadge(cell, std::to_string(left));
    if (left <= 0) cell.setAlpha(spentAlpha);
}

void InheritScene::drawMinisterCell(Group& cell, MinisterKey key) {
    const Minister& spare = player().userMinister.at(key);
    Group& face = *cell.addGroup();
    newHead(game_, face, smallCard(spare));
    face.addText(nameOf(tables().minister, spare.id), {.size = 22, .color = color::apricot}, {0, 72});
    addBadge(face, "lv" + std::to_string(spare.lv));
    if (std::ranges::count(inheritance_.consumeIds, key) == 0) return;
    face.setAlpha(spentAlpha);
    cell.addImage("image/hanlin/hall/tick.png");
}

void InheritScene::feed(const Material& material) {
    const int* const itemId = std::get_if<int>(&material);
    const bool isSpent = itemId ? inheritance_.fed(*itemId) >= player().treasure.count(*itemId)
                                : std::ranges::count(inheritance_.consumeIds, std::get<MinisterKey>(material)) > 0;
    if (isSpent) return;
    if (inheritance_.inheritLv >= levelCap(tables(), player())) {
        return promptLines(game_,
                           {text(itemId ? itemAtCap : spareAtCap), text(itemId ? itemAtCapAdvice : spareAtCapAdvice)});
    }
    sweepBar(itemId ? feedItem(tables(), player(), inheritance_, *itemId)
                    : feedMinister(tables(), player(), inheritance_, std::get<MinisterKey>(material)));
    list_->redraw();
}

void InheritScene::sweepBar(int levelsGained) {
    const int sweeps = std::min(levelsGained, mostSweeps);
    const Millis time = 500.0ms / std::max(sweeps, 1);
    std::vector<Transition> steps;
    double from = bar_->fill().xScale();
    for (int sweep = 0; sweep <= sweeps; ++sweep) {
        const double to = sweep < sweeps ? 1 : barRatio();
        steps.push_back(
            {.time = time, .onStep = [this, from, to](double share) { bar_->setRatio(std::lerp(from, to, share)); }});
        from = 0;
    }
    animations::playSteps(*bar_, std::move(steps), [this, veil = addBlocker(*view_)] {
        drawProgress();
        veil.remove();
    });
}

void InheritScene::onOk() {
    if (inheritance_.isEmpty()) return prompt(game_, text(nothingFed));
    const auto isRare = [this](MinisterKey key) { return player().userMinister.at(key).totalStar() >= rareStar; };
    std::ranges::any_of(inheritance_.consumeIds, isRare) ? askAboutRareSpares() : send();
}

void InheritScene::askAboutRareSpares() {
    ModalBox& box = *getBoxInfo(game_, *view_, {.heightCount = 230}, CloseButton::None, 0);
    const Point title = box.frame().titlePosition();
    box.addText(text(rareSpare), {.size = 27, .color = color::apricot}, {240, 358});
    box.addText(text(rareSpareQuestion), {.size = 27, .color = color::apricot}, {240, 394});
    addButton(game_, box, "image/prince/button/queding2.png", {324, 460}, [this] { send(); });
    addButton(game_, box, "image/prince/button/quxiao2.png", {157, 460},
              [this, &box] { box.after(100ms, [this] { inheritView(); }); });
    addButton(game_, box, "image/prompt/close.png", {425, title.y - 10}, [&box] { box.remove(); });
}

void InheritScene::send() {
    sendInheritance(game_, inheritance_, whileShown([this](bool hasRisen) {
                        if (hasRisen) showLevelUp();
                        prompt(game_, text(succeeded));
                        inheritView();
                    }));
}

void InheritScene::showLevelUp() {
    game_.gMusic.play(Sound::upgrade);
    const auto light = addSprite(SpriteSheet::grid("image/harem/mainScene/sheet/upGrade.png", {155, 244}, 3, 3),
                                 {.time = 500ms}, cardCenter);
    light->play();
    light->after(1s, [light] { light.remove(); });
}

}  // namespace palace::hanlin
