/*
 * Builds small WAV and Ogg Vorbis files in memory and checks what AudioClip and AudioClipLoader
 * make of them. Sines are the usual input, since their length, level and steepest step can be
 * worked out and compared with the decoded samples. Decoded clips are read as interleaved stereo
 * at kRate, whatever the source had, so frame n is at samples 2n and 2n + 1. The loader tests
 * replace the file system with a map and count the reads to see the cache at work.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_test_util.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using audiotest::kRate;

// The sample count is cut down to a whole number: 0.5 seconds at 22050 give 11025 samples. The
// wave starts at zero and amplitude is its peak, not its RMS.
std::vector<float> MonoSine(float hz, int rate, float seconds, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hz *
                                          static_cast<float>(i) / static_cast<float>(rate));
    }
    return samples;
}

// Encodes mono samples as an Ogg Vorbis file in memory.
std::vector<std::byte> EncodeVorbis(const std::vector<float>& mono, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // returns the bytes.
    EXPECT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.4f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::vector<std::byte> bytes;
    ogg_page page;
    // The page only points into the stream's buffers, which later calls on the stream may reuse,
    // so header and body are copied out at once, in that order.
    auto append = [&] {
        for (auto [data, size] :
             {std::pair{page.header, page.header_len}, std::pair{page.body, page.body_len}}) {
            const auto* first = reinterpret_cast<const std::byte*>(data);
            bytes.insert(bytes.end(), first, first + size);
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the three header packets out now, since Vorbis audio has to begin on a fresh
    // page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append();
    }
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(mono.size()));
    std::copy(mono.begin(), mono.end(), buffer[0]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(mono.size()));
    // A count of zero marks the end of the input; without it the encoder would keep waiting for
    // more samples and the last blocks would not come out.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) {
                append();
            }
        }
    }
    // Takes whatever pageout has held back for a fuller page.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append();
    }
    // The block and the analysis state refer to the info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// Both channels of the decoded clip carry the tone at its level.
void ExpectStereoTone(const AudioClip& clip, float seconds, float rms) {
    // The tolerances leave room for resampling and for Vorbis, which is lossy. The level is taken
    // over the middle half only, which keeps effects at the two ends out of it. Left and right
    // must match because the source was mono.
    EXPECT_NEAR(clip.LengthSeconds(), seconds, 0.01f);
    const std::vector<float> s = clip.CopySamples();
    const std::span<const float> middle = std::span(s).subspan(s.size() / 4, s.size() / 2);
    EXPECT_NEAR(audiotest::Rms(middle), rms, 0.03f);
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        ASSERT_FLOAT_EQ(s[i], s[i + 1]) << "frame " << i / 2;
    }
}

TEST(AudioClipTest, DecodesMonoWavAtAnotherRateIntoMixerLayout) {
    std::vector<std::int16_t> pcm;
    for (float s : MonoSine(440.f, 22050, 0.5f, 0.5f)) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(s * 32767.f)));
    }
    const AudioClipPtr clip = AudioClip::Decode("tone", audiotest::Wav16(pcm, 1, 22050));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "tone");
    // The RMS of a sine is its peak divided by the square root of 2, here 0.5 / 1.414, about
    // 0.354.
    ExpectStereoTone(*clip, 0.5f, 0.5f / std::numbers::sqrt2_v<float>);
    EXPECT_EQ(clip->Length(), clip->Frames() * base::kTicksPerSecond / kRate);
}

// A clip longer than the decoder's conversion blocks comes out whole and without a click where
// one block meets the next.
TEST(AudioClipTest, ALongResampledWavIsWholeAndSmoothAcrossConversionBlocks) {
    std::vector<std::int16_t> pcm;
    for (float s : MonoSine(440.f, 22050, 3.f, 0.5f)) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(s * 32767.f)));
    }
    const AudioClipPtr clip = AudioClip::Decode("long", audiotest::Wav16(pcm, 1, 22050));
    ASSERT_NE(clip, nullptr);
    // 3 seconds at 22050 are 66150 samples, so exactly 3 * kRate frames are due; a frame lost or
    // doubled at a block boundary would show.
    EXPECT_EQ(clip->Frames(), pcm.size() * static_cast<std::size_t>(kRate) / 22050);
    ExpectStereoTone(*clip, 3.f, 0.5f / std::numbers::sqrt2_v<float>);
    // The steepest step of this tone at the mixer's rate, with room for rounding.
    const float steepest = 0.5f * 2 * std::numbers::pi_v<float> * 440.f / kRate * 1.3f;
    const std::vector<float> s = clip->CopySamples();
    // Steps by two to compare left samples only, as the right channel was just checked to be
    // equal. The last 1000 frames or so are left out, so the end of the sound does not count as a
    // click.
    for (std::size_t i = 2; i + 2 < s.size() - 2000; i += 2) {
        ASSERT_LT(std::abs(s[i + 2] - s[i]), steepest) << "frame " << i / 2;
    }
}

// Samples must lie within -1 to 1: full scale becomes 32767, and 1.5 would give about 49150, which
// does not fit in 16 bits.
std::vector<std::int16_t> Pcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(s * 32767.f)));
    }
    return pcm;
}

// A chunk the reader must step over, of odd length so that its pad byte counts.
std::vector<std::byte> WithListChunk(std::vector<std::byte> wav) {
    // Four bytes of name, the size 3 as a little-endian number, three bytes of content and one pad
    // byte. The size leaves out the pad, so a reader that moves on by 3 instead of 4 would look
    // for the next chunk one byte early.
    const std::vector<std::byte> list{std::byte{'L'}, std::byte{'I'}, std::byte{'S'},
                                      std::byte{'T'}, std::byte{3},   std::byte{0},
                                      std::byte{0},   std::byte{0},   std::byte{'a'},
                                      std::byte{'b'}, std::byte{'c'}, std::byte{0}};
    // The first 12 bytes are the RIFF tag, the size and the WAVE tag; chunks begin right after
    // them.
    wav.insert(wav.begin() + 12, list.begin(), list.end());
    return wav;
}

// A 16-bit file at the mixer's rate plays from its bytes, sample for sample as the decoder
// would have made it; other files, and headers that do not hold together, take the decoder.
TEST(AudioClipTest, LastingSixteenBitFilesAtTheMixerRatePlayInPlaceAsTheyWouldDecode) {
    const auto mono = Pcm16(MonoSine(440.f, kRate, 0.25f, 0.5f));
    const auto stereo = Pcm16(audiotest::StereoSine(660.f, kRate / 4, 0.4f));
    auto truncated = audiotest::Wav16(stereo, 2, kRate);
    // A stereo frame takes 4 bytes, so one byte of the last frame is left, while the header still
    // announces the full length.
    truncated.resize(truncated.size() - 3);  // ends inside a frame
    auto noFormat = audiotest::Wav16(mono, 1, kRate);
    // Byte 12 begins the name of the first chunk, so the format chunk is no longer recognised.
    noFormat[12] = std::byte{'x'};
    const struct {
        const char* name;
        std::vector<std::byte> bytes;
        bool inPlace;
    } cases[] = {
        {"mono", audiotest::Wav16(mono, 1, kRate), true},
        {"stereo", audiotest::Wav16(stereo, 2, kRate), true},
        {"another chunk first", WithListChunk(audiotest::Wav16(mono, 1, kRate)), true},
        {"truncated", truncated, true},
        {"another rate", audiotest::Wav16(mono, 1, 22050), false},
        {"no format chunk", noFormat, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClipPtr lasting = AudioClip::FromLastingBytes(c.name, c.bytes);
        const AudioClipPtr decoded = AudioClip::Decode(c.name, c.bytes);
        // Both ways in must agree on whether the bytes are playable at all; when both give null
        // there is nothing more to compare.
        ASSERT_EQ(lasting != nullptr, decoded != nullptr);
        if (!lasting) {
            continue;
        }
        EXPECT_EQ(lasting->IsStreamed(), c.inPlace);
        EXPECT_EQ(lasting->Frames(), decoded->Frames());
        // Exact equality, without tolerance: playing in place must not differ from decoding by
        // even a rounding step.
        EXPECT_EQ(lasting->CopySamples(), decoded->CopySamples());
        // Mixing a stretch in the middle adds the same samples at the gain.
        std::vector<float> mix(std::size_t{2} * 100, 0.25f);
        // Mixes 100 frames from frame 1000, which are 200 samples from sample 2000. The buffer
        // starts at 0.25 instead of zero, so a mix that overwrites rather than adds would fail.
        lasting->MixInto(1000, 100, 0.5f, mix.data());
        const std::vector<float> whole = decoded->CopySamples();
        for (std::size_t i = 0; i < mix.size(); ++i) {
            ASSERT_FLOAT_EQ(mix[i], 0.25f + 0.5f * whole[2000 + i]) << "sample " << i;
        }
    }
}

TEST(AudioClipTest, DecodesOggVorbis) {
    const auto bytes = EncodeVorbis(MonoSine(440.f, 44100, 0.5f, 0.5f), 44100);
    const AudioClipPtr clip = AudioClip::Decode("tone", bytes);
    ASSERT_NE(clip, nullptr);
    ExpectStereoTone(*clip, 0.5f, 0.5f / std::numbers::sqrt2_v<float>);
}

TEST(AudioClipTest, DamagedOrUnknownBytesGiveNullAndAWarningNamingTheClip) {
    std::vector<std::byte> wav = audiotest::Wav16(std::vector<std::int16_t>(1000, 100), 1, 8000);
    // A standard 16-bit WAV header is 44 bytes long, so 30 bytes end before any sample.
    wav.resize(30);
    std::vector<std::byte> ogg = EncodeVorbis(MonoSine(440.f, 8000, 0.2f, 0.5f), 8000);
    ogg.resize(ogg.size() / 3);
    const std::vector<std::byte> text{std::byte{'h'}, std::byte{'i'}};
    for (const auto& bytes : {wav, ogg, text, std::vector<std::byte>{}}) {
        // A new capture for each input, so a warning from one cannot pass for that of the next.
        testsupport::LogCapture log;
        EXPECT_EQ(AudioClip::Decode("broken", bytes), nullptr);
        EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "'broken'"));
    }
}

TEST(AudioClipLoaderTest, FindsWavBeforeOggCachesAndWarnsOncePerMissingName) {
    const auto wav = audiotest::Wav16(std::vector<std::int16_t>(480, 1000), 1, kRate);
    const auto ogg = EncodeVorbis(MonoSine(440.f, kRate, 0.3f, 0.5f), kRate);
    // The transparent comparator lets find take the string_view path without building a string.
    // The keys show the paths that the loader makes from a bare name: folder, name, extension.
    std::map<std::string, std::vector<std::byte>, std::less<>> files{
        {"audio/both.wav", wav}, {"audio/both.ogg", ogg}, {"audio/only.ogg", ogg}};
    int reads = 0;
    AudioClipLoader loader([&](std::string_view path) -> std::optional<std::vector<std::byte>> {
        ++reads;
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    });
    const AudioClipPtr both = loader.Load("both");
    ASSERT_NE(both, nullptr);
    // 480 frames can only be the WAV; the Ogg file under the same name lasts 0.3 seconds.
    EXPECT_EQ(both->Frames(), 480);
    EXPECT_EQ(loader.Load("both"), both);
    // One read for two loads: the WAV was tried first and found, so the Ogg path was not asked
    // for, and the second load came from the cache.
    EXPECT_EQ(reads, 1);
    EXPECT_NEAR(loader.Load("only")->LengthSeconds(), 0.3f, 0.01f);
    // A name that already has its extension reaches the Ogg file that the WAV otherwise hides.
    EXPECT_NE(loader.Load("both.ogg"), nullptr);

    testsupport::LogCapture log;
    EXPECT_EQ(loader.Load("missing"), nullptr);
    EXPECT_EQ(loader.Load("missing"), nullptr);
    // Every captured line counts, so the second failed load must stay silent.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "'missing'"));
}

}  // namespace
}  // namespace engine
