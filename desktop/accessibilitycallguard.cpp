#include "desktop/accessibilitycallguard.h"

#include "desktop/accessibilitycalls.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QLoggingCategory>
#include <QSet>
#include <QTimer>

using namespace Qt::StringLiterals;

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

// The bridge registers itself once it has joined the bus, just after it
// reports accessibility active; the guard steps in front once that is done.
class BridgeWatch : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
    }
};

} // namespace

void guardCallsOnTheAccessibilityBus()
{
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
}
