#pragma once

#include <functional>
#include <string>

namespace tindral {

using UrlOpener = std::function<bool(const std::string& url)>;

/// Hands an `http`, `https` or `mailto` address to the opener. False for any other, or when nothing took it.
bool openUrl(const std::string& url);
/// There is no opener at first, so that tests never start a browser.
void setUrlOpener(UrlOpener opener);
/// The opener for players: the desktop's browser or mail program.
bool openUrlOnDesktop(const std::string& url);

} // namespace tindral
