// A shop search page of 20 and 100 MB set into the block extractor's page-text box, up to
// the rows in its report list. The floor is the four marker cuts on the same text.
#include <QApplication>
#include <QFile>
#include <QTreeWidget>

#include "BenchReport.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "common/BoxText.h"
#include "generators/products/ProductExtraction.h"
#include "platform/net/Http.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {

// Resident-memory high-water mark in MiB, which clear_refs can reset to the present figure.
double highWaterMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return Bench::peakRssMiB();
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return Bench::peakRssMiB();
}

void resetHighWater() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// The test shop page with its products repeated, each padded with item-card markup to
// about 10 kB, until the page is `megabytes` long.
QString shopPage(int megabytes) {
    const QString source =
        Http::decodePage(TestHttpServer::pageBytes(QStringLiteral("products/shop-40.html")));
    const qsizetype from = source.indexOf(QLatin1String("<!--item-->"));
    const qsizetype to = source.indexOf(QLatin1String("<!--/item-->"));
    const qsizetype tail = source.lastIndexOf(QLatin1String("<!--/item-->")) + 12;
    const QString item = source.mid(from, to - from) +
                         QStringLiteral("<div class=\"sku-bar\"><span>S</span></div>\r\n").repeated(230);
    const qsizetype products = qsizetype(megabytes) * 1000 * 1000 / item.toUtf8().size();
    return source.left(from) + item.repeated(products) + source.mid(tail);
}

void setPageToRows(TestEnvironment& env, int megabytes) {
    QString page = shopPage(megabytes);
    const double mb = page.toUtf8().size() / 1e6;
    QWidget* w = WindowRegistry::instance().open(WindowId::BlockProductExtractor);
    QWidget* pageBox = control(w, QStringLiteral("编辑框1_xp"));
    auto* rows = control<QTreeWidget>(w, QStringLiteral("超级列表框2"));

    const auto box = [w](const char* name) { return control(w, QString::fromUtf8(name)); };
    const ProductExtraction::FieldMarkerBoxes markers{
        box("编辑框A_标题左边"), box("编辑框A_标题右边"), box("编辑框A_链接左边"), box("编辑框A_链接右边"),
        box("编辑框A_价格左边"), box("编辑框A_价格右边"), box("编辑框A_图片左边"), box("编辑框A_图片右边")};
    qsizetype cut = 0;
    const double floor =
        Bench::bestMs([&] { cut = ProductExtraction::ProductFields::cut(page, markers).titles.size(); });

    resetHighWater();
    const double base = highWaterMiB();
    // Every write of the box parses the page again, the same text too.
    const double ms = Bench::bestMs([&] { BoxText::set(pageBox, page); });
    const double added = (highWaterMiB() - base) * 1024 * 1024 / 1e6;
    if (rows->topLevelItemCount() != cut || cut == 0 || !env.messages.isEmpty()) qFatal("page rows are off");

    const QByteArray what =
        QStringLiteral("shop page of %1 MB (%2 products), set page -> rows").arg(megabytes).arg(cut).toUtf8();
    Bench::report(what.constData(), ms, floor, "ms", "speed >= 70 MB/s");
    const QByteArray speed =
        QStringLiteral("shop page of %1 MB, set page -> rows, speed").arg(megabytes).toUtf8();
    Bench::report(speed.constData(), mb / (ms / 1000), "MB/s", ">= 70 MB/s");
    const QByteArray memory =
        QStringLiteral("shop page of %1 MB, peak memory added per MB of page").arg(megabytes).toUtf8();
    Bench::report(memory.constData(), added / mb, "x", "<= 3x");
    env.reset();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestEnvironment env;
    setPageToRows(env, 20);
    setPageToRows(env, 100);
    return 0;
}
