#include "platform/audio/audio.h"

#include <algorithm>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/missing_assets.h"
#include "platform/storage/folder.h"

namespace palace {

namespace {

constexpr int channelCount = 32;
constexpr int chosenChannels = 4;
constexpr std::size_t playsRemembered = 64;
/// A loaded sound up to this size (a second and a half) stays decoded. A longer one, or one played without being
/// loaded, is kept within the budget while it is among the latest played.
constexpr std::uint32_t shortSound = 256 << 10;
constexpr std::size_t passingBudget = std::size_t{4} << 20;
/// The device plays this many sample frames at a time, about 23 ms. Closing it waits for two such buffers to play
/// out, while the game is ending; a buffer half as long closes sooner, but the mixer then wakes twice as often, which
/// costs a screen left alone about a fifth of its processor time.
constexpr int bufferSamples = 1024;

/// The file is opened and closed here because the mixer leaves open one that it cannot decode.
Mix_Chunk* decode(const std::string& file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose};
    return source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
}

}  // namespace

/// An open audio device. Its operations return false for a file that does not decode.
class Audio::Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(44'100, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(channelCount);
        Mix_ReserveChannels(chosenChannels);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        sounds_.clear();
        music_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const std::string& file) {
        const bool decodes = decoded(file, true) != nullptr;
        trimPassing();
        return decodes;
    }

    bool play(const std::string& file, PlayOptions options) {
        Mix_Chunk* const sound = decoded(file, false);
        const int channel = options.channel ? std::clamp(*options.channel, 0, chosenChannels - 1) : -1;
        if (sound) Mix_PlayChannel(channel, sound, options.loop ? -1 : 0);
        trimPassing();
        return sound != nullptr;
    }

    bool stream(const std::string& file, bool loop) {
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
    }

private:
    Mix_Chunk* decoded(const std::string& file, bool keep) {
        const auto [entry, isNew] = sounds_.try_emplace(file);
        Sound& sound = entry->second;
        if (isNew) sound.chunk.reset(decode(file));
        sound.kept = sound.kept || (keep && sound.chunk && sound.chunk->alen <= shortSound);
        sound.lastUse = ++uses_;
        return sound.chunk.get();
    }

    struct Sound {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        bool kept = false;
        std::uint64_t lastUse = 0;
    };

    static bool isPlaying(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    /// Frees the passing sounds that have been silent longest, down to the budget.
    void trimPassing() {
        std::size_t bytes = 0;
        std::vector<std::pair<std::uint64_t, std::string>> byAge;
        for (const auto& [file, sound] : sounds_) {
            if (sound.kept || !sound.chunk) continue;
            bytes += sound.chunk->alen;
            byAge.emplace_back(sound.lastUse, file);
        }
        std::ranges::sort(byAge);
        for (const auto& [lastUse, file] : byAge) {
            if (bytes <= passingBudget) break;
            const auto sound = sounds_.find(file);
            if (isPlaying(sound->second.chunk.get())) continue;
            bytes -= sound->second.chunk->alen;
            sounds_.erase(sound);
        }
    }

    std::map<std::string, Sound> sounds_;
    std::uint64_t uses_ = 0;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

Audio::Audio(const Folder& pack, MissingAssets& missing, bool useDevice)
    : pack_(pack), missing_(missing), mixer_(useDevice ? Mixer::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::load(std::string_view path) {
    const auto file = locate(path);
    if (file && mixer_ && !mixer_->load(*file)) missing_.report(AssetKind::Sound, path);
}

void Audio::play(std::string_view path, PlayOptions options) {
    note(path);
    const auto file = locate(path);
    if (file && mixer_ && !mixer_->play(*file, options)) missing_.report(AssetKind::Sound, path);
}

void Audio::stream(std::string_view path, bool loop) {
    note(path);
    const auto file = locate(path);
    if (file && mixer_ && !mixer_->stream(*file, loop)) missing_.report(AssetKind::Sound, path);
}

void Audio::stop(int channel) {
    if (mixer_) Mix_HaltChannel(std::clamp(channel, 0, chosenChannels - 1));
}

void Audio::stopAll() {
    if (!mixer_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void Audio::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (!mixer_) return;
    const int level = static_cast<int>(volume_ * MIX_MAX_VOLUME);
    Mix_Volume(-1, level);
    Mix_VolumeMusic(level);
}

std::optional<std::string> Audio::locate(std::string_view path) {
    if (pack_.exists(path)) return pack_.pathOf(path)->string();
    missing_.report(AssetKind::Sound, path);
    return {};
}

void Audio::note(std::string_view path) {
    if (played_.size() == playsRemembered) played_.pop_front();
    played_.emplace_back(path);
}

}  // namespace palace
