/*
 * Joins the shared purchase flow of OfferDialogBase to the content of a one-time offer. Content
 * comes in through present, and the overrides give the base class its offer id, popup label and
 * peeked prices.
 */
#pragma once

#include "game/shop/dialogs/OfferDialogBase.h"
#include "game/ui/dialogs/DialogRequest.h"

namespace quorvel {

/// The one-time offer after a match: a pack, its price, a former price crossed out and a red value tag.
class OneTimeOfferDialogView final : public OfferDialogBase, public DialogPresenter_i<OneTimeOfferContent> {
public:
    void present(const OneTimeOfferContent& content) override;

    void Show() override;
    void OnClose() override;
    void SetPriceForValue(const std::string& value);
    // Only stores the number; the label changes when showPrices next runs.
    void SetCrossedOutButtonPrice(float price) { m_crossedOutPrice = price; }
    void SetPricePayload(const std::string& text);
    void SetButtonPrice(const std::string& text);

    void buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount, int goldAmount,
                        const std::optional<ReceiptInfo>& receipt) override;

    // -1 until present names the offer; offerId hands it to the base class.
    std::int64_t OneTimeOfferCurrentShopId = -1;
    // Handed back to OneTimeOfferModule when the offer is bought.
    int OneTimeOfferBatchId = -1;

    /// The texts as shown, for tests and the gallery.
    std::string PayloadText() const;
    std::string CrossedOutText() const;
    std::string ButtonText() const;

protected:
    void bind(Binder& scene) override;
    std::int64_t offerId() const override { return OneTimeOfferCurrentShopId; }
    // Reads the label on screen, so after a peek it names the peeked pack.
    std::string lastChanceLabel() const override { return PayloadText(); }
    void gaveUp() override;
    void applyPeek(const ShopOffer& offer) override;

private:
    void ProcessBracket();
    void showPrices(std::int64_t gold, std::int64_t gems, int currency, const std::string& storeId, float cost);

    Ref<Text> m_payloadPriceInfo;
    Ref<Text> m_crossedOutButtonPriceInfo;
    Ref<SceneObject> m_crossOutRed;
    float m_crossedOutPrice = 0;
    // When false, the former price stays hidden even for a real-money offer.
    bool m_crossedOutPriceEnabled = true;
    float m_inappCost = 0;
};

} // namespace quorvel
