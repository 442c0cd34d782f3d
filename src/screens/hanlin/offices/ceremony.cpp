#include "screens/hanlin/offices/ceremony.h"

#include <fmt/format.h>

#include "screens/hanlin/offices/office_pieces.h"
#include "screens/hanlin/offices/texts.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/cards/card.h"
#include "ui/effects/seal_stamp.h"

namespace palace::hanlin {
namespace {

constexpr Point printCenter{340, 625};

void writeAppointment(Game& game, Group& scroll, const Minister& minister, const OfficeRow& office) {
    const Tables& tables = game.gSetting;
    scroll.addImage("image/hanlin/office/scroll.png", screenCenter);
    scroll.addImage("image/hanlin/office/appointment.png", {240, 128});
    newHead(game, scroll,
            {.typeID = AwardType::Minister,
             .sizeID = CardSize::Large,
             .setID = minister.id,
             .addedStarlv = minister.breakStarLevel},
            {240, 296})
        ->setScale(0.8);
    scroll.addText(
        fmt::format("{}{}{}{}  ({})", game.gString[texts::appointing], nameOf(tables.minister, minister.id),
                    game.gString[texts::appointedAs], office.name, nameOf(tables.ministerOfficerLevel, office.level)),
        {.size = 28, .color = color::crimson, .bold = true}, {240, 458});
    scroll.addText(game.gString[texts::grantedSkill] + nameOf(tables.ministerSkillNew, office.skill),
                   {.size = 26, .color = color::walnut, .bold = true}, {240, 492});
    addBonuses(game, scroll, office, {120, 526},
               {.names = texts::grantedBonusNames, .nameColor = color::walnut, .valueColor = color::pine});
}

}  // namespace

void appointmentCeremony(Game& game, Group& parent, const Minister& minister, const OfficeRow& office,
                         Callback onDone) {
    Group& scroll = *parent.addGroup();
    Box& veil = *addBlocker(scroll, 178);
    writeAppointment(game, scroll, minister, office);

    Image& restingSeal = *scroll.addImage("image/hanlin/office/restingSeal.png", {130, 630});
    Image& print = *scroll.addImage("image/hanlin/other/stamp.png", printCenter);
    Image& seal = *scroll.addImage("image/hanlin/other/yuxi2.png", printCenter);
    print.setVisible(false);
    seal.setVisible(false);

    const int voice = game.gSetting.minister.at(minister.id).music;
    const auto stamp = [&game, &scroll, &restingSeal, &seal, &print, voice, onDone = std::move(onDone)] {
        if (!restingSeal.isVisible()) return;
        restingSeal.setVisible(false);
        game.gMusic.playFile(fmt::format("music/minister/{}.mp3", voice));
        apply8(game, scroll, seal, print, onDone);
    };
    scroll.after(300ms, [&veil, stamp] { veil.onTap(stamp); });
}

void newSkillBox(Game& game, Group& parent, const OfficeRow& office, Callback onClose) {
    const MinisterSkillRow& skill = game.gSetting.ministerSkillNew.at(office.skill);
    const auto box = getBoxInfo(game, parent, {.heightCount = 300}, CloseButton::None);
    const Point title = box->frame().titlePosition();
    box->addImage("image/hanlin/office/newSkill.png", title);
    addSkillIcon(*box, skill, {108, 362});
    box->addText(skill.name, {.size = 30, .color = color::amber, .bold = true}, {166, 334, ReferencePoint::CenterLeft});
    addEffects(*box, skill.effects, {166, 354}, 255);

    const auto close = [box, onClose = std::move(onClose)] {
        box.remove();
        onClose();
    };
    addButton(game, *box, "image/prompt/close.png", {425, title.y - 10}, close);
    addButton(game, *box, "image/hanlin/button/ok.png", {240, 496}, close);
}

}  // namespace palace::hanlin
