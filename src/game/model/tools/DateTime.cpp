/*
 * Wraps the game clock's UTC milliseconds as a DateTime.
 */
#include "game/model/tools/DateTime.h"

#include "base/Clock.h"

namespace quorvel {

DateTime utcNow() {
    return DateTime{TimeSpan{tindral::Clock::utcMillis()}};
}

} // namespace quorvel
