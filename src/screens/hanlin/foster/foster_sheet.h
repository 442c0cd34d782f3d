#pragma once

#include <array>
#include <string>

#include "ui/view.h"

namespace palace::hanlin {

/// The labelled blanks of the foster screen. The empty view leaves them so, and a minister's view fills them in.
class FosterSheet : public View {
public:
    struct Labels {
        std::array<TextId, 4> info;  ///< level, office, skill, rolls left
        TextId currentHeading;
        std::array<TextId, 3> current;
        TextId resultHeading;
        std::array<TextId, 3> result;
        TextId itemCount;
        TextId hint;
    };

    static constexpr Point cardCenter{134, 282};
    static constexpr double cardScale = 0.76;
    static constexpr double buttonY = 680;

    FosterSheet(Parent parent, Game& game, const Labels& labels);

    void updateItemCount();

    Handle<Text> name;
    std::array<Handle<Text>, 4> info;
    std::array<Handle<Text>, 3> current;
    std::array<Handle<Text>, 3> result;
    Handle<Text> hint;

private:
    std::array<Handle<Text>, 3> addSection(double centerX, TextId heading, const std::array<TextId, 3>& labels);

    Handle<Text> itemCount_;
};

}  // namespace palace::hanlin
