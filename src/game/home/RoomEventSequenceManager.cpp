/*
 * Holds a snapshot of one room's progress and compares it with that room's current reward.
 * AddPregame has to store the snapshot and UpdateMonitoredRoom the rooms before
 * CheckIfOkForRoomProgressAnimation can find a change. The check then sends either a payload with
 * the old and new shares or the signal that there is nothing to animate.
 */
#include "game/home/RoomEventSequenceManager.h"

#include "base/Instances.h"
#include "base/Json.h"
#include "base/Scheduler.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/rooms/Room.h"
#include "game/model/tools/QuorvelLogger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvel {
namespace {

// The share is not capped: 120 of 100 gives 1.2. Progress without a positive requirement counts as
// a full bar.
float shareOf(float progress, float requirement) {
    if (progress <= 0)
        return 0;
    return requirement > 0 ? progress / requirement : 1;
}

Json progressPayload(std::int64_t roomId, float progress, float previousProgress) {
    return {{"roomId", fmt::to_string(roomId)},
            {"progress", fmt::to_string(progress)},
            {"previousProgress", fmt::to_string(previousProgress)}};
}

void signalProgress(const Json& payload) {
    broadcastAnimation(LocalEvents::AnimationEventRoomProgress, {.Payload = payload.dump()});
}

} // namespace

RoomEventSequenceManager& RoomEventSequenceManager::Instance() {
    return instanceOf<RoomEventSequenceManager>();
}

void RoomEventSequenceManager::AddPregame(std::int64_t roomId, int progress, int progressRequirement) {
    m_pregame = {roomId, static_cast<float>(progress), static_cast<float>(progressRequirement)};
}

void RoomEventSequenceManager::UpdateMonitoredRoom(std::vector<std::shared_ptr<vOLocationData>> rooms) {
    // The list is replaced in a posted task, so a check made right after this call still reads the
    // earlier rooms.
    Scheduler::post(guarded(this, [this, rooms = std::move(rooms)] { locationList = rooms; }));
}

std::optional<RoomEventSequenceManager::RoomData> RoomEventSequenceManager::AssesRoom() const {
    // Without a snapshot no card matches, which is why m_pregame can be dereferenced once a card
    // is found.
    const auto card = std::ranges::find_if(locationList, [this](const auto& data) {
        return data && data->CurrentRoom && IsRoomBeingMonitored(data->CurrentRoom->getRoomID());
    });
    if (card == locationList.end())
        return std::nullopt;

    const RoomReward& reward = (*card)->CurrentRoom->getReward();
    const RoomData now{m_pregame->roomId, static_cast<float>(reward.getProgression()),
                       static_cast<float>(reward.getProgressionRequirement())};
    // A fall in progress counts as a change as well as a rise.
    return now.progress == m_pregame->progress ? std::nullopt : std::optional(now);
}

void RoomEventSequenceManager::CheckIfOkForRoomProgressAnimation() {
    const std::optional<RoomData> after = AssesRoom();
    if (!after) {
        // The snapshot is dropped on this path. After a change it stays until ClearMonitoredList
        // or the next AddPregame, so a second check would signal again.
        ClearMonitoredList();
        broadcastAnimation(LocalEvents::AnimationEventRoomProgressDone);
        return;
    }

    // A full bar has already moved the room on to its next reward, whose requirement says nothing about this match.
    const RoomData before = *m_pregame;
    // With 80 of 100 before and 120 after, the payload goes from 0.8 to 1.2. The new requirement
    // is passed on as a raw value and takes no part in the shares.
    const float progress = shareOf(after->progress, before.progressionRequirement);
    RoomStatus(progress);

    Json payload = progressPayload(after->roomId, progress, shareOf(before.progress, before.progressionRequirement));
    payload["oldDataProgressRaw"] = fmt::to_string(before.progress);
    payload["oldDataprogressionRequirementRaw"] = fmt::to_string(before.progressionRequirement);
    payload["newDataProgressRaw"] = fmt::to_string(after->progress);
    payload["newDataprogressionRequirementRaw"] = fmt::to_string(after->progressionRequirement);
    signalProgress(payload);
}

// Sends a fixed move from 0.1 to 0.3 for room 5 and leaves the snapshot and the room list alone.
void RoomEventSequenceManager::TestRoomAnimation() {
    constexpr float progress = 0.3F;
    RoomStatus(progress);
    signalProgress(progressPayload(5, progress, 0.1F));
    QuorvelLogger::Log("Received TestRoom animation!");
}

} // namespace quorvel
