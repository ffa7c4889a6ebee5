#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "game/model/cues/CueCase.h"
#include "game/model/tools/Listeners.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace quorvel {

struct FreeCueCaseRecord;
struct LoginRecord;

/// A listener overrides the answers that it cares for.
class CueCaseCallback_i {
public:
    /// The note is empty unless the case was the free one.
    virtual void openCueCaseOK(const CueCase& /*opened*/, const std::string& /*freeCueCaseNote*/) {}
    virtual void openCueCaseFailed() {}
    virtual void claimFreeCueCaseFailed(std::int64_t /*timeTillNextFreeCueCase*/) {}
    virtual void addedCueCaseToInventory() {}
    virtual void peekCueCaseContentOK(const CueCase& /*content*/) {}
    virtual void peekCueCaseContentFailed(std::int64_t /*cueCaseID*/) {}

protected:
    ~CueCaseCallback_i() = default;
};

/// The cue cases that wait to be opened and the time of the next free one; sends the requests and relays the answers.
class CueCaseManager : public Tracked {
public:
    /// A free case was granted; the next is due in this many milliseconds.
    static inline Event<std::int64_t> FreeCueCaseClaimed;
    /// A case that was asked to be opened has been, after the listeners heard of it; its cards are the player's now.
    static inline Event<CueCase> CueCaseOpened;
    /// Contents asked for at once on behalf of the unclaimed list; the others wait until one of these is answered.
    static constexpr std::size_t maxPeeksInFlight = 4;
    /// A peek of the unclaimed list that is not answered by then gives its place to the next, as a refused one would.
    static constexpr double peekAnswerWaitMs = 10'000;

    CueCaseManager();
    static CueCaseManager& getCueCaseManager();

    void addListener(Listener<CueCaseCallback_i> listener) { m_cListeners.addUnique(std::move(listener)); }
    void removeListener(const Listener<CueCaseCallback_i>& listener) { m_cListeners.remove(listener); }

    /// A granted claim opens the case at once.
    void claimFreeCueCase();
    void peekCueCaseContent(std::int64_t cueCaseID);
    void openCueCase(std::int64_t cueCaseID);

    /// Oldest first.
    const std::vector<CueCase>& getUnclaimedCueCases() const { return m_cUnclaimedCueCases; }
    /// Takes the oldest case off the list in order to open it; nothing when none waits.
    std::optional<CueCase> takeUnclaimedCueCase();
    bool isCueCaseKnown(std::int64_t cueCaseID) const { return m_cKnownCueCases.contains(cueCaseID); }
    /// A granted case waits in the list or for contents that are still asked for: those refused, or given up on, are
    /// not on their way.
    bool hasCasesOnTheWay() const {
        return !m_cUnclaimedCueCases.empty() || !m_peeksInFlight.empty() || !m_peeksWaiting.empty();
    }
    /// Peeks sent for the unclaimed list and not yet answered.
    std::size_t peeksInFlight() const { return m_peeksInFlight.size(); }

    /// Milliseconds since 1970; 0 before the login.
    std::int64_t getTimeForNextFreeLootCase() const { return m_nTimeForNextFreeLootCase; }
    // Of the current division's free case; common, and cover 1, while that is unknown.
    CueCategory getFreeCueCaseRarity() const;
    int getFreeCueCaseCover() const;

    // The server describes no level-up cases, so these two answer one default case.
    const CueCase& getNextLevelCueCaseContent() const { return m_cDefaultCueCase; }
    const CueCase& getLevelCueCaseContent(int /*level*/) const { return m_cDefaultCueCase; }

private:
    /// False when the case has to be peeked first.
    bool enlist(std::int64_t cueCaseID);
    void sendWaitingPeeks();
    /// The peek's place is free again, whether it was answered or not.
    void endPeek(std::int64_t cueCaseID);
    /// Every held case of this id that waited for its contents joins the list; false when none waited.
    bool resolve(const CueCase& content);
    void setTimeTillNextFreeCase(std::int64_t millis);

    void loungeLoginOK(const LoginRecord& login);
    void cueCaseList(const std::vector<std::int64_t>& cueCaseIDs);
    void addUnclaimedCueCase(std::int64_t cueCaseID);
    void peekCueCaseContentOK(const PeekedCueCaseRecord& record);
    void peekCueCaseContentFailed(std::int64_t cueCaseID);
    void claimFreeCueCaseOK(const FreeCueCaseRecord& claim);
    void claimFreeCueCaseFailed(std::int64_t timeTillNextFreeCueCase);
    void openCueCaseOK(const OpenedCueCaseRecord& record);
    void openCueCaseFailed(std::int64_t cueCaseID, std::uint8_t reason);

    std::map<std::int64_t, CueCase> m_cKnownCueCases;
    std::vector<CueCase> m_cUnclaimedCueCases;
    /// Unclaimed cases whose content is being peeked, with how many of each the player holds.
    std::map<std::int64_t, int> m_cUnresolvedUnclaimedCueCases;
    /// Unresolved ids not yet peeked, oldest first, each once.
    std::deque<std::int64_t> m_peeksWaiting;
    /// Each with the wait that gives up on its answer.
    std::map<std::int64_t, Task> m_peeksInFlight;
    /// Asked to be opened and not yet answered: only these answers are the player's.
    std::multiset<std::int64_t> m_opensAwaited;
    /// Taken off the list and not yet answered: their answer must not remove a second case of the same kind.
    std::multiset<std::int64_t> m_takenCueCases;
    Listeners<CueCaseCallback_i> m_cListeners;
    std::int64_t m_nTimeForNextFreeLootCase = 0;
    std::string m_cFreeCueCaseNote;
    CueCase m_cDefaultCueCase{10, 1, 1, {1}, {1}, {100}, {0}, {false}, {0}};
};

} // namespace quorvel
