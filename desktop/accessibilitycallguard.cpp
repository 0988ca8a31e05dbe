#include "desktop/accessibilitycallguard.h"

#include "desktop/bridgenames.h"
#include "desktop/callguard.h"
#include "desktop/messagelimits.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

// QtDBus's hook for a program's own spies on the calls it gets, exported
// but declared in no header.
void qDBusAddSpyHook(void (*hook)(const QDBusMessage &));

namespace {

void standInFrontOfTheBridge()
{
    QDBusConnection bus(BridgeNames::Connection);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(BridgeNames::ObjectsPath));
    if (!bridge || dynamic_cast<CallGuard *>(bridge))
        return;
    // Once on each connection the bridge joins.
    readOnAfterLargeMessages(bus);
    bus.unregisterObject(BridgeNames::ObjectsPath);
    auto *guard = new CallGuard(bridge);
    if (!bus.registerVirtualObject(BridgeNames::ObjectsPath, guard, QDBusConnection::SubPath)) {
        // Nothing but the bridge may answer there: put it back.
        delete guard;
        bus.registerVirtualObject(BridgeNames::ObjectsPath, bridge, QDBusConnection::SubPath);
    }
}

// QtDBus finds the object a call is for only once every spy has seen the
// call on the main thread, and hands the call to that object, bridge or
// guard, however the path is registered afterwards. So the guard steps in
// front here, before any call to the bridge's path is routed: the bridge
// registers and waits for the registry's answer on the main thread, and the
// calls that come in meanwhile are routed after it, to the guard.
void beforeACallIsRouted(const QDBusMessage &call)
{
    if (QThread::currentThread() != qApp->thread() || !call.path().startsWith(BridgeNames::ObjectsPath))
        return;
    standInFrontOfTheBridge();
}

// A call whose spy ran just before the bridge registered may be routed
// after: waits on the bus's own thread until every such call has gone its
// way (to no object), so that none finds the bridge unguarded.
void letEarlierCallsGoBy()
{
    QDBusConnection bus(BridgeNames::Connection);
    QObject *onTheBusThread = bus.isConnected() ? bus.interface() : nullptr;
    if (!onTheBusThread || onTheBusThread->thread() == QThread::currentThread())
        return;
    QMetaObject::invokeMethod(onTheBusThread, [] {}, Qt::BlockingQueuedConnection);
}

// The bridge reports accessibility active just before it registers; it
// registers anew each time it joins the bus.
class BridgeWatch : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        letEarlierCallsGoBy();
        QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
    }
};

} // namespace

void guardCallsOnTheAccessibilityBus()
{
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    static const bool spying = (qDBusAddSpyHook(beforeACallIsRouted), true);
    Q_UNUSED(spying);
    QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
}
