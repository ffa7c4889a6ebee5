#pragma once

#include "simulation/table/racks/BallPropertiesCue.h"

namespace pool::logic {

struct QuestData;

/// The balls of a quest, racked where its data puts them.
class BallPropertiesQuest : public BallPropertiesCue {
public:
    static constexpr int nBALL_CLASSIFICATION_QUEST = 1;

    explicit BallPropertiesQuest(std::shared_ptr<const QuestData> questData);

    void rackup() override;
    std::unique_ptr<BallProperties_i> cloneBallProperties() const override;

private:
    std::shared_ptr<const QuestData> m_cQuestData;
};

} // namespace pool::logic
