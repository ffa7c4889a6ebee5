/*
 * Keeps a yes-or-no answer to whether the player has won, backed by one integer preference. Wins
 * arrive from game-over signals and from the profile's count, both through noteWins, which
 * refreshes the cached flag that hasWin returns.
 */
#include "game/home/tabs/WinRecord.h"

#include "base/Instances.h"
#include "base/Json.h"
#include "files/JsonText.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

/// The key doubles as its own version tag, so only a 1 outlasts a restart. Higher counts come back from the profile.
constexpr std::string_view GAME_WIN_COUNTER = "gameWinCounter";
constexpr int GAME_WIN_VERSION_ID = 1;
// Stands for no win yet; noteWins treats any stored value of 0 or less that way.
constexpr int GAME_WIN_COUNTER_DEFAULT = -1;

} // namespace

bool reportsWin(const LocalSignal& signal) {
    if (!signal.Payload)
        return false;
    const Json result = tindral::files::parseJsonOrDiscarded<Json>(signal.Payload->text());
    const auto playerWin = result.find("playerWin");
    return playerWin != result.end() && playerWin->is_boolean() && playerWin->get<bool>();
}

WinRecord::WinRecord() {
    applicationModel().BroadCastLocalAction.add(this, &WinRecord::OnReceiveLocalSignal);
}

void WinRecord::setUp() {
    m_hasWin = Preferences::getInt(GAME_WIN_COUNTER) == GAME_WIN_VERSION_ID;
    if (!m_hasWin)
        Preferences::setInt(GAME_WIN_COUNTER, GAME_WIN_COUNTER_DEFAULT);
    Preferences::save();
}

WinRecord& WinRecord::Instance() {
    return instanceOf<WinRecord>();
}

void WinRecord::noteWins(int wins) {
    // Only the first win is written. With -1 stored, 12 wins store 12; a later call with 15 keeps
    // the 12, and one with 0 does not clear it.
    if (wins > 0 && Preferences::getInt(GAME_WIN_COUNTER) <= 0)
        Preferences::setInt(GAME_WIN_COUNTER, wins);
    m_hasWin = Preferences::getInt(GAME_WIN_COUNTER) > 0;
    QuorvelLogger::Log("HasWin:{}", m_hasWin);
}

void WinRecord::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::GameOverDataFlag && reportsWin(signal))
        noteWins(1);
}

} // namespace quorvel
