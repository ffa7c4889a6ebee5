// Tries the league's division history under a key of its own: promotions, demotions and stays, and a cancellable wait.
#pragma once

#include "engine/scene/Component.h"
#include "game/leagues/model/DivisionMovementHelper.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class DivisionTester : public Component {
public:
    void displayText();
    void SimulatePromotionAtStartup() { atStartup(PromotionType::Promotion); }
    void SimulateDemotionAtStartup() { atStartup(PromotionType::Demotion); }
    void OnClick(int dir);
    void SimulateStagnant();
    void AddPrevious();
    void GetHistory();
    void OnDataMovement(const DivisionMovementHelper::Change& change);
    void StartDelay() { startRoutine(startDelay()); }
    void CancelDelay();
    static int RandomizeNumber();

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void atStartup(PromotionType movement);
    void add(int division, std::int64_t date, PromotionType movement, bool inGame);
    void show(const std::string& text);
    Routine startDelay();

    Ref<tindral::Text> output;
    DivisionMovementHelper helper;
    // The division that the next click steps from; OnClick first renews it from the newest entry,
    // while the other handlers leave it alone.
    int divId = 0;
    std::string dString;
    // In milliseconds, the base of the next simulated date; it takes over endDate after each click
    // or stay.
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    // The cancel flag of the wait in progress, null before the first one and after an end or a
    // cancel.
    std::shared_ptr<bool> cts;
    // Collects the lines of all waits and is not emptied between them.
    std::string delayString;
};

} // namespace quorvel
