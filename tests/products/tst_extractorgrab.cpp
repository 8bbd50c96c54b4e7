// suite-label: webengine
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include "ExtractorFixture.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "platform/BrowserGrab.h"
#include "shell/Globals.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using namespace ExtractorFixture;

// The grab of a page shown in one of the program's web views, end to end.
class ExtractorGrabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerStandIns(); }
    // QtTest calls this after every test function and every data row, so no route, logged request
    // or scripted cursor position carries over into the next run.
    void cleanup() {
        env.reset();
        server.clearRoutes();
        server.clearRequests();
        BrowserGrab::setCursorPos(std::nullopt);
    }

    void grabbedPageGivesRowsAndThumbnails_data();
    void grabbedPageGivesRowsAndThumbnails();
    void iconListPreviewsAndHandsOver();
    void olderAddressSetDrivesHiddenBrowser();

private:
    QString text(QWidget* w, const QString& name) { return BoxText::get(control<QWidget>(w, name)); }
    // A web view of the program showing a shop page, beside the extraction window.
    std::unique_ptr<QWebEngineView> showShopPage(const QString& file) {
        // Both routes go in before the load, because the page refers to picture addresses on the
        // same server.
        servePictures(server, 40);
        server.serve("/shop/" + file, page(server, file));
        auto view = std::make_unique<QWebEngineView>();
        // Inside the offscreen screen (800 x 600), clear of the extraction window.
        view->setGeometry(300, 0, 490, 590);
        view->show();
        // A failure comes back as a null pointer, which the caller checks with QVERIFY; that macro
        // returns without a value and so does not fit a helper with a result.
        if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
        // The spy has to exist before load() is called, otherwise an early loadFinished would be
        // missed. Its first argument tells whether the load succeeded.
        QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
        view->load(QUrl(server.url("/shop/" + file)));
        if (!loaded.wait(60000) || !loaded.first().first().toBool()) return nullptr;
        return view;
    }
    // Arms the radio button and lets the mouse go at the scripted cursor position.
    void grabAt(QWidget* extractor, const QPoint& global) {
        // The cursor position is scripted first, so that it is already in place when the release
        // makes the window look for what lies under the mouse.
        BrowserGrab::setCursorPos(global);
        auto* radio = control<QRadioButton>(extractor, "单选框1");
        QTest::mouseClick(radio, Qt::LeftButton);
        // Cleared between arming and releasing, so the log afterwards holds what the grab itself
        // asked for and not the web view's own loading of the page.
        server.clearRequests();
        // The local position is worked back from the global one. It lies outside the radio button,
        // and event and scripted cursor agree.
        QTest::mousePress(radio, Qt::LeftButton, {}, radio->mapFromGlobal(global));
        QTest::mouseRelease(radio, Qt::LeftButton, {}, radio->mapFromGlobal(global));
    }
    QListWidget* icons(QWidget* w) { return control<QListWidget>(w, "超级列表框1"); }
    QTreeWidget* report(QWidget* w) { return control<QTreeWidget>(w, "超级列表框2"); }

    TestEnvironment env;
    TestHttpServer server;
};

void ExtractorGrabTest::grabbedPageGivesRowsAndThumbnails_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("slot") << QString(WindowId::SlotProductExtractor);
    QTest::newRow("block") << QString(WindowId::BlockProductExtractor);
}

void ExtractorGrabTest::grabbedPageGivesRowsAndThumbnails() {
    QFETCH(QString, id);
    QWidget* w = WindowRegistry::instance().open(id);
    // At the origin the extraction window stays left of x = 300, where showShopPage() places the
    // view, so neither covers the other.
    w->move(0, 0);
    const auto view = showShopPage("shop-40.html");
    QVERIFY(view);
    // The view measures 490 x 590, so (245, 295) is its centre.
    const QPoint over = view->mapToGlobal(QPoint(245, 295));
    // A precondition of the grab: the point must resolve to a browser under the class name checked
    // here, or the release would change nothing.
    QCOMPARE(BrowserGrab::className(BrowserGrab::windowFromPoint(over)), QString("Internet Explorer_Server"));

    grabAt(w, over);
    QVERIFY(!control<QRadioButton>(w, "单选框1")->isChecked());
    const QString html = text(w, "编辑框1");
    // The root element as the old browser wrote it: no doctype, upper-case tags, bare simple values.
    QVERIFY(html.startsWith("<HTML><HEAD>"));
    QVERIFY(html.endsWith("</HTML>"));
    // Simple values such as photo and _blank lose their quotes, while href, alt and src keep them.
    // The cutting markers depend on exactly this spelling.
    QVERIFY(html.contains("<DT class=photo><A href=\"" + itemUrl(server, 1) +
                          "\" target=_blank><IMG alt=\"2014夏季新款韩版女装连衣裙 第1款\" src=\"" +
                          pictureUrl(server, 1) + "\" _ks_lazy_width=160></A></DT>"));
    QVERIFY(html.contains("<SPAN class=c-price>49.00</SPAN></DIV>"));
    QCOMPARE(text(w, "编辑框16"), "40标题40链接40价格40图片");

    QTreeWidget* rows = report(w);
    QCOMPARE(rows->topLevelItemCount(), 40);
    // Titles are the raw text between "alt=" and "src=", so the quotes and the trailing blank
    // belong to the value, and entities stay undecoded.
    const QList<std::pair<int, QStringList>> expected{
        {0, {"\"2014夏季新款韩版女装连衣裙 第1款\" ", "49.00"}},
        {2, {"T-shirt ", "69.00"}},  // a simple value stays unquoted
        {4, {"\"棉麻&amp;亚麻 宽松衬衫\" ", "89.00"}},
        {39, {"\"2014夏季新款韩版女装连衣裙 第40款\" ", "439.00"}},
    };
    for (const auto& [row, fields] : expected) {
        const QTreeWidgetItem* item = rows->topLevelItem(row);
        QCOMPARE(item->text(0), fields[0]);
        QCOMPARE(item->text(1), fields[1]);
        // Rows count from 0 and products from 1: row 4 must show picture 5 and item 5.
        QCOMPARE(item->text(2), pictureUrl(server, row + 1));
        QCOMPARE(item->text(3), itemUrl(server, row + 1));
    }

    // One GET per picture, in page order, and one 80 x 80 thumbnail each.
    QStringList pictures;
    for (int n = 1; n <= 40; ++n) pictures << QStringLiteral("/products/pic/%1.png").arg(n);
    // (The web view may still ask for the page's icon meanwhile.)
    QCOMPARE(server.requests().filter("/products/"), pictures);
    QCOMPARE(icons(w)->count(), 40);
    // Each of the two windows keeps its thumbnails in its own global list, so the id decides which
    // one to look at.
    const auto& thumbs = id == WindowId::SlotProductExtractor ? globals()->slotExtractorThumbnails
                                                              : globals()->blockExtractorThumbnails;
    // The optional must hold a value before the arrow operator may be used on it below.
    QVERIFY(thumbs.has_value());
    QCOMPARE(thumbs->size(), 40);
    for (int i : {0, 17, 39}) {
        QCOMPARE(thumbs->at(i).size(), QSize(80, 80));
        // Pixel (40, 40) is the middle of an 80 x 80 thumbnail. Thumbnail i belongs to product i +
        // 1, so a shifted or swapped picture shows as a wrong colour.
        QCOMPARE(thumbs->at(i).toImage().pixel(40, 40), pictureColor(i + 1).rgb());
        QCOMPARE(icons(w)->item(i)->text(), rows->topLevelItem(i)->text(0));
        QVERIFY(!icons(w)->item(i)->icon().isNull());
    }
    QVERIFY(!control<QWidget>(w, "图片框1")->isVisible());
    QVERIFY(env.messages.isEmpty());

    // The next grab, of a page without products, empties the lists and tells.
    const auto empty = showShopPage("shop-empty.html");
    QVERIFY(empty);
    grabAt(w, empty->mapToGlobal(QPoint(245, 295)));
    QCOMPARE(rows->topLevelItemCount(), 0);
    QCOMPARE(icons(w)->count(), 0);
    QCOMPARE(env.messageTexts(), QStringList{"这页没有商品了"});
    // The count line is appended to and never emptied between grabs, hence 40 and 0 in one string.
    QCOMPARE(text(w, "编辑框16"), "40标题40链接40价格40图片0标题0链接0价格0图片");
}

void ExtractorGrabTest::iconListPreviewsAndHandsOver() {
    QWidget* w = WindowRegistry::instance().open(WindowId::BlockProductExtractor);
    w->move(0, 0);
    const auto view = showShopPage("shop-40.html");
    QVERIFY(view);
    grabAt(w, view->mapToGlobal(QPoint(245, 295)));
    QListWidget* list = icons(w);
    QCOMPARE(list->count(), 40);
    control<QWidget>(w, "选择夹2")->setProperty("currentIndex", 0);
    QListWidgetItem* item = list->item(1);
    // Scrolling moves the items, so the rectangle is taken afterwards. It is in viewport
    // coordinates, which is why the mouse events go to viewport().
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();

    // The double click hides the canvas, so finding it visible further down proves that the
    // preview brought it back.
    QTest::mouseDClick(control<QWidget>(w, "画板1"), Qt::LeftButton);
    QVERIFY(!control<QWidget>(w, "画板1")->isVisible());
    // Forgets the forty thumbnail requests of the grab. Item 1 is product 2, so the preview must
    // ask for 2.png and no other picture.
    server.clearRequests();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(server.requests().filter("/products/"), QStringList{"/products/pic/2.png"});
    QVERIFY(control<QWidget>(w, "画板1")->isVisible());
    QCOMPARE(text(w, "编辑框11"), item->text());
    QVERIFY(WindowRegistry::instance().isOpen(WindowId::ProductBlockModuleGenerator));

    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    auto* target = control<QTreeWidget>(
        WindowRegistry::instance().find(WindowId::ProductBlockModuleGenerator), "超级列表框1");
    // One row after a left and a right press: the left one leaves no row in the generator.
    QCOMPARE(target->topLevelItemCount(), 1);
    QCOMPARE(target->topLevelItem(0)->text(0), report(w)->topLevelItem(1)->text(0));
    QCOMPARE(target->topLevelItem(0)->text(3), itemUrl(server, 2));
    QCOMPARE(report(w)->currentItem(), report(w)->topLevelItem(1));
}

void ExtractorGrabTest::olderAddressSetDrivesHiddenBrowser() {
    server.serve("/older/page", QByteArray("<html><body>older</body></html>"));
    QWidget* w = WindowRegistry::instance().open(WindowId::SlotProductExtractor);
    // The browser is created on demand: there is none right after opening, and setting the address
    // parts brings it up, hidden.
    QVERIFY(!w->findChild<QWebEngineView*>());
    BoxText::set(control<QWidget>(w, "编辑框3"), server.url("/older/"));
    BoxText::set(control<QWidget>(w, "编辑框4"), "page");
    // The address is put together from the parts, "/older/" + "page" + "", so the last box has to
    // be empty for the served route to match.
    BoxText::set(control<QWidget>(w, "编辑框6"), "");
    auto* browser = w->findChild<QWebEngineView*>("超文本浏览框1");
    QVERIFY(browser);
    QVERIFY(!browser->isVisible());
    // The browser loads asynchronously, so its address is polled for up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(browser->url().toString(), server.url("/older/page"), 30000);
    // Every new address empties the grabbed page, which parses as a page without products.
    QCOMPARE(text(w, "编辑框1"), "");
    // Several boxes are set in a row and each change may tell again, so the test asks for the
    // message without counting it.
    QVERIFY(env.messageTexts().contains("这页没有商品了"));
    QCOMPARE(icons(w)->count(), 0);
}

VANTRELO_TEST_MAIN(ExtractorGrabTest)
#include "tst_extractorgrab.moc"
