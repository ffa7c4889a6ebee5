/*
 * Searches QML text for Behaviors whose animations could write something other than the property
 * that they stand on. Comments and strings are first blanked at unchanged length, so that braces
 * and names in them do not count while offsets and lines stay true. The body of a Behavior is then
 * found by matching braces, and searched for object types and targets that are not on the list of
 * plain ones. One test holds the search to snippets with known answers; the other runs it over the
 * game's own QML and expects no findings.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace tindral {
namespace {

/// The text with its comments and strings blanked out, its lines kept where they were.
std::string withoutCommentsAndStrings(std::string_view text) {
    std::string kept(text);
    // Comments and strings are skipped in one pass, so that whichever opens first wins: a "//"
    // inside a string starts no comment, and a quote inside a comment starts no string.
    for (std::size_t at = 0; at < kept.size(); ++at) {
        std::string end;
        if (kept.compare(at, 2, "//") == 0)
            end = "\n";
        else if (kept.compare(at, 2, "/*") == 0)
            end = "*/";
        else if (kept[at] == '"' || kept[at] == '\'' || kept[at] == '`')
            end = kept[at];
        else
            continue;
        std::size_t stop = kept.find(end, at + 1);
        // An escaped quote does not end a string.
        while (end.size() == 1 && end != "\n" && stop != std::string::npos && kept[stop - 1] == '\\')
            stop = kept.find(end, stop + 1);
        // Without an end, the rest of the text is blanked. A line comment stops before its
        // newline, while the closing mark of the others is blanked with them.
        stop = stop == std::string::npos ? kept.size() : stop + (end == "\n" ? 0 : end.size());
        for (std::size_t blank = at; blank < stop; ++blank)
            if (kept[blank] != '\n')
                kept[blank] = ' ';
        // One back, because the loop's own step then moves on to `stop`.
        at = stop == 0 ? 0 : stop - 1;
    }
    return kept;
}

struct BehaviorReport {
    // Counted so that a caller can tell text without faults from text in which no Behavior was
    // found.
    int behaviors = 0;
    /// "LINE: Behavior on PROPERTY has WHAT".
    std::vector<std::string> faults;
};

/// A dead tree's objects are cut off from QML before they go, and its running animations stopped, except a Behavior's,
/// which Qt will not let code stop: so a Behavior's animation may write nothing but the property that it keeps, which
/// goes with its item. That rules out a target of its own, a script action, a property action, and any animation that
/// this does not know to be a plain one.
BehaviorReport checkBehaviors(std::string_view qml) {
    static const std::set<std::string, std::less<>> plain{
        "NumberAnimation", "ColorAnimation", "RotationAnimation",   "PropertyAnimation", "SmoothedAnimation",
        "SpringAnimation", "PauseAnimation", "SequentialAnimation", "ParallelAnimation", "Vector3dAnimation"};
    static const std::regex behavior(R"(\bBehavior\s+on\s+([\w.]+)\s*\{)");
    // Matches either a capitalised name before a brace, which fills the first group, or "target:"
    // and "targets:", which leave it empty. A value such as Easing.OutCubic has no brace after it
    // and is passed over.
    static const std::regex inside(R"(\b([A-Z]\w*)\s*\{|\b(targets?)\s*:)");

    const std::string text = withoutCommentsAndStrings(qml);
    // Works on the blanked text, whose newlines are where they were in the original.
    const auto lineAt = [&text](std::ptrdiff_t at) { return 1 + std::count(text.begin(), text.begin() + at, '\n'); };
    BehaviorReport report;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), behavior); found != std::sregex_iterator();
         ++found) {
        ++report.behaviors;
        // The match ends just behind the opening brace, so the count below starts at depth 1. For
        // "{ A { } }" it goes 1, 2, 1, 0 and stops behind the last brace; if that is missing, the
        // body runs to the end of the text.
        const std::size_t open = found->position() + found->length();
        std::size_t close = open;
        for (int depth = 1; close < text.size() && depth > 0; ++close)
            depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
        const std::string property = (*found)[1];
        const auto bodyBegin = text.begin() + static_cast<std::ptrdiff_t>(open);
        const auto bodyEnd = text.begin() + static_cast<std::ptrdiff_t>(close);
        for (auto part = std::sregex_iterator(bodyBegin, bodyEnd, inside); part != std::sregex_iterator(); ++part) {
            const std::string type = (*part)[1];
            // Passing over a plain type does not pass over its contents: the search goes on behind
            // its brace, so a ScriptAction within a SequentialAnimation is still found.
            if (!type.empty() && plain.contains(type))
                continue;
            std::string what = "a target of its own";
            if (type == "ScriptAction" || type == "PropertyAction")
                what = "a " + type;
            else if (!type.empty())
                what = "an animation of a kind not known to be plain: " + type;
            // The position of a part counts from the start of the body, so `open` is added before
            // the line is looked up.
            report.faults.push_back(fmt::format("{}: Behavior on {} has {}",
                                                lineAt(static_cast<std::ptrdiff_t>(open) + part->position()), property,
                                                what));
        }
    }
    return report;
}

TEST(BehaviorAnimations, AreFoundWhereTheyWriteAnythingButTheirOwnProperty) {
    // The last rows hide Behaviors and braces in comments and strings. The '}' given as a duration
    // would close its body too early if it were not blanked, and the escaped quote must not end
    // its string, or the Behavior behind it would be counted.
    const struct {
        const char* qml;
        int behaviors;
        std::vector<std::string> faults;
    } cases[] = {
        {"Item { Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } } }", 1, {}},
        {"Item {\n Behavior on opacity {\n enabled: shown\n SequentialAnimation { PauseAnimation { duration: 5 }\n"
         " NumberAnimation {} } }\n Behavior on color { ColorAnimation {} } }",
         2,
         {}},
        {"Item {\n Behavior on x {\n SequentialAnimation {\n NumberAnimation {}\n ScriptAction { script: done() } } } "
         "}",
         1,
         {"5: Behavior on x has a ScriptAction"}},
        {"Behavior on scale { PropertyAction { value: 2 } }", 1, {"1: Behavior on scale has a PropertyAction"}},
        {"Behavior on x { NumberAnimation { target: other; property: \"y\" } }",
         1,
         {"1: Behavior on x has a target of its own"}},
        {"Behavior on color {\n ColorAnimation { targets: [a, b] } }",
         1,
         {"2: Behavior on color has a target of its own"}},
        {"Behavior on anchors.margins { Fade {} }",
         1,
         {"1: Behavior on anchors.margins has an animation of a kind not known to be plain: Fade"}},
        // What is not a Behavior's animation is not its business.
        {"Item { Behavior on x { NumberAnimation {} } ScriptAction {} NumberAnimation { target: a } }", 1, {}},
        {"Item { Behavior on x { NumberAnimation {} } // ScriptAction { }\n /* Behavior on y { ScriptAction {} } */ }",
         1,
         {}},
        {"Text { text: \"Behavior on x { ScriptAction {} }\"; Behavior on y { NumberAnimation { duration: '}' } } }",
         1,
         {}},
        {"Text { text: \"a \\\" Behavior on x { ScriptAction {} }\" }", 0, {}},
    };
    for (const auto& [qml, behaviors, faults] : cases) {
        SCOPED_TRACE(qml);
        const BehaviorReport report = checkBehaviors(qml);
        EXPECT_EQ(report.behaviors, behaviors);
        EXPECT_EQ(report.faults, faults);
    }
}

TEST(BehaviorAnimations, OfTheGameWriteNothingButTheirOwnProperty) {
    int behaviors = 0;
    std::vector<std::string> faults;
    for (const std::string& file : Resources::list("qml/Tindral")) {
        if (!file.ends_with(".qml"))
            continue;
        const std::string text = Resources::text(file);
        const BehaviorReport report = checkBehaviors(text);
        behaviors += report.behaviors;
        // The file goes in front of the line number, so that an entry reads FILE:LINE: and then
        // the fault.
        for (const std::string& fault : report.faults)
            faults.push_back(fmt::format("{}:{}", file, fault));
    }
    // With no files found, or none with a Behavior, the list of faults would be empty too and the
    // test would pass without having checked anything.
    EXPECT_GT(behaviors, 0) << "no QML was read";
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace tindral
