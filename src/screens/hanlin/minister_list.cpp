#include "screens/hanlin/minister_list.h"

#include "rules/hanlin/lineup.h"
#include "rules/hanlin/talents.h"
#include "rules/levelling.h"
#include "rules/rounding.h"
#include "screens/hanlin/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/cards/card_sorts.h"

namespace palace::hanlin {
namespace {

constexpr std::string_view inLineupNote = "（已上陣）";

struct ModeTraits {
    MinisterOrder order = MinisterOrder::Roster;
    double top = 160;
    double height = 560;
    bool opensDetail = false;
    bool showsCardLevel = false;
};

ModeTraits traitsOf(ListMode mode) {
    switch (mode) {
        case ListMode::All: return {.opensDetail = true};
        case ListMode::Foster: return {};
        case ListMode::Dispatch: return {.order = MinisterOrder::Dispatch};
        case ListMode::Appointment: return {MinisterOrder::Appointment, 158, 562, true, true};
        case ListMode::Reinforcement: return {MinisterOrder::Reinforcement, 115, 590, true, true};
    }
    return {};
}

bool isFielded(const PlayerState& player, MinisterKey key) {
    return standsIn(player.ministerBattleArray, key) || standsIn(player.reinforcements, key);
}

bool isListed(const PlayerState& player, ListMode mode, MinisterKey key) {
    switch (mode) {
        case ListMode::Appointment: return !standsIn(player.reinforcements, key);
        case ListMode::Dispatch:
            return std::ranges::count(player.zhengwu.government, LineupSlot{key}, &AffairQueue::minister) == 0;
        case ListMode::Reinforcement: return !isFielded(player, key);
        default: return true;
    }
}

std::vector<MinisterKey> membersOf(const PlayerState& player, ListMode mode) {
    std::vector<MinisterKey> keys;
    for (const auto& [key, minister] : player.userMinister) {
        if (isListed(player, mode, key)) keys.push_back(key);
    }
    return ministerCardSort(player, std::move(keys), traitsOf(mode).order);
}

std::string skillName(const Tables& tables, const Minister& minister) {
    const MinisterSkillRow* const skill = getSkillInfo(tables, minister.skill);
    return skill ? skill->name : std::string{};
}

}  // namespace

MinisterList::MinisterList(Parent parent, Game& game, MinisterListOptions options)
    : View(parent, game), options_(std::move(options)), ministerIds_(membersOf(player(), options_.flag)) {
    const ModeTraits traits = traitsOf(options_.flag);
    addListFooter(*this, options_.pageText);
    pages_ = add<PagedList>(game,
                            PagedListOptions{
                                .top = traits.top,
                                .height = traits.height,
                                .count = ministerIds_.size(),
                                .drawRow = [this](Group& row, std::size_t index) { drawRow(row, ministerIds_[index]); },
                                .rowStep = rowStep,
                                .topPadding = 10,
                                .isLocked = options_.isHelp,
                                .start = {player().mListOptions.page, player().mListOptions.scroll_y},
                                .pageText = options_.pageText,
                                .emptyText = options_.emptyText,
                                .onTurn = [this](int page) { game_.rt.data.mListOptions = {.page = page}; },
                            });
    addImage("image/hanlin/hall/shade.png", {240, 720, ReferencePoint::BottomCenter});
}

void MinisterList::drawRow(Group& row, MinisterKey key) {
    const Minister* const minister = findIn(player().userMinister, key);
    if (!minister) return;

    const auto frame = addRowFrame(row, nameOf(tables().minister, minister->id));
    addHead(row, key, *minister);
    switch (options_.flag) {
        case ListMode::All: addSummary(row, key, *minister); return addInheritButton(row, key, *minister);
        case ListMode::Foster:
            addSummary(row, key, *minister);
            return addRowButton(row, "image/hanlin/hall/foster.png", key)->setVisible(minister->fosterTimes > 0);
        case ListMode::Appointment:
            frame->onTap([this, key] { options_.listener(key); });
            return addAppointment(row, key);
        case ListMode::Dispatch: return addDispatch(row, key, *minister);
        case ListMode::Reinforcement: return addReinforcement(row, key, *minister);
    }
}

void MinisterList::addHead(Group& row, MinisterKey key, const Minister& minister) {
    const ModeTraits traits = traitsOf(options_.flag);
    const auto head = newHead(game_, row,
                              {.typeID = AwardType::Minister,
                               .sizeID = CardSize::Small,
                               .setID = minister.id,
                               .addedStarlv = minister.breakStarLevel,
                               .lv = traits.showsCardLevel ? std::optional{minister.lv} : std::nullopt},
                              rowCard);
    head->setSize({92, 115});
    if (traits.opensDetail) head->onTap([this, key] { openDetail(key); });
}

void MinisterList::addSummary(Group& row, MinisterKey key, const Minister& minister) {
    addFigure(row, text(texts::rowLevel), levelText(minister.lv, minister.breakThroughLv), rowLine(0));
    addFigure(row, text(texts::rowPower), checkedStats(game_, key).power, rowLine(1));
    addFigure(row, text(texts::rowSkill), skillName(tables(), minister), rowLine(2));
    if (isFielded(player(), key)) addRowNote(row, inLineupNote);
}

void MinisterList::addInheritButton(Group& row, MinisterKey key, const Minister& minister) {
    if (minister.lv < levelCap(tables(), player())) {
        addButton(game_, row, "image/hanlin/hall/inherit.png", rowButton,
                  [this, key] { gotoScene(game_, scene::inheritance, {.index = key}); });
        return;
    }
    row.addImage("image/hanlin/hall/inherit_grey.png", rowButton)->onTap([this] {
        promptLines(game_, {text(texts::atLevelCap), text(texts::raiseEmperor)});
    });
}

void MinisterList::addAppointment(Group& row, MinisterKey key) {
    const Attributes att = checkedStats(game_, key).att;
    addFigure(row, text(texts::rowAttack), floorToAmount(att[Attribute::Attack]), rowLine(0));
    addFigure(row, text(texts::rowDefence), floorToAmount(att[Attribute::Defence]), rowLine(1));
    addFigure(row, text(texts::rowTroops), floorToAmount(att[Attribute::Troops]), rowLine(2));
    addFigure(row, text(texts::rowCommand), commandOf(tables(), player(), {key}), rowLine(1) + Point{135, 0});

    constexpr Point box{410, 60};
    row.addImage("image/hanlin/hall/checkBox.png", box);
    if (options_.isSelected(key)) row.addImage("image/hanlin/hall/tick.png", box);
    if (options_.isCardLock(key)) row.addImage("image/hanlin/hall/lock.png", box);
}

void MinisterList::addDispatch(Group& row, MinisterKey key, const Minister& minister) {
    if (const OfficeRow* const office = tables().ministerOfficer.find(minister.position)) {
        const TextId kind = office->typeId == MinisterKind::Civil ? texts::civil : texts::military;
        addFigure(row, text(texts::rowGrade), nameOf(tables().ministerOfficerLevel, office->level) + text(kind),
                  rowLine(0) + Point{0, 8});
    }
    addFigure(row, text(texts::rowExploit), options_.exploitOf(key), rowLine(2) - Point{0, 8});
    if (standsIn(player().ministerBattleArray, key)) addRowNote(row, inLineupNote);
    addRowButton(row, "image/hanlin/hall/dispatch.png", key);
}

void MinisterList::addReinforcement(Group& row, MinisterKey key, const Minister& minister) {
    addFigure(row, text(texts::reserveAttack), floorToAmount(checkedStats(game_, key).att[Attribute::Attack]),
              rowLine(0));
    addFigure(row, text(texts::reserveOffice), nameOf(tables().ministerOfficer, minister.position), rowLine(1));
    addFigure(row, text(texts::reserveSkill), skillName(tables(), minister), rowLine(2));
    addRowButton(row, options_.replaces ? "image/hanlin/hall/replace.png" : "image/hanlin/hall/dispatch.png", key);
}

Handle<Button> MinisterList::addRowButton(Group& row, const ButtonImages& images, MinisterKey key) {
    return addButton(game_, row, images, rowButton, [this, key] { options_.listener(key); });
}

void MinisterList::openDetail(MinisterKey key) {
    game_.gMusic.play(Sound::btnTouch);
    const ListPosition position = pages_->listPosition();
    game_.rt.data.mListOptions = {position.page, position.scrollY};
    gotoScene(game_, scene::ministerDetail, {.id = key, .sceneFlag = options_.flag});
}

}  // namespace palace::hanlin
