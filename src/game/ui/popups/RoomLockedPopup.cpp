/*
 * Fills the parts of a popup about a locked room, where image, name and specs may be absent from
 * the scene but the headers are bound as a required field.
 */
#include "game/ui/popups/RoomLockedPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(RoomLockedPopup);

void RoomLockedPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.optional("m_badgeImage", m_badgeImage);
    scene.optional("m_divisionName", m_divisionName);
    scene.optional("m_specsInfo", m_specsInfo);
    scene.field("m_divisionHeader", m_divisionHeader);
}

void RoomLockedPopup::SetImage(const Sprite& badge) {
    if (m_badgeImage)
        m_badgeImage->setSprite(badge);
}

void RoomLockedPopup::SetDivisionHeader(int divisionId) {
    int division = 0;
    // The counter rises before the comparison, so the first header answers to 1. With three
    // headers and id 2 they become off, on, off.
    for (const auto& header : m_divisionHeader)
        header->setActive(++division == divisionId);
}

void RoomLockedPopup::SetDivisionName(int divisionId) {
    setTextIfPresent(m_divisionName, QuorvelTools::GetTranslatedDivisionNameById(divisionId));
}

void RoomLockedPopup::SetSpecsInfo(std::int64_t currentGold, std::int64_t reqGold) {
    std::string owned = QuorvelTools::AddCommaSeparator(static_cast<double>(currentGold));
    // Red marks a shortfall: 500 of 1000 is red, 1000 of 1000 is not. The tag wraps the owned
    // number alone, not the coin or the requirement.
    if (currentGold < reqGold)
        owned = fmt::format("<color=#FF0000>{}</color>", owned);
    setTextIfPresent(m_specsInfo, fmt::format("{} <sprite name=smallCoin> / {} <sprite name=smallCoin>", owned,
                                              QuorvelTools::AddCommaSeparator(static_cast<double>(reqGold))));
}

} // namespace quorvel
