#pragma once

#include "base/Instances.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace tindral {

/// For tests that need Qt's event loop.
class QtTest : public testing::Test {
protected:
    void TearDown() override { resetInstances(); }

private:
    int m_argc = 1;
    std::string m_name = "platform-tests";
    std::array<char*, 2> m_argv{m_name.data(), nullptr};
    QCoreApplication m_application{m_argc, m_argv.data()};
};

} // namespace tindral
