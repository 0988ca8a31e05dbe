#include "desktop/displaycheck.h"

#include <QStringList>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// The three entry points of libxcb's stable C interface the X display's
// probe needs, looked up at run time. Linked into the program, libxcb would
// join the symbols every later lookup of the start-up searches, which costs
// more than the probe; opened here, it is the same library Qt's X11
// platform opens next (kept loaded for it).
struct Xcb {
    struct Connection;
    Connection *(*connect)(const char *display, int *screen) = nullptr;
    int (*connectionHasError)(Connection *connection) = nullptr;
    void (*disconnect)(Connection *connection) = nullptr;

    static const Xcb *load()
    {
        void *library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Xcb api;
        api.connect = reinterpret_cast<decltype(connect)>(dlsym(library, "xcb_connect"));
        api.connectionHasError =
            reinterpret_cast<decltype(connectionHasError)>(dlsym(library, "xcb_connection_has_error"));
        api.disconnect = reinterpret_cast<decltype(disconnect)>(dlsym(library, "xcb_disconnect"));
        return api.connect && api.connectionHasError && api.disconnect ? &api : nullptr;
    }
};

// Where libwayland-client looks for the compositor, as Qt's Wayland
// platform connects to it: WAYLAND_DISPLAY (by default "wayland-0"), an
// absolute path or a name in XDG_RUNTIME_DIR. Empty where it cannot look.
QByteArray waylandSocketPath(const DesktopEnvironment &environment)
{
    const QByteArray name = environment.waylandDisplay.isEmpty() ? "wayland-0" : environment.waylandDisplay;
    if (name.startsWith('/'))
        return name;
    if (environment.runtimeDir.isEmpty())
        return {};
    return environment.runtimeDir + '/' + name;
}

// The platforms Qt 6 tries, in order, when QT_QPA_PLATFORM does not say:
// Wayland first in a Wayland session, then X11, which is also its default.
QByteArrayList platformsToTry(const DesktopEnvironment &environment)
{
    if (!environment.qtPlatform.isEmpty())
        return environment.qtPlatform.split(';');
    QByteArrayList platforms;
    if (!environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland")
        platforms << "wayland";
    platforms << "xcb";
    return platforms;
}

} // namespace

QString missingDisplay(const DesktopEnvironment &environment, const DisplayProbe &probe)
{
    QStringList tried;
    for (const QByteArray &platform : platformsToTry(environment)) {
        const QByteArray plugin = platform.split(':').first(); // "xcb:option=value"
        if (plugin == "xcb") {
            if (environment.display.isEmpty()) {
                tried << (environment.waylandDisplay.isEmpty()
                              ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                              : QStringLiteral("DISPLAY is not set"));
                continue;
            }
            if (probe.xAnswers(environment.display))
                return {};
            tried << QStringLiteral("X display %1 does not answer").arg(QString::fromLocal8Bit(environment.display));
        } else if (plugin.startsWith("wayland")) { // wayland, wayland-egl, ...
            if (!environment.waylandSocket.isEmpty())
                return {};
            const QByteArray socketPath = waylandSocketPath(environment);
            if (socketPath.isEmpty()) {
                tried << QStringLiteral("Wayland display %1 without XDG_RUNTIME_DIR")
                             .arg(QString::fromLocal8Bit(environment.waylandDisplay));
                continue;
            }
            if (probe.waylandAnswers(socketPath))
                return {};
            tried << QStringLiteral("Wayland display %1 does not answer").arg(QString::fromLocal8Bit(socketPath));
        } else {
            return {}; // offscreen, vnc, eglfs, ...: Qt's own business
        }
    }
    tried.removeDuplicates();
    return QStringLiteral("torvenka: no display to open the window on (%1)\n").arg(tried.join(u"; "));
}

DisplayProbe DisplayProbe::ofThisMachine()
{
    return {
        [](const QByteArray &display) {
            const Xcb *xcb = Xcb::load();
            if (!xcb)
                return true; // without libxcb, Qt's X11 platform cannot load: Qt says so
            // Connecting includes the X server's authorisation, as Qt's will.
            Xcb::Connection *connection = xcb->connect(display.constData(), nullptr);
            const bool answers = xcb->connectionHasError(connection) == 0;
            xcb->disconnect(connection);
            return answers;
        },
        [](const QByteArray &socketPath) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (std::size_t(socketPath.size()) >= sizeof address.sun_path)
                return false;
            std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (socket < 0)
                return false;
            const bool answers = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
            ::close(socket);
            return answers;
        },
    };
}
