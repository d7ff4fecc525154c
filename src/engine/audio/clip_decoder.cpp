/*
 * Recognises a sound by its leading bytes and decodes it to interleaved floats in the mixer's
 * layout, or returns an error text. DecodeToMixerLayout() picks the decoder. WAV and Vorbis are
 * unpacked first and then pass through Convert(), while MPEG audio comes out of SDL_mixer already
 * converted. FindPcm16() stands apart: it decodes nothing and returns a view of the 16-bit samples
 * inside a WAV, valid only as long as the caller's bytes.
 */
#include "engine/audio/clip_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine::audio_detail {

namespace {

// An upper bound for one read; ov_read_float often returns fewer frames.
constexpr int kVorbisReadFrames = 4096;
// Rates outside this are taken as a damaged header rather than a sound.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

bool StartsWith(std::span<const std::byte> bytes, std::size_t offset, const char* tag) {
    const std::size_t length = std::strlen(tag);
    // The size is compared first, so input that is too short gives false and is not read past its
    // end.
    return bytes.size() >= offset + length && std::memcmp(bytes.data() + offset, tag, length) == 0;
}

// Frees the stream on each way out of Convert(), the error returns included.
struct AudioStreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// Resamples and remixes any layout SDL knows into the mixer's one.
DecodeResult Convert(SDL_AudioFormat format, int channels, int rate, const void* data,
                     std::size_t bytes) {
    // SDL's resampler keeps its last few hundred frames back even when flushed, so a tenth of a
    // second of silence goes in after the sound and the output is cut back to the true length.
    const std::size_t frameBytes =
        SDL_AUDIO_BITSIZE(format) / 8 * static_cast<std::size_t>(channels);
    // Rate and frameBytes are divisors further down, so zero has to be ruled out here. Half of
    // INT_MAX leaves room for the added silence, since SDL takes lengths as int.
    if (rate < kMinRate || rate > kMaxRate || frameBytes == 0 || bytes > INT_MAX / 2) {
        return std::string("unsupported sample layout");
    }
    const std::size_t frames = bytes / frameBytes;
    std::vector<Uint8> input(static_cast<const Uint8*>(data),
                             static_cast<const Uint8*>(data) + bytes);
    // Unsigned 8-bit samples rest at 0x80, where 0 would be a full negative swing; the other
    // formats a WAV yields rest at 0. At 44100 Hz this adds 4411 frames.
    input.resize(bytes + frameBytes * static_cast<std::size_t>(rate / 10 + 1),
                 format == AUDIO_U8 ? 0x80 : 0);
    std::unique_ptr<SDL_AudioStream, AudioStreamDeleter> stream(
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                           AudioClip::kChannels, AudioClip::kSampleRate));
    if (!stream ||
        SDL_AudioStreamPut(stream.get(), input.data(), static_cast<int>(input.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return std::string("unsupported sample layout: ") + SDL_GetError();
    }
    // SDL counts in bytes, the vector in floats.
    std::vector<float> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) /
                               sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), samples.data(),
                                       static_cast<int>(samples.size() * sizeof(float)));
    if (got < 0) {
        return std::string("conversion failed: ") + SDL_GetError();
    }
    // The true length at the new rate: 22050 frames at 22050 Hz become exactly kSampleRate frames,
    // and the padding behind them is cut. The product is taken in 64 bits because it can exceed
    // 32.
    const auto outFrames =
        static_cast<std::size_t>(static_cast<std::int64_t>(frames) * AudioClip::kSampleRate / rate);
    // The smaller count wins, so a short conversion is not stretched with zeros.
    samples.resize(
        std::min(static_cast<std::size_t>(got) / sizeof(float), outFrames * AudioClip::kChannels));
    return samples;
}

DecodeResult DecodeWav(std::span<const std::byte> bytes) {
    if (bytes.size() > INT_MAX) {
        return std::string("file too large");
    }
    SDL_RWops* io = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close io, on failure too, so it is not closed here.
    if (SDL_LoadWAV_RW(io, 1, &spec, &buffer, &length) == nullptr) {
        return std::string("damaged WAV: ") + SDL_GetError();
    }
    // Convert() works on its own copy, so the buffer can be freed straight after.
    DecodeResult result = Convert(spec.format, spec.channels, spec.freq, buffer, length);
    SDL_FreeWAV(buffer);
    return result;
}

// Vorbis reads from memory through these callbacks.
struct MemoryFile {
    // A view only; the caller's bytes must outlive the decoding.
    std::span<const std::byte> bytes;
    // Stays within [0, bytes.size()], which both callbacks below preserve. The subtraction in
    // ReadMemory() relies on it not to wrap.
    std::size_t position = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t n = std::min(wanted, file->bytes.size() - file->position);
    std::memcpy(out, file->bytes.data() + file->position, n);
    file->position += n;
    // Counts whole items as fread does; 0 at the end of the data tells Vorbis that the file is
    // over.
    return size == 0 ? 0 : n / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file->position);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, because Vorbis seeks to the end to learn
    // the length. In a 100-byte file SEEK_END with -10 lands on 90, and with 1 it fails.
    if (target < 0 || target > size) {
        return -1;
    }
    file->position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

struct VorbisFile {
    OggVorbis_File file{};
    // Set only after a successful open. A failed ov_open_callbacks cleans up after itself, so
    // ov_clear must run only for an opened file.
    bool open = false;
    ~VorbisFile() {
        if (open) {
            ov_clear(&file);
        }
    }
};

DecodeResult DecodeVorbis(std::span<const std::byte> bytes) {
    MemoryFile memory{bytes};
    // There is no close callback, since the memory belongs to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    VorbisFile vorbis;
    if (ov_open_callbacks(&memory, &vorbis.file, nullptr, 0, callbacks) != 0) {
        return std::string("damaged Ogg Vorbis stream");
    }
    vorbis.open = true;
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    // Channels and rate are copied out so that each later section can be compared with the first.
    const int channels = info->channels;
    const long rate = info->rate;
    if (channels < 1 || channels > 2) {
        return "Ogg Vorbis with " + std::to_string(channels) + " channels (1 or 2 are read)";
    }
    std::vector<float> interleaved;
    for (;;) {
        float** planes = nullptr;
        int section = 0;
        const long frames = ov_read_float(&vorbis.file, &planes, kVorbisReadFrames, &section);
        // A hole is a gap in the data. Decoding goes on after it and nothing is filled in, so the
        // clip comes out shorter by the lost part.
        if (frames == OV_HOLE) {
            continue;
        }
        // Any other negative result gives up the whole clip, including what was decoded so far.
        if (frames < 0) {
            return std::string("damaged Ogg Vorbis stream");
        }
        if (frames == 0) {
            break;
        }
        const vorbis_info* now = ov_info(&vorbis.file, section);
        // An Ogg file may chain streams of different layouts, but the samples gathered here are
        // converted together with a single channel count and rate.
        if (now->channels != channels || now->rate != rate) {
            return std::string("Ogg Vorbis stream changes its layout midway");
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c) {
                // Vorbis gives one array per channel; frame by frame they become left 0, right 0,
                // left 1, right 1.
                interleaved.push_back(planes[c][i]);
            }
        }
    }
    return Convert(AUDIO_F32SYS, channels, static_cast<int>(rate), interleaved.data(),
                   interleaved.size() * sizeof(float));
}

// MPEG audio goes through the mixer's own decoders, which need the sound device open: the mixer
// then hands back samples already in its layout.
DecodeResult DecodeMp3(std::span<const std::byte> bytes) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        return std::string("MPEG audio is decoded only while the sound device is open");
    }
    // SDL_mixer converts loaded audio to the device's layout, so this check is what allows abuf to
    // be read as floats below.
    if (rate != AudioClip::kSampleRate || format != AUDIO_F32SYS ||
        channels != AudioClip::kChannels) {
        return std::string("the sound device runs in another layout");
    }
    if (bytes.size() > INT_MAX) {
        return std::string("file too large");
    }
    SDL_RWops* io = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands io over to be closed, whether or not loading succeeds.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(io, 1);
    if (chunk == nullptr) {
        return std::string("damaged MPEG audio: ") + Mix_GetError();
    }
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    // Copied out because the chunk is freed next. alen is in bytes, hence the division.
    std::vector<float> samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    if (samples.empty()) {
        return std::string("damaged MPEG audio: no samples");
    }
    return samples;
}

// The bytes FF FB pass, since 0xFB & 0xE0 is 0xE0; FF 1B does not, since 0x1B & 0xE0 is 0. So
// short a pattern can also turn up in other data, which is why the caller tries the longer
// signatures first.
bool LooksLikeMpegAudio(std::span<const std::byte> bytes) {
    if (StartsWith(bytes, 0, "ID3")) {
        return true;
    }
    // A frame header: eleven set sync bits.
    return bytes.size() >= 4 && std::to_integer<unsigned>(bytes[0]) == 0xFF &&
           (std::to_integer<unsigned>(bytes[1]) & 0xE0) == 0xE0;
}

// Reads from the last byte down: 44 AC 00 00 gives 0, 0, 0xAC, then 0xAC44, which is 44100. The
// caller must make sure that the bytes are there and that size is at most 4.
std::uint32_t LittleEndian(std::span<const std::byte> bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) |
                std::to_integer<std::uint32_t>(bytes[offset + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<Pcm16Data> FindPcm16(std::span<const std::byte> bytes) {
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFormatSize = 16;
    constexpr std::uint32_t kPcmTag = 1;
    if (!StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<Pcm16Data> format;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t at = 12; at + kChunkHeader <= bytes.size();) {
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // Cannot wrap, because the loop condition puts body at or before the end.
        const std::size_t room = bytes.size() - body;
        if (StartsWith(bytes, at, "fmt ")) {
            // A longer format chunk is accepted and its extra fields are ignored.
            if (size < kFormatSize || room < kFormatSize) {
                return std::nullopt;
            }
            const auto channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            // Within the chunk the format tag is at 0, the channels at 2, the rate at 4 and the
            // bits per sample at 14.
            if (LittleEndian(bytes, body, 2) != kPcmTag ||
                LittleEndian(bytes, body + 14, 2) != 16 || channels < 1 || channels > 2) {
                return std::nullopt;
            }
            format = Pcm16Data{{}, channels, static_cast<int>(LittleEndian(bytes, body + 4, 4))};
        } else if (StartsWith(bytes, at, "data")) {
            // Without a format the size of a frame is unknown, so samples that come first cannot
            // be used.
            if (!format) {
                return std::nullopt;
            }
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(format->channels);
            // The chunk may claim more than the file holds, so the length is cut to what is there
            // and then to whole frames: 10 bytes of stereo give 10 - 10 % 4 = 8.
            const std::size_t length = std::min(size, room);
            format->samples = bytes.subspan(body, length - length % frameBytes);
            return format;
        }
        // With size held to room, the step below ends at most one byte past the data, where the
        // loop stops.
        if (size > room) {
            return std::nullopt;
        }
        // A 5-byte body takes 6 bytes with its padding, so the next header starts 14 bytes after
        // this one.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

// The content alone decides, so a file with a misleading extension still reaches the right
// decoder.
DecodeResult DecodeToMixerLayout(std::span<const std::byte> bytes) {
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        return DecodeWav(bytes);
    }
    if (StartsWith(bytes, 0, "OggS")) {
        return DecodeVorbis(bytes);
    }
    if (LooksLikeMpegAudio(bytes)) {
        return DecodeMp3(bytes);
    }
    return std::string("neither WAV, Ogg Vorbis nor MPEG audio");
}

}  // namespace engine::audio_detail
