#pragma once

class QWindow;

namespace quillo {

/// Whether Quillo shows among the running applications, or in the status area only.
enum class ActivationPolicy { regular, accessory };

/// What Quillo's own windows need beyond the toolkit. Main thread.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    /// Whether windows can be translucent. When not, a window that is no rectangle needs a mask.
    virtual bool isCompositing() = 0;

    /// Gives the shown window the keyboard, also while another application is in front.
    virtual void activate(QWindow& window) = 0;

    virtual ActivationPolicy activationPolicy() const = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
};

} // namespace quillo
