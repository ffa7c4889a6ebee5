#pragma once

#include "game/home/club/ClubsChatSimulator.h"

#include <vector>

namespace quorvel {

/// The club's messages of this run, oldest first. None of them comes from a server or goes to one.
class ClubsChatManager : public Tracked {
public:
    ClubsChatManager();
    static ClubsChatManager& Instance();

    /// Starts the made-up chatter.
    void Initialize() { simulator.StartSimulator(); }

    void AddChatMessage(const vOClubChatData& chatData);
    /// Adds a message of the player's own, unless it is empty.
    void SendClubChat(std::int64_t userId, std::string playerName, std::string message, std::string role = {});
    const std::vector<vOClubChatData>& GetChatList() const { return m_chatList; }

    Event<vOClubChatData> OnClubChatReceivedAdd;
    ClubsChatSimulator simulator;

private:
    std::vector<vOClubChatData> m_chatList;
};

} // namespace quorvel
