/*
 * Draws a small card by switching groups of scene objects on and off and writing into the widgets
 * that bind connects. The setters use those widgets without a null check, so binding has to come
 * first. Showing a group and filling it are separate calls, and the caller makes both. CueCategory
 * must be set before SetBorder or SetGoldStars, which read it at the call and do not follow later
 * changes.
 */
#include "game/cues/CueCardLiteView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/model/content/CueBorder.h"

namespace quorvel {

REGISTER_COMPONENT(CueCardLiteView);

void CueCardLiteView::bind(Binder& scene) {
    scene.field("m_picture", m_picture);
    scene.field("m_border", m_border);
    scene.field("m_stars", m_stars);
    scene.field("m_cardProgressGroup", m_cardProgressGroup);
    scene.field("m_progressBar", m_progressBar);
    scene.field("m_progressInfo", m_progressInfo);
    scene.field("m_levelGroup", m_levelGroup);
    scene.field("m_levelInfo", m_levelInfo);
    scene.field("m_coinGroup", m_coinGroup);
    scene.field("m_coinInfo", m_coinInfo);
    scene.field("m_gemGroup", m_gemGroup);
    scene.field("m_gemInfo", m_gemInfo);
    scene.field("m_bottomCount", m_bottomCount);
    scene.field("m_countInfo", m_countInfo);
    scene.field("m_newTag", m_newTag);
}

void CueCardLiteView::SetBorder(bool defaultFrame) {
    if (defaultFrame) {
        m_border->setSprite("cue_border_neutral");
        // An earlier SetBorderRarity may have hidden the frame, so it is switched on again along
        // with the sprite.
        m_border->object()->setActive(true);
        return;
    }
    SetBorderRarity(static_cast<int>(CueCategory));
}

void CueCardLiteView::SetBorderRarity(int rarity) {
    // A rarity of 0 or less skips the lookup, and an id without a border gives null; both hide the
    // frame.
    const auto* border = rarity > 0 ? CueBorder::Database::GetCueBorderById(rarity) : nullptr;
    m_border->object()->setActive(border != nullptr);
    if (border)
        m_border->setSprite(border->GetSprite());
}

void CueCardLiteView::SetGoldStars() {
    m_stars->Show();
    // Stars are cleared before the new count is lit, so a reused card does not keep those of a
    // higher rarity.
    m_stars->DeactivateAllStars();
    m_stars->ActivateStarRendererCount(static_cast<int>(CueCategory), true);
}

void CueCardLiteView::HideStars() {
    m_stars->DeactivateAllStars();
    m_stars->DeactivateAllStarRenderers();
}

void CueCardLiteView::SetPicture(const Sprite& picture) {
    m_picture->setSprite(picture);
}

void CueCardLiteView::ShowCardProgress(bool shown) {
    m_cardProgressGroup->setActive(shown);
}

void CueCardLiteView::ShowLevel(bool shown) {
    m_levelGroup->setActive(shown);
}

void CueCardLiteView::ShowCoins(bool shown) {
    m_coinGroup->setActive(shown);
}

void CueCardLiteView::ShowGems(bool shown) {
    m_gemGroup->setActive(shown);
}

void CueCardLiteView::ShowBottomCount(bool shown) {
    m_bottomCount->setActive(shown);
}

void CueCardLiteView::ShowNewTag(bool shown) {
    m_newTag->setActive(shown);
}

void CueCardLiteView::SetCountText(std::string_view text) {
    m_countInfo->setPlainText(text);
}

void CueCardLiteView::SetCoinText(std::string_view text) {
    m_coinInfo->setPlainText(text);
}

void CueCardLiteView::SetGemText(std::string_view text) {
    m_gemInfo->setPlainText(text);
}

void CueCardLiteView::SetProgress(int progress, int requirement) {
    // 15 of 20 fills 0.75 and reads "15/20". The casts keep the integer division from giving 0,
    // and a requirement of 0 empties bar and text instead of dividing by zero. A progress above
    // the requirement is passed on uncapped.
    m_progressBar->setFillAmount(requirement > 0 ? static_cast<float>(progress) / static_cast<float>(requirement) : 0);
    m_progressInfo->setPlainText(requirement > 0 ? fmt::format("{}/{}", progress, requirement) : std::string{});
}

void CueCardLiteView::SetLevel(int level) {
    m_levelInfo->setPlainText(fmt::format("{}", level));
}

} // namespace quorvel
