#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "generators/products/ProductBlockModuleGenerator.h"
#include "platform/net/Http.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

// Every blocking read waits in one place: these drive it as the window system does, against
// pages that never answer, in windows of each kind that reads.
namespace {
const QString neverPath = QStringLiteral("/never");

QProgressDialog* visibleProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) return p;
    return nullptr;
}

void clickThroughWindow(QWidget* target) {
    QWindow* window = target->window()->windowHandle();
    const QPointF at = target->mapTo(target->window(), target->rect().center());
    const QPointF global = window->mapToGlobal(at.toPoint());
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void typeThroughWindow(QWidget* target, Qt::Key key, const QString& text) {
    QWindow* window = target->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, text);
}
}  // namespace

class WaitTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_timeout = Http::silenceMs();
        // Long enough that a read waited out shows, short enough that a failing run ends.
        Http::setSilenceMs(5000);
    }
    void cleanup() {
        Http::setSilenceMs(m_timeout);
        env.reset();
        server.clearRoutes();
        server.clearRequests();
    }

    void closeEndsTheReadAndClosesAfterTheHandler_data();
    void closeEndsTheReadAndClosesAfterTheHandler();
    void cancelEndsTheReadOrTheRun_data();
    void cancelEndsTheReadOrTheRun();
    void dialogDuringAReadGetsAllItsInput();

private:
    // Opens the window of the kind and gets it ready to read: `watch` is the request that is
    // in its read when it is sent; `button` starts the handler.
    struct Reader {
        QPointer<QWidget> window;
        QPointer<QPushButton> button;
        QString watch;
    };
    Reader prepare(const QString& kind, int rows = 5, int delayMs = 0);

    TestEnvironment env;
    TestHttpServer server;
    int m_timeout = 0;
};

WaitTest::Reader WaitTest::prepare(const QString& kind, int rows, int delayMs) {
    TestHttpServer::Reply never;
    never.never = true;
    server.serve(neverPath, never);
    auto& registry = WindowRegistry::instance();
    Reader r;
    if (kind == "fetcher") {
        r.window = registry.open(WindowId::ItemDetailFetcher);
        control<QLineEdit>(r.window, "编辑框_网址")->setText(server.url(neverPath + "?id=1"));
        r.button = control<QPushButton>(r.window, "按钮_获取");
        r.watch = neverPath + "?id=1";
    } else if (kind == "ranking") {
        r.window = registry.open(WindowId::SearchRankQuery);
        control<QLineEdit>(r.window, "编辑框4")->setText(server.url(neverPath + "?q="));
        control<QLineEdit>(r.window, "编辑框22")->setText("3");
        r.button = control<QPushButton>(r.window, "按钮1");
        r.watch = neverPath;
    } else if (kind == "extraction") {
        r.window = registry.open(WindowId::CardProductExtractor);
        control<QLineEdit>(r.window, "编辑框3")->setText(server.url(neverPath));
        control<QLineEdit>(r.window, "编辑框4")->setText("?page=");
        r.button = control<QPushButton>(r.window, "按钮3");  // the next page: its address is read
        r.watch = neverPath;
    } else if (kind == "product block") {
        auto* generator = registry.open<ProductBlockModuleGenerator>();
        r.window = generator;
        // Each product's favourite page is read; the third one never answers.
        TestHttpServer::Reply fav;
        fav.body = "<input name=\"_tb_token_\" value=\"t\">";
        fav.delayMs = delayMs;
        server.serve("/fav", fav);
        server.serve("/fav?id=3", never);
        BoxText::set(control(r.window, "编辑框A1"), server.url("/fav?id="));
        BoxText::set(control(r.window, "编辑框A2"), QString());
        for (int i = 1; i <= rows; ++i) {
            const int row = generator->appendProduct(
                {QStringLiteral("商品%1").arg(i), "9.9", server.url("/pic.jpg"),
                 QStringLiteral("http://item.example/item.htm?id=%1").arg(i == 3 && delayMs ? 1003 : i)});
            control<QTreeWidget>(r.window, "超级列表框1")->topLevelItem(row)->setCheckState(0, Qt::Checked);
        }
        r.button = control<QPushButton>(r.window, "按钮6");
        r.watch = "/fav?id=3";
    }
    r.window->raise();
    return r;
}

// The window system's close during a read (in a run: in the middle of it) hides the window at
// once and ends the read, not at its time-out; no message of that read appears; the window
// is deleted only once its handler has returned.
void WaitTest::closeEndsTheReadAndClosesAfterTheHandler_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("item-detail fetcher") << "fetcher";
    QTest::newRow("ranking query, first of its pages") << "ranking";
    QTest::newRow("extraction window") << "extraction";
    QTest::newRow("product block, third of five GETs") << "product block";
}

void WaitTest::closeEndsTheReadAndClosesAfterTheHandler() {
    QFETCH(QString, kind);
    const Reader r = prepare(kind);
    qsizetype messagesBefore = -1;
    QElapsedTimer sinceClose;
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        if (messagesBefore < 0) {
            if (!server.requests().contains(r.watch) &&
                !(r.watch == neverPath && !server.requests().filter(neverPath).isEmpty()))
                return;
            messagesBefore = env.messages.size();
            sinceClose.start();
            QWindowSystemInterface::handleCloseEvent(r.window->windowHandle());
        }
    });
    probe.start(20);
    QTest::mouseClick(r.button, Qt::LeftButton);
    probe.stop();
    QVERIFY(messagesBefore >= 0);
    QVERIFY2(sinceClose.elapsed() < 2000, "the read was waited out");
    QCOMPARE(env.messages.size(), messagesBefore);
    QVERIFY(r.window);  // not under its handler
    QVERIFY(!r.window->isVisible());
    settle();
    QVERIFY(!r.window);
}

// 取消, Esc and the progress window's close end a read at once and a run within a second; the
// window then does what it does for a failed read, and the next click starts afresh.
void WaitTest::cancelEndsTheReadOrTheRun_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("label");         // in the progress window
    QTest::addColumn<QStringList>("messages");  // after the end
    QTest::addColumn<QString>("again");         // the message of the next click
    const QStringList unread{QStringLiteral("获取失败！商品页面无法读取，请检查网址和网络！")};
    const QString fetched = QStringLiteral("获取成功！");
    const QStringList yesNo{QStringLiteral("按 是 则确认加入！，按 否 则取消加入")};
    const QString made = QStringLiteral("生成成功！点击复制即可！");
    for (const char* how : {"取消", "Esc", "close"}) {
        QTest::addRow("single read, %s", how) << "fetcher" << how << "127.0.0.1" << unread << fetched;
        QTest::addRow("run of 400, %s", how) << "product block" << how << "/ 400 个" << yesNo << made;
    }
}

void WaitTest::cancelEndsTheReadOrTheRun() {
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(QString, label);
    QFETCH(QStringList, messages);
    QFETCH(QString, again);
    // The run: 400 GETs of 20 ms each, about 8 s in all.
    const Reader r = prepare(kind, 400, 20);
    QString shownLabel;
    QElapsedTimer sinceCancel;
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        if (sinceCancel.isValid()) return;
        QProgressDialog* progress = visibleProgress();
        if (!progress) return;
        shownLabel = progress->labelText();
        sinceCancel.start();
        if (how == "取消") {
            auto* button = progress->findChild<QPushButton*>();
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("取消"));
            clickThroughWindow(button);
        } else if (how == "Esc") {
            typeThroughWindow(progress, Qt::Key_Escape, QString());
        } else {
            QWindowSystemInterface::handleCloseEvent(progress->windowHandle());
        }
    });
    probe.start(20);
    QElapsedTimer sinceClick;
    sinceClick.start();
    QTest::mouseClick(r.button, Qt::LeftButton);
    probe.stop();
    QVERIFY2(sinceCancel.isValid(), "no progress window");
    QVERIFY2(sinceCancel.elapsed() < 2000, "the read or run went on");
    QVERIFY2(shownLabel.contains(label), qPrintable(shownLabel));
    QCOMPARE(env.messageTexts(), messages);
    QVERIFY(!visibleProgress());
    QVERIFY(r.window->isVisible());
    if (kind == "product block") QVERIFY(server.requests().size() < 200);

    // The next click reads again, and quickly: nothing is shown.
    env.messages.clear();
    if (kind == "fetcher") {
        server.serve(neverPath, QByteArray("<html></html>"));
    } else {
        auto* list = control<QTreeWidget>(r.window, "超级列表框1");
        while (list->topLevelItemCount() > 2) delete list->takeTopLevelItem(2);
    }
    bool progressShown = false;
    connect(&probe, &QTimer::timeout, this, [&] { progressShown = progressShown || visibleProgress(); });
    probe.start(20);
    QTest::mouseClick(r.button, Qt::LeftButton);
    probe.stop();
    QVERIFY(!progressShown);
    QCOMPARE(env.lastMessage(), again);
}

// A dialog that a timer opens during a read takes every key and click sent to it, and no
// button stays held down.
void WaitTest::dialogDuringAReadGetsAllItsInput() {
    const Reader r = prepare("fetcher");
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* button = new QPushButton(QStringLiteral("确定"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
    const int keys = 150;
    const int presses = 40;
    int sent = 0;
    QTimer feeder;
    connect(&feeder, &QTimer::timeout, this, [&] {
        if (sent < keys)
            typeThroughWindow(edit, Qt::Key_A, QStringLiteral("a"));
        else if (sent < keys + presses)
            clickThroughWindow(button);
        else if (sent > keys + presses + 10)  // time for the last ones to arrive
            dialog.accept();
        ++sent;
    });
    QTimer::singleShot(300, this, [&] {
        edit->setFocus();
        feeder.start(5);
        dialog.exec();
        feeder.stop();
        // The read goes on behind the dialog; the window's close ends it.
        QWindowSystemInterface::handleCloseEvent(r.window->windowHandle());
    });
    QTest::mouseClick(r.button, Qt::LeftButton);
    QVERIFY(sent > keys + presses);
    QCOMPARE(edit->text().size(), keys);
    QCOMPARE(clicks, presses);
    QVERIFY(!button->isDown());
    QVERIFY(env.messages.isEmpty());
}

VANTRELO_TEST_MAIN(WaitTest)
#include "tst_wait.moc"
