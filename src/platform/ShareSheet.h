// The phone's share sheet: a file handed to another application, with a subject, a body and the sheet's title.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tindral {

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string body;
    std::string title;
};

/// Every request is recorded; a presenter, which the desktop sets, shows it. Tests have none.
class ShareSheet {
public:
    using Presenter = std::function<void(const ShareRequest&)>;

    static void share(ShareRequest request);
    /// The latest request of the run.
    static const std::optional<ShareRequest>& lastRequest();
    static void setPresenter(Presenter presenter);
    /// The desktop has no sheet: it opens the folder that holds the file.
    static void presentOnDesktop(const ShareRequest& request);
};

} // namespace tindral
