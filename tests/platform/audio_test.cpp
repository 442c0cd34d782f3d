#include "platform/audio/audio.h"

#include <cstdlib>

#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/missing_assets.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"

namespace palace {
namespace {

/// Three seconds of silence at the mixer's own rate, longer than a sound that stays decoded for good.
std::string longSound() {
    constexpr std::uint32_t rate = 44'100;
    constexpr std::uint32_t frameBytes = 4;  // Two channels of 16 bits.
    constexpr std::uint32_t dataBytes = rate * frameBytes * 3;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16U, 4}, {1U, 2}, {2U, 2}, {rate, 4}, {rate * frameBytes, 4}, {frameBytes, 2}, {16U, 2}})
        put(value, bytes);
    wav += "data";
    put(dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

// Ten of them weigh more than the budget for sounds that were not loaded, and all still play.
TEST(AudioTest, ASoundIsNotFreedWhilePlayingThoughOthersCrowdItsBudget) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform platform;
    constexpr int sounds = 10;
    for (int sound = 0; sound < sounds; ++sound) platform.documents().write(fmt::format("{}.wav", sound), longSound());
    MissingAssets missing;
    Audio audio{platform.documents(), missing, true};
    audio.play("0.wav", {.loop = true});
    for (int sound = 1; sound < sounds; ++sound) audio.play(fmt::format("{}.wav", sound));
    EXPECT_EQ(Mix_Playing(-1), sounds);
    EXPECT_TRUE(missing.all().empty());
}

}  // namespace
}  // namespace palace
