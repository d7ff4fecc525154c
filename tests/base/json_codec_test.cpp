/*
 * Exercises the JSON codec on a record that holds one field of nearly every supported kind. The
 * types are described to Boost.Describe, and the codec walks those descriptions to write and read
 * them. The tests then fix the exact text written, what reading tolerates, the path and wording of
 * errors, and how malformed or too deeply nested text is reported. A last test covers plain
 * documents, which compare by content and not by key order.
 */
#include "base/json_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace codec_test {

// The values differ from the positions in the list, so a number in the text can be told from an
// index: Fist is written as 10001, not 2.
enum class Kind { None = 0, Sword = 10000, Fist = 10001 };
BOOST_DESCRIBE_ENUM(Kind, None, Sword, Fist)

enum class Stage { Alpha, Beta };
// Without a description the codec could not turn "Beta" into a value or back.
BOOST_DESCRIBE_ENUM(Stage, Alpha, Beta)

// Stands in for a number type that travels as its own text.
struct Amount {
    std::string digits = "0";
    std::string ToString() const { return digits; }
    // Checks characters, not grammar: "1.5E+25" passes and "x1" gives nullopt, which the codec
    // reports as "cannot read 'x1'". The digits are copied because the result may outlive the
    // viewed text.
    static std::optional<Amount> TryParse(std::string_view text) {
        if (text.empty() || text.find_first_not_of("0123456789.Ee+-") != std::string_view::npos) {
            return std::nullopt;
        }
        return Amount{std::string(text)};
    }
    friend bool operator==(const Amount&, const Amount&) = default;
};

struct Currency {
    int id = 0;
    Amount amount;
    friend bool operator==(const Currency&, const Currency&) = default;
};
// The empty parentheses are the list of base classes; the second list names the members.
BOOST_DESCRIBE_STRUCT(Currency, (), (id, amount))

struct Wallet {
    std::vector<Currency> currencies;
    friend bool operator==(const Wallet&, const Wallet&) = default;
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (currencies))

struct Save {
    // The initial values are part of the contract: a key missing from the text leaves them as they
    // are, so reading "{}" must equal Save{}.
    std::string VERSION = "1.0.0";
    int SAVE_SLOT = 0;
    std::int64_t last_save_time = 0;
    std::uint64_t checksum = 0;
    double seconds = 0;
    float scale = 1;
    bool enabled = true;
    Kind kind = Kind::None;
    Stage stage = Stage::Alpha;
    // Starts engaged with an empty wallet, so a missing key leaves a wallet and an explicit null
    // removes it.
    std::optional<Wallet> wallet = Wallet{};
    // Starts empty, and an empty optional is written as null with its key kept.
    std::optional<std::vector<int>> wishlist;
    std::vector<std::string> names;
    std::map<int, std::string> labels;
    // Keeps insertion order, so "zeta" is written before "alpha"; a std::map would sort them.
    base::OrderedMap<std::string, int> counts;
    std::map<Kind, int> by_kind;
    base::Vec2 offset;
    base::Color tint;
    base::Json extra;
    // Compares member by member, so a new field joins the round-trip check without a change here.
    friend bool operator==(const Save&, const Save&) = default;
};
// The codec sees the members listed here, and their order is the order of keys in the text. A new
// field must be added to this list, or it is neither written nor read.
BOOST_DESCRIBE_STRUCT(Save, (),
                      (VERSION, SAVE_SLOT, last_save_time, checksum, seconds, scale, enabled, kind,
                       stage, wallet, wishlist, names, labels, counts, by_kind, offset, tint,
                       extra))

}  // namespace codec_test

// Switches Stage from numbers to names in written text, while reading accepts both. The
// specialization has to stand before the first use of the codec on Stage, since a template may not
// be specialized after it was instantiated.
template <>
inline constexpr bool base::kJsonEnumAsName<codec_test::Stage> = true;
// Makes Amount travel as a JSON string through its ToString and TryParse, so "1.5E+25" keeps its
// spelling instead of becoming a number.
template <>
struct base::JsonAdapter<codec_test::Amount> : base::JsonTextAdapter<codec_test::Amount> {};

namespace {

using base::DeserializeJson;
using base::SerializeJson;
using codec_test::Kind;
using codec_test::Save;
using codec_test::Stage;

// Gives the fields values other than their defaults, so that a field lost on the way shows up as a
// difference from the record read back.
Save FullSave() {
    Save save;
    save.VERSION = "2.0.0";
    save.SAVE_SLOT = -3;
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
    // return 9007199254740992.
    save.last_save_time = 9007199254740993;
    save.checksum = std::numeric_limits<std::uint64_t>::max();
    save.seconds = 0.1;
    // Must come out as 0.1. Widened to double and written in full it would read
    // 0.10000000149011612.
    save.scale = 0.1f;
    save.enabled = false;
    save.kind = Kind::Fist;
    save.stage = Stage::Beta;
    save.wallet = codec_test::Wallet{{{1, {"1234567"}}, {2, {"1.5E+25"}}}};
    save.wishlist = std::vector<int>{7, 8};
    save.names = {"甲", "b"};
    save.labels = {{-1, "minus"}, {2, "two"}};
    save.counts["zeta"] = 1;
    save.counts["alpha"] = 2;
    save.by_kind = {{Kind::Sword, 5}};
    save.offset = {1.5f, -2};
    save.tint = {0.5f, 0.25f, 1, 1};
    save.extra = base::Json::parse(R"({"z":[1,{"y":null}],"a":true})");
    return save;
}

TEST(JsonCodec, RoundTripsEveryKindOfField) {
    const Save save = FullSave();
    const std::string text = SerializeJson(save);
    const auto read = DeserializeJson<Save>(text);
    ASSERT_TRUE(read) << read.error().ToString();
    EXPECT_EQ(*read, save);
    // Writing the result again and comparing texts also covers key order and the form of the
    // numbers.
    EXPECT_EQ(SerializeJson(*read), text);
}

TEST(JsonCodec, WritesCompactTextInDeclarationOrder) {
    Save save = FullSave();
    // Emptied so that the expected text shows how a missing optional value is written.
    save.wishlist.reset();
    EXPECT_EQ(
        SerializeJson(save),
        R"({"VERSION":"2.0.0","SAVE_SLOT":-3,"last_save_time":9007199254740993,)"
        R"("checksum":18446744073709551615,"seconds":0.1,"scale":0.1,"enabled":false,)"
        R"("kind":10001,"stage":"Beta","wallet":{"currencies":[{"id":1,"amount":"1234567"},)"
        R"({"id":2,"amount":"1.5E+25"}]},"wishlist":null,"names":["甲","b"],)"
        R"("labels":{"-1":"minus","2":"two"},"counts":{"zeta":1,"alpha":2},)"
        R"("by_kind":{"10000":5},"offset":{"x":1.5,"y":-2.0},)"
        R"("tint":{"r":0.5,"g":0.25,"b":1.0,"a":1.0},"extra":{"z":[1,{"y":null}],"a":true}})");
}

TEST(JsonCodec, KeepsSixtyFourBitIntegersExact) {
    // Both signs just past 2^53 and the two ends of the type, where rounding or a wrong sign would
    // show.
    for (const std::int64_t ticks :
         {std::int64_t{9007199254740993}, std::int64_t{-9007199254740993},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        Save save;
        save.last_save_time = ticks;
        const auto read = DeserializeJson<Save>(SerializeJson(save));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->last_save_time, ticks);
    }
}

TEST(JsonCodec, ReadsTolerantly) {
    // An empty object is the default record.
    auto read = DeserializeJson<Save>("{}");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Save{});

    // Unknown keys are skipped, missing ones keep their defaults, null keeps a plain field's
    // default and empties an optional one, a whole number written as a float reads as an integer,
    // and enumerations read by number or by name.
    read = DeserializeJson<Save>(
        R"({"future":{"deep":[1]},"SAVE_SLOT":4.0,"enabled":null,"wallet":null,)"
        R"("kind":"Sword","stage":1,"by_kind":{"Fist":2,"10000":1},"offset":{"y":3}})");
    ASSERT_TRUE(read) << read.error().ToString();
    EXPECT_EQ(read->SAVE_SLOT, 4);
    EXPECT_TRUE(read->enabled);
    EXPECT_EQ(read->VERSION, "1.0.0");
    EXPECT_FALSE(read->wallet.has_value());
    EXPECT_EQ(read->kind, Kind::Sword);
    // Stage is written by name, yet the number 1 still reads as Beta.
    EXPECT_EQ(read->stage, Stage::Beta);
    // "Fist" and "10000" name keys in the two accepted ways within one object.
    EXPECT_EQ(read->by_kind, (std::map<Kind, int>{{Kind::Sword, 1}, {Kind::Fist, 2}}));
    EXPECT_EQ(read->offset, (base::Vec2{0, 3}));

    // Reading into a value keeps what the text does not mention.
    Save kept = FullSave();
    // FromJson fills an existing value, so fields without a key keep what FullSave put there and
    // not the defaults of Save.
    ASSERT_TRUE(base::FromJson(base::Json::parse(R"({"SAVE_SLOT":9})"), kept));
    EXPECT_EQ(kept.SAVE_SLOT, 9);
    EXPECT_EQ(kept.names, FullSave().names);
}

TEST(JsonCodec, NamesThePathOfABadValue) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"wallet":{"currencies":[{"id":1,"amount":"1"},{"id":2},{"id":3,"amount":true}]}})",
         "wallet.currencies[2].amount: expected string, got boolean"},
        {R"({"wallet":{"currencies":[{"amount":"x1"}]}})",
         "wallet.currencies[0].amount: cannot read 'x1'"},
        {R"({"SAVE_SLOT":"3"})", "SAVE_SLOT: expected integer, got string"},
        {R"({"SAVE_SLOT":3000000000})", "SAVE_SLOT: 3000000000 is out of range"},
        {R"({"SAVE_SLOT":1.5})", "SAVE_SLOT: expected integer, got 1.5"},
        {R"({"checksum":-1})", "checksum: -1 is out of range"},
        {R"({"scale":1e300})", "scale: 1e+300 is out of range"},
        {R"({"stage":"Gamma"})", "stage: unknown name 'Gamma'"},
        {R"({"kind":[]})", "kind: expected number or name, got array"},
        {R"({"wishlist":[1,"2"]})", "wishlist[1]: expected integer, got string"},
        {R"({"labels":{"one":"a"}})", "labels.one: invalid key 'one'"},
        {R"({"counts":{"a":1,"b":{}}})", "counts.b: expected integer, got object"},
        {R"({"tint":{"g":"red"}})", "tint.g: expected number, got string"},
        {"[1]", "expected object, got array"},
        {"null", "the text holds null"},
    };
    // An error reads as path, colon, message; at the root the path is empty and the message stands
    // alone. In the first row the entry with id 2 has no amount and passes, so the path names
    // index 2, the first entry with a wrong type.
    for (const auto& c : cases) {
        const auto read = DeserializeJson<Save>(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().ToString(), c.error) << c.text;
    }
}

TEST(JsonCodec, ReportsUnreadableTextWithoutThrowing) {
    const auto truncated = DeserializeJson<Save>(R"({"VERSION":)");
    ASSERT_FALSE(truncated);
    EXPECT_THAT(truncated.error().ToString(), testing::StartsWith("parse error at line 1"));

    EXPECT_FALSE(DeserializeJson<Save>(""));
    // The byte 0xff never occurs in valid UTF-8, so reading refuses it, whereas writing replaces
    // it.
    EXPECT_FALSE(DeserializeJson<Save>("\"\xff\""));

    // Nesting deep enough to exhaust the stack of a recursive writer is refused up front.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const auto nested = base::ParseJson(deep);
    ASSERT_FALSE(nested);
    // Looks for part of the message, so the depth limit itself can change without touching this
    // test.
    EXPECT_THAT(nested.error().message, testing::HasSubstr("nested deeper"));
}

TEST(JsonCodec, WritesInvalidUtf8AsReplacementCharacters) {
    Save save;
    save.VERSION = "a\xff";
    // The written text must be valid UTF-8 or this read would fail. The stray byte comes back as
    // U+FFFD, which is the three bytes EF BF BD.
    const auto read = DeserializeJson<Save>(SerializeJson(save));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->VERSION, "a\xEF\xBF\xBD");
}

TEST(JsonDocument, KeepsKeyOrderAndComparesByContent) {
    const auto doc = base::ParseJson(R"({"b":1,"a":[2,3],"c":{"y":1,"x":2}})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(base::DumpJson(*doc), R"({"b":1,"a":[2,3],"c":{"y":1,"x":2}})");

    // Keys are reordered at both levels and 1 is written as 1.0, yet the documents count as equal.
    const auto same = base::Json::parse(R"({"c":{"x":2,"y":1.0},"a":[2,3],"b":1})");
    EXPECT_TRUE(base::JsonDeepEquals(*doc, same));
    // Order inside an array does matter, and so does a missing member.
    EXPECT_FALSE(base::JsonDeepEquals(*doc, base::Json::parse(R"({"b":1,"a":[3,2],"c":{}})")));
    EXPECT_FALSE(base::JsonDeepEquals(*doc, base::Json::parse(R"({"b":1,"a":[2,3]})")));
    // Both inner objects have two members, so comparing sizes is not enough; the keys must match
    // too.
    EXPECT_FALSE(
        base::JsonDeepEquals(*doc, base::Json::parse(R"({"b":1,"a":[2,3],"c":{"y":1,"z":2}})")));
}

}  // namespace
