#pragma once

class QQmlEngine;

namespace tindral {

/// Lets the QML of `engine` show the `url()` of sprites that were painted at run time.
void installSpriteImageProvider(QQmlEngine& engine);

} // namespace tindral
