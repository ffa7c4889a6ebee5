/*
 * Runs the helper functions over tables of inputs and expected results, with most rows chosen at a
 * border where the result changes. Times are given relative to the present and turned into
 * timestamps just before the call. The later tests cover the digest, the double-ended queue, the
 * game table and the searches through scene objects, which build small object trees of their own.
 */
#include "engine/localization/Localization.h"
#include "engine/scene/Template.h"
#include "game/model/config/Head2HeadConfiguration.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/tools/Deque.h"
#include "game/model/tools/MiscExtensions.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/SHA1Generator.h"
#include "game/model/tools/VelmiskUtils.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using namespace QuorvelTools;
using testing::ElementsAre;

// The input type is named by the caller because nested braces alone cannot tell it. Overloaded
// functions, or those with default arguments, are passed inside a lambda that picks the call.
template <class Input, class Output = std::string>
void expectTable(auto function, std::initializer_list<std::pair<Input, Output>> table) {
    for (const auto& [input, output] : table)
        EXPECT_EQ(function(input), output);
}

// Gives a timestamp that far from the present; a negative span lies in the past.
std::int64_t fromNow(TimeSpan span) {
    return GetTimestamp(utcNow() + span);
}

TEST(QuorvelTools, TimeTexts) {
    // Shows at most two neighbouring units and leaves out a zero: 24h 3min is "1d", not "1d 3m".
    // Less than a second, or a negative span, gives an empty text.
    expectTable<TimeSpan>(
        [](TimeSpan span) { return GetRemainingTimeFormat(span); },
        {{29h + 3min, "1d 5h"}, {24h + 3min, "1d"}, {3min + 10s, "3m 10s"}, {45s, "45s"}, {999ms, ""}, {-2h, ""}});
    // Ages under a minute and times still to come give no text.
    expectTable<TimeSpan>([](TimeSpan age) { return FormatAgo(fromNow(-age)); }, {{59s, ""},
                                                                                  {90s, "1m ago"},
                                                                                  {1h, "1h ago"},
                                                                                  {61min, "1h 1m ago"},
                                                                                  {25h + 10min, "1d 1h ago"},
                                                                                  {48h + 30min, "2d ago"},
                                                                                  {-1h, ""}});

    // The hours here wrap at a day, so 26h reads "02h", whereas GetTimeMessage below counts them
    // on and says 26h.
    EXPECT_EQ(GetStringRemainingTime(TimeSpan{26h + 5min + 3s}.count()), "02h 05m 03s");
    EXPECT_EQ(GetRemainingTimeFormat(fromNow(51h + 30min)), "2D 3H");
    // Taking the present away from the smallest 64-bit number would leave the range of the type;
    // the answer must still be that of a past time.
    EXPECT_EQ(GetRemainingTimeFormat(std::numeric_limits<std::int64_t>::min()), "");
    EXPECT_EQ(GetTimeMessage(fromNow(26h + 3s), fromNow(30h)), "starts in: 26h 0m 3s");
    // A start equal to the present counts as begun, and an end equal to the present counts as
    // over.
    EXPECT_EQ(GetTimeMessage(fromNow(0s), fromNow(1min)), "ends in: 0h 1m 0s");
    EXPECT_EQ(GetTimeMessage(fromNow(-1h), fromNow(0s)), "event ended");
}

TEST(QuorvelTools, TimeConversions) {
    // Seconds and milliseconds are both accepted and must give the same moment.
    EXPECT_EQ(GetDateTimeFromTimestamp(1'798'761'600), GetDateTimeFromTimestamp(1'798'761'600'000));
    EXPECT_EQ(GetTimestamp(TranslateTimestamp(fromNow(1h))), fromNow(1h));
    EXPECT_EQ(GetRemainingTime(fromNow(-1ms)), 0ms);
    // One gem for each six minutes begun: 6min costs 1, one second more costs 2, and 61min costs
    // 11.
    expectTable<TimeSpan, int>(GetGemValue, {{0s, 0}, {1s, 1}, {6min, 1}, {6min + 1s, 2}, {60min, 10}, {61min, 11}});
}

TEST(QuorvelTools, NumberAndWordTexts) {
    // One decimal, rounded, and dropped when zero: 1049 gives "1K", 1050 gives "1.1K". Rounding
    // does not move a number to the next suffix, hence "1000K". Negative numbers get commas
    // instead of a suffix.
    expectTable<std::int64_t>(FormatNumberWithSuffix, {{999, "999"},
                                                       {1049, "1K"},
                                                       {1050, "1.1K"},
                                                       {999'999, "1000K"},
                                                       {2'000'000, "2M"},
                                                       {2'147'483'647, "2.1B"},
                                                       {-123'456, "-123,456"}});
    // Up to two decimals are shown, without trailing zeros, which also hides the binary error in
    // 0.1 + 0.2. Passing false, as below, keeps both decimals.
    expectTable<double>(
        [](double number) { return AddCommaSeparator(number); },
        {{0, "0"}, {1000, "1,000"}, {-100, "-100"}, {1'234'567.25, "1,234,567.25"}, {0.1 + 0.2, "0.3"}});
    EXPECT_EQ(AddCommaSeparator(1234.5, false), "1,234.50");
    // League prizes and scores are 64-bit; a double would round the last of these digits.
    expectTable<std::int64_t>(AddCommaSeparatorWhole, {{0, "0"},
                                                       {3000, "3,000"},
                                                       {9'007'199'254'740'993, "9,007,199,254,740,993"},
                                                       {-4'294'967'297, "-4,294,967,297"}});
    // 111 and 13 take "th" despite their last digit, while 103 follows its 3. A negative number
    // gets "th" too.
    expectTable<int>([](int number) { return GetSuperscript(number); },
                     {{1, "st"}, {22, "nd"}, {103, "rd"}, {4, "th"}, {111, "th"}, {13, "th"}, {-1, "th"}});
    // The capital at the very beginning does not count, and only the next one gets a space.
    expectTable<const char*>(AddSpacesBeforeFirstUppercase,
                             {{"GoldPackBig", "Gold PackBig"}, {"gold", "gold"}, {"", ""}});
    // Spaces around the text go and the other letters become small, including accented ones, which
    // take more than one byte in UTF-8.
    expectTable<const char*>(CapitalizeFirst, {{"  gRAND MAÎTRE ", "Grand maître"}, {"épique", "Épique"}, {" ", ""}});
    // Cuts off instead of rounding, so 15'999 is "15K". Numbers below 10'000 stay whole, and there
    // is no suffix above M.
    expectTable<int>(VelmiskUtils::formatNumberNicely, {{9999, "9999"}, {15'999, "15K"}, {2'147'483'647, "2147M"}});
}

TEST(QuorvelTools, OrdinalSuffixesFollowTheLanguage) {
    using enum Language;
    // French gives only 1 its own ending: 11 takes "e" although it ends in 1.
    const std::pair<std::pair<int, Language>, const char*> table[] = {
        {{23, English}, "rd"}, {{23, German}, "."},  {{1, French}, "er"}, {{2, French}, "e"},
        {{11, French}, "e"},   {{21, Spanish}, "º"}, {{3, Italian}, "º"}, {{1, Portuguese}, "º"},
    };
    for (const auto& [input, suffix] : table)
        EXPECT_EQ(GetSuperscript(input.first, input.second), suffix) << input.first << " " << nameOf(input.second);

    ASSERT_TRUE(Localization::setLanguage("German"));
    // Keeps the result and returns to English before checking, because the language is shared with
    // the other tests.
    const std::string german = GetSuperscript(23);
    Localization::setLanguage("English");
    EXPECT_EQ(german, ".");
    EXPECT_EQ(GetSuperscript(23), "rd");
}

TEST(QuorvelTools, NamesAndTheirLimits) {
    // Ids run from 1 to 11. Outside them this function gives an empty text, while
    // GetEnumDescription gives "None".
    expectTable<int>(GetTranslatedDivisionNameById, {{0, ""}, {1, "IRON"}, {11, "GRANDMASTER III"}, {12, ""}});
    expectTable<int>(GetEnumDescription, {{6, "Master I"}, {12, "None"}});
    expectTable<int>(MessagesConfig::GetLevelUpCueErrorMessage, {{0, "Error message not found."},
                                                                 {3, "Your cue has reached its maximum level."},
                                                                 {9, "Error message not found."}});
    EXPECT_EQ(GetTranslatedEmojiCappedChat(GetEmojiDescription(11)), "So close!");
    EXPECT_EQ(GetTranslatedEmojiCappedChat("good luck!"), "None");
}

TEST(QuorvelTools, Colours) {
    // Three digits are doubled, so "#f80" means "#FF8800", and colour names are understood.
    // Whatever cannot be read becomes white.
    expectTable<const char*>([](const char* html) { return MiscExtensions::ToHex(HexToColorNoAlpha(html)); },
                             {{"#5dc36e", "#5DC36E"},
                              {"#f80", "#FF8800"},
                              {"Red", "#FF0000"},
                              {"#12345", "#FFFFFF"},
                              {"#12345g", "#FFFFFF"},
                              {"", "#FFFFFF"}});
    // Despite the function's name, a given alpha is used: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(HexToColorNoAlpha("#00000033").a, 0.2F);
    EXPECT_EQ(HexToColor("5dc36eff"), TransposeColor(0x5DC36E));
    // Unlike the function above, this one throws on bad input: five digits, a leading "#" and
    // letters outside the hex range.
    for (const auto* malformed : {"5dc36", "#5dc36e", "zzc36e"})
        EXPECT_THROW(HexToColor(malformed), std::invalid_argument) << malformed;
}

TEST(SHA1Generator, MatchesTheStandardsDigests) {
    // The last text is 56 bytes long. With the end mark and the 8-byte length it no longer fits
    // one 64-byte block, so the digest has to run over two.
    expectTable<std::string>(
        [](const std::string& text) { return SHA1Generator::calculateSHA1(text); },
        {{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
         {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
         {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"}});
    // The parts are joined without a separator, giving the same digest as the whole text.
    EXPECT_EQ(SHA1Generator::calculateSHA1(std::vector<std::string>{"a", "b"}, "c"),
              SHA1Generator::calculateSHA1("abc"));
}

TEST(Deque, WorksAtBothEndsAndRefusesToGiveWhatItLacks) {
    Deque<int> queue;
    queue.AddLast(3);
    // Each value goes to the front in turn, so the range ends up reversed: 1 then 2 before the 3
    // gives 2, 1, 3.
    queue.AddRangeFirst({1, 2});
    EXPECT_THAT(queue.ToArray(), ElementsAre(2, 1, 3));
    queue.Reverse();
    EXPECT_EQ(queue.PopFirst(), 3);
    EXPECT_EQ(queue.PopLast(), 2);
    EXPECT_EQ(queue.TryPopLast(), 1);
    // The three pops above emptied the queue, and looking into an empty one throws.
    EXPECT_THROW(queue.PeekFirst(), std::out_of_range);
}

TEST(Head2HeadConfiguration, KnowsOnlyTheIdsOfItsTable) {
    EXPECT_EQ(Head2HeadConfiguration::getHead2HeadConfiguration(998)->getGameID(), GameIDs::nGAME_ID_9_BALL);
    // An id outside the table gives null, so callers have to check before use.
    EXPECT_EQ(Head2HeadConfiguration::getHead2HeadConfiguration(24), nullptr);
}

TEST(VelmiskUtils, SearchesDepthFirstAndUpdatesChildrenFirst) {
    struct Probe : Component, ExternalUpdate_i {
        void externalUpdate() override { order->push_back(object()->name()); }
        // Has to be set before the first update, which writes through it.
        std::vector<std::string>* order = nullptr;
    };
    const auto root = SceneObject::create("root");
    const auto branch = SceneObject::create("branch", root);
    const auto deep = SceneObject::create("twin", branch);
    const auto hidden = SceneObject::create("twin", root);
    hidden->setActive(false);
    // The deeper "twin" wins over the one directly below the root, because the search finishes the
    // first branch before it turns to the next child.
    EXPECT_EQ(VelmiskUtils::FindSceneObject(root, "twin"), deep);

    std::vector<std::string> order;
    for (const auto& object : {root, branch, deep, hidden})
        VelmiskUtils::GetOrAdd<Probe>(object)->order = &order;
    VelmiskUtils::forceUpdateRecursive(root);
    // Just one "twin" appears: the inactive object is passed over.
    EXPECT_THAT(order, ElementsAre("twin", "branch", "root"));
}

TEST(VelmiskUtils, TheSlowSearchAlsoFindsWhatIsInactive) {
    // Only a loaded scene counts, and in it what stands on the canvas comes first.
    SceneObject::create("Title");
    EXPECT_FALSE(VelmiskUtils::findSceneObjectInCurrentScene("Title"));
    Scenes::setBuildList({{"Menus", Template::fromText("Menus", R"(Scene {
        Node { objectName: "Canvas"; Node { objectName: "Title" } }
        Node { objectName: "Shop"; active: false; Node { objectName: "Price" } }
    })")}});
    // Loads by position in the build list, so 0 is the "Menus" scene given above.
    Scenes::load(0);

    EXPECT_EQ(VelmiskUtils::findSceneObjectInCurrentScene("Title")->parent()->name(), "Canvas");
    // "Price" is not switched off itself, but its parent "Shop" is, and that hides it from the
    // ordinary search.
    EXPECT_FALSE(VelmiskUtils::findSceneObjectInCurrentScene("Price"));
    const Ref<SceneObject> price = VelmiskUtils::FindSceneObjectSlow("Price");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->parent()->name(), "Shop");
    EXPECT_EQ(VelmiskUtils::findSceneObjectAnywhere("Price"), price);
    EXPECT_FALSE(VelmiskUtils::FindSceneObjectSlow("Nowhere"));
}

} // namespace
} // namespace quorvel
