#pragma once

#include "game/ui/popups/BasePopup.h"

#include <functional>
#include <memory>

namespace tindral {
struct StoreProduct;
}

namespace quorvel {

/// The store's own sheet: the product, its price, and plainly that nothing is charged. Buy and Cancel answer the
/// store once; any other way it goes, its own close or the popups' close-all of a fresh login, counts as Cancel, so
/// that the store takes the next purchase.
class StoreSheetPopup : public BasePopup {
public:
    /// Opens a copy over everything; without a popup layer the purchase is cancelled at once.
    static void Present(const tindral::StoreProduct& product, std::function<void(bool buy)> answer);
    /// Makes the game show this sheet for every store purchase.
    static void Install();

    void SetProduct(const tindral::StoreProduct& product);
    void SetAnswer(std::function<void(bool buy)> answer);

    void OnClickAccept() override;
    void OnClickCancel() override;
    void OnClose() override;
    void Hide() override;

protected:
    void bind(Binder& scene) override;

private:
    void answer(bool buy);

    Ref<Text> m_priceText;
    Ref<Text> m_noticeText;
    std::function<void(bool)> m_answer;
};

} // namespace quorvel
