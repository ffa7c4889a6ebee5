/*
 * Writes the rooms' wagers and rewards to the log and judges whether a played room's reward
 * progress moves. ShowDebug reads the current rooms from RoomManager and compares each reward's
 * progress with what an earlier call left in progressChecker. RecordData works apart from it: it
 * keeps a list of reward snapshots per room in record, adds one for each further selected play,
 * and hands the room to judge, which compares the last two. The state lives in one shared
 * instance, so the findings depend on the calls made before.
 */
#include "game/devtools/UnitTest.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/model/RoomManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvel {

namespace {

using tindral::Log;

// The key names are a contract: judge reads startTime, endTime and currentprogress back from
// stored snapshots by these names, and RecordData adds its own keys next to them.
Json rewardFields(const RoomReward& reward) {
    return {{"currentprogress", reward.getProgression()},
            {"progressrequirement", reward.getProgressionRequirement()},
            {"startTime", reward.getRewardStartTime()},
            {"endTime", reward.getRewardEndTime()},
            {"lootboxId", reward.getLootboxID()},
            {"unlockCost", reward.getUnlockCost()},
            {"unlockCurrencyId", reward.getUnlockCurrencyID()},
            {"order", reward.getOrder()},
            {"duration", reward.getDuration()},
            {"rarity", reward.getRarity()},
            {"cover", reward.getCover()}};
}

// The prefix lets the same text serve the log and the wager report under different marks; the
// closing newline lets callers append without a separator.
std::string rewardLine(std::string_view prefix, std::int64_t roomId, std::size_t index, const RoomReward& reward) {
    return fmt::format("{}RoomID:{} Reward{}=>CurrentProgress:{} ProgressRequirement:{} startTime:{} endTime:{} "
                       "lootboxId:{} unlockCost:{} unlockCurrencyId:{} order:{} duration:{} rarity:{} cover:{}\n",
                       prefix, roomId, index, reward.getProgression(), reward.getProgressionRequirement(),
                       reward.getRewardStartTime(), reward.getRewardEndTime(), reward.getLootboxID(),
                       reward.getUnlockCost(), reward.getUnlockCurrencyID(), reward.getOrder(), reward.getDuration(),
                       reward.getRarity(), reward.getCover());
}

std::string wagerLine(std::string_view prefix, std::int64_t roomId, std::size_t index, const Wager& wager) {
    return fmt::format("{}RoomID:{} Wager{}=>Amount{} currencyId:{} rake:{} rewardprogress:{}\n", prefix, roomId, index,
                       wager.getWagerAmount(), wager.getWagerCurrencyID(), wager.getRakeAmount(),
                       wager.getRoomRewardProgression());
}

} // namespace

UnitTest& UnitTest::Instance() {
    return tindral::instanceOf<UnitTest>();
}

// Both results are set before the empty check, since minmax_element gives end iterators for an
// empty list and those mustn't be dereferenced. Amounts of 500, 100 and 250 give 100 and 500. The
// currency isn't looked at, so amounts are compared as plain numbers.
void UnitTest::FindMinMaxWager(const std::vector<Wager>& wagers, int& minWager, int& maxWager) {
    minWager = maxWager = 0;
    if (wagers.empty())
        return;
    const auto [least, most] = std::ranges::minmax_element(wagers, {}, &Wager::getWagerAmount);
    minWager = least->getWagerAmount();
    maxWager = most->getWagerAmount();
}

void UnitTest::ShowDebug() {
    Log::info("UnitTest: Infoved DataRefresh");
    rooms = RoomManager::getRoomManager().getCurrentRooms();
    if (rooms.empty())
        return;
    std::string roomData = "UnitTest: Room Data: \n";
    std::string changes = "UnitTest: DEBUG LOGS: Change Progress:";
    std::string wagerReport = "UnitTest: Wager and Progress:\n";
    std::string minMax;
    Json root = Json::object();
    bool changed = false;

    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const Room& room = *rooms[i];
        const std::int64_t id = room.getRoomID();
        const RoomReward& current = room.getReward();
        // roomData takes its details from the first room alone; the lines of the other rooms still
        // go to the log one by one and into wagerReport.
        if (i == 0)
            roomData +=
                fmt::format("CheckData: Room=>roomid:{} roomorder:{} roomruleset:{} startTime:{} endTime:{} "
                            "levelUnlock:{}, reward:{}, rewardProgressRequirement:{}\n",
                            id, room.getOrder(), room.getRulesetID(), room.getStartTime(), room.getEndTime(),
                            room.getDivisionUnlockRequirement(), "RoomReward", current.getProgressionRequirement());
        wagerReport += fmt::format("RoomID:{}\n", id);
        // The key is the room's position in the list, "0", "1" and so on, not its id. The
        // reference stays good through the pass because nothing else is added to root until the
        // next room.
        Json& entry = root[std::to_string(i)] = {{"roomid", id}, {"wagers", Json::array()}, {"rewards", Json::array()}};
        if (id == 7)
            Log::info(fmt::format("CheckData: CurrentReward: rm7 Room=>roomid:{} startTime:{} endTime:{} cover:{} "
                                  "lootId:{}",
                                  id, current.getRewardStartTime(), current.getRewardEndTime(), current.getCover(),
                                  current.getLootboxID()));
        const auto& wagers = room.getWagers();
        for (std::size_t j = 0; j < wagers.size(); ++j) {
            const std::string line = wagerLine("CheckData: ", id, j, wagers[j]);
            Log::info(line);
            if (i == 0)
                roomData += line;
            wagerReport += wagerLine("CheckWager: ", id, j, wagers[j]);
            entry["wagers"].push_back({{"amount", wagers[j].getWagerAmount()},
                                       {"currencyId", wagers[j].getWagerCurrencyID()},
                                       {"rake", wagers[j].getRakeAmount()},
                                       {"rewardprogress", wagers[j].getRoomRewardProgression()}});
        }
        const auto& rewards = room.getRoomRewards();
        for (std::size_t j = 0; j < rewards.size(); ++j) {
            const RoomReward& reward = rewards[j];
            const std::string line = rewardLine("CheckData: ", id, j, reward);
            Log::info(line);
            if (i == 0)
                roomData += line;
            wagerReport += rewardLine("CheckReward: ", id, j, reward);
            // The key joins room id, room position and reward position: room 12 at place 0 gives
            // "12_0_2" for its third reward. If the room moves in the list, its rewards count as
            // new and start a fresh comparison.
            const std::string key = fmt::format("{}_{}_{}", id, i, j);
            // A first sighting only stores the progress. Later a different value, higher or lower,
            // is reported and becomes the new base, so one change is reported once.
            if (const auto seen = progressChecker.find(key); seen == progressChecker.end()) {
                progressChecker[key] = reward.getProgression();
            } else if (seen->second != reward.getProgression()) {
                seen->second = reward.getProgression();
                changes += fmt::format("Increased Room=>roomid:{}, CurrentProgress:{} ProgressRequirement:{}\n", id,
                                       reward.getProgression(), reward.getProgressionRequirement());
                changed = true;
            }
            entry["rewards"].push_back(rewardFields(reward));
        }
        wagerReport += fmt::format(
            "\nCurrentReward: RoomID:{}=> TimeResult:{}, RewardLootId:{}, RewardCover:{}, CurrentProgress:{} "
            "ProgressRequirement:{} startTime:{} endTime:{} lootboxId:{} unlockCost:{} unlockCurrencyId:{} order:{} "
            "duration:{} rarity:{} cover:{}, SeasonRoomId:{}\n\n",
            id, QuorvelTools::GetTimeMessage(current.getRewardStartTime(), current.getRewardEndTime()),
            current.getLootboxID(), current.getCover(), current.getProgression(), current.getProgressionRequirement(),
            current.getRewardStartTime(), current.getRewardEndTime(), current.getLootboxID(), current.getUnlockCost(),
            current.getUnlockCurrencyID(), current.getOrder(), current.getDuration(), current.getRarity(),
            current.getCover(), room.getDecorationHint());
        int least = 0;
        int most = 0;
        FindMinMaxWager(wagers, least, most);
        minMax += fmt::format("RoomID:{}, Min/Max:{}/{}\n", id, least, most);
    }
    if (changed)
        Log::info(changes);
    Log::info(roomData);
    Log::info(wagerReport);
    Log::info("ROOM: jsonString: " + root.dump(4));
    Log::info("MINMAX GOLD PER ROOM:\n" + minMax);
}

// A location's first call only registers it and, if the room has no record yet, stores a starting
// snapshot. Later calls append a snapshot for a selected play or refresh a stored one, and can
// then ask for a verdict.
void UnitTest::RecordData(const Room& currentRoom, const RoomReward& currentReward, int location, bool isSelected,
                          bool report, int n_wager) {
    const auto& rewards = currentRoom.getRoomRewards();
    // The rotation is the position of the first reward with a start time above 0: start times of
    // 0, 0 and 900 give 2. With none started it is 0, the same as when the first one has started.
    const auto started = std::ranges::find_if(rewards, [](const RoomReward& r) { return r.getRewardStartTime() > 0; });
    const int rotation = started == rewards.end() ? 0 : static_cast<int>(started - rewards.begin());
    const std::int64_t roomId = currentRoom.getRoomID();

    Json data = rewardFields(currentReward);
    data["TemporaryRewardName"] =
        fmt::format("{}_{}_{}", roomId, currentReward.getLootboxID(), currentReward.getOrder());
    data["currentRoomId"] = roomId;
    data["rotation"] = rotation;
    const std::string recorded = data.dump(4);
    Log::info(fmt::format("jsonCurrentReward [{}]: {}", roomId, recorded));

    if (!count.contains(location)) {
        count[location] = 0;
        if (!record.contains(roomId))
            record[roomId] = {roomId, {{0, data}}};
        Log::info(fmt::format("RecordData: new add: {}", location));
        return;
    }
    Log::info(fmt::format("RecordData: index existing: {}", location));
    D2& entries = record[roomId];
    entries.roomId = roomId;
    if (isSelected) {
        // A room's first selected play takes its location's count from 0 to 1 and, following the
        // starting snapshot, brings the list to the two entries that judge compares.
        locationIndex = location;
        previousCount = count[location];
        currentCount = ++count[location];
        data["wager"] = n_wager;
        data["playcount"] = currentCount;
        entries.DList.push_back({currentCount, data});
        Log::info(fmt::format("ISSELECTED LIST COUNT: {}", entries.DList.size()));
    } else if (const auto at = static_cast<std::size_t>(count[location]); at < entries.DList.size()) {
        // The entry of this location's latest play takes the new state, keeping that play's wager and count.
        Json& kept = entries.DList[at].Data1;
        // The starting snapshot has neither key, as no play made it; the check then keeps them out
        // of the data, and judge leaves out its playcount line.
        for (const char* key : {"wager", "playcount"})
            if (kept.contains(key))
                data[key] = kept[key];
        // Before a location's first play its count is 0, so the starting snapshot itself is
        // renewed and the play is measured from the latest state seen.
        kept = data;
    }
    // judge reads the entry before the last, so it mustn't be called with fewer than two.
    if (report && entries.DList.size() >= 2)
        judge(roomId, location, data, recorded);
}

// Compares the last two snapshots of the room: a changed start or end time is noted as a new
// rotation, a changed progress as a pass. The text is built in full before it is decided whether
// to log it.
void UnitTest::judge(std::int64_t roomId, int location, const Json& current, const std::string& recorded) {
    const auto& list = record[roomId].DList;
    const Json& older = list[list.size() - 2].Data1;
    const Json& newer = list.back().Data1;
    std::string verdict = "--------------";
    const bool startChanged = older["startTime"] != newer["startTime"];
    const bool endChanged = older["endTime"] != newer["endTime"];
    if (startChanged)
        verdict += " ST changed ";
    if (endChanged)
        verdict += " ET changed";
    Log::info(fmt::format("previousCount:{}, currentCount:{}", previousCount, currentCount));
    if (startChanged || endChanged) {
        verdict += fmt::format("RMID:{}, <color=#FFFF00>NEW ROTATION!!!</color> ", roomId);
        verdict += fmt::format("\nOST:{}, OET:{}", older["startTime"].dump(), older["endTime"].dump());
        if (older["rotation"] != newer["rotation"])
            verdict += "\n<color=#FF0000>XXX: Rotation</color>";
    }
    const int r = newer["rotation"].get<int>();
    const int d = newer["currentprogress"].get<int>() - older["currentprogress"].get<int>();
    verdict += d != 0 ? fmt::format("\nRotation:{}, Change progress: {}", r, d)
                      : fmt::format("\nRotation:{}, NO CHANGE in PROGRESS! ", r);
    if (current.contains("playcount"))
        verdict += fmt::format("\nPlaycount:{}, wager:{}", current["playcount"].dump(), current["wager"].dump());
    verdict += fmt::format("\nNST:{}, NET:{}", newer["startTime"].dump(), newer["endTime"].dump());
    verdict += fmt::format("\nOldP: {} NewP: {}", older["currentprogress"].dump(), newer["currentprogress"].dump());
    // Progress going from 3 to 5 gives d = 2 and passes. An unchanged value counts as a warm-up
    // while the list has just two snapshots, and as a failure from three on, with the logged
    // record added.
    if (d != 0)
        verdict += "\nS: <color=#00FF00>PASSED</color>.";
    else if (list.size() >= 3)
        verdict += "\nS: <color=#FF0000>FAILED</color>.\n" + recorded;
    else
        verdict += "\nS: WARM UP.";
    // locationIndex starts at -1 and is set by selected plays alone, so a call for another
    // location builds its verdict without logging it.
    if (location == locationIndex)
        Log::info(verdict);
}

} // namespace quorvel
