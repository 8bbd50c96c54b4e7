// The browser document on large pages: binding to 3,000 elements, the item-detail preview of a
// 2,400-element description, and the memory the first preview costs.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "BenchReport.h"
#include "TestEnvironment.h"
#include "platform/WebEngineSetup.h"
#include "platform/controls/CodeBox.h"
#include "shell/WindowRegistry.h"
#include "tools/BrowserDocument.h"
#include "tools/ItemDetailFetcher.h"

namespace {
// A page of `groups` × 10 elements of every family the document lists.
QString page(int groups) {
    // Each group adds one div, span, link, image, text input, checkbox, table, form, textarea and
    // select, so 300 groups make 3,000 listed elements. The row and cell inside each table come on
    // top and belong to no listed family.
    QString html = QStringLiteral("<html><body>");
    for (int i = 0; i < groups; ++i)
        html += QStringLiteral(
                    "<div id=\"d%1\"><span>%1</span><a href=\"#%1\">link</a><img src=\"data:,\" "
                    "width=\"1\"><input type=\"text\" value=\"%1\"><input type=\"checkbox\">"
                    "<table><tr><td>%1</td></tr></table><form></form><textarea></textarea><select></select></"
                    "div>")
                    .arg(i);
    return html + QStringLiteral("</body></html>");
}

// Turns the asynchronous runJavaScript into a blocking call: a local event loop spins until the
// callback has stored the value. The lambda holds references to locals, which is sound because the
// function cannot return before the callback has quit the loop. The page must therefore stay alive
// until it answers.
QVariant evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    QEventLoop loop;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        result = v;
        loop.quit();
    });
    loop.exec();
    return result;
}

bool load(QWebEngineView& view, const QString& html) {
    bool ok = false;
    QEventLoop loop;
    // Connected before setHtml, so the signal cannot be missed. With the loop as context object,
    // both this connection and the timer below end when the function returns, and a later load of
    // the same view never touches these locals.
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool success) {
        ok = success;
        loop.quit();
    });
    // After 30 seconds without loadFinished the loop ends anyway and ok is still false, so a
    // timeout reads as a failed load.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    view.setHtml(html, QUrl(QStringLiteral("http://127.0.0.1/")));
    loop.exec();
    return ok;
}

// One script round trip per element family: what indexing cannot do with less.
double familyFloorMs(QWebEnginePage* page) {
    return Bench::bestMs([page] {
        // Nine tags stand for ten listed families, since "input" covers text boxes and checkboxes
        // alike. Each call waits for its answer before the next one starts, so this is nine full
        // round trips.
        for (const char* tag : {"input", "table", "select", "textarea", "a", "div", "form", "img", "span"})
            evaluate(page, QStringLiteral("document.body.getElementsByTagName('%1').length").arg(tag));
    });
}
}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is constructed, so it has to be set
    // before that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    QApplication app(argc, argv);
    TestEnvironment env;

    // Memory first, while no web view has been made in this process.
    auto* fetcher = WindowRegistry::instance().open<ItemDetailFetcher>();
    auto* content = control<CodeBox>(fetcher, QStringLiteral("编辑框_内容"));
    auto* previewButton = control<QPushButton>(fetcher, QStringLiteral("按钮_浏览"));
    QString description;
    for (int i = 0; i < 600; ++i)
        description += QStringLiteral(
                           "<div><p style=\"color:#c00;font-size:20px\">第%1段 宝贝详情</p><img "
                           "src=\"data:,\"><a href=\"#%1\">链接</a></div>")
                           .arg(i);
    content->setText(description);  // 2,400 elements
    // A peak never falls, so this reading has to come before the click. The report sets the whole
    // later peak against it, not the difference: 100 MiB before and 180 after print as a ratio of
    // 1.80x. Web engine helper processes are not counted.
    const double before = Bench::peakRssMiB();
    previewButton->click();
    QEventLoop settle;  // let the page settle and paint
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    Bench::report("memory after the first preview (this process, peak)", Bench::peakRssMiB(), before, "MiB",
                  "at most 200 MiB");

    auto* view = fetcher->findChild<QWebEngineView*>();
    // The first preview has already been shown above, so these five runs time repeated previews
    // and leave out the one-time cost of the first.
    const double previewMs = Bench::bestMs([&] { previewButton->click(); }, 5);
    // The description goes into a single-quoted script literal, so its single quotes are escaped
    // to keep the literal from ending early. The closing 1 gives the script a plain number as its
    // result.
    const double writeFloorMs = Bench::bestMs(
        [&] {
            evaluate(view->page(), QStringLiteral("document.open(); document.write(%1); document.close(); 1")
                                       .arg(QStringLiteral("'") + QString(description).replace(u'\'', "\\'") +
                                            QStringLiteral("'")));
        },
        5);
    Bench::report("preview click, 2,400-element description", previewMs, writeFloorMs, "ms",
                  "under 300 ms; floor: the same write in one script call");

    QWebEngineView other;
    other.resize(800, 600);
    other.show();
    if (!load(other, page(300))) return 1;
    BrowserDocument doc;
    // Each run clears the document first, so that attaching is timed from the same state every
    // time.
    const double attachMs = Bench::bestMs([&] {
        doc.Clear();
        doc.Attach(std::nullopt, &other);
    });
    // Counted after the last attach and printed in the case name, so a family that was not fully
    // listed shows up as a figure below 3,000.
    const int listed = doc.DivCount() + doc.SpanCount() + doc.LinkCount() + doc.ImageCount() +
                       doc.TextInputCount() + doc.CheckboxCount() + doc.TableCount() + doc.FormCount() +
                       doc.TextAreaCount() + doc.SelectCount();
    Bench::report(qPrintable(QStringLiteral("attach to a page of %1 listed elements").arg(listed)), attachMs,
                  familyFloorMs(other.page()), "ms", "under 200 ms; floor: one script call per family");
    const double findMs = Bench::bestMs([&] { doc.FindDiv(QStringLiteral("none")); });
    // familyFloorMs makes nine calls, so a ninth of it is the mean cost of one round trip: 9 ms in
    // all gives a floor of 1 ms.
    Bench::report("find among 300 divs, no match", findMs, familyFloorMs(other.page()) / 9, "ms",
                  "one script call; floor: one round trip");
    env.reset();
    return 0;
}
