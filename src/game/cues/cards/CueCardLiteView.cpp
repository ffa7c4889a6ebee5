/*
 * Draws two small cue cards from scene parts. The first is filled piece by piece: its screen sets
 * public fields such as CueId, CueCategory, CardLevel and IsMaxedOut, then calls the setters that
 * read them, and nothing redraws by itself when a field changes later. The second takes a whole
 * shared record in SetData and hands that record to the details dialog on a tap. The switches for
 * the coin, gem and level groups also put out the up arrow, so a call that shows the arrow has to
 * come after them.
 */
#include "game/cues/cards/CueCardLiteView.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueBorder.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(CueCardLiteView);
REGISTER_COMPONENT(CueCardView);

namespace {

void showIf(const Ref<SceneObject>& object, bool shown) {
    setActiveIfPresent(object, shown);
}

// Does nothing when the scene has no such label, so the setters can be called on a layout without
// it.
void setTextIf(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->setText(value);
}

} // namespace

// Everything is bound as optional, so a layout may leave parts out; in return each setter tests
// its reference before use.
void CueCardLiteView::bind(Binder& scene) {
    scene.optional("m_cardImage", m_cardImage);
    scene.optional("m_cardBorder", m_cardBorder);
    scene.optional("m_progressBarBlue", m_progressBarBlue);
    scene.optional("m_progressBarGreen", m_progressBarGreen);
    scene.optional("m_starView", m_starView);
    scene.optional("m_progressLabel", m_progressLabel);
    scene.optional("m_coinLabel", m_coinLabel);
    scene.optional("m_gemLabel", m_gemLabel);
    scene.optional("m_countLabel", m_countLabel);
    scene.optional("m_playerProfileGroupTextResourceInfo", m_playerProfileGroupTextResourceInfo);
    scene.optional("m_playerProfileGroupTextCardInfo", m_playerProfileGroupTextCardInfo);
    scene.optional("m_dynamicCardLevelInfo", m_dynamicCardLevelInfo);
    scene.optional("m_progressGroup", m_progressGroup);
    scene.optional("m_coinGroup", m_coinGroup);
    scene.optional("m_gemGroup", m_gemGroup);
    scene.optional("m_levelGroup", m_levelGroup);
    scene.optional("m_playerProfileResourcesGroup", m_playerProfileResourcesGroup);
    scene.optional("m_playerProfileCardGroup", m_playerProfileCardGroup);
    scene.optional("m_upArrow", m_upArrow);
    scene.optional("m_newRedTag", m_newRedTag);
}

void CueCardLiteView::SetImage(const Sprite& sprite) const {
    if (!m_cardImage)
        return;
    m_cardImage->setSprite(sprite);
    m_cardImage->setActive(true);
}

// Looks the picture up by CueId written as text. With no entry for that id the present picture
// stays, so a reused card can keep its former one.
void CueCardLiteView::SetImage() const {
    if (const auto* asset = CueListImageResource::Database::GetCueByBundleId(std::to_string(CueId)))
        SetImage(asset->GetCueCardSprite());
}

// The rarity number serves directly as the id of a border entry. An id without an entry leaves the
// border as it was.
void CueCardLiteView::SetBorder(int rarity) const {
    Log::info(fmt::format("SetBorder: Rarity: {}", rarity));
    const CueBorder* border = CueBorder::Database::GetCueBorderById(rarity);
    if (border && m_cardBorder)
        m_cardBorder->setSprite(border->GetSprite());
}

void CueCardLiteView::SetBorderAsDefault(bool asDefault) const {
    // Goes through the same lookup as a rarity, so the border database needs an entry with id -1
    // for this to change anything.
    constexpr int neutralBorder = -1;
    if (asDefault)
        SetBorder(neutralBorder);
    else
        SetBorder();
}

// Reads CueCategory and CardLevel, so both have to be set before the call.
void CueCardLiteView::SetGoldStars() const {
    if (!m_starView)
        return;
    m_starView->ActivateGoldStars();
    const int lastIndex = static_cast<int>(CueCategory) - 1;
    // A category value of 0 gives -1, which means no star at all, so the stars are cleared and no
    // negative index is passed on.
    if (lastIndex < 0) {
        Log::info(fmt::format("Star: rarity:{}  level:{} hide all stars!", lastIndex, CardLevel));
        m_starView->DeactivateAllStars();
        return;
    }
    // Each full m_rankUpCap levels make one rank: with a cap of 5, level 12 gives 2.4 and so rank
    // 2. A cap below 1 counts as 1, which avoids dividing by zero.
    const int rank = static_cast<int>(std::floor(static_cast<double>(CardLevel) / std::max(features().m_rankUpCap, 1)));
    m_starView->ActivateGoldStarCount(lastIndex);
    m_starView->SetGoldStarRank(rank);
}

// Blue shows a partial fill and green a full one, and just one of them is on. Progress 30 of 50
// puts 0.6 on the blue bar; 50 of 50 switches to green. A requirement of 0 also gives green for
// progress of 0 or more, because the floating-point division yields infinity or NaN and neither is
// below 1.
void CueCardLiteView::SetProgressBars(float progress, float nextRequirement) const {
    const double ratio = static_cast<double>(progress) / nextRequirement;
    const bool below = ratio < 1;
    if (m_progressBarBlue) {
        m_progressBarBlue->setActive(below);
        if (below)
            m_progressBarBlue->setFillAmount(static_cast<float>(ratio));
    }
    if (m_progressBarGreen) {
        m_progressBarGreen->setActive(!below);
        m_progressBarGreen->setFillAmount(1);
    }
    // Overrides whatever the group switches did to the arrow earlier.
    showIf(m_upArrow, progress >= nextRequirement);
}

// IsMaxedOut has to be set before the call. It replaces the requirement in the text: 80 of 100
// reads 80/100 normally and 80/MAX for a maxed-out cue.
void CueCardLiteView::SetProgressTextForCards(int progress, int required) const {
    const std::string owned = QuorvelTools::AddCommaSeparator(progress, true);
    setTextIf(m_progressLabel, IsMaxedOut ? owned + "/MAX" : fmt::format("{}/{}", owned, required));
}

void CueCardLiteView::SetCardLevel(int level) const {
    setTextIf(m_dynamicCardLevelInfo, std::to_string(level));
}

// Turns off the label as well as the group. EnableLevelGroup(true) afterwards brings back the
// group alone.
void CueCardLiteView::HideLevelInfo() const {
    if (m_dynamicCardLevelInfo)
        m_dynamicCardLevelInfo->setActive(false);
    showIf(m_levelGroup, false);
}

void CueCardLiteView::SetCoinLabel(std::string_view text) const {
    setTextIf(m_coinLabel, text);
}

void CueCardLiteView::SetGemLabel(std::string_view text) const {
    setTextIf(m_gemLabel, text);
}

void CueCardLiteView::SetCount(std::string_view text) const {
    setTextIf(m_countLabel, text);
}

// The arrow goes out whichever value is passed, even when the group is being hidden.
void CueCardLiteView::EnableCoinGroup(bool enabled) const {
    showIf(m_coinGroup, enabled);
    showIf(m_upArrow, false);
}

void CueCardLiteView::EnableGemGroup(bool enabled) const {
    showIf(m_gemGroup, enabled);
    showIf(m_upArrow, false);
}

void CueCardLiteView::EnableLevelGroup(bool enabled) const {
    showIf(m_levelGroup, enabled);
    showIf(m_upArrow, false);
}

// Unlike the coin, gem and level switches, this one leaves the up arrow alone.
void CueCardLiteView::EnableCardProgressGroup(bool enabled) const {
    showIf(m_progressGroup, enabled);
}

void CueCardLiteView::EnableBottomProgressCount(bool enabled) const {
    if (m_progressLabel)
        m_progressLabel->setActive(enabled);
}

void CueCardLiteView::EnableUpArrow(bool enabled) const {
    showIf(m_upArrow, enabled);
}

void CueCardLiteView::HideAllStars() const {
    if (!m_starView)
        return;
    m_starView->DeactivateAllStars();
    m_starView->Hide();
}

void CueCardLiteView::HideAllPlayerProfileGroup() const {
    showIf(m_playerProfileResourcesGroup, false);
    showIf(m_playerProfileCardGroup, false);
}

void CueCardLiteView::EnablePlayerProfileResourceGroup(bool enabled) const {
    showIf(m_playerProfileResourcesGroup, enabled);
}

void CueCardLiteView::EnablePlayerProfileCardGroup(bool enabled) const {
    showIf(m_playerProfileCardGroup, enabled);
}

void CueCardLiteView::SetPlayerProfileGroupResourceText(std::string_view text) const {
    setTextIf(m_playerProfileGroupTextResourceInfo, text);
}

void CueCardLiteView::SetPlayerProfileGroupCardText(std::string_view text) const {
    setTextIf(m_playerProfileGroupTextCardInfo, text);
}

// The flag is kept even when the scene has no tag, so ShowNewRedTag() still reports the last
// request.
void CueCardLiteView::SetShowNewRedTag(bool shown) {
    m_showNewRedTag = shown;
    showIf(m_newRedTag, shown);
}

void CueCardView::bind(Binder& scene) {
    scene.optional("m_whiteFader", m_whiteFader);
    scene.optional("m_hexagonTop", m_hexagonTop);
    scene.optional("m_cueImage", m_cueImage);
    scene.optional("m_bottomFiller", m_bottomFiller);
    scene.optional("m_border", m_border);
    scene.optional("m_progressBar", m_progressBar);
    scene.optional("m_cardName", m_cardName);
    scene.optional("m_progress", m_progress);
    scene.optional("m_level", m_level);
    scene.optional("stars", stars);
    scene.optional("m_content", m_content);
    scene.optional("m_tap_area", m_tap_area);
    scene.handler("OnClick", &CueCardView::OnClick);
}

// Null is stored too: the texts and colours on the tile stay as they are, but taps then do
// nothing. The picture and the type stars are not set here; they need SetImage and UpdateType.
void CueCardView::SetData(std::shared_ptr<vOCueCardData> data) {
    m_data = std::move(data);
    if (!m_data)
        return;
    for (const Ref<Image>& image : {m_bottomFiller, m_border, m_hexagonTop}) {
        if (image)
            image->setColor(m_data->Pcolor);
    }
    if (m_whiteFader)
        m_whiteFader->setColor(m_data->Scolor);
    setTextIf(m_cardName, m_data->CardName);
    setTextIf(m_level, std::to_string(m_data->Level));
    setTextIf(m_progress, fmt::format("{}/{}", m_data->Progress, m_data->NextRequirement));
    // Empty below the need and full from it on: the tile tells only whether the cue can level up.
    if (m_progressBar)
        m_progressBar->setFillAmount(m_data->NextRequirement > 0 && m_data->Progress >= m_data->NextRequirement ? 1
                                                                                                                : 0);
}

// The record is untouched, so a spacer that has data still opens its details when tapped.
void CueCardView::SetAsSpacer() const {
    showIf(m_content, false);
    showIf(m_tap_area, true);
}

void CueCardView::SetImage(std::string_view path) const {
    if (m_cueImage)
        m_cueImage->setSprite(QuorvelTools::LoadTextureFromResources(path));
}

// Type counts from 0, so Type 2 lights the first 3 stars and turns the rest off.
void CueCardView::UpdateType() const {
    if (!m_data)
        return;
    for (int index = 0; const Ref<SceneObject>& star : stars)
        star->setActive(index++ < m_data->Type + 1);
}

void CueCardView::OnClick() {
    if (m_data)
        CueCardsDialogView::Open(m_data);
}

} // namespace quorvel
