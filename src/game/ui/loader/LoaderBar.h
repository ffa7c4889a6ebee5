#pragma once

#include "base/Ref.h"

#include <string_view>

namespace tindral {
class Binder;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// A progress bar whose figure is written twice: dark where the bar has filled, and light where it has not.
class LoaderBar {
public:
    void bind(Binder& scene);
    void show(std::string_view figure, float fill) const;
    void clear() const { show("", 0); }

private:
    Ref<Image> m_loadingBar;
    Ref<Text> m_loadingInfoBlack;
    Ref<Text> m_loadingInfoWhite;
};

} // namespace quorvel
