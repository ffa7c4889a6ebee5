import Tindral

// The player's own message in the club chat.
ClubChatRow {
    own: true
}
