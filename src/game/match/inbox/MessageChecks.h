// Whether the numbers that a server or an opponent sent can be played with.
#pragma once

#include "game/match/inbox/GameServerMessages.h"

namespace quorvel {

/// A whole table of eight-ball or nine-ball for two players.
bool isPlayable(const pool::logic::TableUpdate& table);
bool isPlayable(const ShotRecord& shot);
bool isPlayable(const MSGPackedAimEvent& pack);

} // namespace quorvel
