#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace quorvel {

/// A panel that collects typed lines. They stay on this device.
class ChatDialogView : public Component {
public:
    void AddText(std::string_view message);
    void OnSendMessage();
    void OnEndEditString() { AddText(m_inputText->text()); }
    void ExitChatDialog() { setActive(false); }

protected:
    void bind(Binder& scene) override;
    void onWake() override { m_inputText->submitted.add(this, &ChatDialogView::OnEndEditString); }

private:
    Ref<InputField> m_inputText;
    Ref<ScrollView> scrollRect;
    Ref<Text> m_lines;
    std::string m_stringTrail;
};

} // namespace quorvel
