#pragma once

#include "game/model/signals/LocalEvents.h"
#include "game/model/signals/Navigation.h"
#include "game/ui/PopupId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace quorvel {

// The signals by which views tell each other what happened. `ApplicationModel.h` has the one-line senders.

enum class PopupEvents { None, OpenPopup, ClosePopup };

enum class QuorvelEventType { LocalEvents, ServerEvents, UserEvents, PopupEvents, AnimationEvents };

struct vOLocalPayload {
    QuorvelEventType EventType = QuorvelEventType::LocalEvents;
    int Id = 0;
    /// The target of a screen change.
    ScreenNames Name = ScreenNames::None;
    /// A text (often JSON, or the name of a shop section) or a number.
    std::variant<std::monostate, std::string, std::int64_t> Payload{};

    /// Empty unless `Payload` is a text.
    std::string text() const {
        const auto* value = std::get_if<std::string>(&Payload);
        return value ? *value : std::string{};
    }
};

struct vOAnimationPayload : vOLocalPayload {};

struct vOPopupPayload {
    quorvel::PopupId PopupId = quorvel::PopupId::None;
};

template <class Kind, class PayloadRecord>
struct Signal {
    std::string Message{};
    Kind EventType{};
    std::optional<PayloadRecord> Payload{};
    std::optional<NavigationButtonId> NavigationId{};
};

/// Screen changes, navigation, loaded data and most other events of the user interface.
using LocalSignal = Signal<LocalEvents, vOLocalPayload>;
/// The pacing of animated sequences.
using AnimationSignal = Signal<LocalEvents, vOAnimationPayload>;
using PopupSignal = Signal<PopupEvents, vOPopupPayload>;

} // namespace quorvel
