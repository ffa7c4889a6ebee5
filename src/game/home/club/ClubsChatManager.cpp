/*
 * Keeps the chat history in memory and passes messages from the simulator and from the player
 * through one method, so both are stored and announced alike.
 */
#include "game/home/club/ClubsChatManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

ClubsChatManager::ClubsChatManager() {
    simulator.OnChatGenerated.add(this, &ClubsChatManager::AddChatMessage);
}

ClubsChatManager& ClubsChatManager::Instance() {
    return instanceOf<ClubsChatManager>();
}

void ClubsChatManager::AddChatMessage(const vOClubChatData& chatData) {
    // Stored before the event fires, so a listener that reads the list finds the new message in
    // it.
    m_chatList.push_back(chatData);
    OnClubChatReceivedAdd(chatData);
}

void ClubsChatManager::SendClubChat(std::int64_t userId, std::string playerName, std::string message,
                                    std::string role) {
    // An empty message is logged and dropped: nothing is stored and no listener hears of it.
    if (message.empty()) {
        QuorvelLogger::LogWarning("Attempted to send an empty message.");
        return;
    }
    AddChatMessage({.Timestamp = Clock::utcMillis(),
                    .Message = std::move(message),
                    .UserId = userId,
                    .UserName = std::move(playerName),
                    .Role = std::move(role),
                    .ClubChatType = ClubChatType::Own});
}

} // namespace quorvel
