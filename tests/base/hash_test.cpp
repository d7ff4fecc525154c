/*
 * Checks digests, checksums, identifiers and Base64 against published values and fixed shapes. The
 * inputs include empty text and embedded zero bytes, where code that treats input as a C string
 * would go wrong.
 */
#include "base/hash.h"

#include <gtest/gtest.h>

#include <string>

#include "base/base64.h"
#include "base/guid.h"

namespace {

TEST(Hash, MatchesKnownDigests) {
    EXPECT_EQ(base::Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(base::Sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(base::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(base::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes after a zero byte count.
    EXPECT_NE(base::Sha256Hex(std::string("a\0b", 3)), base::Sha256Hex("a"));
}

TEST(Hash, Crc32MatchesTheCheckValueWholeOrInPieces) {
    EXPECT_EQ(base::Crc32("123456789"), 0xCBF43926u);
    // The second argument is the checksum of the text before, so "1234" followed by "56789" must
    // equal one pass over "123456789".
    EXPECT_EQ(base::Crc32("56789", base::Crc32("1234")), 0xCBF43926u);
    EXPECT_EQ(base::Crc32(""), 0u);
}

TEST(Guid, IsLowerCaseHexInBothForms) {
    const std::string plain = base::NewGuid();
    ASSERT_EQ(plain.size(), 32u);
    EXPECT_EQ(plain.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(plain, base::NewGuid());

    const std::string dashed = base::NewGuidDashed();
    ASSERT_EQ(dashed.size(), 36u);
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23.
    for (const std::size_t dash : {8u, 13u, 18u, 23u}) {
        EXPECT_EQ(dashed[dash], '-');
    }
    std::string digits = dashed;
    std::erase(digits, '-');
    // 36 characters less 4 dashes leave 32, so no further dash hides among the digits.
    EXPECT_EQ(digits.size(), 32u);
    EXPECT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Base64, EncodesAndRefusesForeignCharacters) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {{"", ""},
                 {"M", "TQ=="},
                 {"Ma", "TWE="},
                 {"Man", "TWFu"},
                 {std::string("\xff\x00", 2), "/wA="}};
    for (const auto& c : cases) {
        EXPECT_EQ(base::Base64Encode(c.bytes), c.text);
        EXPECT_EQ(base::Base64Decode(c.text), c.bytes);
    }
    // A line break inside the text is skipped, while '@' makes the whole decode fail.
    EXPECT_EQ(base::Base64Decode("TW\nFu"), "Man");
    EXPECT_EQ(base::Base64Decode("TW@u"), std::nullopt);
}

}  // namespace
