#include "simulation/table/racks/BallPropertiesQuest.h"

#include "simulation/rules/QuestData.h"

namespace pool::logic {

BallPropertiesQuest::BallPropertiesQuest(std::shared_ptr<const QuestData> questData)
    : m_cQuestData(std::move(questData)) {
    addBalls(static_cast<int>(m_cQuestData->m_acBallData.size()) - 1, nBALL_CLASSIFICATION_QUEST);
}

void BallPropertiesQuest::rackup() {
    std::size_t number = 0;
    for (const QuestBallData& start : m_cQuestData->m_acBallData)
        m_cBalls.at(number++).spot(start.m_vXPos, start.m_vYPos);
}

std::unique_ptr<BallProperties_i> BallPropertiesQuest::cloneBallProperties() const {
    return std::make_unique<BallPropertiesQuest>(m_cQuestData);
}

} // namespace pool::logic
