// All that the league service asks of the screens and flows around it; a test overrides it to play their part.
#pragma once

#include "base/Action.h"

#include <cstdint>
#include <string>

namespace quorvel {

struct ZorvenleaguePayload;

class LeagueHost {
public:
    virtual ~LeagueHost() = default;

    /// From the start of a match to the end of the sequence that follows it.
    virtual bool isInMatch() const;
    virtual bool hasFinishedTutorial() const;

    virtual void leaderboardArrivedInMatch();
    /// After every division list.
    virtual void divisionsAreKnown();

    /// Shows the dialog at once outside a match, and otherwise after it.
    virtual void showOrQueueDialog(ZorvenleaguePayload payload);
    /// `onClose` may ask for the next status dialog while this one is still on its way out.
    virtual void openStatusDialog(ZorvenleaguePayload payload, Action<> onClose);
    virtual void openDailyRewardIfAny();
    virtual void offerPromotion(int divisionId);

    virtual void sendNotification(const std::string& title, const std::string& body, const std::string& id,
                                  std::int64_t delayMs);
};

} // namespace quorvel
