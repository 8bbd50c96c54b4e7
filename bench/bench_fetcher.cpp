// The item-detail fetcher's two slow cases: relinking a long picture list, and a save run
// of many small pictures from a local server.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "BenchReport.h"
#include "LocalServer.h"
#include "TestEnvironment.h"
#include "common/BoxText.h"
#include "platform/controls/CodeBox.h"
#include "shell/WindowRegistry.h"
#include "tools/ItemDetailFetcher.h"

namespace {
void relinkCase(TestEnvironment& env) {
    constexpr int rows = 2000;
    auto* w = WindowRegistry::instance().open<ItemDetailFetcher>();
    auto* content = control<CodeBox>(w, "编辑框_内容");
    QString html;
    for (int i = 1; i <= rows; ++i)
        html += QStringLiteral("<p>第%1段</p><img src=\"http://img01.example.com/imgextra/i1/%1.jpg\">\r\n")
                    .arg(i);
    content->setText(html);
    // The click rewrites the box, and the text it leaves there, read back below, is the starting
    // point of every timed run.
    control<QPushButton>(w, "按钮_提取图片")->click();
    control<QLineEdit>(w, "编辑框_保存图片的文件夹")->setText(QStringLiteral("/home/seller/宝贝图片/"));
    const QString extracted = content->text();

    // Timed by hand rather than with Bench::bestMs, because the box has to be refilled before each
    // run and that write must stay off the clock. The huge start value makes the first run count
    // as the best so far.
    double figure = 1e300;
    QString relinked;
    for (int run = 0; run < 3; ++run) {
        content->setText(extracted);
        QElapsedTimer t;
        t.start();
        control<QPushButton>(w, "按钮_替换为本地图片")->click();
        figure = std::min(figure, t.nsecsElapsed() / 1e6);
        relinked = content->text();
    }
    double floor = 1e300;
    // The floor also starts from the extracted text, so the timed write replaces the same content
    // as the real relink did. It writes the finished result, leaving out only the work of
    // computing it.
    for (int run = 0; run < 3; ++run) {
        content->setText(extracted);
        QElapsedTimer t;
        t.start();
        BoxText::set(content, relinked);
        floor = std::min(floor, t.nsecsElapsed() / 1e6);
    }
    Bench::report("fetcher relink, 2,000 rows (floor: one write of the box)", figure, floor, "ms",
                  "< 500 ms");
    w->close();
    env.reset();
}

// The save run as the seller starts it, against command-line curl fetching the same pictures
// one after another in one run; the median of three rounds of each.
void saveRunCase(TestEnvironment& env) {
    constexpr int pictures = 200;
    constexpr int rounds = 3;
    Bench::LocalServer server;
    server.onServer([](TestHttpServer* s) {
        const QByteArray picture(150 * 1024, 'p');
        for (int i = 1; i <= pictures; ++i)
            s->serve(QStringLiteral("/pics/%1.jpg").arg(i), picture, "image/jpeg");
    });

    auto* w = WindowRegistry::instance().open<ItemDetailFetcher>();
    auto* list = control<QTreeWidget>(w, "超级列表框2");
    for (int i = 1; i <= pictures; ++i)
        list->addTopLevelItem(new QTreeWidgetItem(
            {QStringLiteral("%1.jpg").arg(i), server.url(QStringLiteral("/pics/%1.jpg").arg(i)), QString()}));
    std::vector<double> figures, floors;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir plain;
        QStringList arguments;
        for (int i = 1; i <= pictures; ++i)
            arguments << QStringLiteral("-o") << plain.filePath(QStringLiteral("%1.jpg").arg(i))
                      << server.url(QStringLiteral("/pics/%1.jpg").arg(i));
        floors.push_back(Bench::curlMs(arguments));

        QTemporaryDir folder;
        env.dialogAnswers << folder.path();
        QElapsedTimer clock;
        clock.start();
        control<QPushButton>(w, "按钮_保存图片")->click();
        // A real event loop: QTest::qWaitFor sleeps between its rounds and would slow the run.
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
            if (!w->downloadsRunning()) wait.quit();
        });
        poll.start(1);
        wait.exec();
        poll.stop();
        figures.push_back(clock.nsecsElapsed() / 1e6);
        int whole = 0;
        for (int i = 0; i < pictures; ++i) whole += list->topLevelItem(i)->text(2) == QStringLiteral("√");
        if (whole != pictures) std::printf("only %d of %d pictures arrived whole\n", whole, pictures);
    }
    Bench::report("save run, 200 local pictures of 150 KB (floor: command-line curl, one after another)",
                  Bench::median(figures), Bench::median(floors), "ms", "<= 1.3x floor");
    w->close();
    env.reset();
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnvironment env;
    relinkCase(env);
    saveRunCase(env);
    return 0;
}
