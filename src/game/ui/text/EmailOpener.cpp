/*
 * Builds a mailto link, escaping subject and body so that an & inside them cannot start another
 * field.
 */
#include "game/ui/text/EmailOpener.h"

#include "platform/OpenUrl.h"

namespace quorvel {

void EmailOpener::OpenEmailClient() const {
    tindral::openUrl(fmt::format("mailto:{0}?subject={1}&body={2}", Email, MyEscapeURL(Subject), MyEscapeURL(Body)));
}

} // namespace quorvel
