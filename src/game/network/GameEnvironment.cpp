/*
 * Holds the current lounge and dispatcher connections in one shared instance, which the static
 * functions reach through `getInstance`. Both setters go through `replace`, so a connection that
 * is being exchanged outlives the call that exchanges it.
 */
#include "game/network/GameEnvironment.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Scheduler.h"
#include "game/network/dispatcher/DispatcherCommunicator_i.h"
#include "game/network/transport/WebSocketCreator.h"

#include <fmt/core.h>

namespace quorvel {
namespace {

// A new login can start inside a handler that the old connection is calling, so that one lives until the next frame.
template <class T>
void replace(std::shared_ptr<T>& current, std::shared_ptr<T> next) {
    // The task's only job is to own a share of the old object until it has run. The copy must be
    // taken before the assignment below, which gives up the current share.
    if (current)
        Scheduler::post([retired = current] {});
    current = std::move(next);
}

} // namespace

GameEnvironment& GameEnvironment::getInstance() {
    return instanceOf<GameEnvironment>();
}

Ref<LoungeCommunicator_i> GameEnvironment::getLoungeCommunicator() {
    return getInstance().m_cLoungeCommunicator.get();
}

void GameEnvironment::setLoungeCommunicator(std::shared_ptr<LoungeCommunicator_i> lounge) {
    replace(getInstance().m_cLoungeCommunicator, std::move(lounge));
}

Ref<DispatcherCommunicator_i> GameEnvironment::getDispatcherCommunicator() {
    return getInstance().m_cDispatcherCommunicator.get();
}

void GameEnvironment::setDispatcherCommunicator(std::shared_ptr<DispatcherCommunicator_i> link) {
    replace(getInstance().m_cDispatcherCommunicator, std::move(link));
}

WebSocketCreator_i& GameEnvironment::getWebSocketCreator() {
    return instanceOf<WebSocketCreator>();
}

std::int64_t GameEnvironment::CurrentTimeMillis() {
    return Clock::utcMillis();
}

std::string GameEnvironment::getFormattedTime(std::int64_t utcMillis) {
    // Parts of a second are dropped. With 3,725 seconds left, hours are 1 and minutes 62 % 60 = 2,
    // which gives "01h:02m". Hours do not wrap at a day, so 30 hours reads "30h:00m".
    const std::int64_t remaining = (utcMillis - CurrentTimeMillis()) / 1000;
    const std::int64_t hours = remaining / 3600;
    const std::int64_t minutes = remaining / 60 % 60;
    const std::int64_t seconds = remaining % 60;
    if (hours >= 1)
        return fmt::format("{:02}h:{:02}m", hours, minutes);
    if (minutes >= 1)
        return fmt::format("{:02}m:{:02}s", minutes, seconds);
    return fmt::format("{:02}s", seconds);
}

} // namespace quorvel
