#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace palace {

class Folder;
class MissingAssets;

struct PlayOptions {
    bool loop = false;
    /// Replaces whatever plays on this channel, from 0 to 3. Without one, sounds overlap.
    std::optional<int> channel;
};

/// Plays the WAV and MP3 files of the pack. With no audio device it only checks that they exist.
class Audio {
public:
    Audio(const Folder& pack, MissingAssets& missing, bool useDevice);
    ~Audio();

    /// Decodes a sound ahead of its first play, and keeps it.
    void load(std::string_view path);
    /// A sound that was not loaded is kept for a while after it ends, within a small budget.
    void play(std::string_view path, PlayOptions options = {});
    /// Plays long music as it is read from its file, in place of the stream before.
    void stream(std::string_view path, bool loop);

    void stop(int channel);
    void stopAll();

    /// From 0 to 1.
    void setVolume(double volume);
    [[nodiscard]] double volume() const { return volume_; }

    /// The paths of the latest plays, the newest last.
    [[nodiscard]] const std::deque<std::string>& played() const { return played_; }
    void forgetPlayed() { played_.clear(); }

private:
    class Mixer;

    /// The file's full path; it is reported when there is none.
    std::optional<std::string> locate(std::string_view path);
    void note(std::string_view path);

    const Folder& pack_;
    MissingAssets& missing_;
    std::unique_ptr<Mixer> mixer_;  ///< null without a device
    std::deque<std::string> played_;
    double volume_ = 1;
};

}  // namespace palace
