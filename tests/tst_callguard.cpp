// What a client on the accessibility bus gets back from the guard in front
// of Qt's bridge: a refused call answered with the verdict's error, never
// seen by the bridge; a call passed on answered by the bridge alone; one
// the bridge acts on without answering, acknowledged. The guard and the
// client talk over a private connection, one to one, as on the bus.

#include "desktop/callguard.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusServer>
#include <QDBusVariant>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString BridgePath = u"/org/a11y/atspi/accessible"_s;

QString fixture(const char *name)
{
    QFile file(QStringLiteral(TORVENKA_FIXTURES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    return QString::fromUtf8(file.readAll());
}

// Qt's bridge as the guard sees it: it describes a text box and the
// application as Qt 6.4's bridge does, and answers every call with its
// name, but a property set, which the bridge leaves unanswered.
class Bridge : public QDBusVirtualObject
{
public:
    QStringList heard;

    QString introspect(const QString &path) const override
    {
        return path.endsWith(u"/root"_s) ? fixture("atspi-application-introspection.xml")
                                         : fixture("atspi-textbox-introspection.xml");
    }
    bool handleMessage(const QDBusMessage &call, const QDBusConnection &connection) override
    {
        heard << call.member();
        if (call.member() != u"Set"_s)
            connection.send(call.createReply(u"the bridge"_s));
        return true;
    }
};

// What came back: the error's name, or "a reply" and its first argument.
QString answerOf(const QDBusPendingCall &pending)
{
    if (!pending.isFinished())
        return u"no answer"_s;
    const QDBusMessage reply = pending.reply();
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorName();
    return u"a reply (%1)"_s.arg(reply.arguments().value(0).toString());
}

QVariant variant(const QVariant &inside)
{
    return QVariant::fromValue(QDBusVariant(inside));
}

} // namespace

class CallGuardTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clientsAreAnswered_data();
    void clientsAreAnswered();

private:
    QDBusPendingCall call(const QString &path, const QString &interface, const QString &method,
                          const QVariantList &arguments);

    QTemporaryDir m_dir;
    QDBusServer *m_server = nullptr;
    Bridge *m_bridge = nullptr;
    QLineEdit *m_box = nullptr;
    QWidget m_window;
    QWidget m_unlisted;
};

void CallGuardTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_box = new QLineEdit(u"12"_s, &m_window);
    m_window.show();
    m_server = new QDBusServer(u"unix:dir="_s + m_dir.path(), this);
    QVERIFY2(m_server->isConnected(), qPrintable(m_server->lastError().message()));
    m_server->setAnonymousAuthenticationAllowed(true);
    m_bridge = new Bridge;
    connect(m_server, &QDBusServer::newConnection, this, [this](const QDBusConnection &toClient) {
        QDBusConnection(toClient).registerVirtualObject(BridgePath, new CallGuard(m_bridge),
                                                        QDBusConnection::SubPath);
    });
    QDBusConnection client = QDBusConnection::connectToPeer(m_server->address(), u"client"_s);
    QVERIFY2(client.isConnected(), qPrintable(client.lastError().message()));
}

void CallGuardTest::cleanupTestCase()
{
    QDBusConnection::disconnectFromPeer(u"client"_s);
    delete m_bridge;
}

QDBusPendingCall CallGuardTest::call(const QString &path, const QString &interface, const QString &method,
                                     const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString(), path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection(u"client"_s).asyncCall(message);
}

void CallGuardTest::clientsAreAnswered_data()
{
    QTest::addColumn<QString>("target"); // the box, the application, or a window no reader finds
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("bridgeHears");
    const QString text = u"org.a11y.atspi.Text"_s;
    const QString properties = u"org.freedesktop.DBus.Properties"_s;
    const QString error = u"org.freedesktop.DBus.Error."_s;
    const QString bridge = u"a reply (the bridge)"_s;

    QTest::newRow("every property at once") << u"box"_s << properties << u"GetAll"_s
                                            << QVariantList{u"org.a11y.atspi.Accessible"_s}
                                            << error + u"NotSupported"_s << false;
    QTest::newRow("a read from past the end") << u"box"_s << text << u"GetText"_s << QVariantList{3, 4}
                                              << error + u"InvalidArgs"_s << false;
    QTest::newRow("a method no interface has") << u"box"_s << text << u"Explode"_s << QVariantList{}
                                               << error + u"UnknownMethod"_s << false;
    QTest::newRow("an object no reader finds") << u"unlisted"_s << u"org.a11y.atspi.Accessible"_s
                                               << u"GetRoleName"_s << QVariantList{}
                                               << error + u"UnknownObject"_s << false;
    QTest::newRow("the whole text") << u"box"_s << text << u"GetText"_s << QVariantList{0, -1} << bridge << true;
    QTest::newRow("the application's id set by the registry")
        << u"application"_s << properties << u"Set"_s
        << QVariantList{u"org.a11y.atspi.Application"_s, u"Id"_s, variant(5)} << u"a reply ()"_s << true;
}

void CallGuardTest::clientsAreAnswered()
{
    QFETCH(QString, target);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, answer);
    QFETCH(bool, bridgeHears);
    QObject *object = target == u"box"_s ? static_cast<QObject *>(m_box)
                      : target == u"application"_s ? static_cast<QObject *>(qApp)
                                                   : &m_unlisted;
    const QString path = target == u"application"_s
                             ? BridgePath + u"/root"_s
                             : BridgePath + u"/"_s + QString::number(QAccessible::uniqueId(
                                                          QAccessible::queryAccessibleInterface(object)));
    m_bridge->heard.clear();
    const QDBusPendingCall asked = call(path, interface, method, arguments);
    // The bridge answers this one, after the one asked: the answers come in
    // the order of the calls, so once it is here, the guard has answered.
    const QDBusPendingCall then = call(BridgePath + u"/root"_s, u"org.freedesktop.DBus.Introspectable"_s,
                                       u"Introspect"_s, {});
    while (!then.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    QCOMPARE(answerOf(asked), answer);
    if (asked.isError())
        QVERIFY2(!asked.error().message().isEmpty(), "a refusal without a word of why");
    QVERIFY2(m_bridge->heard.contains(method) == bridgeHears,
             qPrintable(u"the bridge heard %1"_s.arg(m_bridge->heard.join(u", "_s))));
}

QTEST_MAIN(CallGuardTest)
#include "tst_callguard.moc"
