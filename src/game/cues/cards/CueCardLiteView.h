/*
 * Declares two small cue cards: one that its screen fills through separate setters and public
 * fields, and one drawn from a single shared record. On the first, the fields are plain inputs
 * which some setters read at the moment of the call. Setters that only touch scene parts are
 * const; the two that store something, SetShowNewRedTag and SetData, are not.
 */
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/cues/CueCategory.h"

#include <cstdint>
#include <string>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class InGameCueStarView;
// Only named through a shared pointer here, so a declaration is enough.
struct vOCueCardData;

/// The small card of reward and purchase screens, which its screen fills field by field. `CueCardLite` in QML.
class CueCardLiteView : public Component {
public:
    void SetImage(const Sprite& sprite) const;
    /// The card picture of `CueId`.
    void SetImage() const;
    // Takes the rarity from CueCategory as it stands at the call, so that field has to be set
    // first.
    void SetBorder() const { SetBorder(static_cast<int>(CueCategory)); }
    void SetBorder(int rarity) const;
    /// The neutral border of gold and gems, or that of the rarity.
    void SetBorderAsDefault(bool asDefault) const;
    void SetGoldStars() const;
    void SetProgressBars(float progress, float nextRequirement) const;
    void SetProgressTextForCards(int progress, int required) const;
    // Writes the label only; CardLevel, which the stars are worked out from, keeps its value.
    void SetCardLevel(int level) const;
    void HideLevelInfo() const;
    void SetCoinLabel(std::string_view text) const;
    void SetGemLabel(std::string_view text) const;
    void SetCount(std::string_view text) const;
    void EnableCoinGroup(bool enabled) const;
    void EnableGemGroup(bool enabled) const;
    void EnableLevelGroup(bool enabled) const;
    void EnableCardProgressGroup(bool enabled) const;
    void EnableBottomProgressCount(bool enabled) const;
    void EnableUpArrow(bool enabled) const;
    void HideAllStars() const;
    void HideAllPlayerProfileGroup() const;
    void EnablePlayerProfileResourceGroup(bool enabled) const;
    void EnablePlayerProfileCardGroup(bool enabled) const;
    void SetPlayerProfileGroupResourceText(std::string_view text) const;
    void SetPlayerProfileGroupCardText(std::string_view text) const;
    bool ShowNewRedTag() const { return m_showNewRedTag; }
    void SetShowNewRedTag(bool shown);

    std::string BundleId;
    // Read by SetImage() without arguments to find the picture.
    std::int64_t CueId = 0;
    // Input of SetGoldStars, which turns it into a rank.
    int CardLevel = 0;
    // Makes the count text end in /MAX; the progress bars do not look at it.
    bool IsMaxedOut = false;
    // Decides both the border and the stars. The type is written with its namespace because the
    // member has the same name.
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_cardImage;
    Ref<Image> m_cardBorder;
    Ref<Image> m_progressBarBlue;
    Ref<Image> m_progressBarGreen;
    Ref<InGameCueStarView> m_starView;
    Ref<Text> m_progressLabel;
    Ref<Text> m_coinLabel;
    Ref<Text> m_gemLabel;
    Ref<Text> m_countLabel;
    Ref<Text> m_playerProfileGroupTextResourceInfo;
    Ref<Text> m_playerProfileGroupTextCardInfo;
    Ref<Text> m_dynamicCardLevelInfo;
    Ref<SceneObject> m_progressGroup;
    Ref<SceneObject> m_coinGroup;
    Ref<SceneObject> m_gemGroup;
    Ref<SceneObject> m_levelGroup;
    Ref<SceneObject> m_playerProfileResourcesGroup;
    Ref<SceneObject> m_playerProfileCardGroup;
    Ref<SceneObject> m_upArrow;
    Ref<SceneObject> m_newRedTag;
    bool m_showNewRedTag = false;
};

/// A plain tile of one cue's card data that opens the cue's details when tapped. `CueTile` in QML.
class CueCardView : public Component {
public:
    // Null until SetData has been given a record.
    const std::shared_ptr<vOCueCardData>& Data() const { return m_data; }
    void SetData(std::shared_ptr<vOCueCardData> data);
    void SetAsSpacer() const;
    void SetImage(std::string_view path) const;
    void UpdateType() const;
    void OnClick();

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_whiteFader;
    Ref<Image> m_hexagonTop;
    Ref<Image> m_cueImage;
    Ref<Image> m_bottomFiller;
    Ref<Image> m_border;
    Ref<Image> m_progressBar;
    Ref<Text> m_cardName;
    Ref<Text> m_progress;
    Ref<Text> m_level;
    // Lit from the front, so the order in the list decides which stars show for a given Type.
    std::vector<Ref<SceneObject>> stars;
    Ref<SceneObject> m_content;
    Ref<SceneObject> m_tap_area;
    // Shared with the caller, so UpdateType and taps see later changes to the record, while the
    // texts wait for the next SetData.
    std::shared_ptr<vOCueCardData> m_data;
};

} // namespace quorvel
