/*
 * Keeps one framebuffer between draws and remakes it only when the `Screen` has changed size,
 * which ends earlier references.
 */
#include "drive/OffscreenView.h"

#include "platform/services/Screen.h"
#include "platform/services/Services.h"

const Framebuffer& OffscreenView::Draw() {
    const Screen& screen = Service<Screen>();
    if (!picture || picture->width != screen.width || picture->height != screen.height) {
        picture.emplace(screen.width, screen.height);
    }
    renderer.Draw(picture->Id());
    return *picture;
}
