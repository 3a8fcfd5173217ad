#pragma once

#include "base/Result.h"
#include "base/Signal.h"
#include "linux/system/FileDescriptor.h"

#include <QLocalServer>
#include <QStringList>

namespace quillo {

/// Keeps Quillo to one instance for each user and display. The lock is the kernel's, so a crash releases it;
/// the lock and the channel are in the user's runtime folder, which nobody else can enter.
class SingleInstance {
public:
    enum class Role { first, handedOver };

    /// Becomes the instance, or gives the arguments to the one that runs. Blocks until it is one or the
    /// other.
    Result<Role> claim(const QStringList& arguments);

    /// Later launches wait to take over, rather than hand over to an instance that is ending.
    void stopListening() { server_.close(); }

    /// Starts an instance that waits for this one to end.
    static Result<void> launchSuccessor();

    Signal<const QStringList&> handedOver;

private:
    void listen(const QString& path);

    FileDescriptor lock_;
    QLocalServer server_;
};

} // namespace quillo
