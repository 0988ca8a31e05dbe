#include "desktop/accessibilitycallguard.h"

#include "desktop/accessibilitycalls.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QLoggingCategory>
#include <QSet>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

// QtDBus's hook for a program's own spies on the calls it gets, exported
// but declared in no header.
void qDBusAddSpyHook(void (*hook)(const QDBusMessage &));

Q_LOGGING_CATEGORY(refusedCalls, "torvenka.accessibility.refused", QtWarningMsg)

namespace {

// Where the bridge answers for every object, and the name of its
// connection to the accessibility bus.
const QString BridgePath = u"/org/a11y/atspi/accessible"_s;
const QString BridgeConnection = u"a11y"_s;

class CallGuard : public QDBusVirtualObject
{
public:
    explicit CallGuard(QDBusVirtualObject *bridge)
        : QDBusVirtualObject(bridge)
        , m_bridge(bridge)
    {
    }

    QString introspect(const QString &path) const override { return m_bridge->introspect(path); }

    bool handleMessage(const QDBusMessage &call, const QDBusConnection &connection) override
    {
        QAccessibleInterface *target = accessibleAtPath(call.path());
        learnShapesFor(call, target);
        const AccessibilityCallVerdict verdict = judgeAccessibilityCall(call, target, m_shapes);
        switch (verdict.kind) {
        case AccessibilityCallVerdict::Kind::Refuse:
            qCDebug(refusedCalls).noquote() << call.interface() << call.member() << call.path() << verdict.why;
            if (call.isReplyRequired())
                connection.send(call.createErrorReply(verdict.error, verdict.why));
            return true;
        case AccessibilityCallVerdict::Kind::PassAndAcknowledge:
            m_bridge->handleMessage(call, connection);
            if (call.isReplyRequired())
                connection.send(call.createReply());
            return true;
        case AccessibilityCallVerdict::Kind::Pass: break;
        }
        return m_bridge->handleMessage(call, connection);
    }

private:
    // The shapes of the interfaces the target offers, from the bridge's own
    // word, the first time an interface, method or property of them is
    // asked for.
    void learnShapesFor(const QDBusMessage &call, QAccessibleInterface *target)
    {
        if (!target)
            return;
        const QVariantList arguments = call.arguments();
        const bool property = call.interface() == u"org.freedesktop.DBus.Properties"_s;
        const QString interface = property ? arguments.value(0).toString() : call.interface();
        const bool known = property ? m_shapes.hasProperty(interface, arguments.value(1).toString())
                                    : m_shapes.signatureOf(interface, call.member()).has_value();
        if (interface.isEmpty() || known)
            return;
        const QString introspection = m_bridge->introspect(call.path());
        if (m_learntFrom.contains(introspection))
            return;
        m_learntFrom.insert(introspection);
        m_shapes.learn(introspection);
    }

    QDBusVirtualObject *m_bridge;
    AccessibilityCallShapes m_shapes;
    QSet<QString> m_learntFrom; // each kind of object's introspection
};

void standInFrontOfTheBridge()
{
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(BridgePath));
    if (!bridge || dynamic_cast<CallGuard *>(bridge))
        return;
    bus.unregisterObject(BridgePath);
    auto *guard = new CallGuard(bridge);
    if (!bus.registerVirtualObject(BridgePath, guard, QDBusConnection::SubPath)) {
        // Nothing but the bridge may answer there: put it back.
        delete guard;
        bus.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);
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
    if (QThread::currentThread() != qApp->thread() || !call.path().startsWith(BridgePath))
        return;
    standInFrontOfTheBridge();
}

// A call whose spy ran just before the bridge registered may be routed
// after: waits on the bus's own thread until every such call has gone its
// way (to no object), so that none finds the bridge unguarded.
void letEarlierCallsGoBy()
{
    QDBusConnection bus(BridgeConnection);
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
