#pragma once

#include <initializer_list>
#include <string_view>

class QQmlEngine;

namespace tindral {

/// Starts decoding the sprite pictures of these `names` (their files, `sprites/NAME.png`) on threads of their own, for
/// the first time that a scene shows each of them at its full size. Meant for the large pictures of the first screens.
void prefetchPictures(std::initializer_list<std::string_view> names);

/// Lets the QML of `engine` show the `url()` of sprites that were painted at run time.
void installSpriteImageProvider(QQmlEngine& engine);

} // namespace tindral
