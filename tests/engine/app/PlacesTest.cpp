/*
 * Checks which object names count as places, and which of the places in a scene built from QML
 * text are reported as on screen. The names are tested alone, without a scene; the second test
 * builds one tree, steps the application, reads the set, then switches two tabs and reads it
 * again.
 */
#include "engine/SceneTest.h"
#include "engine/app/Beacon.h"

#include <set>
#include <string>

namespace tindral {
namespace {

TEST(PlaceName, IsAScreenTabDialogPopupOverlayOrPageByTheNameOfItsRoot) {
    struct Case {
        const char* name;
        bool place;
    };
    // A kind's word may be followed by more, as in PurchasePopupGold, but not by Backdrop; it
    // needs something before it and a capital at the start. NavigationTab and TabPage are refused
    // although they end like places.
    for (const Case& test : std::initializer_list<Case>{
             {"HomeScreen", true},
             {"ShopTab", true},
             {"SpinDialog", true},
             {"LootBoxOpeningDialogZorvenleague", true},
             {"StoreSheetPopup", true},
             {"PurchasePopupGold", true},
             {"GameOverArcadeOverlay", true},
             {"RulesPage", true},
             {"NavigationTab", false},
             {"TabPage", false},
             {"homeScreen", false},
             {"Screen", false},
             {"HomeScreenBackdrop", false},
             {"Backdrop", false},
             {"", false},
         })
        EXPECT_EQ(beacon::isPlaceName(test.name), test.place) << test.name;
}

class PlacesShown : public SceneTest {};

TEST_F(PlacesShown, AreThoseShownAndNotThoseHiddenTransparentOrOutsideTheWindow) {
    build(R"(Node { objectName: "HomeScreen"; width: 1920; height: 1080
        Node { objectName: "ShopTab"; width: 400; height: 400 }
        Node { objectName: "CuesTab"; width: 400; height: 400; active: false
            Node { objectName: "CuesDialog"; width: 400; height: 400 } }
        Node { objectName: "SpinDialog"; width: 400; height: 400; opacity: 0 }
        Node { objectName: "StoreSheetPopup"; x: 4000; width: 100; height: 100 }
        Node { objectName: "Backdrop"; width: 100; height: 100
            Node { objectName: "GameOverOverlay"; width: 100; height: 100 } } })");
    Application::step();
    // StoreSheetPopup starts at x 4000, beyond the 1920 wide window, and CuesDialog is hidden by
    // its inactive parent. Backdrop is no place itself, yet the overlay inside it is still found.
    EXPECT_EQ(beacon::placesOnScreen(), (std::set<std::string>{"GameOverOverlay", "HomeScreen", "ShopTab"}));

    at("CuesTab")->setActive(true);
    at("ShopTab")->setActive(false);
    Application::step();
    EXPECT_EQ(beacon::placesOnScreen(),
              (std::set<std::string>{"CuesDialog", "CuesTab", "GameOverOverlay", "HomeScreen"}));
}

} // namespace
} // namespace tindral
