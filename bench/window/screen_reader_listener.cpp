/*
 * Forks a child that acts as an accessibility client: it subscribes to events on the AT-SPI bus
 * and sends two questions back to the sender of each event it receives. The constructor blocks on
 * a pipe until the child reports one line, so after a success the subscriptions are in place
 * before the caller goes on. The destructor terminates the child and reaps it.
 */
#include "screen_reader_listener.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// Asks for the name and role of whatever sent an event; the answers are not
// waited for, as a reader that keeps listening does not wait either.
class Questioner : public QObject {
    Q_OBJECT
public:
    explicit Questioner(QDBusConnection bus) : bus_(std::move(bus)) {}

public slots:
    // The event's own service and path address the questions, so they go back to the very object
    // that raised it.
    void Ask(const QDBusMessage& event)
    {
        QDBusMessage name = QDBusMessage::createMethodCall(
            event.service(), event.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        name << kAccessible << QStringLiteral("Name");
        bus_.asyncCall(name);
        bus_.asyncCall(
            QDBusMessage::createMethodCall(event.service(), event.path(), kAccessible, QStringLiteral("GetRole")));
    }

private:
    QDBusConnection bus_;
};

// Subscribes and answers events until it is terminated; writes one line to
// `ready` once subscribed ("ok" or what failed).
[[noreturn]] void RunReader(int ready)
{
    // QCoreApplication keeps references to these, so they must outlive it; as locals of a function
    // that never returns, they do.
    int argc = 1;
    char name[] = "screen-reader";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto report = [ready](const QString& line) {
        const QByteArray bytes = line.toUtf8() + '\n';
        [[maybe_unused]] const ssize_t written = write(ready, bytes.constData(), static_cast<size_t>(bytes.size()));
        close(ready);
    };

    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // The session bus is found through the environment inherited at the fork, so
    // DBUS_SESSION_BUS_ADDRESS must be set before the reader is constructed.
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    if (!address.isValid()) {
        report(QStringLiteral("no accessibility bus: ") + address.error().message());
        _exit(1);
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("screen-reader"));
    if (!bus.isConnected()) {
        report(QStringLiteral("cannot connect to the accessibility bus"));
        _exit(1);
    }
    Questioner questioner(bus);
    const QString objectEvents = QStringLiteral("org.a11y.atspi.Event.Object");
    // The empty service and path match every sender and object. The slots are connected before the
    // registry is asked for events, so early ones are not missed.
    for (const char* member : {"ChildrenChanged", "StateChanged", "TextChanged", "TextCaretMoved",
                               "TextSelectionChanged", "PropertyChange", "SelectionChanged", "ActiveDescendantChanged",
                               "ColumnInserted", "RowInserted", "ColumnDeleted", "RowDeleted", "ModelChanged"})
        bus.connect(QString(), QString(), objectEvents, QString::fromLatin1(member), &questioner,
                    SLOT(Ask(QDBusMessage)));
    bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Focus"), QStringLiteral("Focus"),
                &questioner, SLOT(Ask(QDBusMessage)));

    for (const char* events : {"object:", "window:", "focus:"}) {
        QDBusMessage subscribe = QDBusMessage::createMethodCall(kRegistry, QStringLiteral("/org/a11y/atspi/registry"),
                                                                kRegistry, QStringLiteral("RegisterEvent"));
        subscribe << QString::fromLatin1(events);
        // The registry starts on the first call and may drop that one.
        QDBusMessage reply;
        // Up to five tries, each failure followed by 200 ms of sleep, so a refusal is reported
        // after at least a second.
        for (int attempt = 0; attempt < 5; ++attempt) {
            reply = bus.call(subscribe);
            if (reply.type() != QDBusMessage::ErrorMessage)
                break;
            usleep(200000);
        }
        if (reply.type() == QDBusMessage::ErrorMessage) {
            report(QStringLiteral("the registry refused the subscription: ") + reply.errorMessage());
            _exit(1);
        }
    }
    report(QStringLiteral("ok"));
    std::signal(SIGTERM, [](int) { _exit(0); });
    QCoreApplication::exec();
    _exit(0);
}

}  // namespace

ScreenReader::ScreenReader()
{
    int ready[2];
    if (pipe(ready) != 0) {
        error_ = "no pipe";
        return;
    }
    // Only the calling thread survives a fork, so threads already started by Qt would be missing
    // in the child.
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        RunReader(ready[1]);
    }
    // With this copy open, the read below would never see end of file if the child died without
    // reporting.
    close(ready[1]);
    std::string line;
    char c = 0;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(ready[0]);
    // An empty line covers both a failed fork and a child that ended before its report.
    if (line != "ok")
        error_ = line.empty() ? "the screen reader did not start" : line;
}

ScreenReader::~ScreenReader()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

#include "screen_reader_listener.moc"
