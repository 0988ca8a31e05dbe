#pragma once

#include <QDBusMessage>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class QAccessibleInterface;

// What the desktop's accessibility bus may ask of the program's objects,
// and what is refused before Qt 6.4's bridge sees it. The bridge answers a
// well-formed call, but reads arguments that are not there, takes any
// number for an offset or a length, and leaves some calls unanswered; a
// call gone wrong there crashes or freezes the program. So a call reaches
// the bridge only if it names an object in the tree, a method the bridge
// offers for it, in the shape the bridge gives (its own introspection),
// and numbers inside what the object holds (as TextOffsets names places in
// a text: a text read past its end is read up to it).

// The methods and properties the bridge offers, interface by interface, as
// its introspection data states them.
class AccessibilityCallShapes
{
public:
    // Takes in every interface described in introspection XML.
    void learn(const QString &introspection);
    bool knows(const QString &interface) const { return m_methods.contains(interface); }
    // The types of a method's arguments, as a D-Bus signature; nothing if
    // the interface has no such method.
    std::optional<QString> signatureOf(const QString &interface, const QString &method) const;
    bool hasProperty(const QString &interface, const QString &property) const;
    bool canWrite(const QString &interface, const QString &property) const;

private:
    QHash<QString, QHash<QString, QString>> m_methods;
    QHash<QString, QSet<QString>> m_properties;
    QHash<QString, QSet<QString>> m_writable;
};

struct AccessibilityCallVerdict {
    enum class Kind {
        Pass,               // the bridge answers it
        PassAndAcknowledge, // the bridge acts on it but sends no answer
        Refuse,             // answered with the error below, never passed on
    };
    Kind kind = Kind::Pass;
    QString error; // a D-Bus error name
    QString why;
};

// What becomes of `call`, made on `target` (null where the path names no
// object).
AccessibilityCallVerdict judgeAccessibilityCall(const QDBusMessage &call, QAccessibleInterface *target,
                                                const AccessibilityCallShapes &shapes);

// The object a path on the bus stands for, as the bridge reads it; null
// where there is none.
QAccessibleInterface *accessibleAtPath(const QString &path);

// Whether a screen reader walking down from the application reaches it,
// each step agreeing both ways (parent and index).
bool isInAccessibleTree(QAccessibleInterface *object);
