/*
 * Drives two tool windows, ItemDetailFetcher and PictureLinkReplacer, through their own buttons,
 * boxes and lists, and checks what comes out in texts, messages, files and HTTP requests. A
 * typical case puts replies on the local server, opens a window, fills its boxes, queues an answer
 * for the folder dialog, clicks, and then waits for the marks in the list. The handlers for
 * fetching a page run an event loop inside the click, so probe timers started beforehand look at
 * or disturb the window in the middle of a read. The environment, the server, the download
 * deadline, the globals and the settings file are shared between cases, so cleanup() runs after
 * each one and the settings file is put back at the end.
 */
#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>
#include <optional>

#include "ProcessLoad.h"
#include "SystemFixtures.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "platform/Clipboard.h"
#include "platform/net/DownloadService.h"
#include "platform/net/Http.h"
#include "platform/controls/CodeBox.h"
#include "shell/Globals.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "tools/ItemDetailFetcher.h"
#include "tools/PictureLinkReplacer.h"

namespace {
// Announces more bytes than it sends, then hangs up: a transfer that ends short.
class ShortReplyServer : public QTcpServer {
public:
    ShortReplyServer() {
        // Port 0 lets the system pick a free port, so parallel runs do not collide; url() reads
        // the chosen one back through serverPort().
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    // Announces 50000 bytes and sends 1000, so a client that trusts the header
                    // stands at 2% when the line closes.
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 50000\r\n\r\n");
                    socket->write(QByteArray(1000, 'j'));
                    // The pause gives the 1000 bytes time to arrive before the close does. The
                    // socket is the context object of the call, so the call is dropped if the
                    // socket is destroyed first.
                    QTimer::singleShot(200, socket, [socket] { socket->disconnectFromHost(); });
                });
            }
        });
    }
    // The path has to start with its own slash, since only the port stands before it. It is filled
    // in last, so a percent sign in a path is not taken for a placeholder.
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};

QByteArray pictureBytes(int size, char fill) { return QByteArray(size, fill); }

// A picture the server answers only after a while, so a run is seen under way.
TestHttpServer::Reply latePicture(const QByteArray& body, int delayMs) {
    TestHttpServer::Reply reply;
    reply.body = body;
    reply.contentType = "image/jpeg";
    reply.delayMs = delayMs;
    return reply;
}

// Gives the encoding the settings file is expected to hold. ASCII characters stay single bytes in
// GBK, so only the Chinese part of a folder path differs from plain text.
QByteArray gbk(const QString& text) { return QStringEncoder("GBK").encode(text); }

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// expected content fails in the ordinary way and needs no check of its own.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray iniBytes() { return fileBytes(FetcherSettingsFile()); }

// Reads the top-level rows from top to bottom, so comparing the result with a list checks the
// order and the number of rows as well as their texts.
QStringList column(const QTreeWidget* list, int col) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(col);
    return out;
}

// Fills the list directly, so a save run can be tested without an extraction before it. A row is
// file name, address and progress mark; the mark starts empty. The list owns the items it is
// given, and clear() deletes the former ones.
void setRows(QTreeWidget* list, const QList<QStringList>& rows) {
    list->clear();
    for (const QStringList& row : rows) list->addTopLevelItem(new QTreeWidgetItem(row));
}

// The threads of this process as the system counts them.
// Every progress mark a list row shows, with the time it appeared.
struct MarkRecorder {
    struct Mark {
        qint64 atMs;
        int row;
        QString text;
    };
    // In order of arrival, repeats included; of() folds the repeats, while first() and last() rely
    // on the order.
    QList<Mark> marks;
    QElapsedTimer clock;
    // Has to be built before the click that starts a run, because marks written earlier are not
    // seen, and the clock counts from here.
    explicit MarkRecorder(QTreeWidget* list) {
        clock.start();
        QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list,
                         [this, list](const QModelIndex& from, const QModelIndex& to) {
                             // One change signal can cover a block of rows and columns. A row is
                             // recorded when the block takes in column 2, the progress column,
                             // even if it begins further left.
                             for (int r = from.row(); r <= to.row(); ++r)
                                 if (from.column() <= 2 && to.column() >= 2)
                                     marks << Mark{clock.elapsed(), r, list->topLevelItem(r)->text(2)};
                         });
    }
    // The different texts one row went through, with neighbouring repeats folded: "...", "50%",
    // "50%", "√" gives three entries. A text that comes back after another one is listed again.
    QStringList of(int row) const {
        QStringList out;
        for (const Mark& m : marks)
            if (m.row == row && (out.isEmpty() || out.last() != m.text)) out << m.text;
        return out;
    }
    // Milliseconds from the recorder's start to the row's first mark, or -1 if the row never got
    // one.
    qint64 first(int row) const {
        for (const Mark& m : marks)
            if (m.row == row) return m.atMs;
        return -1;
    }
    // Runs through the whole list and keeps the latest hit, which is the newest because marks are
    // appended as they come. Together with first() of the next row it gives the pause between two
    // transfers.
    qint64 last(int row) const {
        qint64 at = -1;
        for (const Mark& m : marks)
            if (m.row == row) at = m.atMs;
        return at;
    }
};
}  // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// _data fills the table for the slot it is named after, which then runs once for each row;
// initTestCase, cleanupTestCase and cleanup are called by the framework and are not tests
// themselves.
class FetcherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each data row too, and also when a check has failed or a case was skipped. Cases
    // shorten the deadline to as little as 600 ms, which would fail slower transfers in later
    // ones, and request counts are compared exactly, so both have to start afresh.
    void cleanup() {
        env.reset();
        DownloadService::instance().setDeadlineMs(30000);
        server.clearRoutes();
        server.clearRequests();
    }

    void opensWithoutWebEngine();
    void fetch_data();
    void fetch();
    void fetchButtonDisabledForBothRequests();
    void closingWhileFetchingClosesTheWindow_data();
    void closingWhileFetchingClosesTheWindow();
    void clicksDuringAReadDoNotReachTheWindow();
    void tmallSectionsAppendInOrder();
    void webpSuffix_data();
    void webpSuffix();
    void extractionNumbersAcrossBothMarkerForms();
    void extractionRunNumberAndNoMatch();
    void downloadsEndToEnd();
    void downloadsFollowTheFolderBox();
    void saveRunStartsNoThread();
    void secondClickReplacesTheRun();
    void closingMidRunEndsTheRun();
    void programExitMidRunEndsTheRun();
    void cancelledFolderDialogStartsNothing();
    void emptyListStillArmsTheTitle();
    void unwritableFolderStartsNothing_data();
    void unwritableFolderStartsNothing();
    void folderMarkedReadOnlyStillTakesFiles();
    void hostilePictures_data();
    void hostilePictures();
    void fullDiskLeavesTheOldFile();
    void notificationsLowerTheCounterOnce();
    void relinkingReplacesEveryOccurrence();
    void copyButtons();
    void saveFolderSurvivesCloseAndReopen();
    void windowsFoldersComeBackAsWritten_data();
    void windowsFoldersComeBackAsWritten();
    void formatByteSize_data();
    void formatByteSize();
    void downloadPercent_data();
    void downloadPercent();

    void replacerFourSteps();
    void replacerLineSplit_data();
    void replacerLineSplit();
    void replacerMoreAddressesThanFiles();
    void replacerFolderListing();
    void replacerCancelledDialogsChangeNothing();
    void replacerReset();

private:
    ItemDetailFetcher* openFetcher() { return WindowRegistry::instance().open<ItemDetailFetcher>(); }
    PictureLinkReplacer* openReplacer() { return WindowRegistry::instance().open<PictureLinkReplacer>(); }
    // The fixture page holds a {{DESC}} mark where the address of the description belongs. It can
    // only be filled in at run time, because the server's port is not known before.
    QByteArray itemPage(const QString& file, const QString& descPath) const {
        return TestHttpServer::pageBytes(file).replace("{{DESC}}", server.url(descPath).toUtf8());
    }
    // The answer is queued before the click, since the folder dialog is asked for while the click
    // is being handled. With nothing queued the dialog counts as cancelled.
    void clickSave(ItemDetailFetcher* w, const QString& folder) {
        env.dialogAnswers << folder;
        QTest::mouseClick(control<QPushButton>(w, "按钮_保存图片"), Qt::LeftButton);
    }

    TestEnvironment env;
    TestHttpServer server;
    QByteArray savedIni;
    // Tells a settings file that was missing from one that was empty; savedIni is an empty array
    // in both cases.
    bool hadIni = false;
};

void FetcherTest::initTestCase() {
    // The tests write the program's one setting; keep what stood there before.
    QFile ini(FetcherSettingsFile());
    hadIni = ini.exists();
    if (hadIni && ini.open(QIODevice::ReadOnly)) savedIni = ini.readAll();
}

void FetcherTest::cleanupTestCase() {
    QFile ini(FetcherSettingsFile());
    if (hadIni) {
        // WriteOnly truncates the file first, so nothing a test wrote remains behind shorter saved
        // content.
        if (ini.open(QIODevice::WriteOnly)) ini.write(savedIni);
    } else {
        ini.remove();
    }
}

// Opens the window by its id, as opposed to openFetcher(), and then looks it up by type, so this
// also checks that the id leads to the right class.
void FetcherTest::opensWithoutWebEngine() {
    openWindow(WindowId::ItemDetailFetcher);
    auto* w = WindowRegistry::instance().find<ItemDetailFetcher>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Ostrel淘宝详情获取器"));
    QVERIFY(!w->findChild<QWebEngineView*>());
    // isHidden() tells that the box itself was hidden. isVisible() would also be false merely
    // because a parent is not on screen.
    QVERIFY(control<QWidget>(w, "分组框4")->isHidden());
    QVERIFY(control<QLineEdit>(w, "编辑框_网址")->text().contains(QStringLiteral("/item.htm?id=")));
    QCOMPARE(control<QLineEdit>(w, "编辑框_第几次")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(w, "编辑框_天猫详情左")->text(),
             QStringLiteral("<h4 class=\"hd\">商品详情</h4>"));
    QCOMPARE(control<QLineEdit>(w, "编辑框_WEB1左边")->text(), QStringLiteral("src=\"http://img"));
    QCOMPARE(control<QLineEdit>(w, "编辑框_首页左")->text(), QStringLiteral("background:url(http://img"));
    const auto* list = control<QTreeWidget>(w, "超级列表框2");
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("图片名"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("进度"));
}

// The values of a row must follow the order of the columns. The expected text separates two kinds
// of result: a reply that was read but holds no usable description reports success and empties the
// box, while a failed request keeps the earlier text.
void FetcherTest::fetch_data() {
    QTest::addColumn<QString>("pageFile");
    QTest::addColumn<QString>("descPath");
    QTest::addColumn<bool>("deadHost");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    const QString ok = QStringLiteral("获取成功！");
    const QString html = QStringLiteral(
        "<p style=\"color:#FF0000\">宝贝详情</p><img src=\"http://img01.example.com/imgextra/a.jpg_.webp\"> "
        "C:tmp");
    QTest::newRow("marker") << "tools/item.html"
                            << "/tools/desc.js" << false << html << ok;
    QTest::newRow("marker in capitals") << "tools/item_caps.html"
                                        << "/tools/desc.js" << false << html << ok;
    QTest::newRow("no closing marker") << "tools/item_unclosed.html"
                                       << "/tools/desc.js" << false << QString() << ok;
    QTest::newRow("reply without desc") << "tools/item.html"
                                        << "/tools/desc_nomarker.js" << false << QString() << ok;
    // A page or description that could not be read is a failure, and the box keeps its text.
    QTest::newRow("missing reply") << "tools/item.html"
                                   << "/tools/none.js" << false << "earlier text"
                                   << "获取失败！宝贝详情无法读取，请稍后再试！";
    QTest::newRow("dead host") << "tools/item.html"
                               << "/tools/desc.js" << true << "earlier text"
                               << "获取失败！商品页面无法读取，请检查网址和网络！";
}

// The click returns only when the page and the description have been dealt with, so the results
// are compared at once with no waiting.
void FetcherTest::fetch() {
    QFETCH(QString, pageFile);
    QFETCH(QString, descPath);
    QFETCH(bool, deadHost);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    server.serve("/item.htm", itemPage(pageFile, descPath));
    auto* w = openFetcher();
    auto* content = control<CodeBox>(w, "编辑框_内容");
    // Without text in the box beforehand, a box that was emptied and one that was left alone would
    // look the same.
    content->setText(QStringLiteral("earlier text"));
    // Port 1 on the loopback address takes the place of a host that does not answer; the local
    // server is up in this row as well but is not asked.
    control<QLineEdit>(w, "编辑框_网址")
        ->setText(deadHost ? QStringLiteral("http://127.0.0.1:1/item.htm?id=1")
                           : server.url("/item.htm?id=1"));
    QTest::mouseClick(control<QPushButton>(w, "按钮_获取"), Qt::LeftButton);
    QCOMPARE(content->text(), expected);
    // Comparing the whole list also proves that there was exactly one message, not a failure
    // followed by a success.
    QCOMPARE(env.messageTexts(), QStringList{message});
    QVERIFY(control<QPushButton>(w, "按钮_获取")->isEnabled());
}

// The probe timer can only fire while the click is being handled, because the fetch runs an event
// loop. The 400 ms delay of the description leaves room for several looks at 20 ms each.
void FetcherTest::fetchButtonDisabledForBothRequests() {
    server.serve("/item.htm", itemPage("tools/item.html", "/tools/slow.js"));
    TestHttpServer::Reply slow;
    slow.body = TestHttpServer::pageBytes("tools/desc.js");
    slow.delayMs = 400;
    server.serve("/tools/slow.js", slow);
    auto* w = openFetcher();
    auto* button = control<QPushButton>(w, "按钮_获取");
    control<QLineEdit>(w, "编辑框_网址")->setText(server.url("/item.htm?id=1"));
    QList<bool> enabledWhileFetching;
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        enabledWhileFetching << button->isEnabled();
        // Once the description has been asked for, the button has been seen in both requests.
        // Stopping here keeps a late tick from sampling the button after it has been enabled
        // again.
        if (!server.requests().isEmpty() && server.requests().last().startsWith("/tools/slow.js"))
            probe.stop();
    });
    probe.start(20);
    button->click();
    probe.stop();
    // An empty list contains no true either, so without this check the next one would pass even if
    // the probe had never fired.
    QVERIFY(!enabledWhileFetching.isEmpty());
    QVERIFY(!enabledWhileFetching.contains(true));
    QCOMPARE(server.requests(), (QStringList{"/item.htm?id=1", "/tools/slow.js"}));
    QVERIFY(button->isEnabled());
}

// The title bar's close comes from the window system while either request is read; it must
// end the read at once and hide the window, with no message of the read, and the window must
// close only when the handler has returned. The program's exit closes the windows the same way.
void FetcherTest::closingWhileFetchingClosesTheWindow_data() {
    QTest::addColumn<QString>("during");  // the request being read when the close comes
    QTest::addColumn<bool>("programExit");
    QTest::newRow("title bar, page read") << "/item.htm?id=1" << false;
    QTest::newRow("title bar, description read") << "/tools/slow.js" << false;
    QTest::newRow("program exit") << "/item.htm?id=1" << true;
}

void FetcherTest::closingWhileFetchingClosesTheWindow() {
    QFETCH(QString, during);
    QFETCH(bool, programExit);
    // Only the reply to the request named by during is held back for 3000 ms. The other one comes
    // at once, so the close falls into exactly the read the row is about.
    TestHttpServer::Reply page;
    page.body = itemPage("tools/item.html", "/tools/slow.js");
    TestHttpServer::Reply desc;
    desc.body = TestHttpServer::pageBytes("tools/desc.js");
    (during.startsWith("/item.htm") ? page : desc).delayMs = 3000;
    server.serve("/item.htm", page);
    server.serve("/tools/slow.js", desc);
    auto* w = openFetcher();
    control<QLineEdit>(w, "编辑框_网址")->setText(server.url("/item.htm?id=1"));
    const QPointer<ItemDetailFetcher> alive(w);
    bool closeSent = false;
    QElapsedTimer sinceClose;
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        // The server has noted the request but its answer is still seconds away, so the read is
        // certainly under way. The flag keeps later ticks from sending a second close.
        if (closeSent || !server.requests().contains(during)) return;
        closeSent = true;
        sinceClose.start();
        // Program exit closes through the registry. The title bar case enters through Qt's
        // platform layer, so the close reaches the window as an event from outside and not as a
        // direct call to close().
        if (programExit)
            WindowRegistry::instance().closeAll();
        else
            QWindowSystemInterface::handleCloseEvent(w->windowHandle());
    });
    probe.start(20);
    QTest::mouseClick(control<QPushButton>(w, "按钮_获取"), Qt::LeftButton);
    probe.stop();
    QVERIFY(closeSent);
    // The reply takes three seconds, so returning in under two shows that the read was cut off.
    QVERIFY2(sinceClose.elapsed() < 2000, "the read was waited out");
    // The click handler has just returned: the window is hidden by now but must still exist, since
    // deleting it earlier would pull the object from under its own running handler. It is gone
    // only after settle() has let pending events run.
    QVERIFY(alive);
    QVERIFY(!alive->isVisible());
    QVERIFY(env.messages.isEmpty());
    // When the close comes during the page read, the description must not be requested any more.
    QCOMPARE(server.requests().last(), during);
    settle();
    QVERIFY(!alive);
}

// Clicks on the window while its page is read must not run its buttons in the middle of the read.
void FetcherTest::clicksDuringAReadDoNotReachTheWindow() {
    TestHttpServer::Reply page;
    page.body = itemPage("tools/item.html", "/tools/desc.js");
    page.delayMs = 600;
    server.serve("/item.htm", page);
    auto* w = openFetcher();
    control<QLineEdit>(w, "编辑框_网址")->setText(server.url("/item.htm?id=1"));
    control<CodeBox>(w, "编辑框_内容")->setText(QStringLiteral("earlier text"));
    const QWidget* copy = control<QPushButton>(w, "按钮_复制");
    // Events given to the platform layer carry positions relative to the window, not to the
    // button, so the button's centre is mapped first.
    const QPointF at = copy->mapTo(w, copy->rect().center());
    bool clicked = false;
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        if (clicked || server.requests().isEmpty()) return;
        clicked = true;
        QWindow* window = w->windowHandle();
        // The state argument names the buttons held down after the event, so it is the left button
        // for the press and none for the release.
        QWindowSystemInterface::handleMouseEvent(window, at, window->mapToGlobal(at), Qt::LeftButton,
                                                 Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton,
                                                 Qt::LeftButton, QEvent::MouseButtonRelease);
    });
    probe.start(20);
    QTest::mouseClick(control<QPushButton>(w, "按钮_获取"), Qt::LeftButton);
    probe.stop();
    // Lets input that was queued during the read be delivered before the messages are looked at.
    settle();
    QVERIFY(clicked);
    QVERIFY(!env.messages.isEmpty());
    // Had the copy button run in the middle of the read, its own message would stand first. Only
    // the first entry is checked, so the test does not say what becomes of the click after the
    // read.
    QCOMPARE(env.messages.first().text, QStringLiteral("获取成功！"));
}

// The text between each pair of markers is collected and added behind the unchanged page: the
// sections A and B become "<p>A</p><p>B</p>" at the end, while "head" and "mid", which lie outside
// the markers, are not copied.
void FetcherTest::tmallSectionsAppendInOrder() {
    auto* w = openFetcher();
    auto* content = control<CodeBox>(w, "编辑框_内容");
    const QString page = QStringLiteral(
        "head<h4 class=\"hd\">商品详情</h4><p>A</p><!-- 试用详情 -->mid<h4 "
        "class=\"hd\">商品详情</h4><p>B</p><!-- 试用详情 -->");
    content->setText(page);
    control<QPushButton>(w, "按钮4")->click();
    QCOMPARE(content->text(), page + QStringLiteral("<p>A</p><p>B</p>"));
    // The marker is matched with its letter case here, so an H4 in capitals finds nothing and the
    // text stays as it is, without any message.
    content->setText(QStringLiteral("<H4 class=\"hd\">商品详情</H4>x<!-- 试用详情 -->"));
    control<QPushButton>(w, "按钮4")->click();
    QCOMPARE(content->text(), QStringLiteral("<H4 class=\"hd\">商品详情</H4>x<!-- 试用详情 -->"));
    QVERIFY(env.messages.isEmpty());
}

void FetcherTest::webpSuffix_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("lower") << "<img src=\"a.jpg_.webp\">"
                           << "<img src=\"a.jpg\">";
    QTest::newRow("capitals") << "A.JPG_.WEBP b.png_.webp"
                              << "A.JPG b.png";
    // Two suffixes in a row both have to go, so the row fails if only one of them is taken off.
    QTest::newRow("mixed") << "x_.WeBp_.wEbP"
                           << "x";
    // The suffix is the full "_.webp". One piece lacks the dot and the other the underscore, so
    // neither is touched, though the success message still appears.
    QTest::newRow("none") << "_webp .webp"
                          << "_webp .webp";
}

void FetcherTest::webpSuffix() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto* w = openFetcher();
    control<CodeBox>(w, "编辑框_内容")->setText(before);
    QTest::mouseClick(control<QPushButton>(w, "按钮1"), Qt::LeftButton);
    QCOMPARE(control<CodeBox>(w, "编辑框_内容")->text(), after);
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("成功！")});
}

void FetcherTest::extractionNumbersAcrossBothMarkerForms() {
    auto* w = openFetcher();
    auto* content = control<CodeBox>(w, "编辑框_内容");
    content->setText(
        QStringLiteral("<p>A GIF and Pngs: gifts.</p><img src=\"http://img01.example.com/a.jpg_.webp\">"
                       "<div style=\"background:url(http://img02.example.com/bg.gif)\"></div>"
                       "<img src=\"http://img03.example.com/b.PNG\">"));
    QTest::mouseClick(control<QPushButton>(w, "按钮_提取图片"), Qt::LeftButton);
    // The picture types are replaced as plain text and in any letter case, not only inside
    // addresses: "GIF" and "Pngs" in the sentence change too, and "gifts" becomes "jpgts". The
    // "_.webp" endings are removed in the same step.
    QCOMPARE(content->text(),
             QStringLiteral("<p>A jpg and jpgs: jpgts.</p><img src=\"http://img01.example.com/a.jpg\">"
                            "<div style=\"background:url(http://img02.example.com/bg.jpg)\"></div>"
                            "<img src=\"http://img03.example.com/b.jpg\">"));
    const auto* list = control<QTreeWidget>(w, "超级列表框2");
    // The number runs on from one marker form to the next. The src pictures are listed first as 1
    // and 2, then the background as 3, although it stands between them in the text. The figure
    // after the underscore is the run number from its box.
    QCOMPARE(column(list, 0), (QStringList{"第1张图_1.jpg", "第2张图_1.jpg", "第3张图_1.jpg"}));
    QCOMPARE(column(list, 1), (QStringList{"http://img01.example.com/a.jpg", "http://img03.example.com/b.jpg",
                                           "http://img02.example.com/bg.jpg"}));
    QCOMPARE(column(list, 2), (QStringList{"", "", ""}));
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("提取完成！")});
    QCOMPARE(control<QLabel>(w, "标签7")->text(), QStringLiteral("共3张图"));
}

void FetcherTest::extractionRunNumberAndNoMatch() {
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    control<CodeBox>(w, "编辑框_内容")
        ->setText(QStringLiteral("<img src=\"http://img01.x/1.jpg\"><img src=\"http://img01.x/2.jpg\">"));
    control<QLineEdit>(w, "编辑框_第几次")->setText(QStringLiteral("2"));
    control<QPushButton>(w, "按钮_提取图片")->click();
    // The run number 2 goes into the names, while the picture number starts from 1 again.
    QCOMPARE(column(list, 0), (QStringList{"第1张图_2.jpg", "第2张图_2.jpg"}));

    // A search without a hit must clear the rows of the previous one; otherwise a later save would
    // fetch pictures that are no longer in the text.
    control<CodeBox>(w, "编辑框_内容")->setText(QStringLiteral("<p>no pictures</p>"));
    control<QPushButton>(w, "按钮_提取图片")->click();
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(control<QLabel>(w, "标签7")->text(), QStringLiteral("共0张图"));
    QCOMPARE(env.lastMessage(), QStringLiteral("提取完成！"));
}

// One run with the three basic endings: a whole picture, an address the server has no route for,
// and a transfer cut off after 1000 of 50000 bytes.
void FetcherTest::downloadsEndToEnd() {
    const QByteArray first = pictureBytes(300000, 'a');
    server.serve("/pics/1.jpg", first, "image/jpeg");
    ShortReplyServer shortServer;
    QTemporaryDir folder;
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"第1张图_1.jpg", server.url("/pics/1.jpg"), ""},
                   {"第2张图_1.jpg", server.url("/pics/missing.jpg"), ""},
                   {"第3张图_1.jpg", shortServer.url("/pics/3.jpg"), ""}});
    MarkRecorder recorder(list);
    clickSave(w, folder.path());
    // This message comes when the run has been started, not when the files are there; the outcome
    // of each row shows only in its mark.
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("保存成功！")});
    QCOMPARE(env.dialogs.first().title, QStringLiteral("选择文件夹"));
    const QString box = control<QLineEdit>(w, "编辑框_保存图片的文件夹")->text();
    // The box receives the folder in the platform's own notation with a closing separator, so a
    // file name can be put right behind it.
    QCOMPARE(box, QDir::toNativeSeparators(folder.path()) + QDir::separator());

    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), (QStringList{"√", "X", "X"}), 15000);
    // The last mark can appear a moment before the run itself counts as ended, so this is waited
    // for separately before disk and counters are read.
    QTRY_VERIFY_WITH_TIMEOUT(!w->downloadsRunning(), 2000);

    // Only the whole picture is on disk, under its own name; no half or temporary file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"第1张图_1.jpg"});
    QFile saved(folder.filePath("第1张图_1.jpg"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), first);

    const QStringList firstMarks = recorder.of(0);
    QCOMPARE(firstMarks.first(), QStringLiteral("..."));
    QCOMPARE(firstMarks.last(), QStringLiteral("√"));
    // The least a good transfer shows is the waiting dots, a percentage and the tick. The next
    // check asks that the last percentage was 100%, so the row does not jump to the tick from a
    // lower figure.
    QVERIFY2(firstMarks.size() >= 3 && firstMarks[firstMarks.size() - 2].endsWith('%'),
             qPrintable(firstMarks.join(',')));
    QCOMPARE(firstMarks[firstMarks.size() - 2], QStringLiteral("100%"));
    // One transfer at a time, the next within the wait step of the one before.
    for (int row = 1; row < 3; ++row) {
        // A negative gap would mean that a row was marked before the one above it had finished,
        // and so that two transfers overlapped.
        const qint64 gap = recorder.first(row) - recorder.last(row - 1);
        QVERIFY2(gap >= 0 && gap < 1200, qPrintable(QString::number(gap)));
    }
    Globals* g = globals();
    QCOMPARE(g->pendingDownloads, 0);
    QCOMPARE(g->startedRowCounter, 2);  // the missing picture never started
    // There is a task for each of the three rows, including the one that never started, so the
    // index of a task matches its row here.
    QCOMPARE(int(g->downloadTasks->size()), 3);
    QCOMPARE((*g->downloadTasks)[0]->state, int(DownloadTask::Complete));
    QCOMPARE((*g->downloadTasks)[2]->state, int(DownloadTask::FailedOrShort));
    // The total is the length the server announced, not the 1000 bytes that came, which is what
    // lets the transfer be recognised as short.
    QCOMPARE((*g->downloadTasks)[2]->total, qint64(50000));

    // The title shows the service's byte figure from the first run on.
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), FormatByteSize(DownloadService::instance().bytesReceived()),
                              2000);
    QVERIFY(w->windowTitle().endsWith("KB"));
}

void FetcherTest::downloadsFollowTheFolderBox() {
    // The 300 ms delay keeps the first transfer under way while the folder box is edited below.
    server.serve("/pics/slow.jpg", latePicture(pictureBytes(1000, 'b'), 300));
    QTemporaryDir first;
    QTemporaryDir second;
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"a.jpg", server.url("/pics/slow.jpg"), ""}, {"b.jpg", server.url("/pics/slow.jpg"), ""}});
    clickSave(w, first.path());
    // Edited during the run: the rows still to come go to the new folder.
    control<QLineEdit>(w, "编辑框_保存图片的文件夹")->setText(second.path() + "/");
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), (QStringList{"√", "√"}), 10000);
    // Only the second row is checked, since the first was already in progress when the folder
    // changed.
    QVERIFY(QFile::exists(second.filePath("b.jpg")));
    QVERIFY(!QFile::exists(first.filePath("b.jpg")));
}

// The run, its transfers and their notifications share the UI thread: no thread comes and
// goes for the run, and every mark is written on the UI thread. A first run starts what
// the process keeps for good (the system's proxy look-up has a thread of its own).
void FetcherTest::saveRunStartsNoThread() {
    server.serve("/pics/slow.jpg", latePicture(pictureBytes(20000, 'e'), 150));
    QTemporaryDir folder;
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"a.jpg", server.url("/pics/slow.jpg"), ""},
                   {"b.jpg", server.url("/pics/missing.jpg"), ""},
                   {"c.jpg", server.url("/pics/slow.jpg"), ""}});
    clickSave(w, folder.path());
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), (QStringList{"√", "X", "√"}), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w->downloadsRunning(), 2000);
    settle();
    const int before = ProcessLoad::threads();
    QList<int> seen;
    bool offThread = false;
    connect(list->model(), &QAbstractItemModel::dataChanged, w, [&] {
        seen << ProcessLoad::threads();
        offThread |= QThread::currentThread() != qApp->thread();
    });
    QTimer sample;
    connect(&sample, &QTimer::timeout, w, [&] { seen << ProcessLoad::threads(); });
    sample.start(10);
    MarkRecorder recorder(list);
    clickSave(w, folder.path());
    seen << ProcessLoad::threads();
    // The list still shows the marks of the first run, so comparing the column alone would pass at
    // once. The recorder was created after that run and therefore sees only the new marks.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.of(2).size() > 1 && recorder.of(2).last() == QStringLiteral("√"),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w->downloadsRunning(), 2000);
    sample.stop();
    QCOMPARE(column(list, 2), (QStringList{"√", "X", "√"}));
    QVERIFY(!offThread);
    // Makes sure there are samples to judge, since the loop below would pass on an empty list.
    QVERIFY(seen.size() > 3);
    // Not more: an idle pooled thread of Qt's may go meanwhile.
    for (int count : std::as_const(seen)) QVERIFY2(count <= before, qPrintable(QString::number(count)));
    // Two rows with this address in each of two runs make four requests.
    QCOMPARE(server.requests().count("/pics/slow.jpg"), 4);
}

// A second click while a run is going: the first run ends with its transfer, the new one
// lists the rows from the first again into the folder just chosen.
void FetcherTest::secondClickReplacesTheRun() {
    TestHttpServer::Reply never;
    never.never = true;
    server.serve("/pics/never.jpg", never);
    server.serve("/pics/good.jpg", pictureBytes(500, 'h'), "image/jpeg");
    // The first picture is never answered, so only the deadline can end its transfer in the second
    // run; 600 ms keeps the test short.
    DownloadService::instance().setDeadlineMs(600);
    QTemporaryDir first;
    QTemporaryDir second;
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list,
            {{"a.jpg", server.url("/pics/never.jpg"), ""}, {"b.jpg", server.url("/pics/good.jpg"), ""}});
    clickSave(w, first.path());
    QTRY_VERIFY_WITH_TIMEOUT(server.requests().contains("/pics/never.jpg"), 3000);
    clickSave(w, second.path());
    QCOMPARE(env.messageTexts(), (QStringList{QStringLiteral("保存成功！"), QStringLiteral("保存成功！")}));
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), (QStringList{"X", "√"}), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w->downloadsRunning(), 2000);
    // One request from each run. The good picture is asked for once only, which shows that the
    // replaced run did not go on to its second row.
    QCOMPARE(server.requests().count("/pics/never.jpg"), 2);
    QCOMPARE(server.requests().count("/pics/good.jpg"), 1);
    QCOMPARE(fileBytes(second.filePath("b.jpg")), pictureBytes(500, 'h'));
    QVERIFY(QDir(first.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    Globals* g = globals();
    // Two tasks, not three: the new run starts its own task list and does not add to that of the
    // run it replaced.
    QCOMPARE(int(g->downloadTasks->size()), 2);
    QCOMPARE(g->pendingDownloads, 0);
}

// The deadline is still the usual 30 seconds, so a transfer that ends within two seconds was ended
// by the close and not by running out of time.
void FetcherTest::closingMidRunEndsTheRun() {
    TestHttpServer::Reply never;
    never.never = true;
    server.serve("/pics/never.jpg", never);
    QTemporaryDir folder;
    auto* w = openFetcher();
    setRows(control<QTreeWidget>(w, "超级列表框2"),
            {{"a.jpg", server.url("/pics/never.jpg"), ""}, {"b.jpg", server.url("/pics/never.jpg"), ""}});
    clickSave(w, folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(server.requests().contains("/pics/never.jpg"), 3000);
    QVERIFY(w->downloadsRunning());
    QPointer<ItemDetailFetcher> alive(w);
    QElapsedTimer clock;
    clock.start();
    w->close();
    settle();
    QVERIFY(!alive);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(700);  // a run still going would start the second row now
    QCOMPARE(server.requests().count("/pics/never.jpg"), 1);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The tasks are held by the globals and outlast the window, so they can still be examined
    // here; none may have a transfer going.
    for (const auto& task : *globals()->downloadTasks) QVERIFY(!task->transfer->isRunning());
}

void FetcherTest::programExitMidRunEndsTheRun() {
    TestHttpServer::Reply never;
    never.never = true;
    server.serve("/pics/never.jpg", never);
    QTemporaryDir folder;
    auto* w = openFetcher();
    setRows(control<QTreeWidget>(w, "超级列表框2"), {{"a.jpg", server.url("/pics/never.jpg"), ""}});
    clickSave(w, folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(server.requests().contains("/pics/never.jpg"), 3000);
    ReleaseGlobals();  // the exit routine, with the window still there
    QVERIFY(!w->downloadsRunning());
    // The globals have just been released, so they must be created again before the next case,
    // which reads them through globals().
    CreateGlobals();
}

void FetcherTest::cancelledFolderDialogStartsNothing() {
    auto* w = openFetcher();
    auto* box = control<QLineEdit>(w, "编辑框_保存图片的文件夹");
    box->setText(QStringLiteral("/kept/"));
    setRows(control<QTreeWidget>(w, "超级列表框2"), {{"a.jpg", server.url("/pics/a.jpg"), ""}});
    control<QPushButton>(w, "按钮_保存图片")->click();  // no answer: cancelled
    // One dialog proves that the click did get as far as asking, so the unchanged state below is
    // due to the cancelled answer.
    QCOMPARE(env.dialogs.size(), 1);
    QCOMPARE(box->text(), QStringLiteral("/kept/"));
    QVERIFY(!w->downloadsRunning());
    QVERIFY(env.messages.isEmpty());
    // A request sent slightly later would be missed without this pause.
    QTest::qWait(100);
    QVERIFY(server.requests().isEmpty());
}

// With no rows there is nothing to fetch, yet the click still reports success and starts the 800
// ms timer that writes the byte figure into the title. The wait of 2000 ms leaves room for two
// ticks.
void FetcherTest::emptyListStillArmsTheTitle() {
    QTemporaryDir folder;
    auto* w = openFetcher();
    clickSave(w, folder.path());
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("保存成功！")});
    QTRY_VERIFY(!w->downloadsRunning());
    QVERIFY(w->findChild<QTimer*>("时钟1")->isActive());
    QCOMPARE(w->findChild<QTimer*>("时钟1")->interval(), 800);
    QTRY_VERIFY_WITH_TIMEOUT(w->windowTitle().endsWith("KB"), 2000);
    QVERIFY(globals()->downloadTasks->empty());
}

void FetcherTest::unwritableFolderStartsNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("read-only mount") << "read-only mount";
    QTest::newRow("full disk") << "full disk";
}

void FetcherTest::unwritableFolderStartsNothing() {
    QFETCH(QString, kind);
    server.serve("/pics/1.jpg", pictureBytes(100, 'd'), "image/jpeg");
    QTemporaryDir parent;
    const QString folder = parent.filePath("pics");
    if (kind != "missing") QVERIFY(QDir().mkdir(folder));
    // Optional, because the row with the missing folder needs no disk. It is declared after parent
    // and so destroyed before it, which matters as the disk is mounted inside that directory.
    std::optional<SystemFixtures::SmallDisk> disk;
    if (kind == "read-only mount" || kind == "full disk") {
        disk.emplace(folder, kind == "read-only mount");
        if (disk->refused()) QSKIP("cannot mount a small tmpfs here");
        QVERIFY2(disk->problem().isEmpty(), qPrintable(disk->problem()));
    }
    if (kind == "full disk") QVERIFY(disk->fill());
    // Taken before the click and compared at the end, so whatever was done to find out that the
    // folder cannot be written to must leave no file behind.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    auto* w = openFetcher();
    auto* box = control<QLineEdit>(w, "编辑框_保存图片的文件夹");
    box->setText(QStringLiteral("/kept/"));
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"a.jpg", server.url("/pics/1.jpg"), ""}, {"b.jpg", server.url("/pics/1.jpg"), ""}});
    clickSave(w, folder);
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("保存失败！文件夹无法写入，请换一个文件夹！")});
    QVERIFY(!w->downloadsRunning());
    // The refused folder must not get into the box, since the box is what later rows and the
    // settings file take the folder from.
    QCOMPARE(box->text(), QStringLiteral("/kept/"));
    QTest::qWait(100);
    QVERIFY(server.requests().isEmpty());
    QCOMPARE(column(list, 2), (QStringList{"", ""}));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

// The write decides, not the folder's marks: Windows marks the Desktop and other folders
// read-only and writes into them all the same, as root does into a folder of mode 555.
void FetcherTest::folderMarkedReadOnlyStillTakesFiles() {
    if (!SystemFixtures::runsAsRoot()) QSKIP("only a user whom the mode bits do not stop can write there");
    server.serve("/pics/1.jpg", pictureBytes(100, 'd'), "image/jpeg");
    QTemporaryDir folder;
    // Read and enter for owner, group and others, but write for nobody, which is mode 555.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"a.jpg", server.url("/pics/1.jpg"), ""}});
    clickSave(w, folder.path());
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("保存成功！")});
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), QStringList{"√"}, 5000);
    QCOMPARE(fileBytes(folder.filePath("a.jpg")), pictureBytes(100, 'd'));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

void FetcherTest::hostilePictures_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("progress");  // how the row counts while the picture comes
    TestHttpServer::Reply r;
    r.contentType = "image/jpeg";
    r.body = pictureBytes(60, 't');
    r.trickleMs = 50;  // three seconds; the deadline is 600 ms
    QTest::newRow("trickles past the deadline") << r << "X"
                                                << "%";
    r = {};
    r.contentType = "image/jpeg";
    r.body = pictureBytes(1000, 's');
    r.claimedLength = 50000;
    QTest::newRow("shorter than announced") << r << "X"
                                            << "%";
    // The settings of the row before are kept and changed: the claimed length is now one byte
    // above the cap, so the header alone is enough to refuse the picture. The empty progress
    // column means that the marks on the way are not checked.
    r.claimedLength = Http::pictureCapBytes + 1;
    r.trickleMs = 100;
    r.endless = true;  // read on, it would take until the long deadline
    QTest::newRow("announces more than the cap") << r << "X"
                                                 << "";
    // Starts from a fresh reply, so the claimed length and trickle of the rows above do not carry
    // over.
    r = {};
    r.contentType = "image/jpeg";
    r.endless = true;
    QTest::newRow("never ends") << r << "X"
                                << "KB";
    r = {};
    r.contentType = "image/jpeg";
    r.body = pictureBytes(200000, 'c');
    // A chunked reply announces no total, so there is nothing to take a percentage of and the row
    // counts in KB.
    r.chunked = true;
    QTest::newRow("chunked") << r << "√"
                             << "KB";
    // The body stays the same as in the row above; only the way the end is signalled changes.
    r.chunked = false;
    r.noLength = true;
    QTest::newRow("ends when the line closes") << r << "√"
                                               << "KB";
}

void FetcherTest::hostilePictures() {
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(QString, mark);
    QFETCH(QString, progress);
    server.serve("/pics/hostile.jpg", reply);
    server.serve("/pics/good.jpg", pictureBytes(100, 'g'), "image/jpeg");
    // An endless reply gets a deadline of 20 seconds, longer than the 15 seconds waited for the
    // marks below. The row can therefore only pass if something other than the deadline, such as
    // the size limit, ends the transfer.
    DownloadService::instance().setDeadlineMs(reply.endless ? 20000 : 600);
    QTemporaryDir folder;
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list,
            {{"a.jpg", server.url("/pics/hostile.jpg"), ""}, {"b.jpg", server.url("/pics/good.jpg"), ""}});
    MarkRecorder recorder(list);
    clickSave(w, folder.path());
    // The run goes on with the next picture either way.
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), (QStringList{mark, "√"}), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!w->downloadsRunning(), 2000);
    if (mark == "√")
        QCOMPARE(fileBytes(folder.filePath("a.jpg")), reply.body);
    else
        QVERIFY(!QFile::exists(folder.filePath("a.jpg")));
    // The good picture is always there and the hostile one only when it was accepted, so any third
    // or second file would be a leftover.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), mark == "√" ? 2 : 1);
    const QStringList marks = recorder.of(0);
    if (!progress.isEmpty()) {
        QCOMPARE(marks.first(), QStringLiteral("..."));
        QVERIFY2(marks.size() >= 3, qPrintable(marks.join(',')));
        // The next to last mark is the last progress shown before the result, so its ending tells
        // whether the row counted in percent or in KB.
        QVERIFY2(marks[marks.size() - 2].endsWith(progress), qPrintable(marks.join(',')));
    }
}

// A disk that fills up during the run must not put short files in place of good ones.
void FetcherTest::fullDiskLeavesTheOldFile() {
    QTemporaryDir folder;
    // Mounted over the temporary directory and declared after it, so it is destroyed first and the
    // directory is free when its turn to be removed comes.
    SystemFixtures::SmallDisk disk(folder.path());
    if (disk.refused()) QSKIP("cannot mount a small tmpfs here");
    QVERIFY2(disk.problem().isEmpty(), qPrintable(disk.problem()));
    const QByteArray good = pictureBytes(1000, 'g');
    {
        QFile old(folder.filePath("a.jpg"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(good), qint64(good.size()));
        QVERIFY(old.flush());
    }
    // Room for a few bytes, so the run starts, but not for a picture.
    QVERIFY(disk.fill(8192));
    server.serve("/pics/big.jpg", pictureBytes(300000, 'n'), "image/jpeg");
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"a.jpg", server.url("/pics/big.jpg"), ""}, {"b.jpg", server.url("/pics/big.jpg"), ""}});
    clickSave(w, folder.path());
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("保存成功！")});
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), (QStringList{"X", "X"}), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w->downloadsRunning(), 2000);
    // The old 1000 bytes must still be there although the new picture failed, so a transfer may
    // replace an existing file only once it is complete. The second row had no old file and must
    // not leave a part of one.
    QCOMPARE(fileBytes(folder.filePath("a.jpg")), good);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.jpg", "filler"}));
}

void FetcherTest::notificationsLowerTheCounterOnce() {
    server.serve("/pics/1.jpg", pictureBytes(100, 'c'), "image/jpeg");
    QTemporaryDir folder;
    auto* w = openFetcher();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list, {{"a.jpg", server.url("/pics/1.jpg"), ""}});
    clickSave(w, folder.path());
    QTRY_COMPARE_WITH_TIMEOUT(column(list, 2), QStringList{"√"}, 5000);
    QTRY_VERIFY(!w->downloadsRunning());
    const int id = (*globals()->downloadTasks)[0]->transfer->taskId();
    // The position is counted from 1, so the first task gives 1 and not 0; -1 means that no task
    // has this id.
    QCOMPARE(ItemDetailFetcher::FindDownloadTask(id), 1);
    QCOMPARE(ItemDetailFetcher::FindDownloadTask(id + 1000), -1);
    // The task has already ended and lowered the counter to 0. A second end still changes the mark
    // from the tick to X but must not lower the counter again, as -1 would upset the check for
    // open downloads.
    w->OnDownloadEvent(DownloadTransfer::Failed, 0, id);  // a late second end
    QCOMPARE(globals()->pendingDownloads, 0);
    QCOMPARE(column(list, 2), QStringList{"X"});
    w->OnDownloadEvent(DownloadTransfer::Started, 5, id + 1000);  // unknown task: ignored
    QCOMPARE(column(list, 2), QStringList{"X"});
    QCOMPARE(globals()->startedRowCounter, 1);
}

void FetcherTest::relinkingReplacesEveryOccurrence() {
    auto* w = openFetcher();
    auto* content = control<CodeBox>(w, "编辑框_内容");
    content->setText(
        QStringLiteral("<img src=\"http://img01.x/a.jpg\"><img src=\"http://img01.x/b.jpg\"><img "
                       "src=\"http://img01.x/a.jpg\">"));
    control<QPushButton>(w, "按钮_提取图片")->click();
    QCOMPARE(control<QTreeWidget>(w, "超级列表框2")->topLevelItemCount(),
             3);  // the duplicate is listed twice
    // Typed with its closing slash, because the file name follows the folder directly in the new
    // address.
    control<QLineEdit>(w, "编辑框_保存图片的文件夹")->setText(QStringLiteral("/home/seller/pics/"));
    // Drops the message of the extraction, so the comparison below holds only that of the
    // relinking.
    env.messages.clear();
    QTest::mouseClick(control<QPushButton>(w, "按钮_替换为本地图片"), Qt::LeftButton);
    // Both occurrences take the first row's file; the third row finds nothing left.
    QCOMPARE(content->text(), QStringLiteral("<img src=\"/home/seller/pics/第1张图_1.jpg\">"
                                             "<img src=\"/home/seller/pics/第2张图_1.jpg\">"
                                             "<img src=\"/home/seller/pics/第1张图_1.jpg\">"));
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral(
                                     "已经替换成功！请点击上方的  复制按钮 获取已经转换为本地图片的代码！\r\n"
                                     "当您将图片传到淘宝空间后，可以点击下方的 打开图片替换精灵按钮    \r\n"
                                     "将带有本地图片链接的代码转换为淘宝空间的图片链接！")});
}

void FetcherTest::copyButtons() {
    auto* w = openFetcher();
    control<CodeBox>(w, "编辑框_内容")->setText(QStringLiteral("<p>\r\n详情</p>"));
    control<QPushButton>(w, "按钮_复制")->click();
    QCOMPARE(Clipboard::text(), QStringLiteral("<p>\r\n详情</p>"));
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("复制成功！")});

    auto* list = control<QTreeWidget>(w, "超级列表框2");
    setRows(list,
            {{"第1张图_1.jpg", "http://img01.x/a.jpg", ""}, {"第2张图_1.jpg", "http://img01.x/b.jpg", ""}});
    // The list has to be shown and laid out first, as the click positions are taken from the
    // rectangles of its rows.
    list->show();
    w->show();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    // Checked before the button is released, so the address is copied on the press.
    QCOMPARE(Clipboard::text(), QStringLiteral("http://img01.x/b.jpg"));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->topLevelItem(1)).center());
    // Only the left button copies.
    QTest::mousePress(list->viewport(), Qt::RightButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    // The right button did reach the row and made it the current one, so the unchanged clipboard
    // is not simply due to a click that missed.
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QCOMPARE(Clipboard::text(), QStringLiteral("http://img01.x/b.jpg"));

    control<QPushButton>(w, "按钮3")->click();
    QVERIFY(WindowRegistry::instance().isOpen<PictureLinkReplacer>());
    QCOMPARE(WindowRegistry::instance().find<PictureLinkReplacer>()->windowTitle(),
             QStringLiteral("淘宝图片链接替换精灵- 淘宝店铺：Merrowin    Merrowin只卖店长需要的精品！"));
}

void FetcherTest::saveFolderSurvivesCloseAndReopen() {
    QFile::remove(FetcherSettingsFile());
    auto* w = openFetcher();
    // Without a settings file the box starts empty; QString() compares equal to any empty text.
    QCOMPARE(control<QLineEdit>(w, "编辑框_保存图片的文件夹")->text(), QString());
    control<QLineEdit>(w, "编辑框_保存图片的文件夹")->setText(QStringLiteral("/home/seller/宝贝图片/"));
    w->close();
    settle();
    // The exact bytes are compared: section line, key, GBK value and CRLF line ends, with no
    // quotes or escapes around the path. The file is written by closing the window; nothing else
    // was clicked.
    QCOMPARE(iniBytes(), "[PZ]\r\nLJ=" + gbk(QStringLiteral("/home/seller/宝贝图片/")) + "\r\n");
    w = openFetcher();
    QCOMPARE(control<QLineEdit>(w, "编辑框_保存图片的文件夹")->text(),
             QStringLiteral("/home/seller/宝贝图片/"));
    // An emptied box is stored too, and the next opening shows it empty.
    control<QLineEdit>(w, "编辑框_保存图片的文件夹")->clear();
    w->close();
    settle();
    QCOMPARE(iniBytes(), QByteArray("[PZ]\r\nLJ=\r\n"));
    QCOMPARE(control<QLineEdit>(openFetcher(), "编辑框_保存图片的文件夹")->text(), QString());
}

// These paths would be changed by a reader that treats the value as more than plain text,
// QSettings for one: there a backslash with n or t is an escape, and a comma splits the value into
// a list.
void FetcherTest::windowsFoldersComeBackAsWritten_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("backslash p and s") << R"(D:\pics\shop\)";
    QTest::newRow("backslash n and t") << R"(D:\new\taobao\)";
    QTest::newRow("comma and space") << R"(D:\pics, new\)";
    QTest::newRow("chinese") << R"(D:\宝贝图片\)";
}

void FetcherTest::windowsFoldersComeBackAsWritten() {
    QFETCH(QString, folder);
    // As a Windows program leaves the file: GBK, plain key=value, another section beside it.
    const QByteArray written =
        "[effects]\r\nscreenshotProgram=a.exe\r\n\r\n[PZ]\r\nLJ=" + gbk(folder) + "\r\n";
    QFile ini(FetcherSettingsFile());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(written);
    ini.close();
    auto* w = openFetcher();
    QCOMPARE(control<QLineEdit>(w, "编辑框_保存图片的文件夹")->text(), folder);
    w->close();
    settle();
    // Opening and closing without a change must give back the same bytes, including the section
    // that belongs to something else.
    QCOMPARE(iniBytes(), written);
    QCOMPARE(control<QLineEdit>(openFetcher(), "编辑框_保存图片的文件夹")->text(), folder);
}

// Rounds to the nearest KB with halves going up: 511 bytes are below half of 1024 and give 0, 512
// give 1, 1535 still give 1 and 1536 give 2. The last row is the largest 32-bit number, where
// adding 512 for the rounding would overflow an int.
void FetcherTest::formatByteSize_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0KB";
    QTest::newRow("511") << qint64(511) << "0KB";
    QTest::newRow("512") << qint64(512) << "1KB";
    QTest::newRow("1535") << qint64(1535) << "1KB";
    QTest::newRow("1536") << qint64(1536) << "2KB";
    QTest::newRow("2048") << qint64(2048) << "2KB";
    QTest::newRow("10 MB") << qint64(10485760) << "10240KB";
    QTest::newRow("32-bit top") << qint64(2147483647) << "2097152KB";
}

void FetcherTest::formatByteSize() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FormatByteSize(bytes), text);
}

// The percentage is cut and not rounded, so 999 of 1000 gives 99 and 100 is kept for a whole
// transfer. A total of zero or less, as with an unknown length, gives 0 and is not divided by. In
// the last row 3000000000 times 100 needs 64 bits.
void FetcherTest::downloadPercent_data() {
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("none") << qint64(0) << qint64(100) << 0;
    QTest::newRow("99.9 cut") << qint64(999) << qint64(1000) << 99;
    QTest::newRow("whole") << qint64(1000) << qint64(1000) << 100;
    QTest::newRow("third") << qint64(1) << qint64(3) << 33;
    QTest::newRow("no total") << qint64(5) << qint64(0) << 0;
    QTest::newRow("negative total") << qint64(5) << qint64(-1) << 0;
    QTest::newRow("large") << qint64(3000000000) << qint64(4000000000) << 75;
}

void FetcherTest::downloadPercent() {
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(DownloadPercent(received, total), percent);
}

void FetcherTest::replacerFourSteps() {
    QTemporaryDir folder;
    // Empty files are enough, as only their names are used. Each temporary QFile closes its file
    // at the end of the statement.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    const QString prefix = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    auto* w = openReplacer();
    control<CodeBox>(w, "编辑框1")
        ->setText(QStringLiteral(
            "https://img.alicdn.com/1.jpg\r\nhttps://img.alicdn.com/2.jpg\r\nhttps://img.alicdn.com/3.jpg"));
    // Read before the first button is pressed, so the count follows the text as it is entered.
    QCOMPARE(control<QLabel>(w, "标签1")->text(), QStringLiteral("需要替换的共有3张"));
    control<QPushButton>(w, "按钮2")->click();
    QCOMPARE(column(control<QTreeWidget>(w, "超级列表框1"), 0).size(), 3);

    env.dialogAnswers << folder.path();
    control<QPushButton>(w, "按钮10")->click();
    QCOMPARE(env.dialogs.last().title, QStringLiteral("选择文件夹"));
    QCOMPARE(control<QLineEdit>(w, "编辑框_目录名称")->text(), prefix);
    QCOMPARE(control<QLabel>(w, "标签2")->text(), QStringLiteral("此文件夹中共有3张"));
    const auto* pairs = control<QTreeWidget>(w, "超级列表框3");
    QCOMPARE(column(pairs, 0), (QStringList{"https://img.alicdn.com/1.jpg", "https://img.alicdn.com/2.jpg",
                                            "https://img.alicdn.com/3.jpg"}));
    // Addresses and files are paired by position: the first address belongs to the first file in
    // the listing, and so on. The replacement below depends on it.
    QCOMPARE(column(pairs, 1), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));

    // Choosing the same folder again lists it again.
    QFile(folder.filePath("d.jpg")).open(QIODevice::WriteOnly);
    env.dialogAnswers << folder.path();
    control<QPushButton>(w, "按钮10")->click();
    QCOMPARE(control<QLabel>(w, "标签2")->text(), QStringLiteral("此文件夹中共有4张"));
    // Choosing the folder a second time repeated the message of step two. It is taken out so that
    // the list at the end has one message for each step.
    env.messages.removeLast();

    // The text uses the first and third file, so the result must hold addresses 1 and 3; the
    // second pair finds nothing and is passed over.
    control<CodeBox>(w, "编辑框3")
        ->setText(QString("<img src=\"%1a.jpg\"><img src=\"%1c.jpg\"><img src=\"%1A.jpg\">").arg(prefix));
    control<QPushButton>(w, "按钮4")->click();
    env.dialogAnswers << folder.path();
    control<QPushButton>(w, "按钮3")->click();
    QCOMPARE(control<QLabel>(w, "标签3")->text(), QStringLiteral("您输入的内容是") + prefix);
    // The path in other letter case is not the file's.
    QCOMPARE(control<CodeBox>(w, "编辑框3")->text(),
             QString("<img src=\"https://img.alicdn.com/1.jpg\"><img src=\"https://img.alicdn.com/3.jpg\">"
                     "<img src=\"%1A.jpg\">")
                 .arg(prefix));
    control<QPushButton>(w, "按钮1")->click();
    QCOMPARE(Clipboard::text(), control<CodeBox>(w, "编辑框3")->text());
    QCOMPARE(env.messageTexts(), (QStringList{"已完成1/4，请进行第二步！", "已完成2/4，请进行第三步！",
                                              "已完成3/4，请进行第四步！",
                                              "恭喜您！已完成4/4，替换成功！请点击右侧  复制 即可！  ",
                                              "复制成功！直接黏贴到网店即可！"}));
}

// Only CRLF separates lines. A break at the end therefore gives a last empty row, which the count
// includes, so "a\r\nb\r\n" makes three; an entirely empty text gives no row at all and not one
// empty row.
void FetcherTest::replacerLineSplit_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("trailing break") << "a\r\nb\r\n" << QStringList{"a", "b", ""};
    QTest::newRow("lone LF stays in the line") << "a\nb\r\nc" << QStringList{"a\nb", "c"};
    QTest::newRow("one line") << "a" << QStringList{"a"};
    QTest::newRow("empty") << "" << QStringList{};
}

void FetcherTest::replacerLineSplit() {
    QFETCH(QString, pasted);
    QFETCH(QStringList, rows);
    auto* w = openReplacer();
    control<CodeBox>(w, "编辑框1")->setText(pasted);
    control<QPushButton>(w, "按钮2")->click();
    QCOMPARE(column(control<QTreeWidget>(w, "超级列表框1"), 0), rows);
    QCOMPARE(control<QLabel>(w, "标签1")->text(), QString("需要替换的共有%1张").arg(rows.size()));
}

void FetcherTest::replacerMoreAddressesThanFiles() {
    QTemporaryDir folder;
    QFile(folder.filePath("x.jpg")).open(QIODevice::WriteOnly);
    const QString prefix = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    auto* w = openReplacer();
    control<CodeBox>(w, "编辑框1")
        ->setText(QStringLiteral("http://p/1.jpg\r\nhttp://p/2.jpg\r\nhttp://p/3.jpg"));
    control<QPushButton>(w, "按钮2")->click();
    // Two answers, one for each of the two buttons below that ask for a folder; they are used in
    // the order queued.
    env.dialogAnswers << folder.path() << folder.path();
    control<QPushButton>(w, "按钮10")->click();
    QCOMPARE(column(control<QTreeWidget>(w, "超级列表框3"), 1), (QStringList{"x.jpg", "", ""}));
    // The pairs are worked through from the top. The first replaces prefix plus x.jpg; the second
    // has an empty file name, so it looks for the prefix alone and takes both that remain, and the
    // third finds nothing. In another order the bare prefix would also have broken up the x.jpg
    // path.
    control<CodeBox>(w, "编辑框3")->setText(QString("%1x.jpg|%1|%1").arg(prefix));
    control<QPushButton>(w, "按钮3")->click();
    // The second pair has no file: it takes every bare prefix that is left.
    QCOMPARE(control<CodeBox>(w, "编辑框3")->text(),
             QStringLiteral("http://p/1.jpg|http://p/2.jpg|http://p/2.jpg"));
}

void FetcherTest::replacerFolderListing() {
    QTemporaryDir folder;
    for (const char* name : {"b.jpg", "README", ".hidden", "a.b.png"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir("sub.dir");
    auto* w = openReplacer();
    control<QLineEdit>(w, "编辑框_目录名称")->setText(folder.path());  // typed without the closing separator
    const auto* files = control<QTreeWidget>(w, "超级列表框2");
    // Sorted without regard to letter case, which puts README after b.jpg. Hidden files are
    // listed, and the folder sub.dir is not, despite the dot in its name.
    QCOMPARE(column(files, 1), (QStringList{".hidden", "a.b.png", "b.jpg", "README"}));
    // The name without its ending is the part before the last dot: "a.b.png" gives "a.b",
    // ".hidden" has nothing before its dot, and README has no dot and gives an empty text too.
    QCOMPARE(column(files, 0), (QStringList{"", "a.b", "b", ""}));
    QCOMPARE(control<QLabel>(w, "标签2")->text(), QStringLiteral("此文件夹中共有4张"));
    // A folder dropped from the file manager is taken as typed.
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(folder.path())});
    // Emptied first, so the path and the four files checked below can only come from the drop.
    control<QLineEdit>(w, "编辑框_目录名称")->clear();
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    // Without a real drag the application delivers no drop: hand it to the window's filter.
    static_cast<QObject*>(w)->eventFilter(control<QLineEdit>(w, "编辑框_目录名称"), &drop);
    QCOMPARE(control<QLineEdit>(w, "编辑框_目录名称")->text(), QDir::toNativeSeparators(folder.path()));
    QCOMPARE(files->topLevelItemCount(), 4);
    control<QLineEdit>(w, "编辑框_目录名称")->setText(folder.filePath("does-not-exist"));
    // A folder that is not there must empty the list, or the files of the previous one would be
    // paired with the addresses.
    QCOMPARE(files->topLevelItemCount(), 0);
    QCOMPARE(control<QLabel>(w, "标签2")->text(), QStringLiteral("此文件夹中共有0张"));
}

void FetcherTest::replacerCancelledDialogsChangeNothing() {
    auto* w = openReplacer();
    control<CodeBox>(w, "编辑框1")->setText(QStringLiteral("http://p/1.jpg"));
    control<QPushButton>(w, "按钮2")->click();
    control<QLineEdit>(w, "编辑框_目录名称1")->setText(QStringLiteral("/kept/"));
    control<CodeBox>(w, "编辑框3")->setText(QStringLiteral("/kept/a.jpg"));
    env.messages.clear();
    control<QPushButton>(w, "按钮10")->click();
    control<QPushButton>(w, "按钮3")->click();
    // Both buttons got as far as asking for a folder, so it is the missing answer that left
    // everything as it was.
    QCOMPARE(env.dialogs.size(), 2);
    QCOMPARE(control<QLineEdit>(w, "编辑框_目录名称")->text(), QString());
    QCOMPARE(control<QTreeWidget>(w, "超级列表框3")->topLevelItemCount(), 0);
    QCOMPARE(control<QLineEdit>(w, "编辑框_目录名称1")->text(), QStringLiteral("/kept/"));
    QCOMPARE(control<CodeBox>(w, "编辑框3")->text(), QStringLiteral("/kept/a.jpg"));
    QVERIFY(env.messages.isEmpty());
}

void FetcherTest::replacerReset() {
    auto* w = openReplacer();
    control<CodeBox>(w, "编辑框1")->setText(QStringLiteral("http://p/1.jpg\r\nhttp://p/2.jpg"));
    control<QPushButton>(w, "按钮2")->click();
    // Any existing folder will do; it gives the reset a path, a listing and a count to clear.
    control<QLineEdit>(w, "编辑框_目录名称")->setText(QDir::tempPath());
    control<CodeBox>(w, "编辑框3")->setText(QStringLiteral("code"));
    control<QLineEdit>(w, "编辑框_目录名称1")->setText(QStringLiteral("/p/"));
    env.messages.clear();
    control<QPushButton>(w, "按钮5")->click();
    for (const char* box : {"编辑框_目录名称", "编辑框_目录名称1"})
        QCOMPARE(control<QLineEdit>(w, box)->text(), QString());
    for (const char* box : {"编辑框1", "编辑框3"}) QCOMPARE(control<CodeBox>(w, box)->text(), QString());
    // The labels must be blank, not show a count of zero as they do for an empty text or a missing
    // folder.
    for (const char* label : {"标签1", "标签2", "标签3"})
        QCOMPARE(control<QLabel>(w, label)->text(), QString());
    QCOMPARE(control<QTreeWidget>(w, "超级列表框1")->topLevelItemCount(), 2);  // the address list stays
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("欢迎使用！请按提示操作，开始 第一步！")});
}

// Supplies the main function and takes a function of the fixtures along with the test class. The
// moc file has to be included after it because the class with Q_OBJECT is declared in a source
// file and not in a header.
VANTRELO_TEST_MAIN_WITH(FetcherTest, SystemFixtures::keepMountsPrivate)
#include "tst_fetcher.moc"
