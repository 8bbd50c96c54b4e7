// suite-label: webengine
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/controls/CodeBox.h"
#include "shell/Globals.h"
#include "shell/WindowRegistry.h"
#include "tools/BrowserDocument.h"
#include "tools/DocumentPage.h"
#include "tools/ItemDetailFetcher.h"

namespace {
// Turns the asynchronous runJavaScript into a plain call: events are pumped in 5 ms steps until
// the callback has stored its value. After 5 seconds it gives up and returns an invalid QVariant,
// whose toString() is empty, so a comparison with a non-empty text fails instead of hanging.
QVariant evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 5000) QTest::qWait(5);
    return result;
}

// A window that holds a web view a few levels down, as the old browser windows did.
struct BrowserHost {
    // The window owns the whole tree: frame, inner widget, button and view are its descendants and
    // go when the host leaves scope. The view member is a plain pointer into that tree, so it must
    // be neither deleted by hand nor used after the host.
    QWidget top;
    QWebEngineView* view;
    BrowserHost() {
        auto* frame = new QFrame(&top);
        auto* inner = new QWidget(frame);
        new QPushButton(QStringLiteral("before"), inner);  // searched first, holds nothing
        view = new QWebEngineView(inner);
        top.resize(400, 300);
        top.show();
    }
    // Blocks until the page has loaded by running a local event loop, which either loadFinished or
    // the 15 second timer ends. On a timeout ok is still false, so the caller sees the same result
    // as for a failed load. The loop is the context of both connections, so nothing reaches these
    // locals after the return.
    bool load(const QByteArray& html) {
        bool ok = false;
        QEventLoop loop;
        QObject::connect(view, &QWebEngineView::loadFinished, &loop, [&](bool success) {
            ok = success;
            loop.quit();
        });
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        // setHtml only starts the load, so entering the loop afterwards does not miss the signal.
        // Relative addresses in the html are resolved against the base URL.
        view->setHtml(QString::fromUtf8(html), QUrl(QStringLiteral("http://127.0.0.1/")));
        loop.exec();
        return ok;
    }
};

// Order and repeats are kept, so a comparison with this list checks the sequence of the elements
// and how often each is listed, not just which ones are there.
QStringList ids(const QList<BrowserDomObject>& list) {
    QStringList out;
    for (const auto& e : list) out << e.text(QStringLiteral("id"));
    return out;
}
}  // namespace

// Two kinds of test share this class: those that open ItemDetailFetcher through the registry and
// look at the document in globals(), and those that bind a BrowserDocument of their own to a
// BrowserHost.
class FetcherPreviewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, a failed one included, so the next one starts
    // from a reset environment.
    void cleanup() { env.reset(); }

    void browserDocumentIsTheGlobal();
    void previewStartsTheBrowserAndShowsTheHtml();
    void closingWhileThePreviewStarts();
    void attachFindsTheViewSeveralLevelsDown();
    void attachTwiceListsEveryElementTwice();
    void setDocumentStartsTheListsAfresh();
    void failedAttachKeepsTheBinding();
    void reattachAfterTheWindowIsGone();
    void memberNamesIgnoreCase();
    void writeAndWait();
    void sleepPumping();

private:
    TestEnvironment env;
};

void FetcherPreviewTest::browserDocumentIsTheGlobal() {
    auto* doc = qobject_cast<BrowserDocument*>(globals()->browserDocument.get());
    QVERIFY(doc);
    QVERIFY(doc->document().isEmpty());
    QCOMPARE(doc->browserWindow(), nullptr);
    // Casting running numbers to the enum relies on the list kinds counting up from 0, with
    // ElementListCount standing right after the last of them.
    for (int list = 0; list < BrowserDocument::ElementListCount; ++list)
        QVERIFY(doc->elements(BrowserDocument::ElementList(list)).isEmpty());
}

void FetcherPreviewTest::previewStartsTheBrowserAndShowsTheHtml() {
    QElapsedTimer clock;
    clock.start();
    auto* w = WindowRegistry::instance().open<ItemDetailFetcher>();
    const qint64 openMs = clock.elapsed();
    // The window must come up without a web view; the view is first created by the preview button,
    // which keeps the engine start out of the opening time.
    QVERIFY(!w->findChild<QWebEngineView*>());
    control<CodeBox>(w, "编辑框_内容")->setText(QStringLiteral("<p id=\"x\">宝贝详情</p>"));
    // Restarted so that the second figure covers the preview alone. Both times are only logged,
    // and no limit is checked on them.
    clock.restart();
    control<QPushButton>(w, "按钮_浏览")->click();
    qInfo("window opened in %lld ms without the web engine; first preview (engine start, write) %lld ms",
          openMs, clock.elapsed());
    auto* panel = control<QGroupBox>(w, "分组框4");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), w->rect());
    auto* view = control<QWebEngineView>(w, "超文本浏览框_网址浏览");
    QVERIFY(view);
    QVERIFY(qobject_cast<DocumentPage*>(view->page()));
    // The script runs once, without retrying: by the time click() returns, the html must already
    // be in the page.
    QCOMPARE(evaluate(view->page(), "document.getElementById('x').textContent").toString(),
             QStringLiteral("宝贝详情"));
    QCOMPARE(evaluate(view->page(), "document.readyState").toString(), QStringLiteral("complete"));

    control<QPushButton>(w, "按钮2")->click();
    QVERIFY(!panel->isVisible());
    // A second preview writes anew into the same browser.
    control<CodeBox>(w, "编辑框_内容")->setText(QStringLiteral("<p id=\"y\">第二次</p>"));
    control<QPushButton>(w, "按钮_浏览")->click();
    QVERIFY(panel->isVisible());
    // Closing the panel only hides it. The same view serves the second preview, which is also why
    // the pointer fetched earlier can still be used below.
    QCOMPARE(w->findChildren<QWebEngineView*>().size(), 1);
    // The whole body is compared, so the first paragraph must have been replaced and not merely
    // followed by the second.
    QCOMPARE(evaluate(view->page(), "document.body.innerHTML").toString(),
             QStringLiteral("<p id=\"y\">第二次</p>"));
    auto* doc = qobject_cast<BrowserDocument*>(globals()->browserDocument.get());
    QCOMPARE(doc->browserWindow(), view);
}

// The first preview waits in a nested event loop for the browser; a close arriving there
// takes effect when the wait ends, not under it.
void FetcherPreviewTest::closingWhileThePreviewStarts() {
    auto* w = WindowRegistry::instance().open<ItemDetailFetcher>();
    QPointer<ItemDetailFetcher> alive(w);
    // A zero timer fires only when an event loop runs, and the first one to run is the loop nested
    // inside the click below. That places the close in the middle of the wait.
    QTimer::singleShot(0, w, [w] { w->close(); });
    control<QPushButton>(w, "按钮_浏览")->click();
    // The window is hidden but its object still exists here, because the click handler was using
    // it until just now. The QPointer turns null only after settle() has let the pending deletion
    // happen.
    QVERIFY(alive);
    QVERIFY(!w->isVisible());
    settle();
    QVERIFY(!alive);
    QCOMPARE(qobject_cast<BrowserDocument*>(globals()->browserDocument.get())->browserWindow(), nullptr);
}

void FetcherPreviewTest::attachFindsTheViewSeveralLevelsDown() {
    BrowserHost host;
    QVERIFY(host.load(TestHttpServer::pageBytes("tools/elements.html")));
    QCOMPARE(BrowserDocument::windowClassName(host.view), QStringLiteral("Internet Explorer_Server"));
    QCOMPARE(BrowserDocument::FindBrowserServerChild(&host.top), host.view);
    BrowserDocument doc;
    QVERIFY(doc.Attach(std::nullopt, &host.top));
    // The document remembers the window it was given, not the view found beneath it.
    QCOMPARE(doc.browserWindow(), &host.top);
    QCOMPARE(ids(doc.buttons()),
             (QStringList{"b1", "b2", "b3"}));  // <button> and the colour input are in no list
    QCOMPARE(ids(doc.radios()), QStringList{"r1"});
    QCOMPARE(ids(doc.checkboxes()), QStringList{"c1"});
    QCOMPARE(ids(doc.textInputs()), (QStringList{"t1", "t2", "t3"}));
    QCOMPARE(ids(doc.hiddenInputs()), QStringList{"h1"});
    QCOMPARE(ids(doc.images()), (QStringList{"go", "i1", "i2"}));  // the image input first
    QCOMPARE(ids(doc.tables()), QStringList{"tb1"});
    QCOMPARE(ids(doc.selects()), QStringList{"s1"});
    QCOMPARE(ids(doc.textareas()), QStringList{"ta1"});
    QCOMPARE(ids(doc.links()), QStringList{"a1"});
    QCOMPARE(ids(doc.divs()), QStringList{"d1"});
    QCOMPARE(ids(doc.forms()), QStringList{"f1"});
    QCOMPARE(ids(doc.spans()), QStringList{"sp1"});
    // Positions count from 1: with the three images go, i1 and i2, position 1 is the image input,
    // while 0 and 4 lie outside the list and give an empty object.
    QCOMPARE(doc.element(BrowserDocument::Images, 1).text("tagName"), QStringLiteral("INPUT"));
    QVERIFY(doc.element(BrowserDocument::Images, 4).isEmpty());
    QVERIFY(doc.element(BrowserDocument::Images, 0).isEmpty());
    // The view itself binds directly.
    BrowserDocument direct;
    QVERIFY(direct.Attach(std::nullopt, host.view));
    QCOMPARE(direct.spans().size(), 1);
}

void FetcherPreviewTest::attachTwiceListsEveryElementTwice() {
    BrowserHost host;
    QVERIFY(host.load(TestHttpServer::pageBytes("tools/elements.html")));
    BrowserDocument doc;
    QVERIFY(doc.Attach(std::nullopt, &host.top));
    // Reattach takes the remembered window and appends to the lists without emptying them, so
    // three buttons become six and the images repeat in the same order.
    doc.Reattach();
    QCOMPARE(ids(doc.images()), (QStringList{"go", "i1", "i2", "go", "i1", "i2"}));
    QCOMPARE(doc.buttons().size(), 6);
}

void FetcherPreviewTest::setDocumentStartsTheListsAfresh() {
    BrowserHost host;
    QVERIFY(host.load(TestHttpServer::pageBytes("tools/elements.html")));
    BrowserDocument doc;
    QVERIFY(doc.Attach(std::nullopt, host.view));
    QVERIFY(doc.Attach(std::nullopt, host.view));
    // Two attaches have left six text inputs. Setting the very same document again brings them
    // back to three, so the lists are emptied even when the document does not change.
    doc.SetDocument(doc.document());
    QCOMPARE(ids(doc.textInputs()), (QStringList{"t1", "t2", "t3"}));
    doc.Clear();
    QVERIFY(doc.document().isEmpty());
    QVERIFY(doc.divs().isEmpty());
    // A given document binds too; an empty one gives false.
    QVERIFY(doc.Attach(BrowserDomObject::documentOf(host.view->page())));
    QCOMPARE(doc.forms().size(), 1);
    QVERIFY(!doc.Attach(BrowserDomObject()));
}

void FetcherPreviewTest::failedAttachKeepsTheBinding() {
    BrowserHost host;
    QVERIFY(host.load(TestHttpServer::pageBytes("tools/elements.html")));
    BrowserDocument doc;
    QVERIFY(doc.Attach(std::nullopt, host.view));
    QWidget plain;
    new QFrame(&plain);
    QVERIFY(!doc.Attach(std::nullopt, &plain));
    // The remembered window moves on to the new one although no view was found in it, while the
    // document and the lists stay with the earlier page.
    QCOMPARE(doc.browserWindow(), &plain);
    QVERIFY(!doc.document().isEmpty());
    QCOMPARE(doc.links().size(), 1);
    QVERIFY(!doc.Attach());
}

void FetcherPreviewTest::reattachAfterTheWindowIsGone() {
    BrowserDocument doc;
    {
        // The inner scope destroys the first host while doc lives on, which leaves doc with a
        // document and lists but no window.
        BrowserHost gone;
        QVERIFY(gone.load(TestHttpServer::pageBytes("tools/elements.html")));
        QVERIFY(doc.Attach(std::nullopt, &gone.top));
    }
    // Another browser window on the desktop is not bound in its place.
    BrowserHost other;
    QVERIFY(other.load(TestHttpServer::pageBytes("tools/elements.html")));
    QCOMPARE(doc.browserWindow(), nullptr);
    QVERIFY(!doc.Reattach());
    // Since attaching appends, binding the other window would have made this 2. The single link is
    // the one gathered before the first window went.
    QCOMPARE(doc.links().size(), 1);
}

void FetcherPreviewTest::memberNamesIgnoreCase() {
    BrowserHost host;
    QVERIFY(host.load(TestHttpServer::pageBytes("tools/elements.html")));
    const BrowserDomObject document = BrowserDomObject::documentOf(host.view->page());
    QCOMPARE(document.text("ReadyState"), QStringLiteral("complete"));
    // Only i1 and i2 are counted by tag name. The image input listed among the images elsewhere is
    // an INPUT element, so the result is 2 and not 3.
    QCOMPARE(document.object("BODY").object("ALL").callObject("Tags", {"IMG"}).get("LENGTH").toInt(), 2);
    const BrowserDomObject text = document.callObject("getelementbyid", {"t1"});
    QCOMPARE(text.text("VALUE"), QStringLiteral("文字"));
    // The value mixes both kinds of quotes with a closing script tag, and has to arrive in the
    // page unchanged whatever way it is carried there.
    QVERIFY(text.put("Value", QStringLiteral("新的 '\"</script>")));
    QCOMPARE(evaluate(host.view->page(), "document.getElementById('t1').value").toString(),
             QStringLiteral("新的 '\"</script>"));
    const BrowserDomObject window = document.object("parentWindow");
    QCOMPARE(window.call("execScript", {"6 * 7"}).toInt(), 42);
    QVERIFY(!document.get("noSuchMember").isValid());
}

void FetcherPreviewTest::writeAndWait() {
    BrowserHost host;
    QVERIFY(host.load("<html><body>old</body></html>"));
    BrowserDocument doc;
    QVERIFY(doc.Attach(std::nullopt, host.view));
    doc.WriteDocument(QStringLiteral("<div id=\"n\">新写入</div>"));
    QElapsedTimer clock;
    clock.start();
    doc.WaitForDocumentComplete();
    const qint64 waited = clock.elapsed();
    // The wait has a floor of about 190 ms even for a tiny document, and the upper limit catches
    // one that runs on long after the page is complete.
    QVERIFY2(waited >= 190 && waited < 1500, qPrintable(QString::number(waited)));
    QCOMPARE(evaluate(host.view->page(), "document.getElementById('n').textContent").toString(),
             QStringLiteral("新写入"));
    QCOMPARE(evaluate(host.view->page(), "document.readyState").toString(), QStringLiteral("complete"));
    // Without a document the wait returns at once.
    BrowserDocument unbound;
    clock.restart();
    unbound.WaitForDocumentComplete();
    QVERIFY(clock.elapsed() < 50);
}

void FetcherPreviewTest::sleepPumping() {
    QElapsedTimer clock;
    clock.start();
    SleepPumping(0);
    QVERIFY(clock.elapsed() < 20);
    bool ran = false;
    // Due at 10 ms, well inside the 100 ms sleep, so it can only have run by the check below if
    // the sleep handles events itself.
    QTimer::singleShot(10, [&] { ran = true; });
    clock.restart();
    SleepPumping(100);
    QVERIFY(ran);  // events arriving during the sleep are handled in it
    QVERIFY(clock.elapsed() >= 95);
}

VANTRELO_TEST_MAIN(FetcherPreviewTest)
#include "tst_fetcher_preview.moc"
