#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Some cases need a network of their own: a name server that never answers, an address of
// this machine that is not loopback. Such a test function runs once more, in a child process
// of this suite, in a private network and mount namespace set up by a few commands (root
// only; skipped otherwise). The body after VANTRELO_IN_PRIVATE_NETWORK runs only there.
namespace PrivateNetwork {

inline bool inside() { return qEnvironmentVariableIsSet("VANTRELO_PRIVATE_NETWORK"); }

// Root, and a system that lets it make namespaces (a container may not).
inline bool possible() {
#ifdef Q_OS_LINUX
    static const bool possible =
        geteuid() == 0 &&
        QProcess::execute(QStringLiteral("unshare"),
                          {QStringLiteral("--net"), QStringLiteral("--mount"), QStringLiteral("true")}) == 0;
    return possible;
#else
    return false;
#endif
}

// Runs this suite's test function in the namespace after the commands (sh) of setup. The
// child's exit code; what it wrote in *log.
inline int run(const char* function, const QString& setup, QString* log) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTRELO_PRIVATE_NETWORK"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = QStringLiteral("set -e; ip link set lo up; %1\nexec \"$0\" \"$1\"").arg(setup);
    child.start(
        QStringLiteral("unshare"),
        {QStringLiteral("--net"), QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
         script, QCoreApplication::applicationFilePath(), QString::fromLatin1(function)});
    if (!child.waitForFinished(120000)) child.kill();
    child.waitForFinished();
    *log = QString::fromLocal8Bit(child.readAll());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

}  // namespace PrivateNetwork

#define VANTRELO_IN_PRIVATE_NETWORK(setup)                                                         \
    if (!PrivateNetwork::inside()) {                                                               \
        if (!PrivateNetwork::possible())                                                           \
            QSKIP("a private network namespace needs root, and a system that allows one");         \
        QString childLog;                                                                          \
        const int childCode = PrivateNetwork::run(QTest::currentTestFunction(), setup, &childLog); \
        QVERIFY2(childCode == 0, qPrintable(childLog));                                            \
        return;                                                                                    \
    }

// A name server on 127.0.0.1 that takes every question and never answers (the test binds
// the port), and a second address of this machine that is not loopback.
namespace PrivateNetwork {
inline QString nameServerOnLoopback() {
    return QStringLiteral(
        "conf=$(mktemp); printf 'nameserver 127.0.0.1\\noptions timeout:5 attempts:2\\n' >\"$conf\"; "
        "mount --bind \"$conf\" /etc/resolv.conf; printf 'hosts: files dns\\n' >\"$conf.ns\"; "
        "mount --bind \"$conf.ns\" /etc/nsswitch.conf");
}
inline QString otherAddress() {
    // On the loopback device: the namespace has no other, and no dummy devices need be built in.
    return QStringLiteral("ip addr add 10.9.9.9/32 dev lo");
}
constexpr char otherHost[] = "10.9.9.9";
// A certificate for 127.0.0.1 that the system trusts (in the namespace only), its key beside it
// in $VANTRELO_TLS.
inline QString trustedCertificate() {
    return QStringLiteral(
        "export VANTRELO_TLS=$(mktemp -d); "
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 "
        "-keyout \"$VANTRELO_TLS/key.pem\" -out \"$VANTRELO_TLS/cert.pem\" 2>/dev/null; "
        "mount --bind \"$VANTRELO_TLS/cert.pem\" /etc/ssl/certs/ca-certificates.crt");
}
}  // namespace PrivateNetwork
