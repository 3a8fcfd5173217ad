/*
 * Finds the overlay among the X server's top-level windows and tells its state from its size and
 * from one pixel. Nothing is cached: every question asks the server again, so the answers suit
 * polling with `waitUntil`.
 */
#include "desktop/Overlay.h"

#include <span>

namespace quillo::test {
namespace {

constexpr int recordingWidth = 412;
constexpr int handsFreeWidth = 444;
constexpr int oneLineHeight = 90;
// Relative to the overlay's top left corner.
constexpr QPoint dotCentre(42, 45);

} // namespace

std::optional<QRect> Overlay::frame() const {
    const auto id = window();
    // The window is a direct child of the root, so its position is also its position on the
    // screen. It may vanish between the two requests, which gives no frame.
    const auto box = id ? connection_.ask(xcb_get_geometry, xcb_get_geometry_reply, *id) : nullptr;
    return box ? std::optional(QRect(box->x, box->y, box->width, box->height)) : std::nullopt;
}

Overlay::Display Overlay::display() const {
    const auto shown = frame();
    if (!shown)
        return Display::hidden;
    const bool hasDot = isRed(shown->topLeft() + dotCentre);
    if (hasDot && shown->width() == recordingWidth)
        return Display::recording;
    // With the dot, 412 wide means recording and 444 hands-free; any other width, or no dot, is
    // `other`.
    return hasDot && shown->width() == handsFreeWidth ? Display::handsFree : Display::other;
}

bool Overlay::hasLiveText() const {
    const auto shown = frame();
    return shown && shown->width() >= recordingWidth && shown->height() > oneLineHeight;
}

std::optional<xcb_window_t> Overlay::window() const {
    const auto tree = connection_.ask(xcb_query_tree, xcb_query_tree_reply, connection_.root());
    if (!tree)
        return std::nullopt;
    for (const xcb_window_t child :
         std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
        const auto state = connection_.ask(xcb_get_window_attributes, xcb_get_window_attributes_reply, child);
        // Hidden windows stay in the tree, so the name alone is not enough.
        if (state && state->map_state == XCB_MAP_STATE_VIEWABLE &&
            connection_.property(child, connection_.atom("_NET_WM_NAME")).startsWith("Quillo HUD"))
            return child;
    }
    return std::nullopt;
}

bool Overlay::isRed(QPoint point) const {
    // Reads the pixel from the root window, so it shows what is on the screen there, whichever
    // window painted it.
    const auto image = connection_.ask(xcb_get_image, xcb_get_image_reply, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                       connection_.root(), point.x(), point.y(), 1, 1, ~0U);
    if (!image)
        return false;
    const std::uint8_t* blueGreenRed = xcb_get_image_data(image.get());
    return blueGreenRed[2] > 240 && blueGreenRed[1] < 100 && blueGreenRed[0] < 100;
}

} // namespace quillo::test
