#pragma once

#include "game/model/player/CurrencyType.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Shows what a currency falls short by and its price in gems. It buys nothing itself: its opener's accept does that.
class UpsellDialogView : public BaseDialog {
public:
    void Show() override;
    /// Runs the accept callback and closes, and closes the cue details beneath without their own close handling.
    void OnClickAccept() override;
    void SetMessage(std::string_view text) const;

    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    /// Set before it opens.
    CurrencyType Currency = CurrencyType::None;
    std::int64_t LevelUpAmount = 0;
    /// The gems, from `LevelUpAmount` when it is shown.
    int CostAmount = 0;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Text> m_cardPriceInfo;
    Ref<Text> m_buttonPriceInfo;
    Ref<Text> m_messageInfo;
    Ref<SceneObject> m_coinGroup;
    Ref<SceneObject> m_diamondGroup;
};

/// A dialog of its own id that nothing opens yet; it only closes.
class BuyCueDialogView : public BaseDialog {
public:
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;
};

} // namespace quorvel
