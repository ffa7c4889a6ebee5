#pragma once

#include "base/Event.h"
#include "base/Tracked.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "protocol/lounge/CueRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace quorvel {

/// Between matches, at most once in 24 hours and only after the tutorial, offers cue case 4000 while it is the shown
/// card of one of the shop's reel columns.
class InterstitialManager : public Tracked {
public:
    static constexpr std::int64_t VORORUREV_LOOTCASE_ID = 4000;
    static constexpr double twentyFourHoursInMilliseconds = 86'400'000.0;
    static constexpr std::string_view INTERSTITIAL_START_TIME_KEY = "StartTime";
    static constexpr std::string_view INTERSTITIAL_LAST_TRIGGER_KEY = "LastTriggerTime";
    static constexpr std::string_view INTERSTITIAL_HAS_SHOWN = "HasShownLog";

    InterstitialManager();
    static InterstitialManager& Instance();

    /// Finished with the request: nothing shown, or the dialog closed.
    Event<> InterstitialDone;
    /// The case's contents have arrived and the dialog is about to open.
    Event<> HasInterstitial;

    void ShowInterstitial();
    /// The next `ShowInterstitial` would offer it, as far as its gates on this device tell; nothing is changed.
    bool IsDue() const;
    /// From the end of a match: the offer's dialog is made ahead while the result shows, when it is due, so that the
    /// frames in which home comes back and the offer opens do not make it.
    void PrepareAfterMatch();
    void SetKeys();
    void ApplyTrigger();
    void DoneShopData();
    void OnCloseInterstitial();
    /// Opens the offer's dialog as it stands, without its gates.
    void PostShowInterstitial();

    /// Asks the shop to preview that case when it next shows.
    void AddPeekInterstitialAutomatically(int value);
    /// The first case to preview, taken out; -1 when there is none.
    int GetPeekedInterstitial();
    int GetPeekedInterstitial(int key);

    void RunBasicTest();
    /// Developer hooks: the offer without its gates, at column 0 and index 0.
    void TestOpenInterstitial();
    void LaunchInterstitialTest();

private:
    void DoneTestShopData();
    void peekCueCaseContentOK(const PeekedCueCaseRecord& peeked);
    void peekCueCaseContentFailed(std::int64_t cueCaseID);
    /// Gives back the offer made ready ahead, when it is not to be shown.
    void dropPrepared();
    void present(bool asTest);

    std::int64_t startTime = 0;
    std::int64_t lastTriggerTime = 0;
    bool hasShownLog = false;
    std::map<int, int> peekInterstitials;
    std::shared_ptr<vOCueCasePayload> peekData;
    std::shared_ptr<vOShopCardDataV2> peekShopData;
    int m_featuredIndex = 0;
    int m_featuredColumn = 0;
    /// A peek is asked for, and the next answer for case 4000 is ours.
    bool m_waitingForPeek = false;
    bool m_peekIsTest = false;
};

} // namespace quorvel
