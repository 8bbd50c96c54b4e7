#include "platform/WebEngineSetup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/net/Session.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// The web views speak as the network session does. Their profile is made with the first web
// view: making it any earlier would start the engine in every run, with or without a view.
class ViewIdentity : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::Polish) &&
            qobject_cast<QWebEngineView*>(watched)) {
            QWebEngineProfile::defaultProfile()->setHttpUserAgent(QString::fromLatin1(Session::userAgent()));
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
}  // namespace

void prepareWebEngine() {
#ifdef Q_OS_UNIX
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    qAddPreRoutine([] {
        QCoreApplication* app = QCoreApplication::instance();
        app->installEventFilter(new ViewIdentity(app));
    });
}
