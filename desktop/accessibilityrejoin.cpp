#include "desktop/accessibilityrejoin.h"

#include "desktop/bridgenames.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QPointer>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>

using namespace Qt::StringLiterals;

// Qt 6.4's bridge joins the bus and registers its objects once: it follows
// neither a new bus (its watch on the launcher stops once it is on) nor a
// new registry. What it does on joining it does again only while it holds
// no objects, so the game lets it forget them and join again; the members
// and the step involved are private, and reached by name.
namespace {

template <typename Tag, typename Tag::type Member>
struct Reach {
    friend typename Tag::type reached(Tag) { return Member; }
};
struct BridgeObjects {
    using type = AtSpiAdaptor *QSpiAccessibleBridge::*;
    friend type reached(BridgeObjects);
};
struct BridgeBus {
    using type = DBusConnection *QSpiAccessibleBridge::*;
    friend type reached(BridgeBus);
};
struct BridgeJoin {
    using type = void (QSpiAccessibleBridge::*)();
    friend type reached(BridgeJoin);
};
template struct Reach<BridgeObjects, &QSpiAccessibleBridge::dbusAdaptor>;
template struct Reach<BridgeBus, &QSpiAccessibleBridge::dbusConnection>;
template struct Reach<BridgeJoin, &QSpiAccessibleBridge::updateStatus>;

const QString Launcher = u"org.a11y.Bus"_s;
const QString Registry = u"org.a11y.atspi.Registry"_s;
// Where the bridge puts its other objects on joining.
const QString CachePath = u"/org/a11y/atspi/cache"_s;
const QString EventControllerPath = u"/org/a11y/atspi/registry/deviceeventcontroller"_s;

QSpiAccessibleBridge *bridge()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? dynamic_cast<QSpiAccessibleBridge *>(integration->accessibility()) : nullptr;
}

// The objects the bridge made on joining, which it makes anew on the next.
void forgetTheBridgesObjects(QSpiAccessibleBridge *spi)
{
    static const char *const made[] = {"AtSpiAdaptor", "QSpiDBusCache", "DeviceEventControllerAdaptor"};
    for (QObject *child : spi->children())
        for (const char *name : made)
            if (qstrcmp(child->metaObject()->className(), name) == 0)
                child->deleteLater();
    spi->*reached(BridgeObjects{}) = nullptr;
}

class Rejoiner : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    explicit Rejoiner(QObject *parent)
        : QObject(parent)
    {
        QDBusConnection session = QDBusConnection::sessionBus();
        // A bus given by address is the one bus there is.
        if (!session.isConnected() || qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS"))
            return;
        auto *launcher = new QDBusServiceWatcher(Launcher, session, QDBusServiceWatcher::WatchForRegistration, this);
        connect(launcher, &QDBusServiceWatcher::serviceRegistered, this, &Rejoiner::askForTheNewBus);
        QAccessible::installActivationObserver(this);
        QTimer::singleShot(0, this, &Rejoiner::watchTheRegistry);
    }

    ~Rejoiner() override { QAccessible::removeActivationObserver(this); }

    // The bridge turns accessibility on just before it registers: the
    // registry is watched once it has.
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, this, &Rejoiner::watchTheRegistry);
    }

private:
    void askForTheNewBus()
    {
        const QDBusMessage ask = QDBusMessage::createMethodCall(Launcher, u"/org/a11y/bus"_s, Launcher, u"GetAddress"_s);
        QDBusConnection::sessionBus().callWithCallback(ask, this, SLOT(joinTheNewBus(QString)));
    }

    Q_SLOT void joinTheNewBus(const QString &address)
    {
        QSpiAccessibleBridge *spi = bridge();
        if (!spi || address.isEmpty() || !QAccessible::isActive())
            return;
        delete m_registryWatch;
        forgetTheBridgesObjects(spi);
        QDBusConnection::disconnectFromBus(BridgeNames::Connection);
        // The bridge's own way onto a bus: it joins, and registers anew.
        QMetaObject::invokeMethod(spi->*reached(BridgeBus{}), "connectA11yBus", Qt::DirectConnection,
                                  Q_ARG(QString, address));
    }

    void watchTheRegistry()
    {
        QSpiAccessibleBridge *spi = bridge();
        const QDBusConnection bus = spi ? spi->dBusConnection() : QDBusConnection(QString());
        if (m_registryWatch || !bus.isConnected())
            return;
        m_registryWatch = new QDBusServiceWatcher(Registry, bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(m_registryWatch, &QDBusServiceWatcher::serviceRegistered, this, &Rejoiner::registerAgain);
    }

    void registerAgain()
    {
        QSpiAccessibleBridge *spi = bridge();
        if (!spi)
            return;
        QDBusConnection bus = spi->dBusConnection();
        bus.unregisterObject(BridgeNames::ObjectsPath, QDBusConnection::UnregisterTree);
        bus.unregisterObject(CachePath);
        bus.unregisterObject(EventControllerPath);
        forgetTheBridgesObjects(spi);
        (spi->*reached(BridgeJoin{}))();
    }

    QPointer<QDBusServiceWatcher> m_registryWatch;
};

} // namespace

void rejoinTheAccessibilityBusWhenItRestarts()
{
    new Rejoiner(qApp);
}

#include "accessibilityrejoin.moc"
