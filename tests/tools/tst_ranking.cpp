/*
 * Drives the search rank window from its own boxes, buttons and lists against a local HTTP server,
 * then checks the requests that came in, the rows listed and the messages shown. A typical test
 * registers page bodies on the server, calls openWindow(), sets boxes, clicks, and compares. The
 * environment and server objects are shared by all tests, so cleanup() empties them between runs.
 * The date source is shared too and is fixed for the whole run, because the date is part of the
 * search address and so of the paths that tests register.
 */
#include <QBuffer>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/Dialogs.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/CodeBox.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"
#include "shell/WindowRegistry.h"
#include "tools/SearchRankQuery.h"

namespace {
const QString startMessage = QStringLiteral("系统提示！开始查询，请稍等！");
const QString foundMessage = QStringLiteral("已经查到一个！");
const QString doneMessage = QStringLiteral("本次设定页数查询完成！");
const QString stopStart = QStringLiteral("已经查询完成了！如果没有你的店铺，还需要优化哦，");
const QString owner = QStringLiteral("小店掌柜");
// Stands between the keyword and the date in a composed address. The address tests and
// searchPath() both build on it, so a change here moves all expected addresses together.
const QString fixedTail =
    QStringLiteral("=all&search_type=item&sourceId=tb.index&spm=&initiative_id=tbindexz_");

// Flattens a row into one list, so that a single QCOMPARE covers all its columns and a failure
// shows the index of the one that differs.
QStringList rowTexts(const QTreeWidgetItem* item) {
    QStringList out;
    for (int c = 0; c < item->columnCount(); ++c) out << item->text(c);
    return out;
}

// Encodes a small one-colour picture in memory. The buffer writes into bytes and has to be open
// for writing before the image is saved to it.
QByteArray pngOf(QColor color) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}  // namespace

class RankingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // With this date the address carries 201448: year, month and day are joined without zero
        // padding. searchPath() has the same digits written in, so the two must change together.
        SearchRankQuery::setDateSource([] { return QDate(2014, 4, 8); });
    }
    void cleanupTestCase() { SearchRankQuery::setDateSource({}); }
    // Qt Test calls this after each test function and after each row of a data-driven one, so
    // routes and recorded requests do not leak into the next row's counts.
    void cleanup() {
        env.reset();
        server.clearRoutes();
        server.clearRequests();
    }

    void creation();
    // Qt Test pairs a slot ending in _data with the test of the same name: it fills the table
    // first, then the test runs once per row and reads it with QFETCH.
    void composeSearchUrl_data();
    void composeSearchUrl();
    void pagingButtonsComposeWithoutFetching();
    void searchUntilAPageListsNothing();
    void tenPagesWithTheirOffsets();
    void unreadablePageIsNotReportedAsDone();
    void pageTotals_data();
    void pageTotals();
    void emptyOwnerMatchesRowsWithoutOwner();
    void keywordChangeEmptiesOnlyFirstList();
    void listEvents_data();
    void listEvents();
    void itemLinksOpenOnlyAsWebAddresses_data();
    void itemLinksOpenOnlyAsWebAddresses();
    void ownerAndTitleCutWhereTheIdsStand_data();
    void ownerAndTitleCutWhereTheIdsStand();
    void settingsAndMarkerPanels();
    void pageTextTools();

private:
    // Points the search at the local server by replacing the address part before the keyword, then
    // sets the keyword that searchPath() expects. Other boxes keep the values the window opens
    // with, which several tests rely on, such as the total of ten pages.
    SearchRankQuery* openWindow() {
        auto* w = WindowRegistry::instance().open<SearchRankQuery>();
        box(w, "编辑框4")->setText(server.url("/search?q="));
        box(w, "编辑框9")->setText("dress");
        return w;
    }
    static QLineEdit* box(QWidget* w, const char* name) { return control<QLineEdit>(w, name); }
    static QTreeWidget* list(QWidget* w, const char* name) { return control<QTreeWidget>(w, name); }
    static void click(QWidget* w, const char* name) {
        auto* b = control<QPushButton>(w, name);
        // A failed check returns from click() alone, not from the calling test, which runs on and
        // may report follow-up failures. The name is passed as the message to show which button
        // was not found.
        QVERIFY2(b, name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The server path the window fetches for a page variable, with the test's settings.
    QString searchPath(int offset) const {
        // Builds the whole address, then cuts off the server's base, since routes are registered
        // by path. For offset 40 the result starts with "/search?q=dress=all" and ends with
        // "&s=40".
        const QString address = server.url("/search?q=") + "dress" + fixedTail + "201448" +
                                "&tab=all&promote=0&bcoffset=-5&s=" + QString::number(offset);
        return address.mid(server.url("").size());
    }
    // Lists the result offsets asked for, in request order. The prefix test leaves out picture
    // requests, and section() with -1 takes what follows the last "&s=", so "...&bcoffset=-5&s=80"
    // gives "80".
    QStringList searchOffsets() const {
        QStringList out;
        for (const QString& r : server.requests())
            if (r.startsWith("/search?")) out << r.section("&s=", -1);
        return out;
    }
    QByteArray page(const QString& file) const {
        return TestHttpServer::pageBytes("tools/ranking/" + file)
            .replace("PICTURE_HOST", server.url("").mid(7).toLatin1());
    }

    TestEnvironment env;
    TestHttpServer server;
};

// Opens the window directly instead of through openWindow(), because the values it starts with are
// what is checked here.
void RankingTest::creation() {
    auto* w = WindowRegistry::instance().open<SearchRankQuery>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Ostrel淘宝商品排名查询助手-专用"));
    QCOMPARE(globals()->pageText, std::optional<QString>(QStringLiteral("欲取中间的文本：\r\n\r\n")));
    // The address box is already filled before any click, using the placeholder keyword and page
    // variable 0.
    QCOMPARE(box(w, "编辑框2")->text(), Addresses::of("tools.searchHost") + "/search?q=要搜索的关键词" +
                                            fixedTail + "201448&tab=all&promote=0&bcoffset=-5&s=0");
    // Later tests read cells by these positions: 0 page, 1 page address, 2 rank, 3 shop id, 4
    // owner, 5 item id, 6 title, 7 price, 8 sales, 9 picture, 10 link.
    const QStringList headers{"第几页",   "第几页的网址", "第几名",   "店铺ID",   "店主名称", "宝贝ID",
                              "宝贝标题", "销售价格",     "销售详情", "商品图片", "商品链接"};
    for (const char* name : {"超级列表框1", "超级列表框2"}) {
        QTreeWidgetItem* header = list(w, name)->headerItem();
        QCOMPARE(rowTexts(header), headers);
    }
    // isHidden() asks whether the widget itself was hidden. A test on isVisible() would prove
    // less, as that is also false while the parent window is not shown.
    for (const char* name : {"分组框1", "分组框2", "分组框3"})
        QVERIFY(control<QGroupBox>(w, name)->isHidden());
    QVERIFY(control<Canvas>(w, "画板1")->isHidden());
    QCOMPARE(control<Canvas>(w, "画板1")->size(), QSize(160, 160));
}

// The number after "&s=" is the page variable times 40: 3 gives 120, 1.5 gives 60, -2 gives -80,
// and text that is no number counts as 0. The dates show the missing padding: 1 October 2014
// becomes 2014101.
void RankingTest::composeSearchUrl_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("pageVariable");
    QTest::addColumn<QString>("tail");
    QTest::newRow("8 April 2014, first page") << QDate(2014, 4, 8) << "0"
                                              << "201448&tab=all&promote=0&bcoffset=-5&s=0";
    QTest::newRow("two-digit month and day") << QDate(2026, 12, 21) << "3"
                                             << "20261221&tab=all&promote=0&bcoffset=-5&s=120";
    QTest::newRow("1 October") << QDate(2014, 10, 1) << "1"
                               << "2014101&tab=all&promote=0&bcoffset=-5&s=40";
    QTest::newRow("fractional page") << QDate(2014, 4, 8) << "1.5"
                                     << "201448&tab=all&promote=0&bcoffset=-5&s=60";
    QTest::newRow("negative page") << QDate(2014, 4, 8) << "-2"
                                   << "201448&tab=all&promote=0&bcoffset=-5&s=-80";
    QTest::newRow("no number") << QDate(2014, 4, 8) << "abc"
                               << "201448&tab=all&promote=0&bcoffset=-5&s=0";
}

void RankingTest::composeSearchUrl() {
    QFETCH(QDate, date);
    QFETCH(QString, pageVariable);
    QFETCH(QString, tail);
    // The date is captured by value because the function stays installed after this statement,
    // until it is replaced below.
    SearchRankQuery::setDateSource([date] { return date; });
    auto* w = openWindow();
    box(w, "编辑框9")->setText("连衣裙 夏 & 新");  // as typed: no encoding, no trimming
    box(w, "编辑框6")->setText(pageVariable);
    click(w, "按钮11");
    // The fixed date goes back before the comparison, since a failing QCOMPARE returns at once and
    // would leave this row's date in place for the tests that follow.
    SearchRankQuery::setDateSource([] { return QDate(2014, 4, 8); });
    QCOMPARE(box(w, "编辑框2")->text(), server.url("/search?q=") + "连衣裙 夏 & 新" + fixedTail + tail);
    QVERIFY(server.requests().isEmpty());
}

void RankingTest::pagingButtonsComposeWithoutFetching() {
    auto* w = openWindow();
    // The page variable changes before the address is composed: from 0, three clicks give 1, 2, 3,
    // and the last address ends with 3 * 40 = 120.
    for (int i = 0; i < 3; ++i) click(w, "按钮8");
    QVERIFY(box(w, "编辑框2")->text().endsWith("&s=120"));
    QCOMPARE(box(w, "编辑框6")->text(), "3");

    // Going back has no lower limit at zero: 0 becomes -1 and the offset -40.
    box(w, "编辑框6")->setText("0");
    click(w, "按钮9");
    QVERIFY(box(w, "编辑框2")->text().endsWith("&s=-40"));
    QCOMPARE(box(w, "编辑框6")->text(), "-1");

    // 编辑框7 is the step of the paging buttons: 4 + 2 = 6, and 6 * 40 = 240.
    box(w, "编辑框6")->setText("4");
    box(w, "编辑框7")->setText("2");
    click(w, "按钮8");
    QVERIFY(box(w, "编辑框2")->text().endsWith("&s=240"));
    QVERIFY(server.requests().isEmpty());
    QVERIFY(list(w, "超级列表框1")->topLevelItemCount() == 0);
}

void RankingTest::searchUntilAPageListsNothing() {
    // Three exact paths are registered, so a wrong offset, keyword or date would find no page. The
    // first lists 44 items, the second 3 and the third none, which ends the search before the ten
    // pages are used up.
    server.serve(searchPath(0), page("page-a.html"));
    server.serve(searchPath(40), page("page-b.html"), "text/html; charset=utf-8");
    server.serve(searchPath(80), page("page-empty.html"));
    auto* w = openWindow();
    box(w, "编辑框8")->setText(owner);
    click(w, "按钮1");

    QCOMPARE(searchOffsets(), (QStringList{"0", "40", "80"}));
    QCOMPARE(server.requests().size(), 3);  // no picture fetched while rows arrive
    auto* all = list(w, "超级列表框1");
    QCOMPARE(all->topLevelItemCount(), 47);
    // Ranks count within a page and start again at 1: row 43 is rank 44 of page 1, row 44 is rank
    // 1 of page 2.
    QCOMPARE(all->topLevelItem(0)->text(2), "第1名");
    QCOMPARE(all->topLevelItem(43)->text(2), "第44名");
    QCOMPARE(all->topLevelItem(43)->text(0), "第1页");
    QCOMPARE(all->topLevelItem(44)->text(2), "第1名");
    QCOMPARE(all->topLevelItem(44)->text(0), "第2页");
    const QString firstPage = server.url(searchPath(0));
    const QString picture = server.url("/pictures/41000003.png");
    QCOMPARE(rowTexts(all->topLevelItem(2)),
             (QStringList{"第1页", firstPage, "第3名", "730003", owner, "41000003", "连衣裙 款式3", "103.00",
                          "最近30天3人付款", picture, "http://item.taobao.com/item.htm?id=41000003"}));
    // The last item of the second page has no price and its owner name is not where the marker expects it.
    QCOMPARE(all->topLevelItem(46)->text(4), QString());
    QCOMPARE(all->topLevelItem(46)->text(7), QString());
    QCOMPARE(all->topLevelItem(46)->text(6), "连衣裙 款式3");

    auto* mine = list(w, "超级列表框2");
    QCOMPARE(mine->topLevelItemCount(), 3);
    // Indexes of the owner's items in the full list: ranks 3 and 41 of page 1 and rank 2 of page 2
    // (44 + 1 = 45). Their rows must appear in the second list with all columns equal.
    const QList<int> matches{2, 40, 45};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rowTexts(mine->topLevelItem(i)), rowTexts(all->topLevelItem(matches[i])));

    // One message at the start, one per owner match and one at the end make five. The last is
    // checked apart because only its opening words are fixed here.
    QCOMPARE(env.messageTexts().mid(0, 4),
             (QStringList{startMessage, foundMessage, foundMessage, foundMessage}));
    QCOMPARE(env.messages.size(), 5);
    const QString stop = env.lastMessage();
    QVERIFY(stop.startsWith(stopStart));
    QVERIFY(stop.size() > stopStart.size());
    QVERIFY(!stop.contains(QRegularExpression("\\d{5,}")));  // no phone number
    QVERIFY(!env.messageTexts().contains(doneMessage));
    QVERIFY(control<QGroupBox>(w, "分组框3")->isHidden());
    // The page variable moves on after a page that lists items. The empty third page leaves it at
    // 2, the variable that produced offset 80.
    QCOMPARE(box(w, "编辑框6")->text(), "2");
    QCOMPARE(box(w, "编辑框20")->text(), "3");
    // The shared page text holds the last page read, here the one without results.
    QVERIFY(globals()->pageText->contains("没有找到相关的宝贝"));

    // The next search goes on from where this one stopped.
    server.clearRequests();
    // 编辑框22 is how many pages to read, not the last page number: with the variable at 2, a total
    // of 1 asks for offset 80 alone.
    box(w, "编辑框22")->setText("1");
    click(w, "按钮1");
    QCOMPARE(searchOffsets(), QStringList{"80"});
}

void RankingTest::tenPagesWithTheirOffsets() {
    // The bare path answers whatever query follows, so all ten offsets get the same three items
    // and the search never meets an empty page.
    server.serve("/search", page("page-b.html"), "text/html; charset=utf-8");
    auto* w = openWindow();
    click(w, "按钮1");
    QStringList offsets;
    for (int i = 0; i < 10; ++i) offsets << QString::number(i * 40);
    QCOMPARE(searchOffsets(), offsets);
    QCOMPARE(box(w, "编辑框6")->text(), "10");
    QCOMPARE(box(w, "编辑框20")->text(), "11");
    auto* all = list(w, "超级列表框1");
    QCOMPARE(all->topLevelItemCount(), 30);
    // Ten pages of three items end at row 29. Page 10 was fetched with page variable 9, hence
    // offset 360.
    QCOMPARE(all->topLevelItem(29)->text(0), "第10页");
    QCOMPARE(all->topLevelItem(29)->text(1), server.url(searchPath(360)));
    // Only the first and last messages are compared, because the owner box is left empty and the
    // item without an owner raises a found message on the pages between.
    QCOMPARE(env.messageTexts().first(), startMessage);
    QCOMPARE(env.lastMessage(), doneMessage);
    QVERIFY(control<QGroupBox>(w, "分组框3")->isHidden());
}

void RankingTest::unreadablePageIsNotReportedAsDone() {
    server.serve(searchPath(0), page("page-b.html"), "text/html; charset=utf-8");
    auto* w = openWindow();
    click(w, "按钮1");  // the second page is not served
    // The failed request is still recorded, so both offsets appear although rows came from the
    // first page alone. Those rows stay, and the page variable remains at 1, the page that could
    // not be read.
    QCOMPARE(searchOffsets(), (QStringList{"0", "40"}));
    QCOMPARE(list(w, "超级列表框1")->topLevelItemCount(), 3);
    QCOMPARE(env.lastMessage(), "搜索页面没有读取到，请检查网络连接后再查询！");
    QVERIFY(!env.lastMessage().startsWith(stopStart));
    QVERIFY(!env.messageTexts().contains(doneMessage));
    QVERIFY(control<QGroupBox>(w, "分组框3")->isHidden());
    QCOMPARE(box(w, "编辑框6")->text(), "1");
}

// The total is cut to a whole number, not rounded, so 1.9 reads one page. Zero, negative numbers
// and plain text read none.
void RankingTest::pageTotals_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("pages");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1.9 cut to 1") << "1.9" << 1;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("negative") << "-3" << 0;
}

void RankingTest::pageTotals() {
    QFETCH(QString, total);
    QFETCH(int, pages);
    server.serve("/search", page("page-b.html"), "text/html; charset=utf-8");
    auto* w = openWindow();
    // An owner that matches no row keeps found messages out, so the message list can be compared
    // exactly. Start and done messages appear even when no page is read.
    box(w, "编辑框8")->setText("nobody");
    box(w, "编辑框22")->setText(total);
    click(w, "按钮1");
    QCOMPARE(searchOffsets().size(), pages);
    QCOMPARE(env.messageTexts(), (QStringList{startMessage, doneMessage}));
    QCOMPARE(box(w, "编辑框6")->text(), QString::number(pages));
    // 编辑框20 runs one ahead of the page variable: 1 when no page was read, 2 after one page.
    QCOMPARE(box(w, "编辑框20")->text(), pages ? QString::number(pages + 1) : QString("1"));
}

// The owner is compared for equality, so an empty box does not match everything. Of the three
// items it picks the third, whose owner came out empty.
void RankingTest::emptyOwnerMatchesRowsWithoutOwner() {
    server.serve("/search", page("page-b.html"), "text/html; charset=utf-8");
    auto* w = openWindow();
    box(w, "编辑框22")->setText("1");
    click(w, "按钮1");
    auto* mine = list(w, "超级列表框2");
    QCOMPARE(mine->topLevelItemCount(), 1);
    QCOMPARE(mine->topLevelItem(0)->text(2), "第3名");
    QCOMPARE(mine->topLevelItem(0)->text(3), "730103");
    QCOMPARE(env.messageTexts().count(foundMessage), 1);
}

void RankingTest::keywordChangeEmptiesOnlyFirstList() {
    server.serve("/search", page("page-b.html"), "text/html; charset=utf-8");
    auto* w = openWindow();
    box(w, "编辑框8")->setText(owner);
    box(w, "编辑框22")->setText("1");
    click(w, "按钮1");
    QCOMPARE(list(w, "超级列表框1")->topLevelItemCount(), 3);
    QCOMPARE(list(w, "超级列表框2")->topLevelItemCount(), 1);
    // One typed character is enough to empty the first list. It also changes the keyword, and the
    // page variable has moved to 1, so the second search needs the route on the bare path; a
    // searchPath() route would not match it.
    QTest::keyClicks(box(w, "编辑框9"), "s");
    QCOMPARE(list(w, "超级列表框1")->topLevelItemCount(), 0);
    QCOMPARE(list(w, "超级列表框2")->topLevelItemCount(), 1);
    // Owner rows of several searches gather.
    click(w, "按钮1");
    QCOMPARE(list(w, "超级列表框1")->topLevelItemCount(), 3);
    QCOMPARE(list(w, "超级列表框2")->topLevelItemCount(), 2);
}

void RankingTest::listEvents_data() {
    QTest::addColumn<QString>("listName");
    QTest::newRow("all items") << "超级列表框1";
    QTest::newRow("owner's items") << "超级列表框2";
}

void RankingTest::listEvents() {
    QFETCH(QString, listName);
    server.serve(searchPath(0), page("page-a.html"));
    auto* w = openWindow();
    box(w, "编辑框8")->setText(owner);
    box(w, "编辑框22")->setText("1");
    click(w, "按钮1");
    // The window must be shown: the rows need a layout before visualItemRect() gives usable
    // positions, and the canvas can count as visible only inside a visible window.
    w->show();
    auto* view = list(w, qPrintable(listName));
    QVERIFY(view->topLevelItemCount() >= 2);
    QTreeWidgetItem* first = view->topLevelItem(0);
    QTreeWidgetItem* second = view->topLevelItem(1);
    // Only the first row's picture gets a route. The second row's picture stays unserved on
    // purpose, to produce the failed fetch further down.
    server.serve(QUrl(first->text(9)).path(), pngOf(Qt::red), "image/png");
    auto* canvas = control<Canvas>(w, "画板1");
    // Samples the middle of the 160 by 160 canvas, so a picture 8 pixels wide has to be drawn over
    // that point to be seen.
    const auto centre = [canvas] { return canvas->snapshot().pixelColor(80, 80); };

    // Clears the search request, so the next comparison proves that one click fetches one picture
    // and nothing else.
    server.clearRequests();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(first).center());
    QCOMPARE(server.requests(), QStringList{QUrl(first->text(9)).path()});
    QVERIFY(canvas->isVisible());
    QCOMPARE(centre(), QColor(Qt::red));

    // A picture that cannot be fetched leaves an empty picture.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(second).center());
    // White also shows that the red picture from the previous click was removed.
    QCOMPARE(centre(), QColor(Qt::white));

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(second).center());
    QCOMPARE(env.openedUrls, QStringList{second->text(10)});

    const QPoint at = view->visualItemRect(first).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    // Synthetic mouse events sent to a widget do not bring a context menu event with them, so it
    // is sent by hand. The count of 2 below then proves that press, release and menu event
    // together open the page address once.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &menu);
    QCOMPARE(env.openedUrls.size(), 2);
    QCOMPARE(env.openedUrls.last(), first->text(1));
    QCOMPARE(env.openedUrls.last(), server.url(searchPath(0)));
}

// Pairs a link with the addresses expected to open. One without a scheme but starting with "//" is
// completed with https, while file, script and bare path links open nothing.
void RankingTest::itemLinksOpenOnlyAsWebAddresses_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("http") << "http://item.taobao.com/item.htm?id=1"
                          << QStringList{"http://item.taobao.com/item.htm?id=1"};
    QTest::newRow("protocol-relative, as pages write them")
        << "//item.taobao.com/item.htm?id=2" << QStringList{"https://item.taobao.com/item.htm?id=2"};
    QTest::newRow("local file") << "file:///etc/passwd" << QStringList{};
    QTest::newRow("script") << "javascript:alert(1)" << QStringList{};
    QTest::newRow("bare path") << "/usr/bin/xterm" << QStringList{};
}

void RankingTest::itemLinksOpenOnlyAsWebAddresses() {
    QFETCH(QString, link);
    QFETCH(QStringList, opened);
    server.serve(searchPath(0), page("page-a.html"));
    auto* w = openWindow();
    box(w, "编辑框22")->setText("1");
    click(w, "按钮1");
    w->show();
    auto* view = list(w, "超级列表框1");
    QTreeWidgetItem* first = view->topLevelItem(0);
    // Overwrites the link in the row itself, which works because the double click reads the
    // address from the list at that moment. The single click sent first must not open anything, or
    // the list would hold one address too many.
    first->setText(SearchRankQuery::LinkColumn, link);
    const QPoint at = view->visualItemRect(first).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(env.openedUrls, opened);
}

void RankingTest::ownerAndTitleCutWhereTheIdsStand_data() {
    QTest::addColumn<QString>("ownerLeft");
    QTest::addColumn<QString>("ownerRight");
    QTest::addColumn<QStringList>("owners");
    // Shop ids 12, 112, 2, 12, 7, 9. An id also matches inside a longer one ("12=" in
    // "112="), and a second left marker before the right one moves the piece's start.
    QTest::newRow("one-character marker") << "="
                                          << ";" << QStringList{"Big", "Big", "Big", "Big", "==Z", "Nine"};
    QTest::newRow("two-character marker") << "=="
                                          << ";" << QStringList{"", "", "", "", "=Z", ""};
    // Without a left marker the bare id is searched from the start of the text, so it hits the id
    // list itself. For shop 12 the matches are in "shop:12", "shop:112" and the later "shop:12";
    // the start moves past the second match and no further, which leaves this piece up to the
    // first ";".
    const QString toFirstStop = "][item:55][shop:2][item:5][shop:12][item:6]";
    QTest::newRow("no left marker") << ""
                                    << ";" << QStringList{toFirstStop,
                                                          toFirstStop,
                                                          toFirstStop,
                                                          toFirstStop,
                                                          "][item:8][shop:9][item:9] 112=Big",
                                                          "] 112=Big"};
    QTest::newRow("no right marker") << "="
                                     << "" << QStringList{"", "", "", "", "", ""};
}

void RankingTest::ownerAndTitleCutWhereTheIdsStand() {
    QFETCH(QString, ownerLeft);
    QFETCH(QString, ownerRight);
    QFETCH(QStringList, owners);
    // Six shops and six items, paired in order of appearance, followed by the owner pieces (id and
    // "=") and title pieces (id and "#"). For shop 9, "9=x9=Nine;" yields "Nine", because the
    // second "9=" comes before the ";".
    const QString text = QStringLiteral(
        "[shop:12][item:5][shop:112][item:55][shop:2][item:5][shop:12][item:6];[shop:7][item:8]"
        "[shop:9][item:9] 112=Big; 12=Twelve; 2=Two; 9=x9=Nine; 7===Z; 55#T55; 5#T5; 6#; 9#9#; 8#");
    server.serve("/search", text.toUtf8(), "text/html; charset=utf-8");
    auto* w = openWindow();
    box(w, "编辑框22")->setText("1");
    box(w, "编辑框8")->setText("nobody");
    // The pair without a digit cuts the shop ids and pair 2 the item ids. Pairs 1 and 3 cut owner
    // and title, with the row's shop or item id placed before the left marker.
    box(w, "编辑框_左边内容")->setText("[shop:");
    box(w, "编辑框_右边内容")->setText("]");
    box(w, "编辑框_左边内容2")->setText("[item:");
    box(w, "编辑框_右边内容2")->setText("]");
    box(w, "编辑框_左边内容1")->setText(ownerLeft);
    box(w, "编辑框_右边内容1")->setText(ownerRight);
    box(w, "编辑框_左边内容3")->setText("#");
    box(w, "编辑框_右边内容3")->setText(";");
    click(w, "按钮1");
    auto* all = list(w, "超级列表框1");
    QStringList cutOwners, cutTitles;
    for (int i = 0; i < all->topLevelItemCount(); ++i) {
        cutOwners << all->topLevelItem(i)->text(SearchRankQuery::OwnerColumn);
        cutTitles << all->topLevelItem(i)->text(SearchRankQuery::TitleColumn);
    }
    QCOMPARE(cutOwners, owners);
    // Items 5, 55, 5, 6, 8, 9: "5#" first stands inside "55#", a right marker at once or a
    // second left marker right before it gives an empty title, no right marker gives none.
    QCOMPARE(cutTitles, (QStringList{"T55", "T55", "T55", "", "", ""}));
}

void RankingTest::settingsAndMarkerPanels() {
    auto* w = openWindow();
    w->show();
    auto* settings = control<QGroupBox>(w, "分组框1");
    click(w, "按钮10");
    QVERIFY(settings->isVisible());
    click(w, "按钮12");
    // Clearing empties these three boxes and leaves 编辑框10 filled, which the next check confirms.
    for (const char* name : {"编辑框4", "编辑框6", "编辑框5"}) QVERIFY2(box(w, name)->text().isEmpty(), name);
    QVERIFY(!box(w, "编辑框10")->text().isEmpty());
    click(w, "按钮14");
    QVERIFY(settings->isHidden());

    auto* markers = control<QGroupBox>(w, "分组框2");
    QTest::mouseDClick(control<QWidget>(w, "标签1"), Qt::LeftButton);
    QVERIFY(markers->isVisible());
    click(w, "按钮3");
    QVERIFY(box(w, "编辑框_左边内容")->text().isEmpty());
    QVERIFY(box(w, "编辑框_右边内容")->text().isEmpty());
    // 按钮3 empties the shop id markers but must leave the owner's left marker as it was.
    QCOMPARE(box(w, "编辑框_左边内容1")->text(), "\">");
    click(w, "按钮13");
    QVERIFY(markers->isHidden());
}

void RankingTest::pageTextTools() {
    server.serve("/source", QStringLiteral("<p>源码</p>").toUtf8(), "text/html; charset=utf-8");
    auto* w = openWindow();
    box(w, "编辑框2")->setText(server.url("/source"));
    auto* source = control<CodeBox>(w, "编辑框1");
    click(w, "按钮2");
    // The second click appends to the source box with nothing in between. After 按钮5 the box holds
    // the page once again.
    click(w, "按钮2");
    QCOMPARE(source->text(), "<p>源码</p><p>源码</p>");
    click(w, "按钮5");
    QCOMPARE(source->text(), "<p>源码</p>");

    click(w, "按钮4");
    // The expected value is an optional that holds an empty string. An optional without a value
    // would not compare equal.
    QCOMPARE(globals()->pageText, std::optional<QString>(QString()));

    QTemporaryDir dir;
    const QString file = dir.filePath("页面.txt");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xb5\xea\xd6\xf7\r\n");  // "店主" in GBK
    // Closing flushes the bytes to disk, which must happen before the window reads the file.
    f.close();
    // One answer is queued for two clicks on 按钮6: the first takes the file, and the second finds
    // none left and counts as cancelled.
    env.dialogAnswers << file;
    click(w, "按钮6");
    QCOMPARE(env.dialogs.size(), 1);
    QCOMPARE(env.dialogs[0].kind, Dialogs::Request::Open);
    QVERIFY(env.dialogs[0].filter.startsWith("文本文件（*.txt）"));
    // The line break is kept as \r\n, just as it stands in the file.
    QCOMPARE(globals()->pageText, std::optional<QString>(QStringLiteral("店主\r\n")));  // GBK bytes, decoded

    click(w, "按钮6");  // cancelled
    // Cancelling does not keep the text loaded before; the shared page text becomes empty.
    QCOMPARE(globals()->pageText, std::optional<QString>(QString()));
}

// The class uses Q_OBJECT inside a .cpp, so moc's output has to be included after the class
// definition, or its meta-object code would be missing at link time.
VANTRELO_TEST_MAIN(RankingTest)
#include "tst_ranking.moc"
