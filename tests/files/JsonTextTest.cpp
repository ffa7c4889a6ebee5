/*
 * Checks which JSON texts the parser takes, and that a refusal says what is wrong and where. A
 * table of texts runs through the throwing and the discarding form, each with sorted and with
 * ordered objects, and all four have to agree on whether a text is taken. A second test checks
 * that what was taken keeps its order and values.
 */
#include "files/JsonText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tindral::files {
namespace {

// nested(2) gives [[1]], so `depth` is the number of levels that the parser has to count.
std::string nested(int depth, std::string_view inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner) +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The same for objects: objects(2) gives {"k":{"k":1}}.
std::string objects(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += R"({"k":)";
    return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

// `refusal` is a part of the expected message, not the whole of it, so a row may name just the
// path or just the reason.
struct Case {
    std::string name;
    std::string text;
    /// Empty when the text is taken.
    std::string refusal;
    int depthLimit = JsonDepthLimit;
};

TEST(JsonText, TakesWhatIsShallowAndUniqueAndRefusesTheRestSayingWhere) {
    using namespace std::string_literals;
    // The texts with a NUL byte need the s suffix, since a plain literal would end at that byte.
    // Lines and columns count from 1: {"a": 1} has 8 characters, which puts the NUL at column 9.
    // Paths are JSON pointers, where a slash in a key becomes ~1 and a tilde ~0. 1e400 is refused
    // because a double ends near 1.8e308.
    const std::vector<Case> cases{
        {"an object", R"({"a": 1, "b": [true, null, "x"]})", ""},
        {"a bare value", "42", ""},
        {"nesting at the limit", nested(JsonDepthLimit), ""},
        {"nesting past the limit", nested(JsonDepthLimit + 1), "/0/0/0/0/0/0/0/0"},
        {"nesting far past the limit", nested(100'000), "nests deeper than 64 levels"},
        {"objects past the limit", objects(JsonDepthLimit + 1), "nests deeper than 64 levels"},
        {"objects at the limit", objects(JsonDepthLimit), ""},
        {"brackets inside a string", R"({"s": ")" + nested(100'000) + "\"}", ""},
        {"a key given twice", R"({"guestToken": "own", "guestToken": "other"})", "/guestToken is given twice"},
        {"a key given twice deeper", R"({"x": [0, {"g": 1, "g": 2}]})", "/x/1/g is given twice"},
        {"one key in two objects", R"([{"a": 1}, {"a": 2}])", ""},
        {"a key with a slash and a tilde", R"({"a/~": {"k": 1, "k": 1}})", "/a~1~0/k is given twice"},
        {"a control letter in a key", "{\"a\\u0001\": {\"k\": 1, \"k\": 1}}", "/a\\x01/k is given twice"},
        {"not JSON", "not json", "not JSON: "},
        {"empty", "", "not JSON: "},
        {"cut short", R"({"a": [1, 2)", "not JSON: "},
        {"bad UTF-8", "\"\xff\"", "not JSON: "},
        {"a NUL after the text", "{\"a\": 1}\0{\"b\": 2}"s, "not JSON: a NUL byte at line 1, column 9"},
        {"a NUL on a later line", "[1,\n 2]\n\0"s, "not JSON: a NUL byte at line 3, column 1"},
        {"a NUL escaped in a string", R"(["a\u0000"])", ""},
        {"a number beyond any double", R"({"a": [1, {"b": 1e400}]})", "/a/1/b: number overflow parsing '1e400'"},
        {"a number beyond any double at the top", "-1e400", "the top: number overflow parsing '-1e400'"},
        {"a smaller limit", nested(3), "nests deeper than 2 levels", 2},
        {"within a smaller limit", nested(2), "", 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The two types store their objects differently, one sorted by key and one in the order of
        // the text, so a key given twice has to be caught in both.
        for (const bool ordered : {false, true}) {
            try {
                if (ordered)
                    parseJson<nlohmann::ordered_json>(row.text, row.depthLimit);
                else
                    parseJson<nlohmann::json>(row.text, row.depthLimit);
                // Reached when the text was taken, which is wrong for a row that has a refusal.
                EXPECT_EQ(row.refusal, "") << "taken";
            } catch (const JsonRefused& refused) {
                EXPECT_THAT(refused.what(), testing::HasSubstr(row.refusal));
                // Every message contains the empty string, so the check above passes for a row
                // that should have been taken. This one fails it and shows the message.
                EXPECT_NE(row.refusal, "") << refused.what();
            }
            // The form that doesn't throw must refuse the same texts, and marks them by a
            // discarded value.
            const bool discarded =
                ordered ? parseJsonOrDiscarded<nlohmann::ordered_json>(row.text, row.depthLimit).is_discarded()
                        : parseJsonOrDiscarded<nlohmann::json>(row.text, row.depthLimit).is_discarded();
            EXPECT_EQ(discarded, !row.refusal.empty());
        }
    }
}

TEST(JsonText, KeepsTheOrderAndTheValues) {
    const auto value = parseJson<nlohmann::ordered_json>(R"({"z": 1, "a": [2, "é"], "m": {"n": null}})");
    // The keys stay as z, a, m, where the sorted type would write a, m, z.
    EXPECT_EQ(value.dump(), R"({"z":1,"a":[2,"é"],"m":{"n":null}})");
    // What was taken can be copied and written again however it is walked.
    const auto deepest = parseJson<nlohmann::json>(nested(JsonDepthLimit));
    // Copied with = because braces can make nlohmann's json wrap the value in an array of one.
    const nlohmann::json copy = deepest;
    EXPECT_EQ(copy.dump(), nested(JsonDepthLimit));
}

} // namespace
} // namespace tindral::files
