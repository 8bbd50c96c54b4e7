// Generate + copy of the two generators that emit one block per row: the full-screen
// carousel (100 slides) and the product block module (100 and 400 products). The floor is
// what any program must do with the same module: one setPlainText of it into a box that is
// shown or hidden as the window's own output box is, and one clipboard copy.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTreeWidget>

#include "BenchReport.h"
#include "LocalServer.h"
#include "TestEnvironment.h"
#include "common/BoxText.h"
#include "generators/products/ProductBlockModuleGenerator.h"
#include "platform/Clipboard.h"
#include "platform/net/Http.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {

void click(QWidget* window, const char* button) {
    control<QAbstractButton>(window, QString::fromUtf8(button))->click();
}

QString boxText(QWidget* window, const char* name) {
    return BoxText::get(control(window, QString::fromUtf8(name)));
}

double floorMs(const QString& module, bool shown) {
    QPlainTextEdit box;
    box.setVisible(shown);
    QCoreApplication::processEvents();
    return Bench::bestMs([&] {
        box.setPlainText(module);
        Clipboard::setText(module);
    });
}

QByteArray caseName(const char* what, int rows, const QString& module) {
    return QString::fromUtf8(what).arg(rows).arg(module.toUtf8().size() / 1024).toUtf8();
}

void carousel(TestEnvironment& env, int slides) {
    QWidget* w = WindowRegistry::instance().open(WindowId::FullScreenCarouselGenerator);
    auto* list = control<QTreeWidget>(w, QStringLiteral("超级列表框1"));
    click(w, "按钮1个图");  // one slide as the window makes it, then copies of it
    const QTreeWidgetItem* made = list->topLevelItem(0);
    for (int i = 1; i < slides; ++i) {
        auto* item = made->clone();
        item->setText(0, QStringLiteral("第%1个图").arg(i + 1));
        list->addTopLevelItem(item);
    }
    const double ms = Bench::bestMs([&] {
        click(w, "按钮4");
        click(w, "按钮5");
    });
    const QString module = boxText(w, "编辑框5");
    if (Clipboard::text() != module || module.count(QStringLiteral("</li>")) < 2 * slides)
        qFatal("carousel module is off");
    Bench::report(
        caseName("full-screen carousel, %1 slides (%2 kB), generate + copy", slides, module).constData(), ms,
        floorMs(module, control(w, QStringLiteral("编辑框5"))->isVisible()), "ms", "<= 15x floor");
    env.reset();
}

// A loopback port that nothing listens on: a GET there opens a socket and is refused at once.
quint16 closedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) qFatal("no loopback port");
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// With `reads`, each product's favourite page comes from the loopback server; without, the
// favourite GET goes to a closed loopback port and fails at once. Either way the GET's event
// loop also repaints the window, once a product.
double productBlock(TestEnvironment& env, Bench::LocalServer& server, int products, bool reads) {
    auto* w = WindowRegistry::instance().open<ProductBlockModuleGenerator>();
    const QString favourite =
        reads ? server.url(QStringLiteral("/popup/add_collection_2.htm?id="))
              : QStringLiteral("http://127.0.0.1:%1/popup/add_collection_2.htm?id=").arg(closedPort());
    BoxText::set(control(w, QStringLiteral("编辑框A1")), favourite);
    for (int i = 0; i < products; ++i)
        w->appendProduct({QStringLiteral("2014夏季新款韩版女装连衣裙 第%1款").arg(i + 1),
                          QStringLiteral("%1.00").arg(49 + i),
                          QStringLiteral("http://img.example/pic/%1.jpg").arg(i + 1),
                          QStringLiteral("http://item.example/item.htm?id=%1").arg(1000000000 + i)});
    click(w, "选择框_全部选中");
    // Each run starts from an empty block list, as "重新制作" leaves it.
    std::vector<double> runs;
    for (int run = 0; run < 3; ++run) {
        click(w, "按钮14");
        server.onServer([](TestHttpServer* s) { s->clearRequests(); });
        runs.push_back(Bench::bestMs(
            [&] {
                click(w, "按钮6");
                click(w, "按钮5");
            },
            1));
    }
    const double best = *std::min_element(runs.begin(), runs.end());
    const QStringList lastRunGets = server.requests();
    const QString module = Clipboard::text();
    if (module.count(QStringLiteral("立即抢购")) < products || module != boxText(w, "编辑框51"))
        qFatal("product block module is off");
    const double floor = floorMs(module, control(w, QStringLiteral("编辑框51"))->isVisible());
    const char* what = reads ? "product block, %1 products (%2 kB), gen + copy, GETs"
                             : "product block, %1 products (%2 kB), gen + copy, GETs refused";
    const char* target = reads ? "<= 15x floor + the GETs" : products >= 400 ? "<= 8x floor" : "<= 15x floor";
    Bench::report(caseName(what, products, module).constData(), best, floor, "ms", target);
    if (reads) {
        // The GETs by themselves, one a product, to set the figure against its target.
        const double gets = Bench::bestMs(
            [&] {
                for (int i = 0; i < products; ++i) Http::getText(favourite + QString::number(1000000000 + i));
            },
            1);
        Bench::report(
            caseName("product block, %1 products (%2 kB), less the GETs alone", products, module).constData(),
            best - gets, floor, "ms", "<= 15x floor");
    }
    if (reads && products >= 400) {
        // Command-line curl making the GETs of the last run, one after another in one run,
        // plus the copy floor; the median of three rounds against that of the window's.
        QStringList arguments;
        for (const QString& asked : lastRunGets)
            arguments << QStringLiteral("-o") << QStringLiteral("/dev/null") << server.url(asked);
        if (arguments.size() != 3 * products) qFatal("the product block made another number of GETs");
        std::vector<double> curls;
        for (int run = 0; run < 3; ++run) curls.push_back(Bench::curlMs(arguments));
        Bench::report(caseName("product block, %1 products (%2 kB), gen + copy with its %1 GETs "
                               "(floor: curl making them + copy)",
                               products, module)
                          .constData(),
                      Bench::median(runs), Bench::median(curls) + floor, "ms", "<= 1.3x floor");
    }
    env.reset();
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestEnvironment env;
    Bench::LocalServer server;
    server.onServer([](TestHttpServer* s) {
        s->serveFile(QStringLiteral("/popup/add_collection_2.htm"),
                     QStringLiteral("products/favorite_popup.html"));
    });
    carousel(env, 100);
    for (const bool reads : {false, true}) {
        const double hundred = productBlock(env, server, 100, reads);
        const double fourHundred = productBlock(env, server, 400, reads);
        Bench::report(reads ? "product block, 400 against 100 products, GETs"
                            : "product block, 400 against 100 products, GETs refused",
                      fourHundred, hundred, "ms", "ratio <= 5x");
    }
    return 0;
}
