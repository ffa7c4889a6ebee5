#include "platform/OpenUrl.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace tindral {
namespace {

struct ChosenOpener {
    UrlOpener open;
};

} // namespace

bool openUrl(const std::string& url) {
    // Addresses also come from the server, and other schemes would have the desktop open files or start programs.
    const QString scheme = QUrl(QString::fromStdString(url)).scheme();
    if (scheme != u"http" && scheme != u"https" && scheme != u"mailto") {
        Log::warning("Refused to open an address that is neither a web page nor a mail");
        return false;
    }
    const UrlOpener& open = instanceOf<ChosenOpener>().open;
    return open && open(url);
}

void setUrlOpener(UrlOpener opener) {
    instanceOf<ChosenOpener>().open = std::move(opener);
}

bool openUrlOnDesktop(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace tindral
