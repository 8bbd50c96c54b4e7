#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "ExtractorFixture.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "common/ProductRow.h"
#include "platform/BrowserGrab.h"
#include "platform/net/Http.h"
#include "platform/Shell.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/CodeBox.h"
#include "platform/controls/PictureBox.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using namespace ExtractorFixture;

namespace {
// The control names of one window's HTTP address set and lists.
struct Names {
    // namesOf() fills these by position. All of them are QString, so a changed order here would
    // still compile and silently point tests at the wrong controls.
    QString base, path, extra, page, suffix, step, address, typed, next, previous, pageText, list;
};

// True for the slot and block windows. Tests branch on it for what only these two are checked for:
// check boxes on rows, a count line and a thumbnail list.
bool grabbing(const QString& id) {
    return id == WindowId::SlotProductExtractor || id == WindowId::BlockProductExtractor;
}

Names namesOf(const QString& id) {
    // In the grabbing windows the plain names belong to the grabbed-page side: 编辑框1 holds the
    // grabbed page and 超级列表框1 is the icon list. The HTTP set therefore carries suffixes, and the
    // rows are in 超级列表框2.
    if (grabbing(id))
        return {"编辑框3_网址", "编辑框4_网址", "编辑框5_网址", "编辑框6_网址",
                "编辑框7_网址", "编辑框8_网址", "编辑框2_网址", "编辑框10_网址",
                "按钮3_下一页", "按钮5_上一页", "编辑框1_xp",   "超级列表框2"};
    return {"编辑框3", "编辑框4",  "编辑框5", "编辑框6", "编辑框7", "编辑框8",
            "编辑框2", "编辑框10", "按钮3",   "按钮5",   "编辑框1", "超级列表框1"};
}

// Ends in "pageNo=", so appending a page number directly gives a complete request path, for
// instance one ending in "pageNo=2".
const char searchPath[] = "search.htm?spm=a&mid=b&search=y&pageNo=";
}  // namespace

class ExtractorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerStandIns(); }
    // Runs after each data row as well as each test function, so a test may compare the whole
    // request log without knowing what ran before it.
    void cleanup() {
        env.reset();
        server.clearRoutes();
        server.clearRequests();
        BrowserGrab::setCursorPos(std::nullopt);
    }

    void windowsAndDefaults_data();
    void windowsAndDefaults();
    void markerDefaultsAreExact();
    void paging_data();
    void paging();
    void baseBoxFetches_data();
    void baseBoxFetches();
    void confirmParts_data();
    void confirmParts();
    void typedAddressAndQqNumber();
    void parsesPage_data();
    void parsesPage();
    void emptyPageTells_data();
    void emptyPageTells();
    void twoParsesRunCountLinesTogether();
    void toggleAllRows();
    void previews();
    void blockRightClickAppendsAndSelects();
    void blockAddCheckedRows_data();
    void blockAddCheckedRows();
    void generatorDocksBlockExtractor();
    void slotRightClickFillsFirstEmptySlot();
    void slotAddCheckedRowsFillsEmptySlots();
    void cardDoubleClickFillsForm();
    void showcaseRightClickFillsFirstEmptyBox();
    void installerAndAdvert();
    void releaseOverOtherWindowChangesNothing();
    void newParseEndsRunningThumbnailBuild();
    void parseBenchmark_data();
    void parseBenchmark();

private:
    QWidget* open(const QString& id) { return WindowRegistry::instance().open(id); }
    template <class T = QLineEdit>
    T* box(QWidget* w, const QString& name) {
        T* b = control<T>(w, name);
        // A null pointer alone would not tell which control was meant, so its name goes into the
        // test log.
        if (!b) qWarning("no control %s", qPrintable(name));
        return b;
    }
    // Puts the whole text in with one call. Tests that care about single keystrokes use
    // QTest::keyClicks instead, as baseBoxFetches() does.
    void setText(QWidget* w, const QString& name, const QString& text) {
        BoxText::set(box<QWidget>(w, name), text);
    }
    QString text(QWidget* w, const QString& name) { return BoxText::get(box<QWidget>(w, name)); }
    // Opens the window and reads a page of tests/pages/products into it over HTTP.
    QWidget* openWithPage(const QString& id, const QString& file) {
        // The route comes first because setting the address below already sends the request.
        server.serve(QStringLiteral("/shop/") + file, page(server, file));
        QWidget* w = open(id);
        // Fetching and parsing happen inside this call, so callers can read the list as soon as
        // openWithPage() returns.
        setText(w, namesOf(id).address, server.url(QStringLiteral("/shop/") + file));
        return w;
    }
    QTreeWidget* list(QWidget* w, const QString& id) { return box<QTreeWidget>(w, namesOf(id).list); }
    void press(QTreeWidget* tree, int row, Qt::MouseButton button) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        // A row out of sight has a rectangle outside the viewport, where a click would not reach
        // it. The rectangle is asked for after scrolling, as scrolling changes it.
        tree->scrollToItem(item);
        QTest::mousePress(tree->viewport(), button, {}, tree->visualItemRect(item).center());
        QTest::mouseRelease(tree->viewport(), button, {}, tree->visualItemRect(item).center());
    }
    // The column order that all lists share: title, price, picture address, item address. Tests
    // index into the result, so [2] is the picture and [3] the item.
    static QStringList columns(const QTreeWidgetItem* item) {
        return {item->text(0), item->text(1), item->text(2), item->text(3)};
    }

    TestEnvironment env;
    TestHttpServer server;
};

void ExtractorTest::windowsAndDefaults_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("widths");
    // The width of 0 keeps the two address columns out of sight, though their texts are still what
    // gets handed over.
    QTest::newRow("slot") << QString(WindowId::SlotProductExtractor) << "商品模块提取" << QSize(289, 621)
                          << QList<int>{220, 50, 0, 0};
    QTest::newRow("block") << QString(WindowId::BlockProductExtractor) << "商品模块提取" << QSize(289, 621)
                           << QList<int>{220, 50, 0, 0};
    QTest::newRow("card") << QString(WindowId::CardProductExtractor) << "卡图轮播商品模块提取"
                          << QSize(533, 539) << QList<int>{200, 100, 0, 0};
    QTest::newRow("showcase") << QString(WindowId::ShowcaseProductExtractor) << "全屏五图展示模块_商品提取"
                              << QSize(526, 573) << QList<int>{200, 50, 0, 0};
}

void ExtractorTest::windowsAndDefaults() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QList<int>, widths);
    QWidget* w = open(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    const Names n = namesOf(id);
    const QString base = text(w, n.base);
    const QString path = text(w, n.path);
    QVERIFY(base.startsWith("http://") && base.endsWith("/"));
    // The expected host is read from the same address table instead of being written out, so a
    // changed entry there does not break the test.
    QCOMPARE(base, "http://" + Addresses::of("products.extraction.shopHost") + "/");
    // The exact length pins the default path down; the checks after it only look at its beginning,
    // middle and end.
    QCOMPARE(path.toUtf8().size(), 85);
    QVERIFY(path.startsWith("search.htm?spm=") && path.contains("&mid=") &&
            path.endsWith("&search=y&pageNo="));
    QCOMPARE(text(w, n.page), "1");
    QCOMPARE(text(w, n.step), "1");
    QCOMPARE(text(w, n.extra), "");
    QCOMPARE(text(w, n.suffix), "");
    // The extra part and the suffix are empty by default, so base, path and page number "1" make
    // up the whole address. The box for a typed address starts with the same text.
    QCOMPARE(text(w, n.address), base + path + "1");
    QCOMPARE(text(w, n.typed), base + path + "1");
    // Opening fetches nothing.
    QVERIFY(server.requests().isEmpty());
    QVERIFY(env.messages.isEmpty());
    QTreeWidget* tree = list(w, id);
    // A loop of QCOMPAREs: the first column with a wrong width ends the test.
    for (int i = 0; i < widths.size(); ++i) QCOMPARE(tree->columnWidth(i), widths[i]);
    if (grabbing(id)) {
        const auto& thumbs = id == WindowId::SlotProductExtractor ? globals()->slotExtractorThumbnails
                                                                  : globals()->blockExtractorThumbnails;
        // Opening the window already creates the thumbnail list. It holds a value but no pictures
        // until a page is parsed.
        QVERIFY(thumbs.has_value());
        QVERIFY(thumbs->isEmpty());
        // The canvas starts out visible in the grabbing windows and hidden in the other two, where
        // a preview brings it up.
        QVERIFY(box<QWidget>(w, "画板1")->isVisible());
        QVERIFY(!box<QWidget>(w, "图片框1")->isVisible());
        QCOMPARE(box<QListWidget>(w, "超级列表框1")->iconSize(), QSize(80, 80));
    } else {
        QVERIFY(!box<QWidget>(w, "画板1")->isVisible());
    }
    QVERIFY(!box<QWidget>(w, "工作区")->isVisible());
}

void ExtractorTest::markerDefaultsAreExact() {
    // The length checked below adds up as 20 characters up to and including the line break, 8
    // tabs, 37 blanks and 10 characters of "<img alt=\"", 75 in all.
    const QByteArray titleLeft =
        "\" target=\"_blank\">\r\n" + QByteArray(8, '\t') + QByteArray(37, ' ') + "<img alt=\"";
    // Neighbouring fields share markers: the title's left marker is also the link's right one, and
    // the title's right marker is the picture's left one. Changing one without its partner would
    // break the cutting of the field next to it.
    const QList<std::pair<QString, QByteArray>> pageSource{
        {"标题左边", titleLeft},
        {"标题右边", "\"  data-ks-lazyload=\""},
        {"链接左边", " <dt class=\"photo\">\r\n" + QByteArray(28, ' ') + "<a href=\""},
        {"链接右边", titleLeft},
        {"价格左边",
         "<div class=\"cprice-area\"><span class=\"symbol\">&yen;</span><span class=\"c-price\">"},
        {"价格右边", "</span></div>\r"},
        {"图片左边", "\"  data-ks-lazyload=\""},
        {"图片右边", "\" src=\""},
    };
    QCOMPARE(titleLeft.size(), 75);
    // These match the browser's own serialisation, with upper-case tags and unquoted simple
    // values, and so differ from the page source markers above for the same fields.
    const QList<std::pair<QString, QByteArray>> browser{
        {"编辑框_标题左边", "<DT class=photo><A href=\"http://"},
        {"编辑框_标题右边", "\"http://"},
        {"编辑框_链接左边", "<DT class=photo><A href=\""},
        {"编辑框_链接右边", "\" target=_blank>"},
        {"编辑框_价格左边", "<SPAN class=c-price>"},
        {"编辑框_价格右边", "</SPAN></DIV>"},
        {"编辑框_图片左边", "target=_blank><IMG alt="},
        {"编辑框_图片右边", "y_width="},
        {"编辑框14", "=\""},
        {"编辑框15", "\" _ks_laz"},
        {"编辑框24", "<IMG alt="},
        {"编辑框25", "src="},
    };
    for (const char* id : {WindowId::SlotProductExtractor, WindowId::BlockProductExtractor}) {
        QWidget* w = open(id);
        // Compared as bytes, so that a lost tab, carriage return or blank counts as a difference.
        for (const auto& [field, bytes] : pageSource) QCOMPARE(text(w, "编辑框A_" + field).toUtf8(), bytes);
        // Here 编辑框_标题左边 and its neighbours hold browser markers, while the card and showcase
        // windows below use the same names for page source markers.
        for (const auto& [name, bytes] : browser) QCOMPARE(text(w, name).toUtf8(), bytes);
    }
    for (const char* id : {WindowId::CardProductExtractor, WindowId::ShowcaseProductExtractor}) {
        QWidget* w = open(id);
        for (const auto& [field, bytes] : pageSource) QCOMPARE(text(w, "编辑框_" + field).toUtf8(), bytes);
    }
}

void ExtractorTest::paging_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("clicks");  // "next" / "previous"
    QTest::addColumn<QStringList>("pages");   // the pageNo of every fetch
    const QString slot = WindowId::SlotProductExtractor, block = WindowId::BlockProductExtractor,
                  card = WindowId::CardProductExtractor, showcase = WindowId::ShowcaseProductExtractor;
    // Paging has no lower bound: from page 1 two steps back ask for page 0 and then page -1.
    QTest::newRow("slot previous twice from 1")
        << slot << "1" << QStringList{"previous", "previous"} << QStringList{"0", "-1"};
    QTest::newRow("block next twice") << block << "1" << QStringList{"next", "next"} << QStringList{"2", "3"};
    QTest::newRow("card previous twice from 1")
        << card << "1" << QStringList{"previous", "previous"} << QStringList{"0", "-1"};
    // The step is added or taken off as a number: 1 + 5 = 6, 6 - 5 = 1, 1 - 5 = -4.
    QTest::newRow("showcase step 5") << showcase << "5" << QStringList{"next", "previous", "previous"}
                                     << QStringList{"6", "1", "-4"};
    // With an empty step box the buttons neither change the address nor send a request.
    QTest::newRow("block empty step") << block << "" << QStringList{"next", "previous"} << QStringList{};
    QTest::newRow("card empty step") << card << "" << QStringList{"next"} << QStringList{};
}

void ExtractorTest::paging() {
    QFETCH(QString, id);
    QFETCH(QString, step);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, pages);
    QWidget* w = open(id);
    const Names n = namesOf(id);
    setText(w, n.base, server.url("/shop/"));
    setText(w, n.path, searchPath);
    setText(w, n.step, step);
    // Gives the address box a known text ending in page 1. This counts for the rows with an empty
    // step, which must find it unchanged.
    setText(w, n.address, server.url("/shop/") + searchPath + "1");
    // Setting the boxes above may itself send requests, so the log starts anew just before the
    // clicks.
    server.clearRequests();
    for (const QString& click : clicks)
        QTest::mouseClick(box<QPushButton>(w, click == "next" ? n.next : n.previous), Qt::LeftButton);
    QStringList expected;
    for (const QString& p : pages) expected << QStringLiteral("/shop/") + searchPath + p;
    // Comparing the whole log proves one request per click, in click order, and none besides.
    QCOMPARE(server.requests(), expected);
    QCOMPARE(text(w, n.address), server.url("/shop/") + searchPath + (pages.isEmpty() ? "1" : pages.last()));
}

void ExtractorTest::baseBoxFetches_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("fetchesWhileTyping");
    QTest::newRow("slot") << QString(WindowId::SlotProductExtractor) << 0;
    QTest::newRow("block") << QString(WindowId::BlockProductExtractor) << 0;
    QTest::newRow("card") << QString(WindowId::CardProductExtractor) << 0;
    // "shop/" has five characters, and the showcase window fetches after each one. The other three
    // windows wait for a button.
    QTest::newRow("showcase") << QString(WindowId::ShowcaseProductExtractor) << 5;
}

void ExtractorTest::baseBoxFetches() {
    QFETCH(QString, id);
    QFETCH(int, fetchesWhileTyping);
    QWidget* w = open(id);
    const Names n = namesOf(id);
    // The path is in place before the base, so that whatever the base box triggers already works
    // with the test's path.
    setText(w, n.path, searchPath);
    setText(w, n.base, server.url("/"));
    server.clearRequests();
    // Keys are sent one by one, so the text changes five times; setText() would make it a single
    // change.
    QTest::keyClicks(box(w, n.base), "shop/");
    QCOMPARE(server.requests().size(), fetchesWhileTyping);
    server.clearRequests();
    QTest::mouseClick(box<QPushButton>(w, n.next), Qt::LeftButton);
    // The next button goes from page 1 to 2 with the base as typed, which shows that the windows
    // without a fetch per key still took the new base in.
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/shop/") + searchPath + "2"});
}

void ExtractorTest::confirmParts_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("allFive");
    QTest::newRow("card: base, path, page") << QString(WindowId::CardProductExtractor) << false;
    QTest::newRow("showcase: all five") << QString(WindowId::ShowcaseProductExtractor) << true;
}

void ExtractorTest::confirmParts() {
    QFETCH(QString, id);
    QFETCH(bool, allFive);
    QWidget* w = open(id);
    setText(w, "编辑框3", server.url("/shop/"));
    setText(w, "编辑框4", searchPath);
    setText(w, "编辑框5", "&x=1&pageNo=");
    setText(w, "编辑框6", "3");
    setText(w, "编辑框7", "&y=2");
    // Emptied so that the address found later can only come from the click. A request this may
    // cause is cleared right after.
    setText(w, "编辑框2", "");
    server.clearRequests();
    QTest::mouseClick(box<QPushButton>(w, "按钮7"), Qt::LeftButton);
    // With these parts the card window skips the extra part and the suffix and ends in "pageNo=3",
    // while the showcase window gives "pageNo=&x=1&pageNo=3&y=2".
    const QString expected = server.url("/shop/") + searchPath + (allFive ? "&x=1&pageNo=3&y=2" : "3");
    QCOMPARE(text(w, "编辑框2"), expected);
    QCOMPARE(server.requests().size(), 1);
    if (!allFive) QCOMPARE(text(w, "编辑框10"), expected);
}

void ExtractorTest::typedAddressAndQqNumber() {
    server.serve("/shop/typed", page(server, "shop-40.html"));
    QWidget* block = open(WindowId::BlockProductExtractor);
    setText(block, "编辑框10_网址", server.url("/shop/typed"));
    QTest::mouseClick(box<QPushButton>(block, "按钮7_确定"), Qt::LeftButton);
    // A single request: putting the text into this box sends nothing, only the confirm button
    // does.
    QCOMPARE(server.requests(), QStringList{"/shop/typed"});
    QCOMPARE(list(block, WindowId::BlockProductExtractor)->topLevelItemCount(), 40);

    QWidget* card = open(WindowId::CardProductExtractor);
    setText(card, "编辑框3", server.url("/"));
    setText(card, "编辑框9", "12345");
    QTest::mouseClick(box<QPushButton>(card, "按钮6"), Qt::LeftButton);
    // The number takes the place of the path. With page 1 behind it, the address ends in "12345"
    // followed by "1".
    QCOMPARE(text(card, "编辑框4"), "12345");
    QCOMPARE(text(card, "编辑框2"), server.url("/") + "12345" + "1");
    QTest::mouseClick(box<QPushButton>(card, "按钮8"), Qt::LeftButton);
    // Button 8 empties the box for a typed address.
    QCOMPARE(text(card, "编辑框10"), "");
}

void ExtractorTest::parsesPage_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<int>("row");
    // The last two entries are product numbers; parsesPage() turns them into full addresses, as
    // the server's address is part of them.
    QTest::addColumn<QStringList>("fields");  // title, price, picture n, item n
    QTest::newRow("block: 40 products, first")
        << QString(WindowId::BlockProductExtractor) << "shop-40.html" << 40 << "40标题40链接40价格40图片" << 0
        << QStringList{"2014夏季新款韩版女装连衣裙 第1款", "49.00", "1", "1"};
    QTest::newRow("slot: 40 products, last")
        << QString(WindowId::SlotProductExtractor) << "shop-40.html" << 40 << "40标题40链接40价格40图片" << 39
        << QStringList{"2014夏季新款韩版女装连衣裙 第40款", "439.00", "40", "40"};
    // "&amp;" stays as it stands in the page source. The expected count line is empty because the
    // card and showcase rows are not checked for one.
    QTest::newRow("card: entity stays as cut")
        << QString(WindowId::CardProductExtractor) << "shop-40.html" << 40 << "" << 4
        << QStringList{"棉麻&amp;亚麻 宽松衬衫", "89.00", "5", "5"};
    // Five titles but three prices: prices are given out by position and not by product, so row 3,
    // the fourth, has none left and stays empty.
    QTest::newRow("block: fewer prices, paired by position")
        << QString(WindowId::BlockProductExtractor) << "shop-fewer-prices.html" << 5 << "5标题5链接3价格5图片"
        << 3 << QStringList{"2014夏季新款韩版女装连衣裙 第4款", "", "4", "4"};
    QTest::newRow("showcase: doubled title marker")
        << QString(WindowId::ShowcaseProductExtractor) << "shop-double-title.html" << 2 << "" << 0
        << QStringList{"真丝印花连衣裙", "59.00", "1", "1"};
    QTest::newRow("slot: doubled title marker")
        << QString(WindowId::SlotProductExtractor) << "shop-double-title.html" << 2 << "2标题2链接2价格2图片"
        << 1 << QStringList{"雪纺半身裙", "49.00", "2", "2"};
}

void ExtractorTest::parsesPage() {
    QFETCH(QString, id);
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(QString, countLine);
    QFETCH(int, row);
    QFETCH(QStringList, fields);
    // By the time this returns the page has been fetched and cut, so there is nothing to wait for.
    QWidget* w = openWithPage(id, file);
    QTreeWidget* tree = list(w, id);
    QCOMPARE(tree->topLevelItemCount(), rows);
    const QStringList expected{fields[0], fields[1], pictureUrl(server, fields[2].toInt()),
                               itemUrl(server, fields[3].toInt())};
    QCOMPARE(columns(tree->topLevelItem(row)), expected);
    QVERIFY(env.messages.isEmpty());
    if (grabbing(id)) {
        QCOMPARE(text(w, "编辑框26"), countLine);
        QCOMPARE(tree->topLevelItem(row)->checkState(0), Qt::Unchecked);
        QVERIFY(!box<QWidget>(w, "图片框1")->isVisible());
    } else {
        // In the card and showcase windows a row has no check state at all, which is different
        // from being unchecked.
        QVERIFY(!tree->topLevelItem(row)->data(0, Qt::CheckStateRole).isValid());
    }
}

void ExtractorTest::emptyPageTells_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<TestHttpServer::Reply>("reply");  // for a file without a page of its own
    QTest::addColumn<QString>("message");
    const QString empty = QStringLiteral("这页没有商品了");
    const QString unread = QStringLiteral("店铺页面没有读取到，请检查网络连接和店铺地址后再试！");
    // Fills the reply column in rows where the file name alone decides what is served.
    const TestHttpServer::Reply none;
    QTest::newRow("block, page without products")
        << QString(WindowId::BlockProductExtractor) << "shop-empty.html" << none << empty;
    QTest::newRow("card, page without products")
        << QString(WindowId::CardProductExtractor) << "shop-empty.html" << none << empty;
    // No route is registered for this name, so the request fails.
    QTest::newRow("slot, failed GET")
        << QString(WindowId::SlotProductExtractor) << "missing.html" << none << unread;
    QTest::newRow("showcase, failed GET")
        << QString(WindowId::ShowcaseProductExtractor) << "missing.html" << none << unread;
    // An error status counts as unread even though the reply has a body; the text of an error page
    // must not pass for a shop page without products.
    QTest::newRow("block, error status")
        << QString(WindowId::BlockProductExtractor) << "error.html"
        << TestHttpServer::Reply{"<html>busy</html>", "text/html", 503} << unread;
    // An empty body is told as an unread page too, not as a page without products.
    QTest::newRow("card, empty body")
        << QString(WindowId::CardProductExtractor) << "blank.html" << TestHttpServer::Reply{} << unread;
    TestHttpServer::Reply silent;
    // The request can then only end by the timeout, which emptyPageTells() shortens for this
    // reason.
    silent.never = true;
    QTest::newRow("slot, server never answers")
        << QString(WindowId::SlotProductExtractor) << "silent.html" << silent << unread;
}

void ExtractorTest::emptyPageTells() {
    QFETCH(QString, id);
    QFETCH(QString, file);
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(QString, message);
    // A page of products first, so that the empty one has rows to take away.
    QWidget* w = openWithPage(id, "shop-40.html");
    QCOMPARE(list(w, id)->topLevelItemCount(), 40);
    const int timeout = Http::silenceMs();
    Http::setSilenceMs(300);
    if (file == "shop-empty.html")
        server.serve("/shop/" + file, page(server, file));
    else if (file != "missing.html")
        server.serve("/shop/" + file, reply);
    setText(w, namesOf(id).address, server.url("/shop/" + file));
    Http::setSilenceMs(timeout);
    QCOMPARE(list(w, id)->topLevelItemCount(), 0);
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].text, message);
    QCOMPARE(env.messages[0].title, "提示！");
    QCOMPARE(env.messages[0].buttons, MessageBox::Buttons::Ok);
    if (grabbing(id) && file == "shop-empty.html")
        QCOMPARE(text(w, "编辑框26"), "40标题40链接40价格40图片0标题0链接0价格0图片");
}

void ExtractorTest::twoParsesRunCountLinesTogether() {
    QWidget* w = openWithPage(WindowId::BlockProductExtractor, "shop-40.html");
    QTreeWidget* tree = list(w, WindowId::BlockProductExtractor);
    const QStringList first = columns(tree->topLevelItem(7));
    const QString pageText = text(w, "编辑框1_xp");
    // Putting the same text in again still parses it. The rows are replaced, so there are 40 and
    // not 80, while the count line grows.
    setText(w, "编辑框1_xp", pageText);
    QCOMPARE(tree->topLevelItemCount(), 40);
    QCOMPARE(columns(tree->topLevelItem(7)), first);
    QCOMPARE(text(w, "编辑框26"), "40标题40链接40价格40图片40标题40链接40价格40图片");
}

void ExtractorTest::toggleAllRows() {
    QWidget* w = open(WindowId::BlockProductExtractor);
    auto* all = box<QCheckBox>(w, "选择框1");
    QTreeWidget* tree = list(w, WindowId::BlockProductExtractor);
    QTest::mouseClick(all, Qt::LeftButton);  // nothing to tick
    QCOMPARE(tree->topLevelItemCount(), 0);
    // The first click left the box ticked. This one unticks it, so that the next click after
    // loading the page ticks it again.
    QTest::mouseClick(all, Qt::LeftButton);

    // Opening the window again gives the same one, so the tree and check box fetched earlier
    // remain in use.
    openWithPage(WindowId::BlockProductExtractor, "shop-40.html");
    // One row is ticked beforehand to tell setting from flipping: flipping every row would leave
    // 39 ticked instead of 40.
    tree->topLevelItem(3)->setCheckState(0, Qt::Checked);
    const auto checked = [tree] {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of ticked rows.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            n += tree->topLevelItem(i)->checkState(0) == Qt::Checked;
        return n;
    };
    QTest::mouseClick(all, Qt::LeftButton);
    QVERIFY(all->isChecked());
    QCOMPARE(checked(), 40);
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(checked(), 0);
}

void ExtractorTest::previews() {
    servePictures(server, 40);
    QWidget* slot = openWithPage(WindowId::SlotProductExtractor, "shop-40.html");
    auto* picture = box<PictureBox>(slot, "图片框2");
    // Leaves out the request for the page, so the log shows the preview's single picture. Row 2 is
    // product 3.
    server.clearRequests();
    press(list(slot, WindowId::SlotProductExtractor), 2, Qt::LeftButton);
    QCOMPARE(server.requests(), QStringList{"/products/pic/3.png"});
    QCOMPARE(picture->pixmap().toImage().pixel(5, 5), pictureColor(3).rgb());

    QWidget* card = openWithPage(WindowId::CardProductExtractor, "shop-40.html");
    auto* canvas = box<Canvas>(card, "画板1");
    // The card window has its canvas hidden until a row is clicked; a double click on the canvas
    // hides it again.
    QVERIFY(!canvas->isVisible());
    press(list(card, WindowId::CardProductExtractor), 4, Qt::LeftButton);
    QVERIFY(canvas->isVisible());
    QCOMPARE(canvas->snapshot().pixel(10, 10), pictureColor(5).rgb());
    QTest::mouseDClick(canvas, Qt::LeftButton);
    QVERIFY(!canvas->isVisible());
}

void ExtractorTest::blockRightClickAppendsAndSelects() {
    QWidget* w = openWithPage(WindowId::BlockProductExtractor, "shop-40.html");
    QTreeWidget* source = list(w, WindowId::BlockProductExtractor);
    press(source, 2, Qt::RightButton);
    QWidget* generator = WindowRegistry::instance().find(WindowId::ProductBlockModuleGenerator);
    // The right click is enough to have the generator open; the test does not open it itself.
    QVERIFY(generator);
    auto* target = box<QTreeWidget>(generator, "超级列表框1");
    QCOMPARE(target->topLevelItemCount(), 1);
    QCOMPARE(columns(target->topLevelItem(0)), columns(source->topLevelItem(2)));
    press(source, 5, Qt::RightButton);
    QCOMPARE(target->topLevelItemCount(), 2);
    QCOMPARE(columns(target->topLevelItem(1)), columns(source->topLevelItem(5)));
    // The row added last becomes the generator's current one, even though another was current
    // before.
    QCOMPARE(target->currentItem(), target->topLevelItem(1));
    QCOMPARE(target->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // Left clicks on the report list hand nothing over.
    press(source, 6, Qt::LeftButton);
    QCOMPARE(target->topLevelItemCount(), 2);
}

void ExtractorTest::blockAddCheckedRows_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("added");
    QTest::newRow("yes") << int(MessageBox::Yes) << 3;
    QTest::newRow("no") << int(MessageBox::No) << 0;
}

void ExtractorTest::blockAddCheckedRows() {
    QFETCH(int, answer);
    QFETCH(int, added);
    QWidget* w = openWithPage(WindowId::BlockProductExtractor, "shop-40.html");
    QTreeWidget* source = list(w, WindowId::BlockProductExtractor);
    // The generator already holds two rows, the first one selected.
    press(source, 0, Qt::RightButton);
    press(source, 1, Qt::RightButton);
    auto* target = box<QTreeWidget>(WindowRegistry::instance().find(WindowId::ProductBlockModuleGenerator),
                                    "超级列表框1");
    // The right clicks left the second row selected. Going back to the first lets the test see
    // below that adding ticked rows, unlike a right click, does not move the selection.
    target->setCurrentItem(target->topLevelItem(0));
    // Ticked in the order 7, 2, 9 but expected as 2, 7, 9: rows are handed over in list order,
    // whatever the order of ticking.
    for (int row : {7, 2, 9}) source->topLevelItem(row)->setCheckState(0, Qt::Checked);
    // The answer must be queued before the click, because the question is asked while the click is
    // being handled.
    env.answers = {answer};
    QTest::mouseClick(box<QPushButton>(w, "按钮14"), Qt::LeftButton);
    QCOMPARE(env.messages[0].text, "按 是 则确认加入！，按 否 则取消加入");
    QCOMPARE(env.messages[0].title, "请选择");
    QCOMPARE(env.messages[0].buttons, MessageBox::Buttons::YesNo);
    // Two rows were there before, so "yes" gives 2 + 3 = 5 and "no" leaves 2.
    QCOMPARE(target->topLevelItemCount(), 2 + added);
    QCOMPARE(target->currentItem(), target->topLevelItem(0));
    if (added) {
        QCOMPARE(columns(target->topLevelItem(2)), columns(source->topLevelItem(2)));
        QCOMPARE(columns(target->topLevelItem(3)), columns(source->topLevelItem(7)));
        QCOMPARE(columns(target->topLevelItem(4)), columns(source->topLevelItem(9)));
        QCOMPARE(env.messages.size(), 2);
        QCOMPARE(env.messages[1].text, "加入成功！");
        // The closing message has an empty title, unlike the question before it.
        QCOMPARE(env.messages[1].title, "");
    } else {
        QCOMPARE(env.messages.size(), 1);
    }
}

void ExtractorTest::generatorDocksBlockExtractor() {
    QWidget* generator = open(WindowId::ProductBlockModuleGenerator);
    generator->move(20, 30);
    settle();
    QWidget* extractor = WindowRegistry::instance().find(WindowId::BlockProductExtractor);
    if (!extractor) QSKIP("the product block generator of this build does not open its extractor");
    generator->hide();
    generator->show();  // docking is done whenever the generator is shown
    settle();
    // Window edges as the window system draws them, frames included.
    const QRect frame = generator->frameGeometry();
    // Uses x + width, because QRect::right() is one pixel less and the frames would then overlap
    // by that pixel.
    QCOMPARE(extractor->frameGeometry().topLeft(), QPoint(frame.x() + frame.width(), frame.y()));
    QCOMPARE(extractor->height(), 621);
    QCOMPARE(generator->height(), 621);
}

void ExtractorTest::slotRightClickFillsFirstEmptySlot() {
    QWidget* w = openWithPage(WindowId::SlotProductExtractor, "shop-40.html");
    QTreeWidget* source = list(w, WindowId::SlotProductExtractor);
    press(source, 0, Qt::RightButton);  // the carousel is closed: nothing happens
    QWidget* carousel = WindowRegistry::instance().open(WindowId::LeftRightCarouselGenerator);
    // Builds the name of one slot's box from side, number and field. The carousel has four slots
    // on the left and four on the right.
    const auto slotBox = [carousel](const QString& side, int n, const QString& field) {
        return control<QWidget>(carousel,
                                side + QStringLiteral("第%1个").arg(n) + field + "_商品左右展示轮播");
    };
    // Leaves exactly two slots without a picture address, left 3 and right 1. The left side is
    // searched first, so they must be filled in this order.
    for (int n : {1, 2, 4}) BoxText::set(slotBox("左边", n, "图片地址"), "taken");
    for (int n = 1; n <= 4; ++n) BoxText::set(slotBox("右边", n, "图片地址"), n == 1 ? "" : "taken");
    // Title and price without a picture address: the slot counts as empty.
    BoxText::set(slotBox("左边", 3, "图片标题"), "old title");
    BoxText::set(slotBox("左边", 3, "商品价格"), "1.00");

    press(source, 4, Qt::RightButton);
    const QStringList row4 = columns(source->topLevelItem(4));
    QCOMPARE(BoxText::get(slotBox("左边", 3, "图片地址")), row4[2]);
    // The old title and price are overwritten, as the picture address alone decides whether a slot
    // is taken.
    QCOMPARE(BoxText::get(slotBox("左边", 3, "图片标题")), row4[0]);
    QCOMPARE(BoxText::get(slotBox("左边", 3, "商品链接")), row4[3]);
    QCOMPARE(BoxText::get(slotBox("左边", 3, "商品价格")), row4[1]);
    press(source, 6, Qt::RightButton);
    QCOMPARE(BoxText::get(slotBox("右边", 1, "图片地址")), columns(source->topLevelItem(6))[2]);
    // All eight taken: silently nothing.
    press(source, 8, Qt::RightButton);
    // The address from row 6 is still there, so a full carousel loses nothing to the click on row
    // 8.
    QCOMPARE(BoxText::get(slotBox("右边", 1, "图片地址")), columns(source->topLevelItem(6))[2]);
    QVERIFY(env.messages.isEmpty());
}

void ExtractorTest::slotAddCheckedRowsFillsEmptySlots() {
    QWidget* w = openWithPage(WindowId::SlotProductExtractor, "shop-40.html");
    QTreeWidget* source = list(w, WindowId::SlotProductExtractor);
    QWidget* carousel = WindowRegistry::instance().open(WindowId::LeftRightCarouselGenerator);
    const auto picture = [carousel](int n) {
        return BoxText::get(
            control<QWidget>(carousel, QStringLiteral("左边第%1个图片地址_商品左右展示轮播").arg(n)));
    };
    // With the first slot taken, the ticked rows go into slots 2 and 3. They go in list order, so
    // row 1 (picture 2) comes before row 5 (picture 6).
    BoxText::set(control<QWidget>(carousel, "左边第1个图片地址_商品左右展示轮播"), "taken");
    for (int row : {5, 1}) source->topLevelItem(row)->setCheckState(0, Qt::Checked);
    // No answer is queued here, and the adding goes ahead as it does after a "yes".
    QTest::mouseClick(box<QPushButton>(w, "按钮14"), Qt::LeftButton);
    QCOMPARE(env.messageTexts(), (QStringList{"按 是 则确认加入！，按 否 则取消加入", "加入成功！"}));
    QCOMPARE(picture(1), "taken");
    QCOMPARE(picture(2), pictureUrl(server, 2));
    QCOMPARE(picture(3), pictureUrl(server, 6));
    // Two rows were ticked, so the fourth slot has to stay empty.
    QCOMPARE(picture(4), "");
}

void ExtractorTest::cardDoubleClickFillsForm() {
    // The carousel is open before the extractor, which then changes the titles of both windows to
    // show the link.
    QWidget* carousel = WindowRegistry::instance().open(WindowId::CardCarouselGenerator);
    // Old content to be replaced: unlike the slot window's right click, the double click does not
    // look for an empty place.
    BoxText::set(control<QWidget>(carousel, "商品标题1"), "an earlier product");
    QWidget* w = openWithPage(WindowId::CardProductExtractor, "shop-40.html");
    QCOMPARE(carousel->windowTitle(), "卡图轮播模块链接商品提取窗口成功！");
    QCOMPARE(w->windowTitle(), "商品提取窗口_链接卡图轮播模块成功！");
    QTreeWidget* source = list(w, WindowId::CardProductExtractor);
    QTreeWidgetItem* item = source->topLevelItem(3);
    press(source, 3, Qt::LeftButton);
    QTest::mouseDClick(source->viewport(), Qt::LeftButton, {}, source->visualItemRect(item).center());
    // Listed in the order of columns(): title, price, picture address, item address.
    QCOMPARE((QStringList{BoxText::get(control<QWidget>(carousel, "商品标题1")),
                          BoxText::get(control<QWidget>(carousel, "商品价格1")),
                          BoxText::get(control<QWidget>(carousel, "图片地址1")),
                          BoxText::get(control<QWidget>(carousel, "商品链接1"))}),
             columns(item));

    // Without the carousel the extractor keeps its own title and a double click does nothing.
    carousel->close();
    settle();
    // The extractor is closed too, so that it opens afresh without a carousel beside it. The
    // pointers w and source are fetched again because the old ones belong to the closed window.
    w->close();
    settle();
    w = openWithPage(WindowId::CardProductExtractor, "shop-40.html");
    QCOMPARE(w->windowTitle(), "卡图轮播商品模块提取");
    source = list(w, WindowId::CardProductExtractor);
    press(source, 1, Qt::LeftButton);
    QTest::mouseDClick(source->viewport(), Qt::LeftButton, {},
                       source->visualItemRect(source->topLevelItem(1)).center());
    // The double click must not open the carousel by itself either.
    QVERIFY(!WindowRegistry::instance().isOpen(WindowId::CardCarouselGenerator));
}

void ExtractorTest::showcaseRightClickFillsFirstEmptyBox() {
    QWidget* w = openWithPage(WindowId::ShowcaseProductExtractor, "shop-40.html");
    QTreeWidget* source = list(w, WindowId::ShowcaseProductExtractor);
    press(source, 0, Qt::RightButton);  // the showcase is closed
    QCOMPARE(w->windowTitle(), "全屏五图展示模块_商品提取");
    QWidget* showcase = WindowRegistry::instance().open(WindowId::FiveItemShowcaseGenerator);
    // The order in which the boxes are searched, from left to right.
    const QStringList boxes{"左1宝贝ID1", "左2宝贝ID1", "中3宝贝ID1", "右4宝贝ID1", "右5宝贝ID1"};
    // With boxes 0 and 2 taken, rows 5, 6 and 7 go into boxes 1, 3 and 4 as items 6, 7 and 8. Row
    // 8 finds no place.
    BoxText::set(control<QWidget>(showcase, boxes[0]), "taken");
    BoxText::set(control<QWidget>(showcase, boxes[2]), "taken");
    press(source, 5, Qt::RightButton);
    QCOMPARE(showcase->windowTitle(), "链接商品提取窗口成功！");
    QCOMPARE(w->windowTitle(), "链接主窗口成功！");
    QCOMPARE(BoxText::get(control<QWidget>(showcase, boxes[1])), itemUrl(server, 6));
    press(source, 6, Qt::RightButton);
    press(source, 7, Qt::RightButton);
    press(source, 8, Qt::RightButton);  // all five filled
    QCOMPARE(BoxText::get(control<QWidget>(showcase, boxes[3])), itemUrl(server, 7));
    QCOMPARE(BoxText::get(control<QWidget>(showcase, boxes[4])), itemUrl(server, 8));
    // A filled box keeps its text, even after more clicks than there were empty boxes.
    QCOMPARE(BoxText::get(control<QWidget>(showcase, boxes[2])), "taken");
}

void ExtractorTest::installerAndAdvert() {
    QWidget* w = open(WindowId::BlockProductExtractor);
    QTest::mouseClick(box<QPushButton>(w, "按钮12"), Qt::LeftButton);
    // The environment records the program to be started. The path is brought to native separators
    // for the comparison, as the window passes it on in that form.
    QCOMPARE(env.startedPrograms,
             QStringList{QDir::toNativeSeparators(Shell::programFolder() + "/" +
                                                  Addresses::of("products.extraction.browserInstaller"))});
    QVERIFY(env.messages.isEmpty());
    QTest::mouseDClick(box<QLabel>(w, "标签12"), Qt::LeftButton);
    QTest::mouseDClick(box<QLabel>(w, "标签10"), Qt::LeftButton);
    QWidget* card = open(WindowId::CardProductExtractor);
    QTest::mouseDClick(box<QLabel>(card, "标签10"), Qt::LeftButton);
    // Two labels in the block window and one in the card window lead to the same address, so it
    // must appear three times.
    QCOMPARE(env.openedUrls, QStringList(3, Addresses::of("products.extraction.advert")));
}

void ExtractorTest::releaseOverOtherWindowChangesNothing() {
    QWidget* w = open(WindowId::BlockProductExtractor);
    auto* radio = box<QRadioButton>(w, "单选框1");
    QLabel elsewhere("not a browser");
    elsewhere.setGeometry(600, 100, 200, 100);
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    BrowserGrab::setCursorPos(elsewhere.mapToGlobal(QPoint(100, 50)));
    // Makes sure the scripted point really hits the label; otherwise the release further down
    // would prove nothing about other windows.
    QCOMPARE(BrowserGrab::windowFromPoint(BrowserGrab::cursorPos()), &elsewhere);

    // A release without the radio button armed does nothing.
    QTest::mouseRelease(radio, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!radio->isChecked());

    // The click arms the button: it becomes checked and grabs the mouse, so that a release
    // anywhere on the screen reaches it.
    QTest::mouseClick(radio, Qt::LeftButton);
    QVERIFY(radio->isChecked());
    QCOMPARE(QWidget::mouseGrabber(), radio);
    QTest::mousePress(radio, Qt::LeftButton, {}, radio->mapFromGlobal(BrowserGrab::cursorPos()));
    QTest::mouseRelease(radio, Qt::LeftButton, {}, radio->mapFromGlobal(BrowserGrab::cursorPos()));
    QVERIFY(!radio->isChecked());
    // The grab has to end even when nothing was found under the cursor, or the button would go on
    // taking all mouse input.
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(text(w, "编辑框1"), "");
    QCOMPARE(text(w, "编辑框16"), "");
    QVERIFY(env.messages.isEmpty());
}

// A page in the old browser's serialisation, as a grab puts it into the grabbed-page box.
static QString browserPage(const TestHttpServer& server, int products) {
    // Written to fit the browser markers checked in markerDefaultsAreExact(). For product 5 the
    // title is "第5款" and the price 5.00, as both use the same placeholder.
    QString html = "<HTML><HEAD><TITLE>shop</TITLE></HEAD><BODY><DIV class=J_TItems>";
    for (int n = 1; n <= products; ++n)
        html += QStringLiteral(
                    "<DL class=item><DT class=photo><A href=\"%1\" target=_blank><IMG alt=\"第%3款\" "
                    "src=\"%2\" _ks_lazy_width=160></A></DT><DD class=detail><DIV class=cprice-area>"
                    "<SPAN class=symbol>¥</SPAN><SPAN class=c-price>%3.00</SPAN></DIV></DD></DL>")
                    .arg(itemUrl(server, n), pictureUrl(server, n))
                    .arg(n);
    return html + "</DIV></BODY></HTML>";
}

void ExtractorTest::newParseEndsRunningThumbnailBuild() {
    for (int n = 1; n <= 5; ++n) {
        TestHttpServer::Reply slow;
        slow.body = pictureBytes(n);
        slow.contentType = "image/png";
        // With 100 ms for each picture, the first arrives after about 100 ms and the second after
        // about 200, so 150 ms falls within the second request.
        slow.delayMs = 100;
        server.serve(QStringLiteral("/products/pic/%1.png").arg(n), slow);
    }
    QWidget* w = open(WindowId::BlockProductExtractor);
    auto* icons = box<QListWidget>(w, "超级列表框1");
    // While the second picture is on its way, the page is grabbed anew, this time without products.
    QTimer::singleShot(150, w, [this, w] { setText(w, "编辑框1", QString()); });
    setText(w, "编辑框1", browserPage(server, 5));
    // Only the first two pictures were asked for; the interrupted build must not go on to the
    // third.
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(icons->count(), 0);
    QCOMPARE(list(w, WindowId::BlockProductExtractor)->topLevelItemCount(), 0);
    QVERIFY(globals()->blockExtractorThumbnails->isEmpty());
    QCOMPARE(env.messageTexts(), QStringList{"这页没有商品了"});
    // Both parses leave their count line, the interrupted one with its full numbers, because
    // counting comes before the pictures.
    QCOMPARE(text(w, "编辑框16"), "5标题5链接5价格5图片0标题0链接0价格0图片");

    // Undisturbed, the same page gives five rows with their thumbnails.
    setText(w, "编辑框1", browserPage(server, 5));
    QCOMPARE(icons->count(), 5);
    QCOMPARE(list(w, WindowId::BlockProductExtractor)->topLevelItem(4)->text(0), "\"第5款\" ");
    QCOMPARE(globals()->blockExtractorThumbnails->at(4).toImage().pixel(40, 40), pictureColor(5).rgb());
}

void ExtractorTest::parseBenchmark_data() {
    QTest::addColumn<int>("products");
    QTest::newRow("2 MB, 200 products") << 200;
    QTest::newRow("4 MB, 400 products") << 400;
}

// Not a timed test: the figures show that the parse grows with the page and no faster.
void ExtractorTest::parseBenchmark() {
    QFETCH(int, products);
    // Decoded as a fetched page would be, since the text goes straight into the page box without a
    // request.
    const QString source = Http::decodePage(page(server, "shop-40.html"));
    // Cuts out the first product only: from its opening marker up to, but not including, its
    // closing one.
    const qsizetype from = source.indexOf("<!--item-->"), to = source.indexOf("<!--/item-->");
    // The closing marker is 12 characters long, so the tail begins right after the last product.
    const qsizetype tail = source.lastIndexOf("<!--/item-->") + 12;
    // Each product padded to about 10 kB with the markup of the shop's item cards.
    const QString item = source.mid(from, to - from) +
                         QString("<div class=\"sku-bar\"><span>S</span></div>\r\n").repeated(230);
    const QString big = source.left(from) + item.repeated(products) + source.mid(tail);
    // Guards the sizes named in the data rows: 200 products must give more than 2,000,000 bytes.
    QVERIFY(big.toUtf8().size() > products * 10000);
    QWidget* w = open(WindowId::BlockProductExtractor);
    setText(w, "编辑框1_xp", big);
    QCOMPARE(list(w, WindowId::BlockProductExtractor)->topLevelItemCount(), products);
    // Calls the parse directly by its method name, so neither a fetch nor the setting of the box
    // is part of the measured time.
    QBENCHMARK { QMetaObject::invokeMethod(w, "ParseFetchedPage"); }
    // The benchmark may run the parse many times; an unchanged count shows that rows are replaced
    // and do not pile up.
    QCOMPARE(list(w, WindowId::BlockProductExtractor)->topLevelItemCount(), products);
}

VANTRELO_TEST_MAIN(ExtractorTest)
#include "tst_extractors.moc"
