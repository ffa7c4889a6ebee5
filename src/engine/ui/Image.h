#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace tindral {

/// A picture on an object: a `Picture` in QML, or an `ImageNode` that draws these values in a way of its own.
/// Disabling the component hides the picture but not the object's children.
class Image : public Component {
public:
    const Sprite& sprite() const { return m_sprite; }
    void setSprite(const Sprite& sprite);
    void setSprite(std::string_view name) { setSprite(Sprite::named(name)); }
    /// Gives the object the sprite's own size.
    void setNativeSize();

    Color color() const { return object()->get("tint").color(); }
    void setColor(Color color) { object()->set("tint", color); }
    void setAlpha(float alpha) { setColor(color().withAlpha(alpha)); }

    /// The share that is drawn, along the `fillMode` set in QML.
    float fillAmount() const { return object()->get("fill").real(); }
    void setFillAmount(float amount);

    bool isGreyscale() const { return object()->get("greyscale").flag(); }
    void setGreyscale(bool greyscale) { object()->set("greyscale", greyscale); }

    /// The part of the sprite that is shown, in sprite sizes with y up; outside 0..1 it repeats.
    Vec2 uvOffset() const { return object()->get("uvOffset").point(); }
    Vec2 uvSize() const { return object()->get("uvSize").point(); }
    /// Writes only what changed.
    void setUv(Vec2 offset, Vec2 size);

    /// A named input of the `Material` that draws it: a property declared on the node.
    void setMaterial(const char* property, const SceneValue& value) { object()->set(property, value); }

    /// Hands the pictures that were made or shown in this frame and are visible now to QML, which reads the first
    /// picture from a file off the main thread and shows it a frame or two later. A picture that is never shown is
    /// never read. The frame loop calls this at the end of each frame.
    static void readShownPictures();

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    void takeSpriteFromScene();
    void awaitShowing();
    bool isShowing() const;
    /// The first time off the main thread.
    void writeUrl(bool first);
    static std::string pictureUrl(const std::string& url, bool offThread);

    Sprite m_sprite;
    /// Whether QML has the sprite's address, and with it the picture.
    bool m_read = false;
    bool m_awaitingShowing = false;
};

} // namespace tindral
