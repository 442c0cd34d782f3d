/*
 * Plays sounds through Sounds and Audio and then reads the list of missing assets, where a file
 * that cannot be found or decoded ends up. The fixture picks SDL's dummy driver before a test
 * makes its Audio, so no sound card is needed.
 */
#include "core/sounds.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "base/install_paths.h"
#include "platform/audio/audio.h"
#include "platform/missing_assets.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Decodes and mixes in earnest, into a device that nobody hears.
struct SoundsTest : testing::Test {
    // SDL reads the variable when audio is opened, so it must be set before an Audio exists. The 1
    // overwrites a value that an earlier test left in the process.
    SoundsTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Folder pack{defaultPackDir()};
    MissingAssets missing;
};

TEST_F(SoundsTest, EveryNamedSoundAndVoiceOfThePackPlays) {
    Audio audio{pack, missing, true};
    Sounds sounds{audio};
    sounds.init();
    // Walks the enum by number up to wokou_fighting; a sound placed after that one would not be
    // tried.
    for (int sound = 0; sound <= static_cast<int>(Sound::wokou_fighting); ++sound)
        sounds.loop(static_cast<Sound>(sound));

    const Tables tables = loadTables(defaultTablesDir());
    const auto speak = [&](std::string_view folder, const auto& voice) {
        sounds.playFile(fmt::format("music/{}/{}.mp3", folder, voice));
    };
    for (const auto& minister : tables.minister.rows()) {
        speak("minister", minister.music);
        speak("minister/info", minister.music2);
    }
    // The music column names two files, one in beauty and one in beauty/fight, while music2
    // belongs to beauty/shangci.
    for (const auto& beauty : tables.beauty.rows()) {
        speak("beauty", beauty.music);
        speak("beauty/fight", beauty.music);
        speak("beauty/shangci", beauty.music2);
    }
    EXPECT_THAT(missing.all(), IsEmpty());
}

TEST_F(SoundsTest, ANameFromATableFindsItsFile) {
    Audio audio{pack, missing, false};
    Sounds sounds{audio};
    sounds.play(*soundNamed("jndao"));
    sounds.play(Sound::fightWin);
    // The file's name need not be the enumerator's: fightWin plays fightWin2.mp3.
    EXPECT_THAT(audio.played(), ElementsAre("music/fight/jndao.mp3", "music/fightWin2.mp3"));
    EXPECT_EQ(soundNamed("thunder"), std::nullopt);
}

TEST_F(SoundsTest, MissingAndBrokenFilesAreReportedOnce) {
    Platform platform;
    platform.documents().write("broken.wav", "not a sound");
    Audio audio{platform.documents(), missing, true};
    // Both paths are played and streamed, four failures in all, yet each file may be listed just
    // once.
    for (const char* path : {"absent.mp3", "broken.wav"}) {
        audio.play(path);
        audio.stream(path, true);
    }
    EXPECT_THAT(missing.all(), ElementsAre(MissingAsset{AssetKind::Sound, "absent.mp3"},
                                           MissingAsset{AssetKind::Sound, "broken.wav"}));
}

TEST_F(SoundsTest, NoAudioDeviceIsNoError) {
    // Replaces the fixture's dummy driver with one that does not exist, so opening the device
    // fails. The calls below must still be harmless and must not report their files as missing.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio audio{pack, missing, true};
    Sounds sounds{audio};
    sounds.init();
    sounds.loop(Sound::beginning);
    audio.setVolume(0.5);
    sounds.stopAll();
    EXPECT_THAT(missing.all(), IsEmpty());
}

}  // namespace
}  // namespace palace
