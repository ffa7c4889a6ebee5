/*
 * Keeps the latest request in one shared record and passes it to the presenter, if one is set;
 * otherwise sharing ends with the record and a log line.
 */
#include "platform/ShareSheet.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace tindral {
namespace {

struct Sheet {
    std::optional<ShareRequest> last;
    ShareSheet::Presenter present;
};

Sheet& sheet() {
    return instanceOf<Sheet>();
}

} // namespace

void ShareSheet::share(ShareRequest request) {
    // Logged first, since the move below leaves `request` without reliable contents.
    Log::info("Share sheet: " + request.title + ": " + request.file.filename().string());
    sheet().last = std::move(request);
    // The presenter receives a reference to the stored request, which the next share overwrites.
    if (sheet().present)
        sheet().present(*sheet().last);
}

const std::optional<ShareRequest>& ShareSheet::lastRequest() {
    return sheet().last;
}

void ShareSheet::setPresenter(Presenter presenter) {
    sheet().present = std::move(presenter);
}

void ShareSheet::presentOnDesktop(const ShareRequest& request) {
    const QString folder = QString::fromStdString(request.file.parent_path().string());
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace tindral
