#pragma once

namespace quorvel {

/// The record of one scheduled notification.
struct Notification {
    int m_nID = 0;
    int m_nType = 0;
    int m_nTime = 0;
    bool m_bActive = false;

    int getTime() const { return m_nTime; }
    bool isActive() const { return m_bActive; }
};

} // namespace quorvel
