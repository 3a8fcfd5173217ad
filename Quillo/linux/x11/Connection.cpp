/*
 * Wraps an XCB connection in calls that wait for their answer. Lookups go through `ask` or
 * `succeeded`, so an error from the server ends there and turns into false, an empty value or
 * XCB_NONE. After construction the atom cache is the one member that changes, and a mutex guards
 * it.
 */
#include "linux/x11/Connection.h"

#include <algorithm>
#include <cstring>

namespace quillo::x11 {

// `screenNumber_` must stay declared before `connection_`: its initial 0 is then set before
// `xcb_connect` writes the real number, not over it.
Connection::Connection() : connection_(xcb_connect(nullptr, &screenNumber_)) {
    if (!isOpen())
        return;
    auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int number = 0; number < screenNumber_; ++number)
        xcb_screen_next(&screen);
    root_ = screen.data->root;
}

Connection::~Connection() {
    xcb_disconnect(connection_);
}

bool Connection::succeeded(xcb_void_cookie_t request) const {
    // A broken connection gives a null error too, hence the second test.
    const Owned<xcb_generic_error_t> error(xcb_request_check(connection_, request));
    return !error && isOpen();
}

bool Connection::hasExtension(const std::string& name) const {
    const auto reply = ask(xcb_query_extension, xcb_query_extension_reply, name.size(), name.data());
    return reply && reply->present;
}

xcb_atom_t Connection::atom(const std::string& name) const {
    const std::scoped_lock lock(atomsMutex_);
    // A failed request leaves XCB_NONE in the map, so the next call asks again.
    xcb_atom_t& atom = atoms_[name];
    if (atom == XCB_NONE) {
        if (const auto reply = ask(xcb_intern_atom, xcb_intern_atom_reply, false, name.size(), name.data()))
            atom = reply->atom;
    }
    return atom;
}

bool Connection::hasManager(const std::string& selection) const {
    const xcb_atom_t name = atom(selection + std::to_string(screenNumber_));
    const auto reply = ask(xcb_get_selection_owner, xcb_get_selection_owner_reply, name);
    return reply && reply->owner != XCB_NONE;
}

QByteArray Connection::property(xcb_window_t window, xcb_atom_t name) const {
    // Counted in units of four bytes: 4,194,304 of them are 16 MiB, and a longer property is cut
    // off there.
    constexpr std::uint32_t mostWords = 1 << 22;
    const auto reply =
        ask(xcb_get_property, xcb_get_property_reply, false, window, name, XCB_ATOM_ANY, 0, mostWords);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

std::vector<std::uint32_t> Connection::numbersProperty(xcb_window_t window, xcb_atom_t name) const {
    const QByteArray bytes = property(window, name);
    // The division drops an incomplete number at the end: 10 bytes give 2 numbers.
    std::vector<std::uint32_t> numbers(bytes.size() / sizeof(std::uint32_t));
    if (!numbers.empty())
        std::memcpy(numbers.data(), bytes.constData(), numbers.size() * sizeof(std::uint32_t));
    return numbers;
}

void Connection::tellWindowManager(xcb_window_t window, const std::string& message,
                                   const std::array<std::uint32_t, 5>& data) const {
    xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = atom(message)};
    std::ranges::copy(data, event.data.data32);
    // The outcome is ignored, but checking keeps an error out of the event queue.
    succeeded(xcb_send_event_checked(
        connection_, false, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event)));
}

} // namespace quillo::x11
