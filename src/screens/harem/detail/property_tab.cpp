#include "screens/harem/detail/property_tab.h"

#include <fmt/format.h>

#include "core/data_check.h"
#include "rules/harem/beauty_growth.h"
#include "rules/harem/ranks.h"
#include "screens/harem/detail/texts.h"
#include "screens/harem/parts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/text_units.h"
#include "ui/pieces/progress_bar.h"

namespace palace::harem {

namespace {

using namespace detail_texts;

// Who she is, on its panel
constexpr Point identityCenter{240, 258};
constexpr Size identitySize{440, 200};
constexpr Point portraitCenter{100, 238};
constexpr Size portraitSize{100, 120};
constexpr Point badgeCenter{100, 328};
constexpr Size badgeSize{120, 47};
constexpr Point nameStart{172, 182};
constexpr double biographyX = 172;
constexpr double biographyTop = 212;
constexpr int biographyUnits = 30;
constexpr double biographyGap = 5;
constexpr TextStyle biographyStyle{.size = 21, .color = color::ivory};
// Her figures
constexpr Point attributesHeading{240, 386};
constexpr double leftColumn = 44;
constexpr double rightColumn = 262;
constexpr double firstRowY = 424;
constexpr double secondRowY = 460;
constexpr double experienceY = 498;
constexpr double barX = 130;
constexpr Size barSize{300, 20};
/// What follows a figure: a palace's bonus or the break-through levels.
constexpr double toExtra = 2;
// Her rank's bonuses and the etiquette toward the next
constexpr Point rankHeading{240, 552};
/// From a heading's centre to its underline's.
constexpr Point toHeadingLine{0, 18};
constexpr double bonusRowY = 590;
constexpr double secondBonusY = 626;
constexpr double etiquetteY = 664;
constexpr FigureStyle figureStyle{{.size = 24, .color = color::apricot}, {.size = 24, .color = color::apricot}};
constexpr TextStyle extraStyle{.size = 24, .color = color::willow};
constexpr TextStyle headingStyle{.size = 27, .color = color::amber, .bold = true};
constexpr TextStyle barTextStyle{.size = 20, .color = Color::white(), .bold = true};

void addExtra(Group& parent, const Text& value, const std::string& extra) {
    parent.addText(extra, extraStyle, {value.bounds().right() + toExtra, value.y(), ReferencePoint::CenterLeft});
}

void addHeading(Group& parent, const std::string& text, Point center) {
    parent.addImage("image/conquerWorld/other/greenLine.png", center + toHeadingLine);
    parent.addText(text, headingStyle, center);
}

}  // namespace

Point PropertyTab::cardCenter() {
    return portraitCenter;
}

PropertyTab::PropertyTab(Parent parent, Game& game, BeautyKey key) : View(parent, game) {
    const Beauty& beauty = player().userBeauty.at(key);
    addIdentity(beauty);
    addAttributes(beauty);
    addRank(beauty);
    detect_beautyLv(game);
}

void PropertyTab::addIdentity(const Beauty& beauty) {
    const BeautyRow& config = tables().beauty.at(beauty.beautyid);
    addImage("image/harem/backGround/beautyInfo.png", identitySize, identityCenter);
    newHead(game_, *this,
            {.typeID = AwardType::Beauty,
             .sizeID = CardSize::Small,
             .setID = beauty.beautyid,
             .addedStarlv = beauty.breakStarLevel},
            portraitCenter)
        ->setSize(portraitSize);
    addRankPlate(*this, beauty.titleId, badgeSize, badgeCenter);
    addText(config.name, styles::name, {nameStart, ReferencePoint::CenterLeft});

    std::string biography;
    if (const Lines* pieces = tables().galleryDetail.beauty.find(beauty.beautyid)) {
        for (const std::string& piece : *pieces) biography += piece;
    }
    double y = biographyTop;
    for (const std::string& line : cut(biography, biographyUnits)) {
        const auto shown = addText(line, biographyStyle, {biographyX, y, ReferencePoint::TopLeft});
        y += shown->height() + biographyGap;
    }
}

void PropertyTab::addAttributes(const Beauty& beauty) {
    addHeading(*this, text(attributes), attributesHeading);
    const auto charmValue = addFigure(*this, text(charm), fmt::format("{}", beautyCharm(tables(), beauty)),
                                      {leftColumn, firstRowY}, figureStyle);
    if (beauty.isConcubine()) addExtra(*this, *charmValue, fmt::format("+{}", beauty.addAtt));
    const auto levelValue =
        addFigure(*this, text(level), std::to_string(beauty.lv), {rightColumn, firstRowY}, figureStyle);
    if (beauty.breakThroughLv > 0) addExtra(*this, *levelValue, fmt::format("+{}", beauty.breakThroughLv));
    addFigure(*this, text(sons), beauty.SonCounter, {leftColumn, secondRowY}, figureStyle);
    addFigure(*this, text(daughters), beauty.DaughterCounter, {rightColumn, secondRowY}, figureStyle);

    addText(text(experience), figureStyle.label, {leftColumn, experienceY, ReferencePoint::CenterLeft});
    const Amount need = experienceNeed(tables(), beauty.lv);
    addTroughBar(*this, {barX, experienceY - barSize.height / 2, barSize.width, barSize.height},
                 need > 0 ? static_cast<double>(beauty.experience) / need : 1);
    addText(fmt::format("{}/{}", beauty.experience, need), barTextStyle, {barX + barSize.width / 2, experienceY});
}

void PropertyTab::addRank(const Beauty& beauty) {
    addHeading(*this, text(rankBonuses), rankHeading);
    const ConcubineTitleRow& rank = tables().concubineTitles.at(beauty.titleId);
    const std::array<std::pair<TextId, Point>, 3> bonuses{
        {{attack, {leftColumn, bonusRowY}}, {defence, {rightColumn, bonusRowY}}, {troops, {leftColumn, secondBonusY}}}};
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        addFigure(*this, text(bonuses[i].first), bonusText(rank.addAtt[i]), bonuses[i].second, figureStyle);
    }
    addText(text(etiquette), figureStyle.label, {leftColumn, etiquetteY, ReferencePoint::CenterLeft});
    addEtiquetteGauge(*this, etiquetteOf(tables(), beauty),
                      {barX, etiquetteY - barSize.height / 2, barSize.width, barSize.height}, barTextStyle.size);
}

}  // namespace palace::harem
