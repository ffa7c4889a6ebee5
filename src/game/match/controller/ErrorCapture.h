#pragma once

#include "base/Log.h"
#include "engine/ui/Text.h"

namespace quorvel {

/// Shows the log in a text of the scene while it is enabled, the newest line first.
class ErrorCapture final : public Component {
protected:
    void bind(Binder& scene) override;
    void onEnable() override { Log::written.add(this, &ErrorCapture::show); }
    void onDisable() override { Log::written.remove(this, &ErrorCapture::show); }

private:
    void show(LogLevel level, const std::string& message);

    Ref<Text> m_cText;
    std::string m_cString;
};

} // namespace quorvel
