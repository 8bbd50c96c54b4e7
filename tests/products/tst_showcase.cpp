/*
 * Drives the five-card showcase window and its helper windows through their named controls, then
 * compares boxes, clipboard, recorded messages and the request log of a local HTTP server with
 * expected values. A test that uses the showcase calls openShowcase first, because box, setBox and
 * card look their controls up in m_window. A page must be on the server before its address goes
 * into a card, since a change of the address box reads the page at once. cleanup then empties the
 * fixtures that the tests share.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "generators/products/FiveItemShowcaseGenerator.h"
#include "generators/products/ProductExtraction.h"
#include "generators/products/ShowcaseBackgroundGallery.h"
#include "platform/Clipboard.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// Compared as the whole message list, so a second message fails a test just as a missing one does.
const QString generatedMessage =
    QStringLiteral("系统提示！生成成功！并已经复制到黏贴版！直接复制到网店即可！");
// Name prefixes of each card's controls. wholeModule pairs index i with item-(i+1).html, so 中3 at
// index 2 gets item-3.html.
const QStringList positions{QStringLiteral("左1"), QStringLiteral("左2"), QStringLiteral("中3"),
                            QStringLiteral("右4"), QStringLiteral("右5")};
}  // namespace

class ShowcaseTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included, so no
    // route, logged request or window pointer is carried over.
    void cleanup();

    void pastedAddressIsReadOnce();
    void fetchFailures_data();
    void fetchFailures();
    void everyChangeReadsAgain();
    void clearingOneCard();
    void wholeModule();
    void emptyModule();
    void colorSelectors_data();
    void colorSelectors();
    void ownedWindows();
    void extractorFillsFirstEmptyAddress();
    void galleryScrolls();
    void galleryPicksBackground_data();
    void galleryPicksBackground();

private:
    FiveItemShowcaseGenerator* openShowcase();
    // Served pages and expected values get the same host string, so their links compare equal
    // whatever port the server has.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.port()); }
    // Item page n of tests/pages/products/showcase/, with the server's host put in.
    QString serveItem(const QString& file);
    QString box(const QString& name) const { return BoxText::get(control(m_window, name)); }
    // On a card's address box this makes the window read the address, so call serveItem first.
    void setBox(const QString& name, const QString& text) { BoxText::set(control(m_window, name), text); }
    void click(QWidget* window, const char* name) {
        QTest::mouseClick(control<QPushButton>(window, QString::fromUtf8(name)), Qt::LeftButton);
    }
    // Gives ID, picture, title and price in the order that expected lists must follow. The address
    // box (宝贝ID1) and the sales box (销量) are left out and need checks of their own.
    QStringList card(const QString& position) const {
        return {box(position + QStringLiteral("宝贝ID")), box(position + QStringLiteral("图片")),
                box(position + QStringLiteral("标题")), box(position + QStringLiteral("价格"))};
    }

    TestEnvironment env;
    TestHttpServer server;
    // Set by openShowcase and null otherwise, so box, setBox and card are of no use in
    // galleryScrolls, which opens only the gallery.
    QWidget* m_window = nullptr;
};

void ShowcaseTest::cleanup() {
    env.reset();
    server.clearRoutes();
    server.clearRequests();
    Clipboard::setText(QString());
    m_window = nullptr;
}

FiveItemShowcaseGenerator* ShowcaseTest::openShowcase() {
    auto* w = WindowRegistry::instance().open<FiveItemShowcaseGenerator>();
    m_window = w;
    return w;
}

QString ShowcaseTest::serveItem(const QString& file) {
    const QString path = QStringLiteral("/showcase/") + file;
    // The replacement works on raw bytes, which leaves the page's own text encoding alone; the
    // host is plain ASCII.
    server.serve(path, TestHttpServer::pageBytes(QStringLiteral("products/showcase/") + file)
                           .replace("__HOST__", host().toLatin1()));
    return server.url(path);
}

void ShowcaseTest::pastedAddressIsReadOnce() {
    openShowcase();
    const QString address = serveItem(QStringLiteral("item-2.html"));
    setBox(QStringLiteral("左2宝贝ID1"), address);
    // The list is compared whole, so a second read of the page would fail here.
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/showcase/item-2.html")});
    QCOMPARE(card(QStringLiteral("左2")),
             (QStringList{QStringLiteral("520000000002"),
                          QStringLiteral("http://%1/products/showcase/pic-2.jpg_400x400.jpg").arg(host()),
                          QStringLiteral("春季新款连衣裙"), QStringLiteral("128.00")}));
    // The line end must reach this box as CR LF: the title is cut at a marker that includes the
    // CR, as the item-lf.html row of fetchFailures shows.
    QVERIFY(
        box(QStringLiteral("编辑框3")).contains(QStringLiteral("<title>春季新款连衣裙-淘宝网</title>\r\n")));
    // The other cards are not touched.
    QCOMPARE(card(QStringLiteral("左1")), QStringList(4, QString()));
}

void ShowcaseTest::fetchFailures_data() {
    QTest::addColumn<QString>("file");  // served page, or empty
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("unreadable page") << QStringLiteral("item-1.html") << 404 << QStringList(4, QString());
    // The status column has no effect in this row and the next, because fetchFailures looks at it
    // only after serving a page.
    QTest::newRow("partial address") << QString() << 200 << QStringList(4, QString());
    // "file:" is a marker, not a page name: fetchFailures turns it into the local URL of
    // item-1.html, which must leave the card empty.
    QTest::newRow("local file") << QStringLiteral("file:") << 200 << QStringList(4, QString());
    // The title's right marker ends in a carriage return; a page with LF line ends has none.
    QTest::newRow("title line without CR, no price")
        << QStringLiteral("item-lf.html") << 200
        << QStringList{QStringLiteral("520000000009"),
                       QStringLiteral("http://__HOST__/products/showcase/pic-9.jpg"), QString(), QString()};
}

void ShowcaseTest::fetchFailures() {
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QStringList, fields);
    openShowcase();
    // The card held a product before.
    setBox(QStringLiteral("右4宝贝ID1"), serveItem(QStringLiteral("item-4.html")));
    // Proves the card was filled, so empty fields at the end mean they were cleared and not merely
    // never written.
    QCOMPARE(box(QStringLiteral("右4价格")), QStringLiteral("99.00"));
    // Used as it stands when file is empty: the address stops in the middle of a page name, where
    // no route exists.
    QString address = server.url(QStringLiteral("/showcase/it"));
    if (file == QStringLiteral("file:")) {
        address =
            QUrl::fromLocalFile(QStringLiteral(TEST_PAGES_DIR "/products/showcase/item-1.html")).toString();
    } else if (!file.isEmpty()) {
        address = serveItem(file);
        // The 404 reply goes on the path that serveItem has just filled, so the address stays the
        // same and only the answer changes.
        if (status != 200) {
            TestHttpServer::Reply reply;
            reply.body = "gone";
            reply.status = status;
            server.serve(QStringLiteral("/showcase/") + file, reply);
        }
    }
    setBox(QStringLiteral("右4宝贝ID1"), address);
    // Only the item-lf.html row holds the placeholder; lists of empty strings pass through
    // unchanged.
    fields.replaceInStrings(QStringLiteral("__HOST__"), host());
    QCOMPARE(card(QStringLiteral("右4")), fields);
    // A page that can't be read empties the card without any message box.
    QVERIFY(env.messages.isEmpty());
}

// Each change of the text is one read of the page at the text as it then stands.
void ShowcaseTest::everyChangeReadsAgain() {
    openShowcase();
    const QString address = serveItem(QStringLiteral("item-5.html"));
    auto* edit = control<QLineEdit>(m_window, QStringLiteral("右5宝贝ID1"));
    // The first of three changes: the text ends in item-5.ht, which has no route, so the card
    // stays empty.
    edit->setText(address.chopped(2));
    QCOMPARE(card(QStringLiteral("右5")), QStringList(4, QString()));
    edit->setFocus();
    // Puts the caret behind the text without selecting it, so the typed letters are appended and
    // replace nothing.
    edit->end(false);
    QTest::keyClicks(edit, address.right(2));
    // One request for setText and one for each of the two typed letters: .ht, .htm, .html.
    QCOMPARE(server.requests().size(), 3);
    QCOMPARE(server.requests().last(), QStringLiteral("/showcase/item-5.html"));
    QCOMPARE(box(QStringLiteral("右5标题")), QStringLiteral("棒球帽"));
}

void ShowcaseTest::clearingOneCard() {
    openShowcase();
    setBox(QStringLiteral("左2宝贝ID1"), serveItem(QStringLiteral("item-2.html")));
    setBox(QStringLiteral("中3宝贝ID1"), serveItem(QStringLiteral("item-3.html")));
    setBox(QStringLiteral("中3销量"), QStringLiteral("35"));
    const QStringList left2 = card(QStringLiteral("左2"));
    // A press alone clears the card; no release is sent.
    QTest::mousePress(control<QLabel>(m_window, QStringLiteral("标签_中3")), Qt::LeftButton);
    // The address and sales boxes are checked singly because card() does not cover them.
    QCOMPARE(box(QStringLiteral("中3宝贝ID1")), QString());
    QCOMPARE(card(QStringLiteral("中3")), QStringList(4, QString()));
    QCOMPARE(box(QStringLiteral("中3销量")), QString());
    QCOMPARE(card(QStringLiteral("左2")), left2);
    QCOMPARE(box(QStringLiteral("左2宝贝ID1")), server.url(QStringLiteral("/showcase/item-2.html")));
    // A right press does not clear.
    QTest::mousePress(control<QLabel>(m_window, QStringLiteral("标签_左2")), Qt::RightButton);
    QCOMPARE(card(QStringLiteral("左2")), left2);
}

// Five cards read from their pages, group 2, chosen colours, a gallery background: exactly
// the expected module, on the clipboard.
void ShowcaseTest::wholeModule() {
    openShowcase();
    for (int i = 0; i < 5; ++i)
        setBox(positions[i] + QStringLiteral("宝贝ID1"),
               serveItem(QStringLiteral("item-%1.html").arg(i + 1)));
    setBox(QStringLiteral("中3销量"), QStringLiteral("35"));
    setBox(QStringLiteral("第几组"), QStringLiteral("2"));
    // The low byte is red, so 0x0000FF is pure red, 0xFF0000 pure blue and 0x0000DC becomes
    // #DC0000.
    const quint32 colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x333333, 0x0000DC};
    for (int i = 0; i < 5; ++i)
        control<ColorSelector>(m_window, QStringLiteral("颜色选择器%1").arg(i + 1))->choose(colours[i]);
    click(m_window, "按钮3");
    QWidget* gallery = WindowRegistry::instance().find(WindowId::ShowcaseBackgroundGallery);
    QVERIFY(gallery);
    // Picks the second background, as the rows of galleryPicksBackground_data show, and fills the
    // box that the module is built from, so it must come before 按钮1.
    QTest::mousePress(control<PictureBox>(gallery, QStringLiteral("图片框3")), Qt::LeftButton);
    click(m_window, "按钮1");

    const QString expected =
        QString::fromUtf8(TestHttpServer::pageBytes(QStringLiteral("products/showcase/expected_module.html"))
                              .replace("__HOST__", host().toLatin1()));
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(box(QStringLiteral("编辑框2")), expected);
    QCOMPARE(env.messageTexts(), QStringList{generatedMessage});
    // The side cards' classes and their popups' trigger and align selectors follow the group.
    for (const char* cls : {"j1012", "j1022", "j1032", "j1042"}) {
        // These counts look at the expected page itself. They hold for the generated module too,
        // because the comparisons above have already shown both to be equal.
        QCOMPARE(expected.count(QStringLiteral("class=\"%1\"").arg(QString::fromLatin1(cls))), 1);
        QCOMPARE(expected.count(QStringLiteral("'.%1'").arg(QString::fromLatin1(cls))), 2);
    }
}

void ShowcaseTest::emptyModule() {
    openShowcase();
    click(m_window, "按钮1");
    const QString code = Clipboard::text();
    QVERIFY(code.startsWith(QStringLiteral("<div class=\"J_TWidget mypopereeeacclD\"")));
    QVERIFY(code.endsWith(QStringLiteral("</div></div>")));
    // That makes 19 item links, each with nothing after id= because no card was filled.
    QCOMPARE(code.count(QStringLiteral("href=\"http://item.taobao.com/item.htm?id=\"")), 9 * 2 + 1);
    QCOMPARE(code.count(QStringLiteral("<img src=\"\"")), 9);
    QCOMPARE(code.count(QStringLiteral("background:url() no-repeat center;")), 1);
    QVERIFY(code.contains(QStringLiteral("favorite.taobao.com/popup/add_collection.htm?id=&amp;itemtype=1")));
    // Control names that must not be left over in the module. Some carry the character that
    // follows them, so 图片 counts only before a quote and 标题 only before a tag. The two adjacent
    // literals join into {item-host}.
    for (const char* word :
         {"宝贝ID", "图片\"", "标题<", "价格<", "颜色", "第几组", "背景图", "模块纵向", "模版上移动",
          "{"
          "item-host}"})
        QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
    QCOMPARE(env.messageTexts(), QStringList{generatedMessage});
}

void ShowcaseTest::colorSelectors_data() {
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("target");
    const char* const targets[] = {"外围边框颜色", "图片边框颜色", "模块背景颜色", "宝贝标题颜色",
                                   "宝贝价格颜色"};
    // Row i + 1 ties 颜色选择器(i + 1) to the box at targets[i], so the order of targets matters.
    for (int i = 0; i < 5; ++i) QTest::addRow("%d", i + 1) << i + 1 << QString::fromUtf8(targets[i]);
}

void ShowcaseTest::colorSelectors() {
    QFETCH(int, selector);
    QFETCH(QString, target);
    openShowcase();
    // A value of 5 sets only the low byte, which is red, so the box reads #050000 with each
    // channel padded to two digits.
    control<ColorSelector>(m_window, QStringLiteral("颜色选择器%1").arg(selector))->choose(5);
    QCOMPARE(box(target), QStringLiteral("#050000"));
}

void ShowcaseTest::ownedWindows() {
    openShowcase();
    // The spy must exist before the clicks, as it records only signals sent after it was made.
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    click(m_window, "按钮2");
    click(m_window, "按钮3");
    QCOMPARE(requested.count(), 2);
    QCOMPARE(requested.at(0).at(0).toString(), QString::fromLatin1(WindowId::ShowcaseProductExtractor));
    QCOMPARE(requested.at(1).at(0).toString(), QString::fromLatin1(WindowId::ShowcaseBackgroundGallery));
    for (const auto& call : requested) {
        const auto options = call.at(1).value<WindowOptions>();
        QCOMPARE(options.owner, m_window);
        QCOMPARE(options.modal, false);
    }
    QWidget* gallery = WindowRegistry::instance().find(WindowId::ShowcaseBackgroundGallery);
    // A widget with a parent is normally drawn inside it. isWindow() shows that the gallery is a
    // window of its own, while parentWidget() ties it to the showcase.
    QVERIFY(gallery && gallery->isWindow());
    QCOMPARE(gallery->parentWidget(), m_window);
    QCOMPARE(gallery->windowTitle(), QStringLiteral("全屏五图展示模块_背景图"));
}

// The extractor's right click writes the item link into the first empty address, which reads
// that item's page at once.
void ShowcaseTest::extractorFillsFirstEmptyAddress() {
    openShowcase();
    // Occupies the first card, so the first empty address is that of 左2.
    setBox(QStringLiteral("左1宝贝ID1"), serveItem(QStringLiteral("item-1.html")));
    click(m_window, "按钮2");
    QWidget* extractor = WindowRegistry::instance().find(WindowId::ShowcaseProductExtractor);
    QVERIFY(extractor);
    auto* list = control<QTreeWidget>(extractor, QStringLiteral("超级列表框1"));
    QVERIFY(list);
    const QString address = serveItem(QStringLiteral("item-3.html"));
    ProductExtraction::appendReportRow(
        list, {QStringLiteral("牛仔短裤"), QStringLiteral("88.00"), QString(), address}, false);
    QTreeWidgetItem* item = list->topLevelItem(0);
    list->scrollToItem(item);
    // The press goes to the viewport, which receives an item view's mouse events and whose
    // coordinates visualItemRect uses. Scrolling first brings the row into view.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, list->visualItemRect(item).center());
    QCOMPARE(box(QStringLiteral("左2宝贝ID1")), address);
    QCOMPARE(box(QStringLiteral("左2标题")), QStringLiteral("牛仔短裤"));
    QCOMPARE(box(QStringLiteral("左2价格")), QStringLiteral("88.00"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("链接商品提取窗口成功！"));
}

void ShowcaseTest::galleryScrolls() {
    auto* gallery = WindowRegistry::instance().open<ShowcaseBackgroundGallery>();
    QCOMPARE(gallery->size(), QSize(677, 362));
    auto* bar = control<QScrollBar>(gallery, QStringLiteral("纵向滚动条1"));
    auto* panel = control<PictureBox>(gallery, QStringLiteral("图片框75"));
    QCOMPARE(panel->size(), QSize(624, 3136));
    // Each step moves the panel 9 pixels: value 10 gives -90, and 313 * 9 = 2817 at the end of the
    // range.
    QCOMPARE(bar->maximum(), 313);
    bar->setValue(10);
    QCOMPARE(panel->y(), -90);
    bar->setValue(bar->maximum());
    QCOMPARE(panel->y(), -2817);
    bar->setValue(0);
    QCOMPARE(panel->y(), 0);
}

void ShowcaseTest::galleryPicksBackground_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("background");
    QTest::newRow("first") << QStringLiteral("图片框2")
                           << QStringLiteral("https://img.alicdn.com/imgextra/i1/showcase/background-1.jpg");
    QTest::newRow("second") << QStringLiteral("图片框3")
                            << QStringLiteral("https://img.alicdn.com/imgextra/i2/showcase/background-2.jpg");
    QTest::newRow("third") << QStringLiteral("图片框4")
                           << QStringLiteral("https://img.alicdn.com/imgextra/i3/showcase/background-3.jpg");
    // "typed" is what galleryPicksBackground enters beforehand, so this row expects the box to be
    // unchanged.
    QTest::newRow("second row does nothing") << QStringLiteral("图片框5") << QStringLiteral("typed");
}

void ShowcaseTest::galleryPicksBackground() {
    QFETCH(QString, picture);
    QFETCH(QString, background);
    openShowcase();
    // A known text tells a press that does nothing from one that empties the box.
    setBox(QStringLiteral("背景图"), QStringLiteral("typed"));
    click(m_window, "按钮3");
    QWidget* gallery = WindowRegistry::instance().find(WindowId::ShowcaseBackgroundGallery);
    QTest::mousePress(control<PictureBox>(gallery, picture), Qt::LeftButton);
    QCOMPARE(box(QStringLiteral("背景图")), background);
    // Picking does not close the gallery, so another background can be chosen.
    QVERIFY(WindowRegistry::instance().isOpen(WindowId::ShowcaseBackgroundGallery));
}

VANTRELO_TEST_MAIN(ShowcaseTest)
#include "tst_showcase.moc"
