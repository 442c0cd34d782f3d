/*
 * Takes sound recipes through each stage of the synthesis: notation into a phrase, JSON rows into
 * recipes, recipes into samples, and samples into MP3. The recipe and mixdown tests share one
 * plain sine instrument, so pitch and level can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "sound/encoding.h"
#include "sound/mixdown.h"

namespace palace::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The row becomes the sole entry of an array named test.json, which is why a refusal names
// test.json: [0]. One row can yield several recipes.
std::vector<Recipe> recipesOf(std::string_view row) {
    const auto instruments = JsonReader::parse(R"({"sine": {"partials": [[1, 1, 0]], "release": 0.5}})", "instruments");
    return readRecipes(JsonReader::parse(fmt::format("[{}]", row), "test.json"), readInstruments(instruments));
}

TEST(Notation, SharesBeatsAndAppliesMarks) {
    // Spaces part the beats, and the signs in a beat share it evenly; marks take no share. The
    // dash before 5' holds the 1 to 1.5, and 5' is 7 semitones plus 12, so 19. In the last beat 6
    // and its two dashes get 0.75 and 3 gets 0.25.
    const Phrase phrase = parsePhrase("1 -5' | 0- 6,./--3*");
    EXPECT_EQ(phrase.beats, 4);
    EXPECT_THAT(phrase.notes, ElementsAre(Note{0, 1.5, 0}, Note{1.5, 0.5, 19}, Note{3, 0.75, -3, 0.5, Ornament::Slide},
                                          Note{3.75, 0.25, 4, 1, Ornament::Tremolo}));
}

TEST(Recipes, AreRefusedWithFileRowAndReason) {
    // The last case closes one track and opens a second: the row loops, and 2 beats do not go
    // evenly into 3.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"instrument": "harp", "notes": "1"})", "no such instrument"},
        {R"({"instrument": "sine", "notes": "1 4"})", "starts with no note"},
        {R"({"instrument": "sine", "notes": "0'"})", "follows no note"},
        {R"({"instrument": "sine", "notes": ["1 2", "3"]})", "has 1 beats, not 2"},
        {R"({"instrument": "sine", "notes": "1 2"}, {"instrument": "sine", "notes": "1 2 3"})", "go evenly"},
    };
    for (const auto& [tracks, reason] : cases) {
        const std::string row =
            fmt::format(R"({{"path": "a.wav", "tempo": 60, "loop": true, "tracks": [{}]}})", tracks);
        EXPECT_THAT([&] { recipesOf(row); },
                    ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("test.json: [0]"), HasSubstr(reason))));
    }
}

TEST(Recipes, NumberAFamilyByItsMotifs) {
    const auto family = recipesOf(
        R"({"path": "v/{}.mp3", "first": 21, "tempo": 60, "tracks": [{"instrument": "sine"}], "motifs": ["1", "3 5"]})");
    // Numbering runs on from first: "1" becomes 21 and "3 5" becomes 22, with 2 beats.
    ASSERT_EQ(family.size(), 2U);
    EXPECT_EQ(family[1].path, "v/22.mp3");
    EXPECT_EQ(family[1].beats(), 2);
}

TEST(Mixdown, PlaysInTuneAndNeverClips) {
    const Recipe tooLoud = recipesOf(
        R"({"path": "a.wav", "key": "C4", "tempo": 60, "dB": 40, "tracks": [{"instrument": "sine", "notes": "6 -"}]})")
        [0];
    const Samples left = mixDown(tooLoud).front();
    int cycles = 0;
    // Each upward crossing of zero is one cycle, so one second of them gives the frequency: 6 in
    // the key of C4 is A4, 440 Hz. The window lies inside the two-second note, clear of its onset
    // and end.
    for (std::size_t i = samplesIn(0.5); i < samplesIn(1.5); ++i) cycles += left[i] < 0 && left[i + 1] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(std::ranges::max(left), gainOf(-3), 0.01);
}

TEST(Mixdown, LoopsWithoutASeamAndAlikeEveryTime) {
    const Recipe loop = recipesOf(R"({"path": "a.mp3", "key": "C2", "tempo": 120, "loop": true, "reverb": 0.5,
                                      "tracks": [{"instrument": "sine", "notes": "0 5"}]})")[0];
    const Stereo mix = mixDown(loop);
    const Samples& left = mix.front();
    // Two beats at tempo 120 last 1 s, and the ringing tail must not lengthen that.
    ASSERT_EQ(left.size(), samplesIn(1));
    // The loop opens with a rest, so sound this early can only be the closing 5 carried round to
    // the start.
    EXPECT_GT(std::ranges::max(std::span{left}.first(samplesIn(0.02))), 0.02) << "the last note rings on";
    // In a loop the first sample follows the last, and a jump between them would click.
    EXPECT_NEAR(left.back(), left.front(), 0.003);
    EXPECT_TRUE(encodeMp3(mix) == encodeMp3(mixDown(loop)));
}

}  // namespace
}  // namespace palace::sound
