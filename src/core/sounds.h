#pragma once

#include <optional>
#include <string_view>

namespace palace {

class Audio;

enum class Sound {
    touchTitle,
    fight,
    diligence,
    beginning,
    heram,
    fightWin,
    fightLose,
    map,
    beautyAward,
    birth,
    worshipUpgrade,
    awayVoice,
    dutyVoice,
    cancelVoice,
    heramVoice,
    cancelVoice2,
    heramOpen,
    btnTouch,
    pressPaper,
    award,
    upgrade,
    upgrade2,
    princeOpen,
    harborVoice,
    fightBackground,
    buf,
    dao,
    huoshao,
    jiguang,
    jndao,
    luoshi,
    state,
    yinshi,
    dici,
    huobao,
    pubu,
    shandian,
    shanbi,
    marry,
    yangxindian,
    garden,
    wokou_sword,
    wokou_fighting,
};

/// The sound that a table names.
std::optional<Sound> soundNamed(std::string_view name);

/// The game's named sounds and music.
class Sounds {
public:
    explicit Sounds(Audio& audio) : audio_(audio) {}

    /// Decodes the short sounds ahead of their first play.
    void init();

    void play(Sound sound);
    void loop(Sound sound);
    /// Plays a file of the pack that has no name here, such as a voice.
    void playFile(std::string_view path);
    void stopAll();

private:
    Audio& audio_;
};

}  // namespace palace
