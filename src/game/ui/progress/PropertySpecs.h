#pragma once

#include "game/ui/progress/CustomProgressMeter.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// One statistic of a cue as a meter with its value: `StatMeter.qml`.
class PropertySpecs : public Component {
public:
    void SetProgress(float progress) { m_meterProgress->SetProgress(progress); }
    void SetPropertyValue(int value) { SetPropertyValue(std::to_string(value)); }
    void SetPropertyValue(std::string_view value);

protected:
    void bind(Binder& scene) override;

private:
    Ref<CustomProgressMeter> m_meterProgress;
    Ref<Text> m_valueInfo;
};

} // namespace quorvel
