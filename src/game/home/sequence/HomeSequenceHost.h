#pragma once

#include "base/Action.h"

namespace quorvel {

struct ZorvenleaguePayload;

/// All that the post-match sequence asks of the cases, the offers and the dialogs; a test overrides it to play them.
class HomeSequenceHost {
public:
    virtual ~HomeSequenceHost() = default;

    /// Cases that are won from here on stay shut until `releaseCases`.
    virtual void holdCases();
    virtual void releaseCases();
    /// Answered by `AnimationEventRewardClaimForFullCompletionOfRoomDone`.
    virtual void openRoomCase();
    virtual void openTutorialCase(Action<> onClaimed);

    virtual void openLeagueDialog(const ZorvenleaguePayload& payload, Action<> onClose);

    /// Answered through the sequence's `HasInterstitial` and `OnInterstitialDone`.
    virtual void showInterstitial();
    virtual void peekInterstitialCaseInShop();
    /// Answered through the sequence's `HasOneTimeOffer` and `OnOneTimeOfferDone`.
    virtual void showOneTimeOffer();
    virtual void showPromotionOffer(Action<> onDone);

    virtual void askForRating();
    virtual void openDailyRewardIfAny();
};

} // namespace quorvel
