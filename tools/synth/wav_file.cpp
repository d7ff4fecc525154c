/*
 * Builds the whole file image in memory, header first and then the samples, and writes it to disk
 * in a single call. The sizes in the header come from the sample count, so nothing has to be
 * patched afterwards.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace synth {

namespace {

class LittleEndian {
public:
    void Tag(std::string_view tag) { mBytes.insert(mBytes.end(), tag.begin(), tag.end()); }
    // Shifts put the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
    void U16(std::uint16_t v) {
        mBytes.push_back(static_cast<char>(v & 0xff));
        mBytes.push_back(static_cast<char>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v & 0xffff));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    const std::vector<char>& Bytes() const { return mBytes; }

private:
    std::vector<char> mBytes;
};

}  // namespace

bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& samples, int channels,
                int rate) {
    constexpr std::uint16_t kPcm = 1, kBits = 16;
    // 36 bytes lie between the RIFF size field and the samples: 4 for "WAVE", 8 + 16 for the
    // format chunk, 8 for the data chunk's tag and size.
    constexpr std::uint32_t kFormatChunkSize = 16, kHeaderAfterSize = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    // Bytes per frame: stereo gives 2 * 16 / 8 = 4, hence 192000 bytes a second at 48000 Hz.
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBits / 8);
    LittleEndian out;
    out.Tag("RIFF");
    out.U32(kHeaderAfterSize + dataBytes);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFormatChunkSize);
    out.U16(kPcm);
    out.U16(static_cast<std::uint16_t>(channels));
    out.U32(static_cast<std::uint32_t>(rate));
    out.U32(static_cast<std::uint32_t>(rate) * blockAlign);
    out.U16(blockAlign);
    out.U16(kBits);
    out.Tag("data");
    out.U32(dataBytes);
    for (float s : samples) {
        // Unclamped, 1.5 would scale to 49151 and wrap to a negative 16-bit value; clamped it
        // gives 32767, and -1 gives -32767.
        const long q = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.Bytes().data(), static_cast<std::streamsize>(out.Bytes().size()));
    return static_cast<bool>(file);
}

}  // namespace synth
