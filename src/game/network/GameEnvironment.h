// Where every feature finds the current connection and the common clock.
#pragma once

#include "base/Ref.h"
#include "game/network/lounge/LoungeCommunicator_i.h"

#include <string>

namespace quorvel {

class DispatcherCommunicator_i;
class WebSocketCreator_i;

class GameEnvironment {
public:
    static GameEnvironment& getInstance();

    /// Empty before the first login. Each login brings a new one, so ask at the moment of sending.
    static Ref<LoungeCommunicator_i> getLoungeCommunicator();
    static void setLoungeCommunicator(std::shared_ptr<LoungeCommunicator_i> lounge);

    static Ref<DispatcherCommunicator_i> getDispatcherCommunicator();
    static void setDispatcherCommunicator(std::shared_ptr<DispatcherCommunicator_i> link);

    static WebSocketCreator_i& getWebSocketCreator();

    /// UTC milliseconds since 1970.
    static std::int64_t CurrentTimeMillis();
    /// The time left until `utcMillis`: "01h:02m", "02m:05s" or "09s".
    static std::string getFormattedTime(std::int64_t utcMillis);

    /// The screen size that the login reports.
    int m_nResolutionWidth = 0;
    int m_nResolutionHeight = 0;

private:
    std::shared_ptr<DispatcherCommunicator_i> m_cDispatcherCommunicator;
    std::shared_ptr<LoungeCommunicator_i> m_cLoungeCommunicator;
};

} // namespace quorvel
