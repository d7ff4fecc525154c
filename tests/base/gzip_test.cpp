/*
 * Checks gzip packing and unpacking from three sides. Packed output must carry a correct trailer
 * and read back unchanged, a stream fixed in the source must unpack to known text, and damaged or
 * oversized streams must yield an error text instead of a value. The random input comes from a
 * fixed seed, so a failure repeats.
 */
#include "base/gzip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/hash.h"
#include "base/random.h"

namespace {

// Builds the value from the highest byte down: 06 00 00 00 gives 6. The cast to unsigned char
// keeps bytes from 0x80 up from sign-extending over the upper bits.
std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// `printf 'hello\n' | gzip -n`
const std::string kHelloGz(
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xcb\x48\xcd\xc9\xc9\xe7\x02"
    "\x00\x20\x30\x3a\x36\x06\x00\x00\x00",
    26);

TEST(Gzip, RoundTripsInTheGzipFileFormat) {
    base::Random random(1);
    std::string data;
    for (int i = 0; i < 100000; ++i) {
        // About one byte in four is random and the rest cycle through 'a' to 'g', so the input
        // mixes repeats with noise.
        data += static_cast<char>(random.Range(0, 4) == 0 ? random.Range(0, 256) : 'a' + i % 7);
    }
    for (const std::string& input : {std::string(), std::string("x"), data}) {
        const std::string packed = base::GzipCompress(input);
        // Header: signature, deflate method; trailer: CRC-32 and length of the input.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_TRUE(base::LooksGzipped(packed));
        EXPECT_EQ(packed[2], '\x08');
        EXPECT_EQ(LittleEndian32(packed, packed.size() - 8), base::Crc32(input));
        EXPECT_EQ(LittleEndian32(packed, packed.size() - 4), input.size());
        EXPECT_EQ(base::GzipDecompress(packed).value(), input);
    }
    EXPECT_LT(base::GzipCompress(std::string(10000, 'a')).size(), 100u);
}

TEST(Gzip, ReadsWhatTheGzipToolWrites) {
    EXPECT_EQ(base::GzipDecompress(kHelloGz).value(), "hello\n");
    // Members written one after another read as one text.
    EXPECT_EQ(base::GzipDecompress(kHelloGz + base::GzipCompress("again")).value(), "hello\nagain");
}

TEST(Gzip, RefusesDamagedOrOversizedStreams) {
    std::string flipped = kHelloGz;
    // The trailer is the last 8 of 26 bytes, so index 20 falls in the checksum at 18 to 21.
    flipped[kHelloGz.size() - 6] ^= 0x01;  // a byte of the CRC-32
    const struct {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"hello", "not gzip data"},
        {"", "not gzip data"},
        {kHelloGz.substr(0, 20), "truncated gzip stream"},
        {flipped, "incorrect data check"},
        {kHelloGz + "junk", "unexpected bytes after the gzip stream"},
    };
    for (const auto& c : cases) {
        const auto result = base::GzipDecompress(c.bytes);
        ASSERT_FALSE(result) << c.error;
        EXPECT_EQ(result.error(), c.error);
    }
    const std::string bomb = base::GzipCompress(std::string(1 << 20, '\0'));
    EXPECT_EQ(base::GzipDecompress(bomb, 1000).error(), "inflates past the size limit");
    // The limit is inclusive: exactly 1048576 bytes still pass.
    EXPECT_TRUE(base::GzipDecompress(bomb, 1 << 20));
}

}  // namespace
