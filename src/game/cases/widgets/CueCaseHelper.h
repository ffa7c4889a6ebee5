#pragma once

#include "base/Event.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/records/vOCueCasePayload.h"

namespace quorvel {

/// Hears every opened case, for a view that wants the contents outside the case monitor.
class CueCaseHelper : public Tracked, public CueCaseCallback_i {
public:
    /// Registers with the case manager for good.
    void Initialize();

    Event<const vOCueCasePayload&> OpenedCueCase;

    void openCueCaseOK(const CueCase& opened, const std::string& freeCueCaseNote) override;
    void openCueCaseFailed() override;
    void claimFreeCueCaseFailed(std::int64_t timeTillNextFreeCueCase) override;
    void addedCueCaseToInventory() override;
    void peekCueCaseContentOK(const CueCase& content) override;
    void peekCueCaseContentFailed(std::int64_t cueCaseID) override;
};

} // namespace quorvel
