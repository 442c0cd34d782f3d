#pragma once

#include <string>

#include "rules/battle/slots.h"
#include "ui/controls.h"

// Simple effects for a board of twelve slots, which need no `Board`. The battle scene does not use them.
namespace palace::fightScene::fightEffectMod {

/// Counted from 1, from the left and from the top.
struct Cell {
    int column = 1;
    int row = 1;

    bool operator==(const Cell&) const = default;
};

Cell Orientation_ToRowAndLine(battle::Slot slot);

enum class Figures { Red, Green };
enum class Mark { Critical, Dodge };

Handle<Group> NumToImg(Group& parent, std::string_view text, Figures figures, Point center);

/// Each effect is drawn in `layer`, and removes itself.
struct Effects {
    Game& game;
    Group& layer;

    void Show_SkillName_Effect(battle::Slot slot, const std::string& name, Callback onEnd) const;
    void Show_Skill_Effect(battle::Slot slot, int effect) const;
    void Hit_And_Draw_Back(DisplayObject& head, battle::Slot slot) const;
    /// Afterimages of a portrait, spread from one slot toward another.
    void Shadow_Effect(int imgId, battle::Slot from, battle::Slot to) const;
    void HurtNum_Effect(battle::Slot slot, std::string_view text, Figures figures) const;
    void Show_TextImg_Effect(battle::Slot slot, Mark mark) const;
    void VS_Effect(Callback onEnd) const;
};

}  // namespace palace::fightScene::fightEffectMod
