// suite-label: webengine
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/net/Http.h"
#include "platform/net/Session.h"

// The marketplace sees one browser: a web view and a page read by the program say the same.
class WebIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void webViewsAndReadsSayTheSame() {
        TestHttpServer server;
        server.serve("/item.htm", "<p>item</p>");
        QVERIFY(Http::fetch(server.url("/item.htm")).ok);
        QWebEngineView view;
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.load(QUrl(server.url("/item.htm")));
        QVERIFY(loaded.wait(20000));
        QVERIFY(loaded.first().first().toBool());
        QCOMPARE(server.requests(), (QStringList{"/item.htm", "/item.htm"}));
        QCOMPARE(server.requestHeader(1, "User-Agent"), server.requestHeader(0, "User-Agent"));
        QCOMPARE(server.requestHeader(0, "User-Agent"), Session::userAgent());
    }
};

VANTRELO_TEST_MAIN(WebIdentityTest)
#include "tst_webidentity.moc"
