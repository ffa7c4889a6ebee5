/*
 * Shows the two kit pages as they are, without setup.
 */
#include "driver/Gallery.h"

GALLERY_PAGE(Kit) {
    page.show("KitPage");
}

GALLERY_PAGE(KitDialog) {
    page.show("KitDialogPage");
}
