/*
 * Judges one D-Bus call on an accessible object: it passes, passes with an acknowledgement owed,
 * or is refused with an error name and a reason. judgeAccessibilityCall narrows step by step, from
 * the object to the interface, the method, the argument types and last the numbers. The order
 * matters, as each step leans on those before it: arguments are read by position only once their
 * types have matched. The shapes compared against come from AccessibilityCallShapes, which must
 * have learned the bridge's introspection first, or calls on the object's own interfaces are
 * refused as unknown. Lengths and counts are asked of the object anew for each call.
 */
#include "desktop/accessibilitycalls.h"

#include "offsets/textoffsets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QXmlStreamReader>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Keeps its closing slash: accessibleAtPath cuts exactly this many characters off to reach the id.
// Stands before RootPath, which is built from it as the program starts.
const QString PathPrefix = u"/org/a11y/atspi/accessible/"_s;
const QString RootPath = PathPrefix + u"root"_s;
const QString PropertiesInterface = u"org.freedesktop.DBus.Properties"_s;
const QString IntrospectableInterface = u"org.freedesktop.DBus.Introspectable"_s;

using TextOffsets::LongestText;
// AT-SPI's kinds of text boundary, and of text granularity.
constexpr uint BoundaryKinds = 7;
constexpr uint GranularityKinds = 5;

using Verdict = AccessibilityCallVerdict;

// Takes only the last part of the error name: "InvalidArgs" goes out as
// "org.freedesktop.DBus.Error.InvalidArgs".
Verdict refuse(const QString &error, const QString &why)
{
    return {Verdict::Kind::Refuse, u"org.freedesktop.DBus.Error."_s + error, why};
}

// The bridge's interfaces that only some objects have, and how Qt tells
// whether one has it.
const QHash<QString, QAccessible::InterfaceType> &optionalInterfaces()
{
    static const QHash<QString, QAccessible::InterfaceType> types{
        {u"org.a11y.atspi.Text"_s, QAccessible::TextInterface},
        {u"org.a11y.atspi.EditableText"_s, QAccessible::EditableTextInterface},
        {u"org.a11y.atspi.Action"_s, QAccessible::ActionInterface},
        {u"org.a11y.atspi.Value"_s, QAccessible::ValueInterface},
        {u"org.a11y.atspi.Table"_s, QAccessible::TableInterface},
        {u"org.a11y.atspi.TableCell"_s, QAccessible::TableCellInterface},
        {u"org.a11y.atspi.Image"_s, QAccessible::ImageInterface},
    };
    return types;
}

// Whether the object offers the interface. A name in neither the role test nor the table counts as
// offered by every object, so the caller must first make sure that the shapes know the name.
bool has(QAccessibleInterface *target, const QString &interface)
{
    // Told by the role, since the table of Qt's interface types has no entry for it.
    if (interface == u"org.a11y.atspi.Application"_s)
        return target->role() == QAccessible::Application;
    const auto type = optionalInterfaces().find(interface);
    return type == optionalInterfaces().end() || target->interface_cast(*type);
}

int characterCount(QAccessibleInterface *target)
{
    // An object without text counts as holding none, so offsets and ranges are then judged against
    // a length of 0.
    QAccessibleTextInterface *text = target->textInterface();
    return text ? text->characterCount() : 0;
}

// The numbers a call carries, checked against the object: each check says
// why the call is refused, or nothing.
using NumbersCheck = std::function<QString(const QVariantList &arguments, QAccessibleInterface *target)>;

QString offsetInText(int offset, QAccessibleInterface *target)
{
    return TextOffsets::isPlace(offset, characterCount(target)) ? QString()
                                                                : u"offset %1 lies outside the text"_s.arg(offset);
}

QString rangeInText(int start, int end, QAccessibleInterface *target)
{
    return TextOffsets::isStretch(start, end, characterCount(target))
               ? QString()
               : u"%1 to %2 is no stretch of the text"_s.arg(start).arg(end);
}

QString kindBelow(uint kind, uint kinds)
{
    // The kind is unsigned, so one comparison is enough: of 5 kinds, 0 to 4 pass and 5 is refused.
    return kind < kinds ? QString() : u"no such kind of text unit: %1"_s.arg(kind);
}

QString indexBelow(int index, int count)
{
    // With a count of 0 no index passes, which is how an object without children or actions
    // refuses them all.
    return index >= 0 && index < count ? QString() : u"index %1 lies outside 0 to %2"_s.arg(index).arg(count - 1);
}

QString firstOf(std::initializer_list<QString> reasons)
{
    // The reasons are all worked out before this runs, so each check in a list must stand being
    // made even where an earlier one has failed. The order only decides which reason the caller
    // hears.
    for (const QString &reason : reasons)
        if (!reason.isEmpty())
            return reason;
    return QString();
}

// Methods the bridge offers in its introspection but never answers.
const QSet<QString> &unanswered()
{
    // Looked up by the method's name alone, whatever its interface. Refusing these gives the
    // caller an error at once instead of a wait for an answer that does not come.
    static const QSet<QString> methods{u"GetBoundedRanges"_s};
    return methods;
}

// This and uintAt need the argument to be there: QList::at does not allow an index past the end.
// The signature comparison in judgeAccessibilityCall, made before any numbers check, sees to that.
int intAt(const QVariantList &a, int i) { return a.at(i).toInt(); }
uint uintAt(const QVariantList &a, int i) { return a.at(i).toUInt(); }

// A unit of text around an offset, which may be the end or the caret.
QString unitQuery(const QVariantList &a, QAccessibleInterface *t, uint kinds)
{
    // Asks namesPlace where offsetInText asks isPlace, because these queries also accept offsets
    // that stand for the end or the caret.
    const QString place = TextOffsets::namesPlace(intAt(a, 0), characterCount(t))
                              ? QString()
                              : u"offset %1 names no place in the text"_s.arg(intAt(a, 0));
    return firstOf({place, kindBelow(uintAt(a, 1), kinds)});
}

int actionCount(QAccessibleInterface *target)
{
    QAccessibleActionInterface *actions = target->actionInterface();
    return actions ? int(actions->actionNames().size()) : 0;
}

// Keyed by the last part of the interface's name and the method, as judgeAccessibilityCall builds
// it. A method without an entry passes on its argument types alone, so a newly offered method that
// takes an offset, a length or an index needs its own line here.
const QHash<QString, NumbersCheck> &numbersChecks()
{
    using A = const QVariantList &;
    using T = QAccessibleInterface *;
    // The shapes most calls share: an offset first, a range first, or an
    // action's index first.
    const NumbersCheck offsetFirst = [](A a, T t) { return offsetInText(intAt(a, 0), t); };
    const NumbersCheck rangeFirst = [](A a, T t) { return rangeInText(intAt(a, 0), intAt(a, 1), t); };
    const NumbersCheck actionFirst = [](A a, T t) { return indexBelow(intAt(a, 0), actionCount(t)); };
    const NumbersCheck boundaryQuery = [](A a, T t) { return unitQuery(a, t, BoundaryKinds); };
    // Only index 0 passes: a text is taken to have a single selection. SetSelection below holds to
    // the same rule.
    const NumbersCheck selectionFirst = [](A a, T) { return indexBelow(intAt(a, 0), 1); };
    static const QHash<QString, NumbersCheck> checks{
        {u"Text.GetTextAtOffset"_s, boundaryQuery},
        {u"Text.GetTextBeforeOffset"_s, boundaryQuery},
        {u"Text.GetTextAfterOffset"_s, boundaryQuery},
        {u"Text.GetStringAtOffset"_s, [](A a, T t) { return unitQuery(a, t, GranularityKinds); }},
        {u"Text.GetText"_s,
         [](A a, T t) {
             // Looser than rangeInText, since reading past the end of a text is allowed and gives
             // what is there; methods that change or measure a range get the strict check.
             return TextOffsets::stretchRead(intAt(a, 0), intAt(a, 1), characterCount(t))
                        ? QString()
                        : u"%1 to %2 reads nothing of the text"_s.arg(intAt(a, 0)).arg(intAt(a, 1));
         }},
        {u"Text.GetCharacterAtOffset"_s, offsetFirst},
        {u"Text.GetCharacterExtents"_s, offsetFirst},
        {u"Text.GetAttributes"_s, offsetFirst},
        {u"Text.GetAttributeValue"_s, offsetFirst},
        {u"Text.GetAttributeRun"_s, offsetFirst},
        {u"Text.SetCaretOffset"_s, offsetFirst},
        {u"Text.GetRangeExtents"_s, rangeFirst},
        {u"Text.AddSelection"_s, rangeFirst},
        {u"Text.SetSelection"_s,
         [](A a, T t) { return firstOf({indexBelow(intAt(a, 0), 1), rangeInText(intAt(a, 1), intAt(a, 2), t)}); }},
        {u"Text.GetSelection"_s, selectionFirst},
        {u"Text.RemoveSelection"_s, selectionFirst},
        {u"Text.ScrollSubstringTo"_s, rangeFirst},
        {u"Text.ScrollSubstringToPoint"_s, rangeFirst},
        {u"EditableText.SetTextContents"_s,
         [](A a, T) { return a.at(0).toString().size() <= LongestText ? QString() : u"longer than a box holds"_s; }},
        {u"EditableText.InsertText"_s,
         [](A a, T t) {
             // The bridge takes `length` characters from the text, whatever
             // its length: no more than it has.
             const qsizetype has = a.at(1).toString().size();
             // For the text "abcd", lengths 0 to 4 pass, while 5 and -1 are refused.
             const int length = intAt(a, 2);
             return firstOf({offsetInText(intAt(a, 0), t),
                             length >= 0 && length <= has && has <= LongestText
                                 ? QString()
                                 : u"length %1 for a text of %2"_s.arg(length).arg(has)});
         }},
        {u"EditableText.CopyText"_s, rangeFirst},
        {u"EditableText.CutText"_s, rangeFirst},
        {u"EditableText.DeleteText"_s, rangeFirst},
        {u"EditableText.PasteText"_s, offsetFirst},
        {u"Action.DoAction"_s, actionFirst},
        {u"Action.GetName"_s, actionFirst},
        {u"Action.GetLocalizedName"_s, actionFirst},
        {u"Action.GetDescription"_s, actionFirst},
        {u"Action.GetKeyBinding"_s, actionFirst},
        {u"Accessible.GetChildAtIndex"_s, [](A a, T t) { return indexBelow(intAt(a, 0), t->childCount()); }},
    };
    return checks;
}

// The types of the arguments a call carries, as read off them.
QString signatureOf(const QVariantList &arguments)
{
    // Joins the types in order, so an int followed by an unsigned int gives "iu". No arguments
    // give an empty signature, which equals that of a method that takes none.
    QString signature;
    for (const QVariant &argument : arguments) {
        // QtDBus hands over compound values it has not unpacked as a QDBusArgument; the type they
        // have on the bus is then known only to the argument itself.
        if (argument.metaType() == QMetaType::fromType<QDBusArgument>())
            signature += argument.value<QDBusArgument>().currentSignature();
        else
            signature += QString::fromLatin1(QDBusMetaType::typeToSignature(argument.metaType()));
    }
    return signature;
}

// Judges Get, Set and GetAll by signatures fixed here rather than learned ones; the shapes are
// asked only which properties exist and which may be written.
Verdict judgeProperty(const QDBusMessage &call, const AccessibilityCallShapes &shapes)
{
    const QVariantList a = call.arguments();
    const QString method = call.member();
    const QString signature = signatureOf(a);
    // GetAll is refused in either case; the signature only settles whether the caller is pointed
    // to Get or told that its arguments are wrong.
    if (method == u"GetAll"_s)
        return signature == u"s"_s ? refuse(u"NotSupported"_s, u"ask for each property with Get"_s)
                                   : refuse(u"InvalidArgs"_s, u"GetAll takes an interface's name"_s);
    if (method != u"Get"_s && method != u"Set"_s)
        return refuse(u"UnknownMethod"_s, u"no such method: "_s + method);
    const QString wanted = method == u"Get"_s ? u"ss"_s : u"ssv"_s;
    // Has to come before the arguments are read below: only a matching signature shows that the
    // first two are there and are strings.
    if (signature != wanted)
        return refuse(u"InvalidArgs"_s, u"%1 takes (%2), not (%3)"_s.arg(method, wanted, signature));
    const QString interface = a.at(0).toString();
    const QString property = a.at(1).toString();
    if (!shapes.hasProperty(interface, property))
        return refuse(u"InvalidArgs"_s, u"no property %1 in %2"_s.arg(property, interface));
    if (method == u"Get"_s)
        return {};
    if (!shapes.canWrite(interface, property))
        return refuse(u"PropertyReadOnly"_s, property + u" cannot be set"_s);
    // The bridge takes the application's id from the registry without a word.
    return {Verdict::Kind::PassAndAcknowledge, {}, {}};
}

} // namespace

// Adds to what is already known, so it can be called once for each piece of XML. The reader also
// counts as at its end after an XML error, so what was read before a broken spot is kept.
void AccessibilityCallShapes::learn(const QString &introspection)
{
    // The bridge gives its interfaces one after another, without the node
    // around them that the bus's answer has.
    QXmlStreamReader xml(introspection.contains(u"<node"_s) ? introspection : u"<node>"_s + introspection + u"</node>"_s);
    QString interface, method, signature;
    while (!xml.atEnd()) {
        xml.readNext();
        // Copies the value out, as the view belongs to a list of attributes that lives only for
        // this expression.
        const auto attribute = [&xml](const char *name) { return xml.attributes().value(QLatin1StringView(name)).toString(); };
        if (xml.isStartElement()) {
            if (xml.name() == u"interface"_s) {
                interface = attribute("name");
                // Makes an empty entry on purpose: knows() must find an interface that has
                // properties but no methods.
                m_methods[interface];
            } else if (xml.name() == u"method"_s) {
                method = attribute("name");
                signature.clear();
            } else if (xml.name() == u"arg"_s && !method.isEmpty() && attribute("direction") != u"out"_s) {
                // An argument with no direction counts as one going in, which is D-Bus's default
                // for methods. Those going out are left aside, as a caller does not send them.
                signature += attribute("type");
            } else if (xml.name() == u"property"_s && !interface.isEmpty()) {
                m_properties[interface].insert(attribute("name"));
                // Matches both "write" and "readwrite".
                if (attribute("access").contains(u"write"_s))
                    m_writable[interface].insert(attribute("name"));
            }
        } else if (xml.isEndElement() && xml.name() == u"method"_s) {
            // Stored at the closing tag, once the arguments are gathered; a method written as one
            // empty tag also gets here, with an empty signature. Clearing the name afterwards
            // keeps the arguments of a signal that follows from being collected.
            m_methods[interface].insert(method, signature);
            method.clear();
        }
    }
}

// Nothing and an empty signature differ: the first means no such interface or method, the second a
// method that takes no arguments.
std::optional<QString> AccessibilityCallShapes::signatureOf(const QString &interface, const QString &method) const
{
    const auto methods = m_methods.constFind(interface);
    if (methods == m_methods.constEnd())
        return std::nullopt;
    const auto found = methods->constFind(method);
    return found == methods->constEnd() ? std::nullopt : std::optional<QString>(*found);
}

bool AccessibilityCallShapes::hasProperty(const QString &interface, const QString &property) const
{
    // An unknown interface yields an empty set, so the answer is no and nothing is added to the
    // table; canWrite works the same way.
    return m_properties.value(interface).contains(property);
}

bool AccessibilityCallShapes::canWrite(const QString &interface, const QString &property) const
{
    return m_writable.value(interface).contains(property);
}

QAccessibleInterface *accessibleAtPath(const QString &path)
{
    if (path == RootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    if (!path.startsWith(PathPrefix))
        return nullptr;
    bool number = false;
    // The rest of the path must be a decimal number as a whole: an empty rest, "12/3" or a number
    // too big for 32 bits leaves `number` false, and the path names no object.
    const QAccessible::Id id = path.mid(PathPrefix.size()).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

bool isInAccessibleTree(QAccessibleInterface *object)
{
    // No tree of the program's is deeper than this; a loop of parents is
    // not a tree.
    constexpr int Deepest = 32;
    // Tests the object itself first, then up to 31 ancestors. An object that is null or no longer
    // valid anywhere on the way ends the climb with a no.
    for (int depth = 0; object && object->isValid() && depth < Deepest; ++depth) {
        if (object->role() == QAccessible::Application)
            return true;
        QAccessibleInterface *parent = object->parent();
        // A missing parent gives -1 too, so it fails the same test as a parent that does not list
        // the object among its children.
        const int index = parent ? parent->indexOfChild(object) : -1;
        if (index < 0 || index >= parent->childCount())
            return false;
        object = parent;
    }
    return false;
}

AccessibilityCallVerdict judgeAccessibilityCall(const QDBusMessage &call, QAccessibleInterface *target,
                                                const AccessibilityCallShapes &shapes)
{
    // Everything below may use the target without asking again whether it is null.
    if (!target || !isInAccessibleTree(target))
        return refuse(u"UnknownObject"_s, u"no object in the tree at "_s + call.path());
    const QString interface = call.interface();
    if (interface == PropertiesInterface)
        return judgeProperty(call, shapes);
    if (interface == IntrospectableInterface)
        return call.arguments().isEmpty() ? Verdict{} : refuse(u"InvalidArgs"_s, u"Introspect takes nothing"_s);
    // D-Bus lets a caller leave the interface out, but without it no shape can be looked up.
    // knows() comes before has(), which says yes to names it has never heard of.
    if (interface.isEmpty() || !shapes.knows(interface) || !has(target, interface))
        return refuse(u"UnknownInterface"_s, u"the object has no interface "_s + interface);
    const std::optional<QString> wanted = shapes.signatureOf(interface, call.member());
    // Beyond its introspection the bridge answers the properties' getters
    // (GetName, GetChildCount, ...) and GetInterfaces, none of which reads
    // an argument.
    if (!wanted && call.member().startsWith(u"Get"_s) && call.arguments().isEmpty())
        return {};
    if (!wanted)
        return refuse(u"UnknownMethod"_s, u"no method %1 in %2"_s.arg(call.member(), interface));
    // From here on the arguments are known to be there and of the expected types, which the
    // numbers checks rely on.
    if (const QString given = signatureOf(call.arguments()); given != *wanted)
        return refuse(u"InvalidArgs"_s, u"%1 takes (%2), not (%3)"_s.arg(call.member(), *wanted, given));
    if (unanswered().contains(call.member()))
        return refuse(u"NotSupported"_s, call.member() + u" is not offered"_s);
    // "org.a11y.atspi.Text" and "GetText" become "Text.GetText", the form of the keys in
    // numbersChecks.
    const QString shortName = interface.section(u'.', -1) + u'.' + call.member();
    if (const auto check = numbersChecks().constFind(shortName); check != numbersChecks().constEnd())
        if (const QString why = (*check)(call.arguments(), target); !why.isEmpty())
            return refuse(u"InvalidArgs"_s, why);
    return {};
}
