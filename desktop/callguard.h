#pragma once

#include "desktop/accessibilitycalls.h"

#include <QDBusVirtualObject>
#include <QSet>

// Answers for Qt's bridge at its path on the accessibility bus: judges each
// call (see judgeAccessibilityCall) and answers a refused one itself, with
// the verdict's error and why, or hands it on to the bridge.
class CallGuard : public QDBusVirtualObject
{
public:
    // Owned by the bridge, and gone with it.
    explicit CallGuard(QDBusVirtualObject *bridge);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &call, const QDBusConnection &connection) override;

private:
    void learnShapesFor(const QDBusMessage &call, QAccessibleInterface *target);

    QDBusVirtualObject *m_bridge;
    AccessibilityCallShapes m_shapes;
    QSet<QString> m_learntFrom; // each kind of object's introspection
};
