/*
 * Draws one day of the reward calendar. The face comes from SetAsCard or SetAsNonCard, and the
 * day's standing from SetAsPast, SetAsPresent or SetAsFuture, which set the tint and the strength
 * of the caption. SetClaimed has to run before SetAsPast, which reads m_claimed, and a glow has to
 * be set after SetAsPast or SetAsFuture, as both remove it. Cards are redrawn in place, so each
 * standing undoes what another may have left.
 */
#include "game/cases/daily/LoginRewardCard.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/effects/TintAllChildImages.h"

namespace quorvel {

REGISTER_COMPONENT(LoginRewardCard);

namespace {

constexpr Color pastTint{0.4F, 0.4F, 0.4F, 1};
constexpr float pastCaptionAlpha = 0.5F;

// Rarity 3 gives "cue_border_3"; anything outside 1 to 5 gives the neutral border, which
// SetAsNonCard asks for by passing 0.
std::string borderOf(int rarity) {
    return rarity >= 1 && rarity <= 5 ? "cue_border_" + std::to_string(rarity) : "cue_border_neutral";
}

} // namespace

void LoginRewardCard::bind(Binder& scene) {
    scene.field("m_cardImage", m_cardImage);
    scene.field("m_cardBorder", m_cardBorder);
    scene.field("m_stars", m_stars);
    scene.field("m_greenBg", m_greenBg);
    scene.field("m_purpleBg", m_purpleBg);
    // The check mark, the day number and glow1 may be absent from a scene, so each use of them
    // allows for null.
    scene.optional("m_check", m_check);
    scene.field("m_amount", m_amount);
    scene.field("m_dayText", m_dayText);
    scene.optional("m_dayValueText", m_dayValueText);
    scene.field("glowRarityList", glowRarityList);
    scene.optional("glow1", glow1);
    scene.field("m_tint", m_tint);
}

void LoginRewardCard::SetDayValue(int dayValue) {
    if (m_dayValueText)
        m_dayValueText->setPlainText(std::to_string(dayValue));
}

// Keeps the flag as well as switching the check mark, because SetAsPast needs it later.
void LoginRewardCard::SetClaimed(bool claimed) {
    m_claimed = claimed;
    setActiveIfPresent(m_check, claimed);
}

// Exactly one of the two backgrounds is on after this call.
void LoginRewardCard::SetEnabled(bool enabled) {
    m_greenBg->setActive(enabled);
    m_purpleBg->setActive(!enabled);
}

// Zero or less leaves the label blank rather than showing "x0".
void LoginRewardCard::setAmount(std::int64_t amount) {
    m_amount->setPlainText(amount > 0 ? "x" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true) : "");
}

void LoginRewardCard::setStars(int stars) {
    m_stars->setActive(stars > 0);
    m_stars->set("count", stars);
}

void LoginRewardCard::SetAsCard(std::int64_t cueId, quorvel::CueCategory rarity, std::int64_t amount) {
    CueId = cueId;
    CueCategory = rarity;
    const int rarityValue = static_cast<int>(rarity);
    m_cardBorder->setSprite(borderOf(rarityValue));
    setAmount(amount);
    // The card shows a fully ranked cue: a gold star for each rank.
    const int level = rarityValue * features().m_rankUpCap;
    // The cap cancels out, leaving as many stars as the rarity value: rarity 3 with a cap of 5
    // gives 15 / 5 = 3. A cap of zero gives no stars instead of dividing by zero.
    setStars(features().m_rankUpCap > 0 ? level / features().m_rankUpCap : 0);
    // For an unknown cue the border, amount and stars still change, while the picture stays as it
    // was.
    if (const CueListImageResource* cue = CueListImageResource::Database::GetCueByBundleId(cueId))
        m_cardImage->setSprite(cue->GetCueCardSprite());
}

// Gold wins if both flags are set; with neither, the picture stays as it was. CueId and
// CueCategory are not touched.
void LoginRewardCard::SetAsNonCard(bool isGold, bool isGem, std::int64_t amount) {
    m_cardBorder->setSprite(borderOf(0));
    setStars(0);
    const CueListImageResource* entry = isGold  ? CueListImageResource::Database::GetGoldResource()
                                        : isGem ? CueListImageResource::Database::GetGemResource()
                                                : nullptr;
    setAmount(amount);
    if (entry)
        m_cardImage->setSprite(entry->GetCueCardSprite());
}

void LoginRewardCard::setCaptionAlpha(float alpha) {
    m_dayText->setAlpha(alpha);
    if (m_dayValueText)
        m_dayValueText->setAlpha(alpha);
}

void LoginRewardCard::SetAsPast() {
    m_tint->SetTintColor(pastTint);
    m_tint->ApplyTintToAllChildren();
    setCaptionAlpha(pastCaptionAlpha);
    // The tint above went to all children, so a claimed day's check mark has it cleared again to
    // stand out on the dimmed card.
    if (m_claimed && m_check) {
        std::vector<Ref<SceneObject>> tick;
        for (const auto& image : m_check->componentsInChildren<Image>())
            tick.push_back(image->object());
        m_tint->ClearTint(tick);
    }
    RemoveGlow();
}

// Clears the old tint first, since the card may have been drawn as past before. The glow is left
// to the caller, who knows the rarity.
void LoginRewardCard::SetAsPresent() {
    m_tint->ClearTint();
    m_tint->SetTintColor(Color::white());
    m_tint->ApplyTintToAllChildren();
    setCaptionAlpha(1);
}

// Looks like the present day but without a glow; the background that tells them apart comes from
// SetEnabled.
void LoginRewardCard::SetAsFuture() {
    SetAsPresent();
    RemoveGlow();
}

// Lights the one glow at rarity - 1 and turns the rest off: rarity 4 lights entry 3. A rarity with
// no entry turns the whole list off, but glow1 still lights in the given colour.
void LoginRewardCard::SetGlowColorOnRarity(int rarity, Color color) {
    for (std::size_t i = 0; i < glowRarityList.size(); ++i) {
        const bool chosen = static_cast<int>(i) == rarity - 1;
        glowRarityList[i]->setActive(chosen);
        if (chosen)
            if (const auto image = glowRarityList[i]->component<Image>())
                image->setColor(color);
    }
    if (glow1) {
        glow1->setActive(true);
        if (const auto image = glow1->component<Image>())
            image->setColor(color);
    }
}

void LoginRewardCard::RemoveGlow() {
    setActiveIfPresent(glow1, false);
    for (const auto& glow : glowRarityList)
        glow->setActive(false);
}

} // namespace quorvel
