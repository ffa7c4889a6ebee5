#pragma once

#include "base/Event.h"
#include "base/Geometry.h"
#include "base/Task.h"
#include "game/model/shop/ShopManager.h"
#include "game/shop/offers/OneTimeOfferHistory.h"
#include "game/shop/offers/ShopBrackets.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

class Wager;

/// Decides after a match whether the player is offered a discounted pack, once for each raise of the wager limits.
class OneTimeOfferModule final : public Tracked, public PeekShopOfferCallback_i {
public:
    static constexpr int OFFER_MAX = 3;
    static constexpr int GAME_COOLDOWN_MAX = 3;
    static constexpr std::array<std::int64_t, 3> CEILING_AMOUNT{50000, 250000, 1000000};
    static constexpr std::string_view VERSION_VALUE = "11.0";
    static constexpr std::string_view HistoryKey = "oneTimeOfferHistory11.0";

    static OneTimeOfferModule& Instance();
    OneTimeOfferModule();

    /// An assessment ended without a dialog, or the dialog has closed.
    Event<> OneTimeOfferDone;
    Event<> HasOneTimeOffer;
    Event<> FinishedInitialization;

    bool DidPlayerOneWin = false;
    bool DidPlayGame = false;
    bool ShowPopupEverytime = true;
    std::vector<ShopOffer> OneTimeOfferData;

    /// Only the first call does anything; the brackets follow 2000 ms later.
    Task Initialize();
    void GetPreGameBalance();
    void SetPostGameBalance();
    void SetGlobalMinMaxWagerLimit(const std::vector<Wager>* wager, std::int64_t roomId);
    void AssesOneTimeOffer(bool asTest);
    /// From the end of a match: the offer's dialog is made ahead while the result shows, when the match has earned
    /// it, so that the frame in which it opens at home does not make it.
    void PrepareAfterMatch();
    /// The first chunk whose range holds that division.
    const std::vector<ShopBrackets>* GetBracketList(int id) const;
    static void FindMinMaxWager(const std::vector<Wager>* wagers, int& minWager, int& maxWager);

    void SeenFirstTimeOffer();
    void AcceptedOneTimeOffer(std::int64_t shopOfferId, int batchId);
    void RemoveOneTimeOffer();
    int GetOfferCount() const { return m_offered_count; }
    int GetOfferMax() const { return OFFER_MAX; }
    void DialogClosed();
    void OneTimeOfferClosed();
    void SaveHistory();

    void peekShopOfferOK(const ShopOffer& offer) override;
    void peekShopOfferFailed(std::int64_t shopOfferID) override;

    // Developer hooks.
    void TestBreakFloorAndCeiling();
    void AssesOneTimeOfferTest();
    void TestPopup();

    const std::optional<OneTimeOfferHistory>& History() const { return m_history; }
    const std::vector<std::vector<ShopBrackets>>& Listing() const { return shopListing; }
    bool IsInitialized() const { return m_initialized; }
    /// The player's division: the league's row when there is one, else its division id.
    static int CurrentDivision();

private:
    /// What an assessment finds: the bracket to offer, or the reason there is none (empty when the offer is not yet
    /// earned), and how far it got through the gates that do not depend on the match.
    struct Assessment {
        std::optional<ShopBrackets> bracket;
        std::string_view reason;
        bool pastCooldown = false;
        bool pastRoomGate = false;
    };
    Assessment assess(bool playedGame) const;
    void BuildBrackets();
    void openDialog(const ShopBrackets& bracket, int batchId);

    std::vector<ShopBrackets> serverOfferBrackets;
    std::vector<std::vector<ShopBrackets>> shopListing;
    std::optional<OneTimeOfferHistory> m_history;
    int m_offered_count = 0;
    int m_acceptedOffer = 0;
    int m_shouldShowOneTimeOffer = 0;
    std::int64_t m_preGameBalance = 0;
    std::int64_t m_postGameBalance = 0;
    Vec2 GlobalWagerMinMax;
    bool m_initialized = false;
    int m_testIteration = 0;
};

} // namespace quorvel
