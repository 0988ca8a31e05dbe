#include "desktop/messagelimits.h"

#include <QDBusConnection>

#include <dlfcn.h>

namespace {

// The longest message D-Bus allows is 128 MiB: room for a few in flight.
constexpr long MessagesHeld = 8 * 128L * 1024 * 1024;

} // namespace

// libdbus stops reading a connection while the messages it holds pass a
// limit (63 MB by default), and reads on once they are freed; QtDBus frees
// them on the main thread, where Qt 6.4 cannot switch its socket watch back
// on, so after one message of 64 MB the connection is never read again. So
// that limit lies far beyond the longest message.
void readOnAfterLargeMessages(const QDBusConnection &bus)
{
    using SetLimit = void (*)(void *connection, long size);
    // QtDBus has libdbus loaded, whether linked or opened at run time.
    static const auto setHeld = reinterpret_cast<SetLimit>(dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size"));
    void *connection = bus.isConnected() ? bus.internalPointer() : nullptr;
    if (connection && setHeld)
        setHeld(connection, MessagesHeld);
}
