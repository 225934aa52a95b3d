/*
 * Parses a WAV file in memory and keeps its samples, channel count, rate and length. Read checks
 * the header, then takes the format before the data, because the size of a frame depends on the
 * channels. A failed check throws from Require.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;
constexpr std::uint32_t PlainSamples = 1;
constexpr std::uint32_t BitsPerSample = 16;
constexpr std::uint32_t LowestRate = 8000;
constexpr std::uint32_t HighestRate = 192000;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// Starts from the last byte, which is the highest: 44 AC 00 00 in hex gives 0xAC44, or 44100. The
// cast to an unsigned byte keeps values above 0x7F from turning negative.
std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

// The result is a view into the file. It is empty both for a missing chunk and for one without
// content, and Read rejects either.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        // The loop condition has made sure of a whole chunk header, so this subtraction cannot
        // wrap below zero.
        Require(size <= file.size() - at - ChunkHeaderSize, "the WAV file is cut short");
        if (file.substr(at, 4) == name) return file.substr(at + ChunkHeaderSize, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

}  // namespace

REGISTER_TYPE(AudioClip, ".wav");

void AudioClip::Read(std::string bytes) {
    Require(bytes.size() >= FileHeaderSize && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE",
            "this is not a WAV file");
    ReadFormat(FindChunk(bytes, "fmt "));

    // Points into bytes, so its content is good only until the erase below. Its size is its own
    // and still holds after that.
    const std::string_view data = FindChunk(bytes, "data");
    const std::size_t frameSize = static_cast<std::size_t>(_channels) * BitsPerSample / 8;
    Require(!data.empty() && data.size() % frameSize == 0, "the WAV file has no samples, or a broken one");
    // For example, 176400 bytes of stereo are 44100 frames of 4 bytes, which last one second at a
    // rate of 44100.
    _length = static_cast<float>(data.size() / frameSize) / static_cast<float>(_sampleRate);

    // Cut in place: the music runs to megabytes.
    bytes.erase(0, static_cast<std::size_t>(data.data() - bytes.data())).resize(data.size());
    _samples = std::move(bytes);
}

void AudioClip::ReadFormat(std::string_view chunk) {
    Require(chunk.size() >= FormatSize, "the WAV file does not give its format");
    const std::uint32_t encoding = LittleEndian(chunk.substr(0, 2));
    const std::uint32_t channels = LittleEndian(chunk.substr(2, 2));
    const std::uint32_t rate = LittleEndian(chunk.substr(4, 4));
    const std::uint32_t bits = LittleEndian(chunk.substr(14, 2));
    Require(encoding == PlainSamples && bits == BitsPerSample, "a sound must hold plain 16-bit samples");
    Require(channels == 1 || channels == 2, "a sound must be mono or stereo");
    Require(rate >= LowestRate && rate <= HighestRate, "a sound's sample rate must be from 8000 to 192000");
    _channels = static_cast<int>(channels);
    _sampleRate = static_cast<int>(rate);
}

}  // namespace Engine
