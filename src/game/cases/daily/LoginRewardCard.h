#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "game/model/cues/CueCategory.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class TintAllChildImages;

/// One day of the daily reward calendar: its card, its number, whether it is claimed, and how it stands to today.
class LoginRewardCard : public Component {
public:
    void SetDayValue(int dayValue);
    void SetClaimed(bool claimed);
    /// Today's green, or the purple of every other day.
    void SetEnabled(bool enabled);
    void SetAsCard(std::int64_t cueId, CueCategory rarity, std::int64_t amount);
    void SetAsNonCard(bool isGold, bool isGem, std::int64_t amount);
    void SetAsPast();
    void SetAsPresent();
    void SetAsFuture();
    void SetGlowColorOnRarity(int rarity, Color color);
    void RemoveGlow();
    void Show() { object()->setActive(true); }
    void Hide() { object()->setActive(false); }

    bool IsClaimed() const { return m_claimed; }

    std::int64_t CueId = 0;
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;

protected:
    void bind(Binder& scene) override;

private:
    void setAmount(std::int64_t amount);
    void setCaptionAlpha(float alpha);
    void setStars(int stars);

    Ref<Image> m_cardImage;
    Ref<Image> m_cardBorder;
    Ref<SceneObject> m_stars;
    Ref<SceneObject> m_greenBg;
    Ref<SceneObject> m_purpleBg;
    Ref<SceneObject> m_check;
    Ref<Text> m_amount;
    Ref<Text> m_dayText;
    Ref<Text> m_dayValueText;
    std::vector<Ref<SceneObject>> glowRarityList;
    Ref<SceneObject> glow1;
    Ref<TintAllChildImages> m_tint;
    bool m_claimed = false;
};

} // namespace quorvel
