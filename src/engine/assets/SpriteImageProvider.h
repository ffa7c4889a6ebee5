#pragma once

#include <initializer_list>
#include <string_view>

class QQmlEngine;

namespace tindral {

/// A sprite picture (its file `sprites/NAME.png`) to decode ahead, at the size that its address's `cover` and `least`
/// ask (`image://picture/FILE?cover=WxH&least=S`: drawn to cover W x H of the window's pixels, and at least the share S
/// of its own size), or whole if they are empty.
struct PrefetchedPicture {
    std::string_view name;
    int coverWidth = 0;
    int coverHeight = 0;
    double least = 0;
};

/// Starts decoding these `pictures` on threads of their own, for the first time that a scene shows each of them at the
/// same size. Meant for the large pictures of the first screens.
void prefetchPictures(std::initializer_list<PrefetchedPicture> pictures);

/// Lets the QML of `engine` show the `url()` of sprites that were painted at run time.
void installSpriteImageProvider(QQmlEngine& engine);

} // namespace tindral
