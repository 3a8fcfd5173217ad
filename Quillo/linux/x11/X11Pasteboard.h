#pragma once

#include "linux/x11/ConnectionThread.h"
#include "platform/Pasteboard.h"

namespace quillo {

/// The CLIPBOARD selection. X keeps no copy: whoever pastes asks its owner and waits. Quillo's own windows do
/// so on the main thread, so the answers come from a thread of their own.
/// With a terminal in front that pastes nothing else, the text is the PRIMARY selection too.
class X11Pasteboard final : public Pasteboard {
public:
    X11Pasteboard();

    /// Where the desktop runs a clipboard manager, asks it to keep Quillo's text, as the text would otherwise
    /// go with Quillo; an offer is kept as a plain copy. Waits for the manager a few seconds at most, and not
    /// at all without one. For the exit.
    void handToClipboardManager();

    bool setText(const QString& text) override;
    bool offerText(const QString& text, std::function<void()> onRead) override;
    std::uint64_t changeCount() override;

private:
    struct Contents {
        QString text;
        std::function<void()> onRead; ///< Set for an offer only.
    };

    // All of these run on the thread.
    bool own(Contents contents);
    xcb_window_t ownerOf(xcb_atom_t selection) const;
    bool isOwner(xcb_atom_t selection) const { return ownerOf(selection) == window_; }
    void handleEvent(const xcb_generic_event_t& event);
    void answer(const xcb_selection_request_event_t& request);
    bool convert(xcb_atom_t target, xcb_window_t requestor, xcb_atom_t property);
    bool convertEach(xcb_window_t requestor, xcb_atom_t property);
    std::vector<xcb_atom_t> targets() const;
    std::vector<xcb_atom_t> textTargets() const;

    const x11::Connection connection_;
    const xcb_atom_t clipboard_;
    const xcb_window_t window_;
    const std::optional<std::uint8_t> ownerChangedEvent_;
    std::optional<Contents> contents_;
    xcb_timestamp_t ownedSince_ = XCB_CURRENT_TIME;
    std::uint64_t changeCount_ = 0;
    x11::ConnectionThread thread_;
};

} // namespace quillo
