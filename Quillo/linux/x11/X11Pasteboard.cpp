#include "linux/x11/X11Pasteboard.h"

#include "linux/x11/KnownApplications.h"

#include <xcb/xfixes.h>

#include <algorithm>
#include <cstring>

namespace quillo {
namespace {

/// Clipboard managers leave alone what has this target, so their reading is not taken for a paste.
constexpr auto transientTarget = "x-kde-passwordManagerHint";

/// Far beyond the longest dictation, and within what every server takes in one request.
constexpr qsizetype mostCharacters = 1 << 20;

/// A manager reads the text in a few round trips. One that does not answer must not hold up a logout.
constexpr auto clipboardManagerPatience = 3s;

xcb_window_t makeWindow(const x11::Connection& connection) {
    if (!connection.isOpen())
        return XCB_NONE;
    const xcb_window_t window = xcb_generate_id(connection.get());
    xcb_create_window(connection.get(), 0, window, connection.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

/// Returns the type of the events that then come.
std::optional<std::uint8_t> watchOwner(const x11::Connection& connection, xcb_window_t window,
                                       xcb_atom_t selection) {
    const auto* extension = xcb_get_extension_data(connection.get(), &xcb_xfixes_id);
    if (!extension || !extension->present)
        return std::nullopt;
    connection.ask(xcb_xfixes_query_version, xcb_xfixes_query_version_reply, 1, 0);
    xcb_xfixes_select_selection_input(connection.get(), window, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    return extension->first_event + XCB_XFIXES_SELECTION_NOTIFY;
}

bool isLatin1(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character.row() == 0; });
}

} // namespace

X11Pasteboard::X11Pasteboard()
    : clipboard_(connection_.atom("CLIPBOARD")),
      window_(makeWindow(connection_)),
      ownerChangedEvent_(watchOwner(connection_, window_, clipboard_)),
      thread_("com.tarnwick.quillo.pasteboard", connection_,
              [this](const xcb_generic_event_t& event) { handleEvent(event); }) {}

bool X11Pasteboard::setText(const QString& text) {
    return thread_.call([&] { return own({text, nullptr}); });
}

bool X11Pasteboard::offerText(const QString& text, std::function<void()> onRead) {
    return thread_.call([&] { return own({text, std::move(onRead)}); });
}

void X11Pasteboard::handToClipboardManager() {
    thread_.call([this] {
        thread_.catchUp();
        const xcb_atom_t manager = connection_.atom("CLIPBOARD_MANAGER");
        if (!contents_ || !isOwner(clipboard_) || ownerOf(manager) == XCB_NONE)
            return;
        contents_->onRead = nullptr; // What stays behind is an ordinary copy, which managers keep.
        // The manager reads the targets listed in the property and answers in it.
        const xcb_atom_t saveTargets = connection_.atom("SAVE_TARGETS");
        const auto saved = textTargets();
        xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, window_, saveTargets, XCB_ATOM_ATOM, 32,
                            saved.size(), saved.data());
        xcb_convert_selection(connection_.get(), window_, manager, saveTargets, saveTargets,
                              XCB_CURRENT_TIME);
        const auto isAnswer = [manager](const xcb_generic_event_t& event) {
            return x11::typeOf(event) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<const xcb_selection_notify_event_t&>(event).selection == manager;
        };
        thread_.awaitEvent(isAnswer, clipboardManagerPatience);
    });
}

std::uint64_t X11Pasteboard::changeCount() {
    return thread_.call([this] {
        thread_.catchUp();
        return changeCount_;
    });
}

bool X11Pasteboard::own(Contents contents) {
    if (!ownerChangedEvent_ || contents.text.size() > mostCharacters)
        return false;
    thread_.catchUp(); // Whoever has asked already gets what was there.
    contents_ = std::move(contents);
    // Also when it is Quillo's already: clipboard managers then look again.
    xcb_set_selection_owner(connection_.get(), window_, clipboard_, XCB_CURRENT_TIME);
    if (x11::pasteShortcut(connection_) == x11::PasteShortcut::shiftInsert)
        xcb_set_selection_owner(connection_.get(), window_, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
    return isOwner(clipboard_);
}

xcb_window_t X11Pasteboard::ownerOf(xcb_atom_t selection) const {
    const auto reply = connection_.ask(xcb_get_selection_owner, xcb_get_selection_owner_reply, selection);
    return reply ? reply->owner : xcb_window_t{XCB_NONE};
}

void X11Pasteboard::handleEvent(const xcb_generic_event_t& event) {
    const std::uint8_t type = x11::typeOf(event);
    if (type == XCB_SELECTION_REQUEST) {
        answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
    } else if (type == XCB_SELECTION_CLEAR && !isOwner(clipboard_) && !isOwner(XCB_ATOM_PRIMARY)) {
        contents_.reset();
    } else if (type == ownerChangedEvent_) {
        ++changeCount_;
        ownedSince_ = reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event).selection_timestamp;
    }
}

/// The request's time is not checked. A slow application asks with the time of the paste keystroke, which is
/// earlier than the moment the offer was turned into a copy.
void X11Pasteboard::answer(const xcb_selection_request_event_t& request) {
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const bool isConverted = contents_ && (request.target == connection_.atom("MULTIPLE")
                                               ? convertEach(request.requestor, request.property)
                                               : convert(request.target, request.requestor, property));
    const xcb_selection_notify_event_t notice{.response_type = XCB_SELECTION_NOTIFY,
                                              .time = request.time,
                                              .requestor = request.requestor,
                                              .selection = request.selection,
                                              .target = request.target,
                                              .property = isConverted ? property : xcb_atom_t{XCB_NONE}};
    std::array<char, 32> event{}; // On the wire every event is this long.
    std::memcpy(event.data(), &notice, sizeof notice);
    xcb_send_event(connection_.get(), false, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.data());
}

bool X11Pasteboard::convert(xcb_atom_t target, xcb_window_t requestor, xcb_atom_t property) {
    const auto write = [&](xcb_atom_t type, const auto& items) {
        xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, requestor, property, type,
                            8 * sizeof(*items.data()), items.size(), items.data());
    };
    const auto offered = targets();
    if (std::ranges::find(offered, target) == offered.end())
        return false;

    if (target == connection_.atom("TARGETS")) {
        write(XCB_ATOM_ATOM, offered);
    } else if (target == connection_.atom("TIMESTAMP")) {
        write(XCB_ATOM_INTEGER, std::array{ownedSince_});
    } else if (target == connection_.atom(transientTarget)) {
        write(target, std::string_view("secret"));
    } else {
        if (contents_->onRead)
            contents_->onRead();
        const xcb_atom_t type = target == connection_.atom("TEXT") ? connection_.atom("UTF8_STRING") : target;
        write(type, target == XCB_ATOM_STRING ? contents_->text.toLatin1() : contents_->text.toUtf8());
    }
    return true;
}

/// The requestor has listed pairs of a target and a property; a target that cannot be had becomes None. This
/// is how clipboard managers read everything at once.
bool X11Pasteboard::convertEach(xcb_window_t requestor, xcb_atom_t property) {
    if (property == XCB_NONE)
        return false;
    std::vector<xcb_atom_t> pairs = connection_.numbersProperty(requestor, property);
    pairs.resize(pairs.size() / 2 * 2);
    for (std::size_t pair = 0; pair < pairs.size(); pair += 2) {
        const xcb_atom_t target = pairs[pair];
        const xcb_atom_t into = pairs[pair + 1];
        if (target == connection_.atom("MULTIPLE") || into == XCB_NONE || !convert(target, requestor, into))
            pairs[pair] = XCB_NONE;
    }
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, requestor, property,
                        connection_.atom("ATOM_PAIR"), 32, pairs.size(), pairs.data());
    return true;
}

std::vector<xcb_atom_t> X11Pasteboard::targets() const {
    std::vector<xcb_atom_t> atoms;
    for (const char* name : {"TARGETS", "TIMESTAMP", "MULTIPLE", "TEXT"})
        atoms.push_back(connection_.atom(name));
    std::ranges::copy(textTargets(), std::back_inserter(atoms));
    if (contents_->onRead)
        atoms.push_back(connection_.atom(transientTarget));
    return atoms;
}

std::vector<xcb_atom_t> X11Pasteboard::textTargets() const {
    std::vector<xcb_atom_t> atoms{connection_.atom("UTF8_STRING"),
                                  connection_.atom("text/plain;charset=utf-8")};
    if (isLatin1(contents_->text))
        atoms.push_back(XCB_ATOM_STRING);
    return atoms;
}

} // namespace quillo
