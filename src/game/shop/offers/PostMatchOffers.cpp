/*
 * Links the post-match sequence to the offer modules. Where the home sequence manager takes the
 * answer, it is subscribed to the module's events before that module is started, so an answer
 * raised during the call is still heard. The promotion step takes a callback instead, which
 * PromotionStep holds until PromotionOfferDone is raised.
 */
#include "game/shop/offers/PostMatchOffers.h"

#include "base/Instances.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/shop/offers/PromotionOfferModule.h"

namespace quorvel::PostMatchOffers {
namespace {

/// Holds the sequence's callback for the one promotion assessment that it waits for.
class PromotionStep : public Tracked {
public:
    void start(Action<> onDone) {
        m_onDone = std::move(onDone);
        // Subscribing comes first because AssesPromotionOffer can raise PromotionOfferDone before
        // it returns, for example when no bracket holds the division.
        PromotionOfferModule::Instance().PromotionOfferDone.addUnique(this, &PromotionStep::done);
        PromotionOfferModule::Instance().AssesPromotionOffer(false, -1, false);
    }

private:
    void done() {
        // Without this removal, promotions assessed outside the sequence would keep calling back
        // here.
        PromotionOfferModule::Instance().PromotionOfferDone.remove(this, &PromotionStep::done);
        // The callback is moved out before it runs, so it runs once and may itself call start.
        if (const Action<> onDone = std::exchange(m_onDone, {}))
            onDone();
    }

    Action<> m_onDone;
};

} // namespace

void ShowInterstitial() {
    HomeSequenceManager& sequence = HomeSequenceManager::GetInstance();
    InterstitialManager& interstitial = InterstitialManager::Instance();
    interstitial.HasInterstitial.addUnique(&sequence, &HomeSequenceManager::HasInterstitial);
    interstitial.InterstitialDone.addUnique(&sequence, &HomeSequenceManager::OnInterstitialDone);
    interstitial.ShowInterstitial();
}

void PrepareAfterMatch() {
    InterstitialManager::Instance().PrepareAfterMatch();
    OneTimeOfferModule::Instance().PrepareAfterMatch();
}

void PeekInterstitialCaseInShop() {
    InterstitialManager::Instance().AddPeekInterstitialAutomatically(
        static_cast<int>(InterstitialManager::VORORUREV_LOOTCASE_ID));
}

void ShowOneTimeOffer() {
    HomeSequenceManager& sequence = HomeSequenceManager::GetInstance();
    OneTimeOfferModule& offers = OneTimeOfferModule::Instance();
    offers.HasOneTimeOffer.addUnique(&sequence, &HomeSequenceManager::HasOneTimeOffer);
    offers.OneTimeOfferDone.addUnique(&sequence, &HomeSequenceManager::OnOneTimeOfferDone);
    offers.AssesOneTimeOffer(false);
}

void ShowPromotionOffer(Action<> onDone) {
    instanceOf<PromotionStep>().start(std::move(onDone));
}

} // namespace quorvel::PostMatchOffers
