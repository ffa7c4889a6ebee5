// What the cue details offer next, levelling up, ranking up or nothing, and the effects that go with it.
#include "game/cues/details/CueCardsDialogView.h"

#include "engine/ui/Text.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CueProperties.h"
#include "game/cues/details/CustomButtonAdjustableText.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/player/Wallet.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"

#include <algorithm>
#include <array>

namespace quorvel {

// Relies on the card display being set, whereas EnableArrow checks for it first.
bool CueCardsDialogView::IsMaxedOut() const {
    return m_cardDisplay->IsMaxedOut();
}

void CueCardsDialogView::EnableArrow(bool on) const {
    if (m_cardDisplay)
        m_cardDisplay->EnableAdvancementArrow(on);
}

void CueCardsDialogView::HideAllProgression() {
    if (m_useEnabled)
        m_useEnabled->setActive(false);
    if (m_useDisabled)
        m_useDisabled->setActive(false);
    m_notice->setActive(false);
    m_warningRankUpInfo->setText("");
    m_customBtnRankUp->Hide();
    // SetEnabled activates the button's object and its disabled variant, so Hide has to follow it;
    // with the two swapped, the level-up button would stay on screen.
    m_customBtnLevelUp->SetEnabled(false);
    EnableArrow(false);
    m_customBtnLevelUp->Hide();
}

// Clears the previous offer, then settles on maxed out, a level-up or a rank-up. Unless the cue is
// maxed out, it also refreshes the card counts, prices and intent that SetLevelUpControl and
// ClickLevelUp read.
void CueCardsDialogView::EvaluateProgression() {
    HideAllProgression();
    const auto& data = m_currentCardData;
    if (!data || !data->InventoryCue)
        return;
    if (IsMaxedOut()) {
        // A cue at its highest level has no next level to name.
        m_targetLevel->setActive(false);
        EnableUse(true);
        m_customBtnRankUp->MaxedOut();
        return;
    }
    // The end of a level-up, or a refused one, hides the line; the level after the new one is named again here.
    m_targetLevel->setActive(true);
    const int target = data->Level + 1;
    anCueCards = data->InventoryCue->getCueCards();
    anCueCardsNeeded = data->InventoryCue->getCueCardsNeeded();
    QuorvelLogger::Log("CueCardsDialog: Level:{} Progress:{} Requirement:{}", target, data->Progress,
                       data->NextRequirement);
    // Kept at 1 or more because the remainder below divides by it. With a cap of 5, a level 3 cue
    // has target 4 and gets a level-up, while a level 4 cue has target 5 and needs a rank-up. With
    // a cap of 1, every step is a rank-up.
    const int cap = std::max(features().m_rankUpCap, 1);
    m_levelUpPrice = m_rankUpPrice = data->InventoryCue->getUpgradeCueGoldPrice();
    const std::string price = QuorvelTools::AddCommaSeparator(m_levelUpPrice);

    if (target % cap != 0) {
        // Progress is tested before the cards. SetLevelUpControl checks the cards again, so
        // CueLevelUp alone does not make the button payable.
        m_myIntent = data->Progress >= data->NextRequirement ? Intent::CueLevelUp
                     : anCueCards >= anCueCardsNeeded        ? Intent::CueProgress
                                                             : Intent::None;
        m_targetLevelInfo->setText(std::to_string(target));
        m_customBtnLevelUp->SetText(price);
        if (m_myIntent != Intent::None)
            EnableEffectsPerRarity(data->Type, true);
        SetLevelUpControl(m_myIntent != Intent::None);
        EnableUse(true);
        return;
    }

    m_myIntent = Intent::CueRankUp;
    // The line of the next level reads the rank-up's level too, not the one before it.
    m_targetLevelInfo->setText(std::to_string(target));
    m_customBtnRankUp->SetText(price);
    if (data->Progress < data->NextRequirement) {
        EnableArrow(false);
        m_customBtnLevelUp->SetText(price);
        m_customBtnRankUp->SetDisabledState();
    } else {
        // OnClickedRankUpGo turns the tap areas off, so they are turned on again before the
        // rank-up is offered.
        m_customBtnRankUp->EnableAllButtons();
        m_customBtnRankUp->SetEnabled(true);
        EnableArrow(true);
        makeSacrificeAhead();
    }
    EnableUse(true);
}

void CueCardsDialogView::SetLevelUpControl(bool offered) {
    m_customBtnLevelUp->SetText(QuorvelTools::AddCommaSeparator(m_levelUpPrice));
    if (offered && anCueCards >= anCueCardsNeeded) {
        m_walletBalance = Wallet::getWallet().getBalance(CurrencyType::Chips);
        // A balance equal to the price is enough: at a price of 800, 800 chips give the normal
        // button and 799 the upsell one.
        if (m_walletBalance < m_levelUpPrice)
            m_customBtnLevelUp->SetUpsellState();
        else
            m_customBtnLevelUp->SetNormalState();
        EnableArrow(true);
    } else {
        m_customBtnLevelUp->SetEnabled(false);
        EnableArrow(false);
    }
}

void CueCardsDialogView::EnableEffectsPerRarity(int category, bool on) const {
    const std::array<Ref<SceneObject>, 4> effects{m_effectsUncommon, m_effectsRare, m_effectsEpic, m_effectsLegendary};
    // Index 0 stands for category 2, so 2 to 5 light uncommon, rare, epic and legendary in turn.
    // Another category, such as 0, matches none and switches all four off, whatever the flag says.
    for (std::size_t index = 0; index < effects.size(); ++index) {
        if (effects.at(index))
            effects.at(index)->setActive(on && category == static_cast<int>(index) + 2);
    }
}

void CueCardsDialogView::EnableBarEffects(bool on) const {
    for (const Ref<CueProperties>& row : barEffects)
        row->ShowParticle(on);
}

} // namespace quorvel
