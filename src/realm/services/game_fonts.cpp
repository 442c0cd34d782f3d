/*
 * Tells whether a character is in both Chinese fonts that fontconfig picks, so that role names can
 * be checked. The character sets are looked up once and then only read.
 */
#include "realm/services/game_fonts.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include "base/log.h"

namespace palace::realm {
namespace {

using CharSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

/// The characters of the font that the system matches to `name`, as the client's does; none without one.
CharSet charactersOf(const char* name) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy};
    // `FcFontMatch` expects a pattern with its defaults filled in.
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match{config ? FcFontMatch(config.get(), wanted.get(), &result) : nullptr, FcPatternDestroy};
    FcCharSet* characters = nullptr;
    // A match is the nearest font, which may lack Chinese, so one Chinese character is tested.
    if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, U'宮')) {
        logWarning("no Chinese font was found: role names are not checked against it");
        return {nullptr, FcCharSetDestroy};
    }
    // The set belongs to `match`, which ends with this function, so the caller gets its own
    // reference.
    return {FcCharSetCopy(characters), FcCharSetDestroy};
}

}  // namespace

bool gameFontsDraw(char32_t character) {
    // Static, so a font installed later counts only after a restart.
    static const CharSet regular = charactersOf("Noto Sans CJK TC:lang=zh-tw");
    static const CharSet bold = charactersOf("Noto Sans CJK TC:lang=zh-tw:bold");
    const auto draws = [character](const CharSet& font) { return !font || FcCharSetHasChar(font.get(), character); };
    return draws(regular) && draws(bold);
}

}  // namespace palace::realm
