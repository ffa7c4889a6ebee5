#pragma once

#include "base/Action.h"

namespace quorvel::PostMatchOffers {

/// The post-match sequence's offer steps; each answers the sequence through its events.
void ShowInterstitial();
/// At the end of a match, while its result shows: makes ready the offers that its way home will bring.
void PrepareAfterMatch();
void PeekInterstitialCaseInShop();
void ShowOneTimeOffer();
/// `onDone` runs once, when the assessment has ended or its dialog has closed.
void ShowPromotionOffer(Action<> onDone);

} // namespace quorvel::PostMatchOffers
