pragma Singleton
import QtQuick

// The colours, type, measures and timings that every screen shares. Lengths are units of the 1920 x 1080 canvas.
QtObject {
    readonly property color night: "#070b18"
    readonly property color midnight: "#223a6b"
    readonly property color dimmer: "#cc04070f"
    readonly property color panelTop: "#26375f"
    readonly property color panelBottom: "#141f3c"
    readonly property color outline: "#3d5185"
    readonly property color well: "#0a1024"
    readonly property color row: "#101a36"

    readonly property color text: "#ffffff"
    readonly property color softText: "#dbe5ff"
    readonly property color quietText: "#9fb2dd"

    readonly property color gold: "#ffc940"
    readonly property color gem: "#4fd0ff"
    readonly property color green: "#1fa347"
    readonly property color blue: "#2f57bb"
    readonly property color red: "#d8353f"
    readonly property color amber: "#e8900f"
    readonly property color purple: "#7d3cdc"
    readonly property color slate: "#243560"
    readonly property color disabled: "#2a3557"
    // For text and thin marks, where `green` and `red` are too dark.
    readonly property color positive: "#62e07a"
    readonly property color negative: "#ff6b6b"

    readonly property string headingFont: "Bebas Neue"
    readonly property string bodyFont: "Lato"
    readonly property int displaySize: 110
    readonly property int titleSize: 68
    readonly property int headingSize: 52
    readonly property int bodySize: 34
    readonly property int captionSize: 26

    readonly property int margin: 40
    readonly property int gap: 24
    readonly property int smallGap: 12
    readonly property int radius: 28
    readonly property int smallRadius: 18
    readonly property int buttonHeight: 96

    readonly property int quick: 90
    readonly property int normal: 220
    readonly property int slow: 400

    readonly property string clickSound: "SFX_UI_Click"

    // 1 is common and 5 legendary.
    function rarityColor(rarity: int): color {
        return ["#5dc36e", "#199ec4", "#9f4aff", "#e02500", "#ffcc00"][Math.max(1, Math.min(5, rarity)) - 1];
    }

    // Unlike Qt.lighter, this keeps saturated colours from turning harsh.
    function lit(base: color, share: real): color {
        return Qt.tint(base, Qt.rgba(1, 1, 1, share));
    }

    // The soft shadow's picture, which many panels and cards have: worked out once rather than in each.
    readonly property url shadowSprite: spriteUrl("ui_shadow")

    // Set once the title's pictures have been shown: the start reads them beforehand and shows them at once, and each
    // later showing reads them off the main thread (TitleBackdrop).
    property bool titleShown: false

    // For plain Image items, which are decoration and no scene objects.
    function spriteUrl(name: string): url {
        // Read by the engine's picture provider, which keeps no decoded copy beside the texture.
        return "image://picture/" + Qt.resolvedUrl("../../sprites/" + name + ".png");
    }

    // The same, read no larger than it is shown: drawn to cover `cover` (the window's pixels), and at least the share
    // `least` of its own size.
    function shownSpriteUrl(name: string, cover: size, least: real): url {
        return spriteUrl(name) + "?cover=" + cover.width + "x" + cover.height + (least > 0 ? "&least=" + least : "");
    }
}
