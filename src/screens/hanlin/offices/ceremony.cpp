/*
 * Shows the two steps that follow an appointment: a scroll that the player seals with a tap, and a
 * box that presents the skill the office grants. Each adds its own views to the parent and reports
 * its end through a callback, so the caller decides what comes next. Neither changes the player's
 * state; they only draw the minister and office they are given.
 */
#include "screens/hanlin/offices/ceremony.h"

#include <fmt/format.h>

#include "screens/hanlin/offices/office_pieces.h"
#include "screens/hanlin/offices/texts.h"
#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/effects/seal_stamp.h"

namespace palace::hanlin {
namespace {

// The appointment, on its scroll
constexpr Point heading{240, 128};
constexpr Point card{240, 296};
constexpr Point appointment{240, 458};
constexpr Point grantedSkill{240, 492};
constexpr Point bonuses{120, 526};
constexpr TextStyle appointmentStyle{.size = 28, .color = color::crimson, .bold = true};
constexpr TextStyle grantedStyle{.size = 26, .color = color::walnut, .bold = true};
// The seal: it rests at the left, and prints at the right
constexpr Point restingSealAt{130, 630};
constexpr Point printCenter{340, 625};
// The box of a new skill
constexpr Point skillIcon{108, 362};
constexpr Place skillName{166, 334, ReferencePoint::CenterLeft};
constexpr Point skillEffects{166, 354};
constexpr double skillEffectsWidth = 255;
constexpr double skillBoxHeight = 300;
constexpr double cardScale = 0.8;
constexpr int scrollDim = 178;
constexpr Point okButton{240, 496};

void writeAppointment(Game& game, Group& scroll, const Minister& minister, const OfficeRow& office) {
    const Tables& tables = game.gSetting;
    scroll.addImage("image/hanlin/office/scroll.png", screenCenter);
    scroll.addImage("image/hanlin/office/appointment.png", heading);
    newHead(game, scroll,
            {.typeID = AwardType::Minister,
             .sizeID = CardSize::Large,
             .setID = minister.id,
             .addedStarlv = minister.breakStarLevel},
            card)
        ->setScale(cardScale);
    // Joins the lead-in, the minister's name, the linking words and the office's name into one
    // line, with the name of the office's level in brackets.
    scroll.addText(
        fmt::format("{}{}{}{}  ({})", game.gString[texts::appointing], nameOf(tables.minister, minister.id),
                    game.gString[texts::appointedAs], office.name, nameOf(tables.ministerOfficerLevel, office.level)),
        appointmentStyle, appointment);
    scroll.addText(game.gString[texts::grantedSkill] + nameOf(tables.ministerSkillNew, office.skill), grantedStyle,
                   grantedSkill);
    addBonuses(game, scroll, office, bonuses,
               {.names = texts::grantedBonusNames, .nameColor = color::walnut, .valueColor = color::pine});
}

}  // namespace

void appointmentCeremony(Game& game, Group& parent, const Minister& minister, const OfficeRow& office,
                         Callback onDone) {
    // Everything of the ceremony hangs on this group, including the timer below. The references to
    // its children hold only while the group exists.
    Group& scroll = *parent.addGroup();
    Box& veil = *addBlocker(scroll, scrollDim);
    writeAppointment(game, scroll, minister, office);

    Image& restingSeal = *scroll.addImage("image/hanlin/office/restingSeal.png", restingSealAt);
    Image& print = *scroll.addImage("image/hanlin/other/stamp.png", printCenter);
    Image& seal = *scroll.addImage("image/hanlin/other/yuxi2.png", printCenter);
    // The print and the moving seal stay hidden until the tap; until then only the resting seal
    // shows.
    print.setVisible(false);
    seal.setVisible(false);

    // The voice is looked up now, so the tap handler keeps just a number and does not depend on
    // `minister` later.
    const int voice = game.gSetting.minister.at(minister.id).music;
    const auto stamp = [&game, &scroll, &restingSeal, &seal, &print, voice, onDone = std::move(onDone)] {
        // The resting seal's visibility serves as the flag that the scroll is still unsealed. A
        // second tap finds it hidden and returns, so the voice, the stamp and `onDone` are not
        // started twice.
        if (!restingSeal.isVisible()) return;
        restingSeal.setVisible(false);
        game.gMusic.playFile(fmt::format("music/minister/{}.mp3", voice));
        apply8(game, scroll, seal, print, onDone);
    };
    // The veil takes taps only after 300 ms, so a tap carried over from the screen before cannot
    // seal the scroll at once.
    scroll.after(300ms, [&veil, stamp] { veil.onTap(stamp); });
}

void newSkillBox(Game& game, Group& parent, const OfficeRow& office, Callback onClose) {
    const MinisterSkillRow& skill = game.gSetting.ministerSkillNew.at(office.skill);
    // The frame's own close button is left out, because both buttons below must go through `close`
    // to reach `onClose`.
    const auto box = getBoxInfo(game, parent, {.heightCount = skillBoxHeight}, CloseButton::None);
    const Point title = box->frame().titlePosition();
    box->addImage("image/hanlin/office/newSkill.png", title);
    addSkillIcon(*box, skill, skillIcon);
    box->addText(skill.name, styles::name, skillName);
    addEffects(*box, skill.effects, skillEffects, skillEffectsWidth);

    // The box is removed before `onClose` runs, so whatever the caller opens next does not share
    // the screen with it. Each button gets its own copy of this callback.
    const auto close = [box, onClose = std::move(onClose)] {
        box.remove();
        onClose();
    };
    addButton(game, *box, ButtonImages::withOver("image/prompt/close.png"), box->frame().closePosition(), close);
    addButton(game, *box, ButtonImages::withOver("image/hanlin/button/ok.png"), okButton, close);
}

}  // namespace palace::hanlin
