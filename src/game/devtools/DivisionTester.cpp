/*
 * Drives a division history from scene buttons and prints the outcome to one label. Start-up puts
 * the helper in test mode, subscribes to its movement event and then initializes it. The buttons
 * add entries whose dates move on from a running start date, and each addition redraws the list,
 * while a reported movement replaces the text with its details. A separate pair of handlers starts
 * and cancels a wait through a shared flag and writes to the same label.
 */
#include "game/devtools/DivisionTester.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(DivisionTester);

namespace {

constexpr std::int64_t dayMillis = 24LL * 60 * 60 * 1000;
constexpr int delayMilliseconds = 5000;

std::string dateOf(std::int64_t millis) {
    return tindral::dateText::local(millis);
}

} // namespace

void DivisionTester::bind(Binder& scene) {
    scene.field("output", output);
    scene.handler("SimulatePromotionAtStartup", &DivisionTester::SimulatePromotionAtStartup);
    scene.handler("SimulateDemotionAtStartup", &DivisionTester::SimulateDemotionAtStartup);
    scene.handler("OnClick", &DivisionTester::OnClick);
    scene.handler("SimulateStagnant", &DivisionTester::SimulateStagnant);
    scene.handler("AddPrevious", &DivisionTester::AddPrevious);
    scene.handler("GetHistory", &DivisionTester::GetHistory);
    scene.handler("StartDelay", &DivisionTester::StartDelay);
    scene.handler("CancelDelay", &DivisionTester::CancelDelay);
}

void DivisionTester::onStart() {
    startDate = endDate = tindral::Clock::utcMillis();
    helper.RunAsTest();
    // Subscribed ahead of Initialize, so that a movement raised during it would be heard too.
    helper.DataMovement.add(this, &DivisionTester::OnDataMovement);
    helper.Initialize();
    displayText();
}

int DivisionTester::RandomizeNumber() {
    return tindral::Random::shared().range(1, 10);
}

void DivisionTester::show(const std::string& text) {
    dString = text;
    output->setPlainText(text);
}

void DivisionTester::displayText() {
    const auto& history = helper.GetHistory();
    if (history.empty())
        return show("FRESH, NO ENTRIES!");
    std::string text = fmt::format("DivisionId:{}, HistoryCount:{}\n\n", divId, history.size());
    for (const auto& entry : history)
        text += fmt::format("DivisionId:{}, Date:{}\n", entry.divisionId, dateOf(entry.dateCreated));
    show(text);
}

void DivisionTester::add(int division, std::int64_t date, PromotionType movement, bool inGame) {
    helper.AddHistory(division, date, 0, 0, 0, 0, movement, inGame, true);
    displayText();
}

void DivisionTester::atStartup(PromotionType movement) {
    // Dated with the real clock and marked as not in game, unlike the button entries; the running
    // start date stays where it was.
    endDate = tindral::Clock::utcMillis();
    add(divId, endDate, movement, false);
}

void DivisionTester::OnClick(int dir) {
    // Steps build on the newest entry, and only the sign of dir counts: from division 3, a dir of
    // 5 gives 4 and a dir of -1 gives 2. With an empty history the count goes on from divId as it
    // stands.
    if (const auto latest = helper.GetLatestHistory())
        divId = latest->divisionId;
    // A draw of 3 puts the new date 3 days, or 259,200,000 milliseconds, after the running start
    // date.
    endDate = startDate + RandomizeNumber() * dayMillis;
    if (dir != 0) {
        divId += dir > 0 ? 1 : -1;
        add(divId, endDate, PromotionType::None, true);
    }
    // The next entry counts from this date, so dates keep rising; a dir of 0 moves it as well,
    // without adding an entry.
    startDate = endDate;
}

void DivisionTester::SimulateStagnant() {
    const auto latest = helper.GetLatestHistory();
    if (!latest)
        return;
    endDate = startDate + RandomizeNumber() * dayMillis;
    add(latest->divisionId, endDate, PromotionType::None, true);
    startDate = endDate;
}

void DivisionTester::AddPrevious() {
    // Repeats the newest entry with its own date, so the helper receives a duplicate with no time
    // in between.
    if (const auto latest = helper.GetLatestHistory())
        add(latest->divisionId, latest->dateCreated, PromotionType::None, true);
}

void DivisionTester::GetHistory() {
    show(fmt::format("DivisionId:{}, HistoryCount:{}\n\n", divId, helper.GetHistory().size()) + helper.GetRawHistory());
}

void DivisionTester::OnDataMovement(const DivisionMovementHelper::Change& change) {
    tindral::Log::info("OnDataMovement!");
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    show(fmt::format("NewDivisionId:{}\nPromoted:{}\nDemoted:{}\nStagnant:{}\nShouldShowNotice:{}\nDateMoved:{}\n"
                     "ElapsedDays:{}",
                     change.currentUnit.divisionId, flag(change.promoted), flag(change.demoted), flag(change.stagnant),
                     flag(change.showNewNotification), dateOf(change.currentUnit.dateCreated), change.daysElapsed));
}

Routine DivisionTester::startDelay() {
    cts = std::make_shared<bool>(false);
    // The routine holds its own reference to the flag, because CancelDelay sets the flag and drops
    // the member while the wait is still on.
    const auto cancelled = cts;
    delayString += "Starting Delay......\n";
    show(delayString);
    co_await delay(delayMilliseconds);
    // Cancelling does not shorten the wait: the routine still wakes after its 5 seconds and then
    // ends here without writing anything.
    if (*cancelled)
        co_return;
    delayString += "no cancellation happened...\n";
    show(delayString);
    cts.reset();
    tindral::Log::info(fmt::format("CancellationToken null:{}", cts == nullptr ? "True" : "False"));
}

void DivisionTester::CancelDelay() {
    // Only a wait in progress has a flag to set; the text below is written in either case.
    if (cts && !*cts) {
        *cts = true;
        cts.reset();
    }
    delayString += "Cancelled Delay\n";
    delayString += fmt::format("token is null:{}\n", cts == nullptr ? "True" : "False");
    show(delayString);
}

} // namespace quorvel
