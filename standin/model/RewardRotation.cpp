#include "standin/model/RewardRotation.h"

#include <algorithm>

namespace standin {

RewardRotation::RewardRotation(const Room& room) : m_room(room), m_opens(room.opens) {
    for (const RoomReward& reward : room.rewards)
        m_length += reward.duration;
}

std::int64_t RewardRotation::slotAt(Millis time) const {
    std::int64_t slot = std::max<Millis>(time - m_opens, 0) / m_length * std::ssize(m_room.rewards);
    while (startOf(slot + 1) <= time)
        ++slot;
    return slot;
}

Millis RewardRotation::startOf(std::int64_t slot) const {
    Millis start = m_opens + rotationOf(slot) * m_length;
    for (std::int64_t earlier = 0; earlier < slot % std::ssize(m_room.rewards); ++earlier)
        start += rewardOf(earlier).duration;
    return start;
}

const RoomReward& RewardRotation::rewardOf(std::int64_t slot) const {
    return m_room.rewards.at(static_cast<std::size_t>(slot) % m_room.rewards.size());
}

int RewardRotation::rotationOf(std::int64_t slot) const {
    return static_cast<int>(slot / std::ssize(m_room.rewards));
}

RoomProgress& RewardRotation::progressOf(Account& account, Millis now) const {
    const RoomProgress fresh{.room = m_room.id, .slot = slotAt(now)};
    const auto found = std::ranges::find(account.rooms, m_room.id, &RoomProgress::room);
    if (found == account.rooms.end())
        return account.rooms.emplace_back(fresh);
    if (found->slot < fresh.slot)
        *found = fresh;
    return *found;
}

} // namespace standin
