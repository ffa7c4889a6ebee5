#include "driver/Command.h"

#include <cctype>

namespace drive {

namespace {

/// Expectations allow for a counter that is still running up, but not for a flow that has stalled.
constexpr double expectSeconds = 5;

bool isShown(const std::string& target) {
    return !Sight().find(target).empty();
}

/// Waits until `actual` gives what matches the pattern.
void expectValue(Driver& driver, const std::string& subject, const std::string& pattern,
                 const std::function<std::optional<std::string>(const Sight&)>& actual) {
    // The steps that fit into the time, rounded down: frames of 0.25 s give 20 steps and 21 looks,
    // since the first look comes before any step.
    const int frames = static_cast<int>(expectSeconds / driver.frameSeconds());
    for (int frame = 0;; ++frame, driver.step()) {
        // No value means that there is nothing to read yet. It is waited for like a wrong value,
        // but the failure tells the two apart.
        const auto value = actual(Sight());
        if (value && matchesPattern(*value, pattern))
            return;
        if (frame == frames)
            throw Failure(value ? fmt::format("{} is \"{}\", not \"{}\"", subject, *value, pattern)
                                : subject + " is not on screen");
    }
}

// The aspect's first character decides: a quote asks for the text, whatever stands behind it. Any
// word other than the three states is taken as the name of a property of the element's object.
std::string readAspect(const Sight& sight, std::size_t index, const std::string& aspect) {
    if (aspect.starts_with('"'))
        return sight.textOf(index);
    // Covered comes first, so a disabled control with something over all of it reads "covered",
    // not "disabled".
    if (aspect == "enabled" || aspect == "disabled" || aspect == "covered")
        return !sight.freePoint(index) ? "covered" : sight.isEnabled(index) ? "enabled" : "disabled";

    const tindral::SceneValue value = sight[index].object->get(aspect.c_str());
    if (const auto* flag = std::get_if<bool>(&value.variant()))
        return *flag ? "true" : "false";
    // The format drops needless zeros, so 3.0 reads "3", and keeps six significant digits, so
    // 1234567 reads "1.23457e+06". Patterns for numbers have to be written that way.
    return std::holds_alternative<double>(value.variant()) ? fmt::format("{:g}", value.number()) : value.text();
}

} // namespace

DRIVER_COMMAND(Frames, "frames N", "let frames pass") {
    driver.frames(arguments.count());
}

DRIVER_COMMAND(Seconds, "seconds N", "let game time pass") {
    driver.seconds(arguments.number());
}

DRIVER_COMMAND(Wait, "wait TARGET [SECONDS]", "until it is on screen; gives up after 20 s") {
    const std::string target = arguments.word();
    driver.waitUntil([&] { return isShown(target); }, target, arguments.numberOr(Driver::patience));
}

DRIVER_COMMAND(Gone, "gone TARGET [SECONDS]", "until it is not on screen; gives up after 20 s") {
    const std::string target = arguments.word();
    driver.waitUntil([&] { return !isShown(target); }, target + " to go", arguments.numberOr(Driver::patience));
}

DRIVER_COMMAND(Never, "never TARGET SECONDS", "let time pass, and fail if it is on screen in any frame") {
    const std::string target = arguments.word();
    // The look comes before the test of the time, so the last frame is checked as well: 1 s in
    // frames of 0.25 s makes 4 steps and 5 looks, and 0 s still makes one look.
    for (double left = arguments.number(); !isShown(target); left -= driver.frameSeconds()) {
        if (left <= 0)
            return;
        driver.step();
    }
    throw Failure(target + " is on screen");
}

DRIVER_COMMAND(Expect, "expect TARGET WHAT",
               "\"TEXT\", enabled, disabled, covered, count N or PROPERTY VALUE, within 5 s") {
    const std::string target = arguments.word();
    const std::string aspect = arguments.word();
    // With nothing after it, the aspect is itself the wanted value: `enabled` is compared with the
    // state that readAspect returns, a quoted text with the element's text. In `count 3` the
    // wanted value is the 3.
    const std::string wanted = arguments.empty() ? unquote(aspect) : arguments.text();
    expectValue(driver, target, wanted, [&](const Sight& sight) -> std::optional<std::string> {
        const auto found = sight.find(target);
        // Answered before the test for no match, so that `count 0` can be met. The other aspects
        // need a match and read the first in drawing order.
        if (aspect == "count")
            return std::to_string(found.size());
        return found.empty() ? std::nullopt : std::optional(readAspect(sight, found.front(), aspect));
    });
}

DRIVER_COMMAND(ExpectServer, "expect-server FIELD VALUE", "compare with the stand-in's `get FIELD`, within 5 s") {
    const std::string first = arguments.word();
    // `@2 gold` becomes "@2 get gold", and `gold` becomes "get gold".
    const std::string query = first.starts_with('@') ? first + " get " + arguments.word() : "get " + first;
    expectValue(driver, query, arguments.text(), [&](const Sight&) { return driver.server(query); });
}

DRIVER_COMMAND(ExpectFigure, "expect-figure TARGET FIELD",
               "the digits that TARGET shows make the stand-in's `get FIELD`, within 5 s") {
    const std::string target = arguments.word();
    const std::string query = "get " + arguments.word();
    expectValue(driver, target, driver.server(query), [&](const Sight& sight) -> std::optional<std::string> {
        const auto found = sight.find(target);
        if (found.empty())
            return std::nullopt;
        std::string digits = sight.textOf(found.front());
        // "1,250 gold" becomes "1250"; a sign or a decimal point goes as well. The cast is needed
        // because isdigit is undefined for negative values, which the bytes of UTF-8 letters can
        // be where char is signed.
        std::erase_if(digits, [](char letter) { return !std::isdigit(static_cast<unsigned char>(letter)); });
        return digits;
    });
}

DRIVER_COMMAND(Tree, "tree [TARGET]", "print what is on screen") {
    const Sight sight;
    if (arguments.empty())
        return fmt::print("{}", sight.describe());
    // The indexes belong to this Sight, so the same one has to describe them. Without a match
    // nothing is printed, and the command does not fail.
    for (const std::size_t index : sight.find(arguments.word()))
        fmt::print("{}", sight.describe(index));
}

DRIVER_COMMAND(Screenshot, "screenshot FILE", "write a PNG") {
    driver.screenshot(arguments.text());
}

} // namespace drive
