/*
 * Fills an avatar card from a shared player record and keeps that record in step with later
 * changes. SetPlayerData stores the record and then runs the ordinary setters, which update both
 * the widget and the record. Since the record is shared, its other holders see the changes as
 * well.
 */
#include "game/ui/avatars/AvatarView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/text/AdjustTextBounds.h"

namespace quorvel {

REGISTER_COMPONENT(AvatarView);

void AvatarView::bind(Binder& scene) {
    scene.optional("m_avatarImage", m_avatarImage);
    scene.optional("m_avatarFrame", m_avatarFrame);
    scene.optional("m_medal", m_medal);
    scene.optional("m_playerNameText", m_playerNameText);
    scene.optional("m_playerLevelText", m_playerLevelText);
    scene.optional("m_playerRankingText", m_playerRankingText);
    scene.optional("m_playerRankingSuperscript", m_playerRankingSuperscript);
}

void AvatarView::SetPlayerData(std::shared_ptr<vOPlayerData> data) {
    // Stored before the setters run, because they write to _playerData and would otherwise change
    // the previous record. A null record ends the write-back but leaves the old texts and picture
    // on screen.
    _playerData = std::move(data);
    if (!_playerData)
        return;
    // Only name, level and picture are taken from the record. Ranking, user id and platform id
    // have to be set through their own methods.
    SetPlayerName(_playerData->PlayerName);
    SetPlayerLevel(_playerData->Level);
    if (_playerData->PlayerSpriteImage)
        SetPlayerImage(_playerData->PlayerSpriteImage);
}

void AvatarView::SetPlayerName(std::string_view name) {
    if (m_playerNameText)
        m_playerNameText->setPlainText(name);
    // The new string is built before it is assigned, which matters when name is a view of
    // PlayerName itself, as it is when SetPlayerData calls this.
    if (_playerData)
        _playerData->PlayerName = std::string(name);
}

void AvatarView::SetPlayerLevel(int level) {
    if (_playerData)
        _playerData->Level = level;
    if (m_playerLevelText)
        m_playerLevelText->setText(std::to_string(level));
}

void AvatarView::SetPlayerRanking(int ranking) {
    // Comes before the label check, so the record gets the ranking even on a card that does not
    // show one.
    if (_playerData)
        _playerData->Ranking = ranking;
    if (!m_playerRankingText)
        return;
    m_playerRankingText->setText(std::to_string(ranking));
    if (m_playerRankingSuperscript)
        m_playerRankingSuperscript->setText(QuorvelTools::GetSuperscript(ranking));
    // Runs last, because the bounds depend on the text that has just been set.
    if (const auto bounds = m_playerRankingText->component<AdjustTextBounds>())
        bounds->UpdateTextBounds();
}

// Changes the widget only; the record's PlayerSpriteImage stays as it was.
void AvatarView::SetPlayerImage(const Sprite& sprite) {
    if (m_avatarImage)
        m_avatarImage->setSprite(sprite);
}

void AvatarView::ChangeFrame(const Sprite& sprite) {
    if (m_avatarFrame)
        m_avatarFrame->setSprite(sprite);
}

void AvatarView::ShowMedal(bool show) {
    if (m_medal)
        m_medal->setActive(show);
}

void AvatarView::SetUserId(std::string userId) {
    _userId = std::move(userId);
    // Copies from the member, since the parameter has already been moved from.
    if (_playerData)
        _playerData->UserId = _userId;
}

void AvatarView::SetPlatformId(int platformId) {
    _platformId = platformId;
    if (_playerData)
        _playerData->PlatformId = platformId;
}

} // namespace quorvel
