#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/cues/CueCategory.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class InGameCueStarView;

/// A small cue or resource card: picture, rarity frame, stars, card progress and level, or a balance.
// PENDING(cues): the player-profile groups, the bundle id and the card data that the cue screens give it.
class CueCardLiteView : public Component {
public:
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;
    bool IsMaxedOut = false;

    /// The frame of the card's rarity, or the plain one.
    void SetBorder(bool defaultFrame = false);
    /// `rarity` of 0 or less hides the frame.
    void SetBorderRarity(int rarity);
    void SetGoldStars();
    void HideStars();
    void SetPicture(const Sprite& picture);

    void ShowCardProgress(bool shown);
    void ShowLevel(bool shown);
    void ShowCoins(bool shown);
    void ShowGems(bool shown);
    void ShowBottomCount(bool shown);
    void ShowNewTag(bool shown);

    void SetCountText(std::string_view text);
    void SetCoinText(std::string_view text);
    void SetGemText(std::string_view text);
    void SetProgress(int progress, int requirement);
    void SetLevel(int level);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_picture;
    Ref<Image> m_border;
    Ref<InGameCueStarView> m_stars;
    Ref<SceneObject> m_cardProgressGroup;
    Ref<Image> m_progressBar;
    Ref<Text> m_progressInfo;
    Ref<SceneObject> m_levelGroup;
    Ref<Text> m_levelInfo;
    Ref<SceneObject> m_coinGroup;
    Ref<Text> m_coinInfo;
    Ref<SceneObject> m_gemGroup;
    Ref<Text> m_gemInfo;
    Ref<SceneObject> m_bottomCount;
    Ref<Text> m_countInfo;
    Ref<SceneObject> m_newTag;
};

} // namespace quorvel
