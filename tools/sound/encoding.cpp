/*
 * Turns two channels of samples into the bytes of a WAV or an MP3 file. The WAV is put together by
 * hand from nested chunks, while the MP3 comes from LAME, whose negative results become
 * exceptions. Both take the length of the first channel for the two, so the channels must be
 * equally long.
 */
#include "sound/encoding.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace palace::sound {

namespace {

template <class Number>
std::string littleEndian(Number value) {
    std::string bytes;
    // The lowest byte comes first on any machine: 0x1234 gives 34 12. The type of the argument
    // sets the width of the field, so changing a type changes the file's layout.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string chunk(const char* name, const std::string& body) {
    // The size counts the body alone, without the name and the size field.
    return name + littleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

std::size_t checked(int lameResult) {
    if (lameResult < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(lameResult));
    return static_cast<std::size_t>(lameResult);
}

}  // namespace

std::string encodeWav(const Stereo& sound) {
    constexpr std::uint16_t plainSamples = 1;
    constexpr std::uint16_t channels = 2;
    constexpr std::uint16_t sampleBits = 16;
    constexpr std::uint16_t frameBytes = channels * sampleBits / 8;
    const std::string format = littleEndian(plainSamples) + littleEndian(channels) + littleEndian(sampleRate) +
                               littleEndian(sampleRate * frameBytes) + littleEndian(frameBytes) +
                               littleEndian(sampleBits);
    std::string frames;
    for (std::size_t i = 0; i < sound.front().size(); ++i) {
        for (const Samples& channel : sound) {
            // Expects samples from -1 to 1, as larger ones do not fit 16 bits. 1.0 becomes 32767
            // and 0.5, at 16383.5, rounds to 16384. The channels alternate sample by sample.
            frames += littleEndian(static_cast<std::int16_t>(std::lround(channel[i] * INT16_MAX)));
        }
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", frames));
}

std::string encodeMp3(const Stereo& sound) {
    constexpr int kilobitsASecond = 160;
    constexpr int quickSearch = 7;
    constexpr std::size_t flushBytes = 16'384;

    // The pointer owns the encoder and closes it even when `checked` throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame{lame_init(), lame_close};
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_brate(lame.get(), kilobitsASecond);
    lame_set_quality(lame.get(), quickSearch);
    // Has to follow the settings and come before any encoding, because LAME puts them into effect
    // here.
    checked(lame_init_params(lame.get()));

    const auto& [left, right] = sound;
    // 160 kilobits are 20000 bytes a second, so one byte per sample is enough at any rate above
    // 20000, with extra room for the flush.
    std::vector<unsigned char> bytes(left.size() + flushBytes);
    std::size_t size =
        checked(lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), static_cast<int>(left.size()),
                                              bytes.data(), static_cast<int>(bytes.size())));
    // Writes the samples LAME still holds back, right behind the bytes so far.
    size += checked(lame_encode_flush(lame.get(), bytes.data() + size, static_cast<int>(bytes.size() - size)));
    // Overwrites the first frame, which LAME reserved for its tag, so the size stays as it is.
    lame_get_lametag_frame(lame.get(), bytes.data(), size);
    return {bytes.data(), bytes.data() + size};
}

}  // namespace palace::sound
