/*
 * Resolves a call's path to its accessible object, learns the shapes of that object's interfaces
 * when the call needs them, and lets the verdict drawn from both decide who replies. What is
 * learnt stays in m_shapes for later calls. Introspection goes to the bridge unchanged.
 */
#include "desktop/callguard.h"

#include <QDBusConnection>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(refusedCalls, "torvenka.accessibility.refused", QtWarningMsg)

CallGuard::CallGuard(QDBusVirtualObject *bridge)
    : QDBusVirtualObject(bridge)
    , m_bridge(bridge)
{
}

QString CallGuard::introspect(const QString &path) const
{
    return m_bridge->introspect(path);
}

bool CallGuard::handleMessage(const QDBusMessage &call, const QDBusConnection &connection)
{
    QAccessibleInterface *target = accessibleAtPath(call.path());
    // Comes before the verdict, which reads m_shapes: the first call to an interface would
    // otherwise be judged without its shapes.
    learnShapesFor(call, target);
    const AccessibilityCallVerdict verdict = judgeAccessibilityCall(call, target, m_shapes);
    switch (verdict.kind) {
    case AccessibilityCallVerdict::Kind::Refuse:
        qCDebug(refusedCalls).noquote() << call.interface() << call.member() << call.path() << verdict.why;
        if (call.isReplyRequired())
            connection.send(call.createErrorReply(verdict.error, verdict.why));
        return true;
    case AccessibilityCallVerdict::Kind::PassAndAcknowledge:
        // The bridge's result is dropped, as the guard sends the empty reply itself.
        m_bridge->handleMessage(call, connection);
        if (call.isReplyRequired())
            connection.send(call.createReply());
        return true;
    case AccessibilityCallVerdict::Kind::Pass: break;
    }
    return m_bridge->handleMessage(call, connection);
}

// The shapes of the interfaces the target offers, from the bridge's own
// word, the first time an interface, method or property of them is asked
// for.
void CallGuard::learnShapesFor(const QDBusMessage &call, QAccessibleInterface *target)
{
    if (!target)
        return;
    const QVariantList arguments = call.arguments();
    // A Properties call carries its real subject in its arguments: Get("X", "Y") is looked up as
    // property Y of X.
    const bool property = call.interface() == u"org.freedesktop.DBus.Properties"_s;
    const QString interface = property ? arguments.value(0).toString() : call.interface();
    const bool known = property ? m_shapes.hasProperty(interface, arguments.value(1).toString())
                                : m_shapes.signatureOf(interface, call.member()).has_value();
    if (interface.isEmpty() || known)
        return;
    const QString introspection = m_bridge->introspect(call.path());
    // Keyed by text, not path, so objects with identical introspection are learnt from once.
    if (m_learntFrom.contains(introspection))
        return;
    m_learntFrom.insert(introspection);
    m_shapes.learn(introspection);
}
