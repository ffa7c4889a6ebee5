/*
 * Checks which addresses openUrl refuses by itself: the opener set here always returns true, so a
 * false can only come from its own filter.
 */
#include "platform/OpenUrl.h"

#include <gmock/gmock.h>

namespace tindral {

TEST(OpenUrl, OnlyWebPagesAndMailReachTheDesktop) {
    setUrlOpener([](const std::string&) { return true; });
    for (const char* url : {"https://example.invalid/a?b=c", "HTTP://example.invalid", "mailto:help@example.invalid"})
        EXPECT_TRUE(openUrl(url)) << url;
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "ssh://example.invalid", ""})
        EXPECT_FALSE(openUrl(url)) << url;
}

} // namespace tindral
