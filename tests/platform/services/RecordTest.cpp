/*
 * Checks how structs with RECORD_FIELDS turn into JSON and back. FromJson is lenient about what is
 * missing, while FromWholeJson wants all that the writer writes; both throw RecordError for text
 * that doesn't fit the type. Records are mostly compared through their JSON, which covers every
 * listed field at once.
 */
#include "platform/services/Record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/Random.h"

namespace {

struct Inner {
    // Not zero, so a value kept from construction can be told from one that was cleared.
    int count = 7;
    RECORD_FIELDS(count)
};

struct Sample {
    enum class Mood { Calm, Wild };

    float single = 0;
    double wide = 0;
    std::optional<std::string> note;
    Mood mood = Mood::Calm;
    Vec3 place{0};
    std::vector<std::uint8_t> bytes;
    std::vector<Inner> list;
    bool flag = false;
    // The order here is the order of the members in the JSON.
    RECORD_FIELDS(single, wide, note, mood, place, bytes, list, flag)
};

TEST(Record, FieldsAreWrittenInTheirOrder) {
    // 0.1f must come out as 0.1 and not as the longer digits of the double nearest to it. The enum
    // is written as its number.
    const Sample sample{0.1f, 1e300, std::nullopt, Sample::Mood::Wild, {1, -2.5f, 0}, {0, 255}, {{1}, {2}}, true};
    const std::string json = ToJson(sample);
    EXPECT_EQ(json, R"({"single":0.1,"wide":1e+300,"note":null,"mood":1,"place":{"x":1.0,"y":-2.5,"z":0.0},)"
                    R"("bytes":[0,255],"list":[{"count":1},{"count":2}],"flag":true})");
    EXPECT_EQ(ToJson(FromJson<Sample>(json)), json);
}

TEST(Record, EveryNumberReturnsBitForBit) {
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    std::vector<Sample> samples = {{-0.f, -0.0},
                                   {Float::max(), Double::max()},
                                   {Float::denorm_min(), Double::denorm_min()},
                                   {Float::infinity(), -Double::infinity()},
                                   {Float::quiet_NaN(), Double::quiet_NaN()},
                                   // Its shortest text, read through a double, rounds to the neighbouring float.
                                   {7.038531e-26f, 9007199254740992.0}};
    Random random;
    while (samples.size() < 2000) {
        const Sample drawn{std::bit_cast<float>(static_cast<std::uint32_t>(random.Bits())),
                           std::bit_cast<double>(random.Bits())};
        // NaN has many bit patterns, and only the quiet one listed above is expected to return
        // exactly.
        if (!std::isnan(drawn.single) && !std::isnan(drawn.wide)) samples.push_back(drawn);
    }
    for (const Sample& sample : samples) {
        const auto read = FromJson<Sample>(ToJson(sample));
        // Compares bits because == would take -0 for 0 and would never find two NaNs equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.single), std::bit_cast<std::uint32_t>(sample.single));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read.wide), std::bit_cast<std::uint64_t>(sample.wide));
    }
}

TEST(Record, TextsKeepTheirCharactersAndEmptyIsNotAbsent) {
    // The length of 17 is given because the text contains a zero byte, at which it would otherwise
    // end.
    for (const std::string& note : {std::string(), std::string("\"ひかり\"\\\n\0✨", 17)}) {
        EXPECT_EQ(FromJson<Sample>(ToJson(Sample{.note = note})).note, note);
    }
    // 0xE3 starts a three-byte UTF-8 character that never comes, so the replacement character
    // takes its place.
    EXPECT_EQ(FromJson<Sample>(ToJson(Sample{.note = "cut \xE3"})).note, "cut �");
}

TEST(Record, WhatIsMissingOrNullKeepsItsConstructionValue) {
    // The empty object and the null both give an Inner with its 7, and 3.0 is accepted as a whole
    // number. The unknown member is ignored.
    const auto read = FromJson<Sample>(R"({"list":[{},null,{"count":3.0}],"bytes":null,"newer":[1]})");
    EXPECT_EQ(ToJson(read), ToJson(Sample{.list = {{7}, {7}, {3}}}));
}

TEST(Record, AWholeTextHoldsAllThatTheWriterWrites) {
    const Sample sample{.note = std::nullopt, .list = {{1}, {2}}};
    const nlohmann::json written = nlohmann::json::parse(ToJson(sample));
    EXPECT_EQ(ToJson(FromWholeJson<Sample>(written.dump())), ToJson(sample)) << "with its null for an absent text";
    for (const char* pointer : {"/single", "/note", "/place", "/place/z", "/bytes", "/list", "/list/1/count"}) {
        SCOPED_TRACE(pointer);
        nlohmann::json lacking = written;
        const nlohmann::json::json_pointer member(pointer);
        lacking.at(member.parent_pointer()).erase(member.back());
        EXPECT_THROW(FromWholeJson<Sample>(lacking.dump()), RecordError);
        EXPECT_NO_THROW(FromJson<Sample>(lacking.dump()));
        nlohmann::json null = written;
        null[member] = nullptr;
        // `note` is the one optional among these, so null is a proper value for it, but leaving it
        // out still isn't.
        if (member.back() != "note") {
            EXPECT_THROW(FromWholeJson<Sample>(null.dump()), RecordError);
        }
    }
    EXPECT_THROW(FromWholeJson<Sample>(R"({"list":[null]})"), RecordError);
}

TEST(Record, AnythingElseIsAnError) {
    // Several of these are just out of range: 1e39 for a float, 2147483648 for an int and 256 for
    // a byte.
    for (const char* json :
         {"", "null", "[]", "{} x", R"({"flag":tr)", R"({"flag":1})", R"({"wide":"12"})", R"({"wide":1e999})",
          R"({"single":1e39})", R"({"note":5})", R"({"mood":1.5})", R"({"mood":2147483648})", R"({"place":[1,2,3]})",
          R"({"bytes":[256]})", R"({"list":{}})"}) {
        EXPECT_THROW(FromJson<Sample>(json), RecordError) << json;
    }
    // Nesting this deep must end in an error and not use up the stack.
    EXPECT_THROW(FromJson<Sample>(std::string(200'000, '[') + std::string(200'000, ']')), RecordError);
}

}  // namespace
