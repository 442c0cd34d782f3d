/*
 * Ties each `Sound` to a name and a file through one table, and plays it through the `Audio` that
 * the object was given. A row's position equals the enumerator's value, so going from sound to
 * file is an index, and going from name to sound is a search whose position is cast back. Rows
 * marked as music are streamed and left out of the preload, while the others are loaded by `init`
 * and then played.
 */
#include "core/sounds.h"

#include <algorithm>
#include <array>

#include "platform/audio/audio.h"

namespace palace {

namespace {

// The table below takes its size from the last enumerator, so a sound added after that one must
// also replace it in the size. Surplus rows do not compile, but missing ones compile and leave
// empty names and paths at the end. A row out of order makes one sound play another's file.
struct SoundFile {
    std::string_view name;
    std::string_view path;
    bool isMusic = false;  ///< read from its file as it plays, one piece at a time
};

/// In the order of `Sound`.
constexpr std::array<SoundFile, static_cast<std::size_t>(Sound::wokou_fighting) + 1> files{{
    {"touchTitle", "music/touchTitle.wav"},
    {"fight", "music/fight.mp3", true},
    {"diligence", "music/diligence.mp3", true},
    {"beginning", "music/beginning.mp3", true},
    {"heram", "music/heram.mp3", true},
    {"fightWin", "music/fightWin2.mp3"},
    {"fightLose", "music/fightLose.mp3"},
    {"map", "music/map.mp3", true},
    {"beautyAward", "music/beautyAward.mp3"},
    {"birth", "music/prince/birth.mp3"},
    {"worshipUpgrade", "music/worship/upgrade.wav"},
    {"awayVoice", "music/awayVoice.mp3"},
    {"dutyVoice", "music/dutyVoice.mp3"},
    {"cancelVoice", "music/cancelVoice.mp3"},
    {"heramVoice", "music/heramVoice.mp3"},
    {"cancelVoice2", "music/cancelVoice2.mp3"},
    {"heramOpen", "music/heramOpen.mp3"},
    {"btnTouch", "music/btnTouch.wav"},
    {"pressPaper", "music/pressPaper.wav"},
    {"award", "music/award.wav"},
    {"upgrade", "music/upgrade.wav"},
    {"upgrade2", "music/upgrade2.wav"},
    {"princeOpen", "music/prince/open.mp3"},
    {"harborVoice", "music/harbor/bg.mp3", true},
    {"fightBackground", "music/fight/background.mp3", true},
    {"buf", "music/fight/buf.mp3"},
    {"dao", "music/fight/dao.mp3"},
    {"huoshao", "music/fight/huoshao.mp3"},
    {"jiguang", "music/fight/jiguang.mp3"},
    {"jndao", "music/fight/jndao.mp3"},
    {"luoshi", "music/fight/luoshi.mp3"},
    {"state", "music/fight/state.mp3"},
    {"yinshi", "music/fight/yinshi.mp3"},
    {"dici", "music/fight/dici.mp3"},
    {"huobao", "music/fight/huobao.mp3"},
    {"pubu", "music/fight/pubu.mp3"},
    {"shandian", "music/fight/shandian.mp3"},
    {"shanbi", "music/fight/shanbi.mp3"},
    {"marry", "music/imperialGarden/marry.mp3"},
    {"yangxindian", "music/imperialGarden/yangxindian.mp3"},
    {"garden", "music/imperialGarden/garden.mp3", true},
    {"wokou_sword", "music/wokou/sword.wav"},
    {"wokou_fighting", "music/wokou/fighting.mp3"},
}};

void start(Audio& audio, Sound sound, bool loop) {
    // The index is not checked, so `sound` must be one of the named enumerators.
    const SoundFile& file = files[static_cast<std::size_t>(sound)];
    // This choice has to agree with `init`: "fight" is streamed and was not loaded, "fightWin" is
    // played and was.
    file.isMusic ? audio.stream(file.path, loop) : audio.play(file.path, {.loop = loop});
}

}  // namespace

// The whole name must match, with its case: "fight" is found at position 1 and gives
// `Sound::fight`, while an unknown name gives no value.
std::optional<Sound> soundNamed(std::string_view name) {
    const auto file = std::ranges::find(files, name, &SoundFile::name);
    return file == files.end() ? std::nullopt : std::optional{static_cast<Sound>(file - files.begin())};
}

void Sounds::init() {
    for (const SoundFile& file : files) {
        if (!file.isMusic) audio_.load(file.path);
    }
}

void Sounds::play(Sound sound) {
    start(audio_, sound, false);
}

void Sounds::loop(Sound sound) {
    start(audio_, sound, true);
}

// Takes a path and not a name, and skips the table, so the file is never streamed, even one that
// the table marks as music.
void Sounds::playFile(std::string_view path) {
    audio_.play(path);
}

// No record is kept of what was started, so a single sound cannot be stopped from here.
void Sounds::stopAll() {
    audio_.stopAll();
}

}  // namespace palace
