/*
 * Drives the product block generator window through its controls: rows go into a list, boxes are
 * filled, buttons clicked, and the resulting boxes, messages, clipboard and HTTP requests compared
 * with fixed values. Every test calls openGenerator(), which sets the m_window that the control
 * helpers need and points the favourite-page address at a local server. Generating turns checked
 * rows into entries of a block list and joins them into 编辑框50; copying puts wrapper, blocks and
 * closing tag on the clipboard. cleanup() resets the shared state between tests.
 */
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "generators/products/ProductBlockModuleGenerator.h"
#include "platform/Clipboard.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// Fields run title, price, picture address, item link. The id at the end of each link differs, so
// a recorded request or a link code shows which product it was made for.
const ProductRow productA{"春季新款连衣裙", "128.00", "http://img.example/a.jpg",
                          "http://item.example/item.htm?id=1001"};
const ProductRow productB{"纯棉T恤", "59.90", "http://img.example/b.jpg",
                          "http://item.example/item.htm?id=1002"};
const ProductRow productC{"牛仔短裤", "88.00", "http://img.example/c.jpg",
                          "http://item.example/item.htm?id=1003"};
const ProductRow productD{"未选中的帽子", "19.00", "http://img.example/d.jpg",
                          "http://item.example/item.htm?id=1004"};

// Serves both as the route the server answers and as the start of each expected request, so the
// two cannot drift apart.
const QString favoritePath = QStringLiteral("/popup/add_collection_2.htm");
const QString question = QStringLiteral("按 是 则确认加入！，按 否 则取消加入");

// QString::count() returns qsizetype; the cast to int lets QCOMPARE take the result next to a
// plain integer literal, since both sides must have the same type.
int count(const QString& text, const QString& what) { return int(text.count(what)); }
}  // namespace

class ProductBlocksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void scaling_data();
    void scaling();
    void scalingMirrorsAndMessages();
    void olderScalingPair();
    void blocksComeLastRowFirst();
    void generatingTwiceRepeatsBlocks();
    void answeringNoGeneratesNothing();
    void copyBeforeGenerationGivesBareWrapper();
    void wholeModule();
    void linkRow_data();
    void linkRow();
    void laterWordsMatchInsertedText();
    void hintForProductWithoutPicture();
    void linkCodes_data();
    void linkCodes();
    void cartCodeWithoutModuleMarker();
    void eachProductGetsItsOwnLinkCodes();
    void rowsAreDrawnOnceNotOnceAGet();
    void deleteChecked_data();
    void deleteChecked();
    void selectAll();
    void rowsWrittenByNameGetCheckBoxes();
    void previewPicture();
    void colorSelectors_data();
    void colorSelectors();
    void opensExtractorAndPicker();
    void linkSettingsGroup();

private:
    ProductBlockModuleGenerator* openGenerator();
    // Controls are found by name under m_window, so these helpers work only after openGenerator().
    // Names are UTF-8 literals and must match the control's object name character for character.
    QString box(const char* name) const { return BoxText::get(control(m_window, QString::fromUtf8(name))); }
    void setBox(const char* name, const QString& text) {
        BoxText::set(control(m_window, QString::fromUtf8(name)), text);
    }
    // Sends a real left click instead of calling a slot, so the button's own wiring is tested too.
    void click(const char* name) {
        QTest::mouseClick(control<QPushButton>(m_window, QString::fromUtf8(name)), Qt::LeftButton);
    }
    void addChecked(const ProductRow& row, bool checked = true);
    QTreeWidget* products() const { return control<QTreeWidget>(m_window, "超级列表框1"); }
    // Column 0 of each row in list order, which lets a test compare the whole list at once.
    QStringList productTitles() const;

    TestEnvironment env;
    TestHttpServer server;
    // Set by openGenerator() and cleared in cleanup(); the test object never deletes it.
    ProductBlockModuleGenerator* m_window = nullptr;
};

// Until the block extractor lands, a stand-in takes its id so the docking can be seen.
void ProductBlocksTest::initTestCase() {
    // Registered once for the whole run, and only if the id is still free, so an extractor that is
    // already registered is the one opened. The height of 621 equals the generator's own.
    if (!WindowRegistry::instance().knows(WindowId::BlockProductExtractor))
        WindowRegistry::add(WindowId::BlockProductExtractor, [] {
            auto* w = new QWidget;
            w->resize(400, 621);
            return w;
        });
}

// Runs after every data row as well. Clearing the routes keeps a reply such as the 500 of
// linkCodes() from reaching the next test, and clearing the requests lets each test compare the
// full request list from empty.
void ProductBlocksTest::cleanup() {
    env.reset();
    server.clearRoutes();
    server.clearRequests();
    m_window = nullptr;
}

ProductBlockModuleGenerator* ProductBlocksTest::openGenerator() {
    // The window must exist before setBox() can reach its address box. The box ends in "?id=", and
    // the generator adds the product id and the remaining parameters behind it.
    m_window = WindowRegistry::instance().open<ProductBlockModuleGenerator>();
    server.serveFile(favoritePath, "products/favorite_popup.html");
    // The favourite page is read from the test server, never from the marketplace.
    setBox("编辑框A1", server.url(favoritePath + "?id="));
    return m_window;
}

// Relies on appendProduct() returning the index of the new row. The state is set explicitly both
// ways, so a test doesn't depend on how a new row starts out.
void ProductBlocksTest::addChecked(const ProductRow& row, bool checked) {
    const int i = m_window->appendProduct(row);
    products()->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

QStringList ProductBlocksTest::productTitles() const {
    QStringList titles;
    for (int i = 0; i < products()->topLevelItemCount(); ++i) titles << products()->topLevelItem(i)->text(0);
    return titles;
}

// The boxes and values columns run in parallel: the value at an index belongs to the box at the
// same index. With steps false, width and count are typed but neither button is clicked, which
// shows that typing alone rescales nothing.
void ProductBlocksTest::scaling_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("perRow");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("values");
    const QStringList perRowBoxes{"编辑框86", "编辑框87", "编辑框88", "编辑框90",  "编辑框91",
                                  "编辑框92", "编辑框93", "编辑框94", "编辑框95",  "编辑框96",
                                  "编辑框97", "编辑框98", "编辑框99", "编辑框100", "编辑框101"};
    // The first twelve values are a third of those in the next row, for example 300 against 900
    // and 12.5 against 37.5, while the last three, 45, 75 and 45, are the same in both.
    QTest::newRow("defaults without the steps")
        << "950"
        << "1" << false << perRowBoxes << QStringList{"300", "12.5", "8",  "290", "2",  "1",  "30", "50",
                                                      "200", "90",   "90", "50",  "45", "75", "45"};
    // Width 950 gives the factor 1 and a count of 1 divides by nothing, so these are the full base
    // values that the other rows scale down.
    QTest::newRow("950, one per row")
        << "950"
        << "1" << true << perRowBoxes << QStringList{"900", "37.5", "24",  "870", "6",  "3",  "90", "150",
                                                     "600", "270",  "270", "150", "45", "75", "45"};
    // The factor is written with 15 significant digits and read back from that text.
    QTest::newRow("750, three per row")
        << "750"
        << "3" << true << QStringList{"编辑框81", "编辑框67", "编辑框86", "编辑框99"}
        << QStringList{"0.789473684210526", "710.526315789473", "236.842105263158", "11.8421052631579"};
    // A count of 0 would make the division infinite; the boxes must read "0" instead.
    QTest::newRow("no count gives zero, not a crash")
        << "950"
        << "0" << true << QStringList{"编辑框86", "编辑框99"} << QStringList{"0", "0"};
}

void ProductBlocksTest::scaling() {
    QFETCH(QString, width);
    QFETCH(QString, perRow);
    QFETCH(bool, steps);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, values);
    openGenerator();
    setBox("编辑框1", width);
    setBox("编辑框42", perRow);
    // 按钮10 applies the width and 按钮9 the count. They are clicked in this order because the per-row
    // values build on the width factor.
    if (steps) {
        click("按钮10");
        click("按钮9");
    }
    QStringList got;
    for (const QString& b : boxes) got << BoxText::get(control(m_window, b));
    QCOMPARE(got, values);
}

void ProductBlocksTest::scalingMirrorsAndMessages() {
    openGenerator();
    // These four boxes repeat per-row sizes and have to follow them: each one triples from its
    // default once width 950 and one per row are confirmed, for example 90 to 270 and 200 to 600.
    QCOMPARE((QStringList{box("编辑框103"), box("编辑框104"), box("编辑框105"), box("编辑框106")}),
             (QStringList{"90", "50", "200", "50"}));
    click("按钮10");
    click("按钮9");
    QCOMPARE(env.messageTexts(),
             (QStringList{"宽度确定成功！为950PX宽度模块", "数目确定成功！为一行1个模块"}));
    QCOMPARE((QStringList{box("编辑框103"), box("编辑框104"), box("编辑框105"), box("编辑框106")}),
             (QStringList{"270", "150", "600", "150"}));

    addChecked(productA);
    click("按钮6");
    // Generation has to pick up the scaled numbers: the bottom padding is 24 rather than the
    // default 8, and the block below uses 900 and 37.5 rather than 300 and 12.5.
    QVERIFY(box("编辑框49")
                .startsWith("<div "
                            "style=\"width:950px;background-color:#EBEBEB;overflow:hidden;color:#323232;font-"
                            "family:微软雅黑; "
                            "padding-bottom:24px; \">\r\n"));
    QVERIFY(box("编辑框50").contains("width=\"900\""));
    QVERIFY(box("编辑框50").contains("margin-left:37.5px;"));
}

void ProductBlocksTest::olderScalingPair() {
    openGenerator();
    setBox("编辑框1", "600");
    click("按钮2");
    // The factor of this pair is measured against 300, not 950: 600 / 300 = 2.
    QCOMPARE(box("编辑框27"), QString("2"));
    QCOMPARE((QStringList{box("编辑框3"), box("编辑框4"), box("编辑框8"), box("编辑框10"), box("编辑框18"),
                          box("编辑框26")}),
             (QStringList{"600", "10", "40", "30", "50", "30"}));
    setBox("编辑框42", "2");
    click("按钮_确定模块宽度");
    // The second button works with 1 / 2 = 0.5 and halves what the first one left: 10 becomes 5,
    // 580 becomes 290, 40 becomes 20 and 30 becomes 15.
    QCOMPARE((QStringList{box("编辑框41"), box("编辑框29"), box("编辑框45"), box("编辑框28"), box("编辑框30"),
                          box("编辑框31"), box("编辑框40"), box("编辑框46")}),
             (QStringList{"0.5", "5", "580", "290", "20", "15", "15", "5"}));
    QCOMPARE(env.messageTexts(), (QStringList{"宽度确定成功！", "数目确定成功！"}));
    // The in-place font sizes reach the block through step 2.
    click("按钮9");
    // The sizes 30, 50 and 30 set by 按钮2 are divided by the count of 2, giving 15, 25 and 15. 按钮10
    // isn't clicked in this test.
    QCOMPARE((QStringList{box("编辑框99"), box("编辑框100"), box("编辑框101")}),
             (QStringList{"15", "25", "15"}));
}

void ProductBlocksTest::blocksComeLastRowFirst() {
    openGenerator();
    addChecked(productA);
    // The unchecked row sits between checked ones, so the test also shows that generation skips it
    // and goes on.
    addChecked(productD, false);
    addChecked(productB);
    addChecked(productC);
    click("按钮6");

    // Just the question and the closing message: no answer was queued, and generation went ahead,
    // so an unqueued question counts as agreement here.
    QCOMPARE(env.messages.size(), 2);
    QCOMPARE(env.messages[0].text, question);
    QCOMPARE(env.messages[0].title, QString("请选择"));
    QCOMPARE(env.messages[0].buttons, MessageBox::Buttons::YesNo);
    QCOMPARE(env.messages[1].text, QString("生成成功！点击复制即可！"));

    const QString joined = box("编辑框50");
    // Each block holds this style text once, which makes its count the number of blocks in the
    // joined text.
    QCOMPARE(count(joined, "float:left;margin-left"), 3);
    QVERIFY(!joined.contains(productD.title));
    // A missing title gives -1, hence the c >= 0 check; the two comparisons after it then rule out
    // -1 for the others as well.
    const qsizetype c = joined.indexOf(productC.title), b = joined.indexOf(productB.title),
                    a = joined.indexOf(productA.title);
    QVERIFY(c >= 0 && c < b && b < a);

    auto* blocks = control<QTreeWidget>(m_window, "超级列表框2");
    // The block list itself keeps generation order, A, B, C; only the joined text is reversed. The
    // newest entry is left as the current one.
    QCOMPARE(blocks->topLevelItemCount(), 3);
    QCOMPARE(blocks->topLevelItem(0)->text(0), productA.title);
    QCOMPARE(blocks->currentItem(), blocks->topLevelItem(2));
    // The product boxes keep the last generated product.
    QCOMPARE((QStringList{box("编辑框13"), box("编辑框20"), box("编辑框7"), box("编辑框6")}),
             (QStringList{productC.title, productC.price, productC.pictureUrl, productC.itemLink}));
    QVERIFY(control<QGroupBox>(m_window, "分组框25")->isHidden());

    // Copy: wrapper + blocks + "</div>" on the clipboard, then the message.
    click("按钮5");
    QCOMPARE(Clipboard::text(), box("编辑框49") + joined + "</div>");
    QCOMPARE(env.lastMessage(), QString("已经复制到黏贴板！直接黏贴到网店即可！"));
}

void ProductBlocksTest::generatingTwiceRepeatsBlocks() {
    openGenerator();
    addChecked(productA);
    addChecked(productB);
    click("按钮6");
    click("按钮6");
    auto* blocks = control<QTreeWidget>(m_window, "超级列表框2");
    // Generating doesn't clear the list first, so the same two products are added again: 2 + 2 =
    // 4.
    QCOMPARE(blocks->topLevelItemCount(), 4);
    // The second join appends all four rows behind the first join's two.
    QCOMPARE(count(box("编辑框50"), "float:left;margin-left"), 6);

    // With nothing checked, generating only joins what the block list holds.
    products()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    products()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    click("按钮6");
    QCOMPARE(blocks->topLevelItemCount(), 4);
    QCOMPARE(count(box("编辑框50"), "float:left;margin-left"), 10);

    // 按钮14 has to empty both the block list and the joined text. If either survived, the generate
    // click that follows would leave something in 编辑框50.
    click("按钮14");
    QCOMPARE(blocks->topLevelItemCount(), 0);
    QCOMPARE(box("编辑框50"), QString());
    QCOMPARE(env.lastMessage(), QString("系统提示，操作成功！可以开始了！"));
    click("按钮6");
    QCOMPARE(box("编辑框50"), QString());
}

void ProductBlocksTest::answeringNoGeneratesNothing() {
    openGenerator();
    addChecked(productA);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    env.answers << MessageBox::No;
    click("按钮6");
    QCOMPARE(env.messageTexts(), QStringList{question});
    QCOMPARE(control<QTreeWidget>(m_window, "超级列表框2")->topLevelItemCount(), 0);
    QCOMPARE(box("编辑框50"), QString());
    // No request may have gone out, so the question must come before the first favourite-page
    // read.
    QVERIFY(server.requests().isEmpty());
    QVERIFY(control<QGroupBox>(m_window, "分组框25")->isHidden());
}

void ProductBlocksTest::copyBeforeGenerationGivesBareWrapper() {
    openGenerator();
    click("按钮5");
    // The words in the width, colour and padding places are the template's own marks. They are
    // replaced during generation, not on copy, so copying first leaves them in the result.
    QCOMPARE(
        Clipboard::text(),
        QString("<div style=\"width:模块总宽px;background-color:总模块背景颜色;overflow:hidden;color:#323232;"
                "font-family:微软雅黑; padding-bottom:特定宽度值px; \">\r\n</div>"));
    QCOMPARE(env.messageTexts(), QStringList{"已经复制到黏贴板！直接黏贴到网店即可！"});

    // By default the clean-up turns «"   "» (a blank title's attribute) into «"».
    QCOMPARE(box("编辑框107"), QString("\"   \""));
    QCOMPARE(box("编辑框108"), QString("\""));
    // A title of one space yields three spaces between the quotes, which is exactly the text the
    // clean-up looks for.
    addChecked({" ", "1.00", "http://img.example/x.jpg", "http://item.example/item.htm?id=5"});
    click("按钮6");
    QVERIFY(box("编辑框50").contains("title=\"   \">"));
    click("按钮5");
    // The replacement happens on the way to the clipboard: 编辑框50 above still holds the three
    // spaces, the copied text a single quote mark.
    QVERIFY(Clipboard::text().contains("title=\">"));
    QVERIFY(!Clipboard::text().contains("\"   \""));

    // The pair can be changed; it works on the whole module, letter case respected.
    setBox("编辑框107", "#323232");
    setBox("编辑框108", "#000000");
    click("按钮5");
    QVERIFY(Clipboard::text().contains("color:#000000;"));
}

void ProductBlocksTest::wholeModule() {
    openGenerator();
    addChecked(productA);
    addChecked(productB);
    click("按钮6");
    click("按钮5");
    // The stored page is the exact expected output for products A and B with the window's default
    // settings, line endings included. Any change to the template, the defaults or the link codes
    // shows up here and needs the page updated.
    const QString expected =
        QString::fromUtf8(TestHttpServer::pageBytes("products/block_module_two_products.html"));
    QCOMPARE(Clipboard::text(), expected);
}

void ProductBlocksTest::linkRow_data() {
    QTest::addColumn<bool>("withLinks");
    QTest::newRow("link codes in the row") << true;
    QTest::newRow("link codes left out") << false;
}

void ProductBlocksTest::linkRow() {
    QFETCH(bool, withLinks);
    openGenerator();
    // 单选框1 selects the layout with the link row, and 选择框2 decides whether its cells are filled.
    // With it off the cells stay in place but empty.
    control<QRadioButton>(m_window, "单选框1")->setChecked(true);
    control<QCheckBox>(m_window, "选择框2")->setChecked(withLinks);
    addChecked(productA);
    click("按钮6");
    const QString block = box("编辑框50");
    QVERIFY(block.contains("<td align=\"left\" colspan=\"1.5\" height=\"1.5\">"));
    // The expected cell text is read from the window after generation, when the code boxes hold
    // the codes of the one product just made.
    const QString cart = withLinks ? box("加入购物车_编辑框代码汇总") : QString();
    const QString share = withLinks ? box("分享网址_编辑框代码汇总") : QString();
    QVERIFY(block.contains("<td style=\"width:200px;height:30px;\">" + cart + "</td>"));
    QVERIFY(block.contains("<td style=\"width:90px;height:30px;\">" + share + "</td>"));
    QCOMPARE(block.contains("sns-sharebtn"), withLinks);
    QCOMPARE(block.contains("addtocart"), withLinks);
}

void ProductBlocksTest::laterWordsMatchInsertedText() {
    openGenerator();
    // The title ends in 商品链接, which is also the mark for the item link. Marks are replaced one
    // after another over the whole block, so the link's turn comes after the title is in and
    // replaces the end of the title too. Changing the replacement order would change this output.
    addChecked(
        {"买二送一商品链接", "10.00", "http://img.example/x.jpg", "http://item.example/item.htm?id=7"});
    click("按钮6");
    const QString block = box("编辑框50");
    QVERIFY(block.contains(">买二送一http://item.example/item.htm?id=7</div>"));
    QVERIFY(!block.contains("商品链接"));
}

void ProductBlocksTest::hintForProductWithoutPicture() {
    openGenerator();
    addChecked({"缺图商品", "1.00", "", "http://item.example/item.htm?id=8"});
    addChecked(productA);
    click("按钮6");
    // Question, hint, closing message, in that order. The faulty row comes first, so the test also
    // proves that the row after it is still handled.
    QCOMPARE(env.messages.size(), 3);
    QVERIFY(env.messages[1].text.contains("缺图商品"));
    QVERIFY(env.messages[1].text.contains("图片地址"));
    QCOMPARE(env.messages[1].buttons, MessageBox::Buttons::Ok);
    // Both blocks are kept: the hint does not stop generation.
    QCOMPARE(control<QTreeWidget>(m_window, "超级列表框2")->topLevelItemCount(), 2);
    QCOMPARE(env.messages[2].text, QString("生成成功！点击复制即可！"));
}

// An empty token stands for both ways of not getting one: a page that lacks it and a read that
// fails. In either case the link codes must still be built.
void ProductBlocksTest::linkCodes_data() {
    QTest::addColumn<QString>("page");  // a file of tests/pages, or a status to answer with
    QTest::addColumn<QString>("token");
    QTest::newRow("page with the token") << "products/favorite_popup.html"
                                         << "5e8a3b1f9c0d7";
    QTest::newRow("page without the token") << "products/favorite_popup_signed_out.html"
                                            << "";
    QTest::newRow("failed read") << "500"
                                 << "";
}

void ProductBlocksTest::linkCodes() {
    QFETCH(QString, page);
    QFETCH(QString, token);
    openGenerator();
    // openGenerator() has already set a route for this path, so the reply has to be replaced after
    // it, not before.
    if (page == "500")
        server.serve(favoritePath, TestHttpServer::Reply{.body = "oops", .contentType = "text/plain", .status = 500});
    else
        server.serveFile(favoritePath, page);
    const QString link = "https://item.taobao.com/item.htm?spm=a1z10.1.w5001-123.4.aBc&id=520000000001";
    setBox("窗口_常用工具_分享收藏购物车商品网址编辑框", link);
    click("按钮A1");

    // The id comes from the link's id parameter even though spm stands in front of it, and is
    // appended to the address from openGenerator(). Exactly one read is expected.
    QCOMPARE(server.requests(), QStringList{favoritePath + "?id=520000000001&itemtype=1&is_tmall="});
    QCOMPARE(box("收藏网址_编辑框宝贝ID"), QString("520000000001"));
    QCOMPARE(box("编辑框a3"), token);
    // The token goes between "_tb_token_=" and the next parameter. Without one the parameter
    // stays, with an empty value.
    QCOMPARE(box("收藏网址_编辑框汇总代码"),
             "<a "
             "href=\"http://favorite.taobao.com/popup/"
             "add_collection.htm?id=520000000001&amp;itemtype=1&amp;scjjc=1"
             "&amp;_tb_token_=" +
                 token + "&amp;scene=taobao_shop\" target=\"_blank\"   >收藏</a>");
    // The 24 leading spaces belong to the generated code and are part of the comparison.
    QCOMPARE(box("分享网址_编辑框代码汇总"),
             QString(24, ' ') +
                 "<a  class=\"sns-widget dot sns-sharebtn sns-widget-ui sns-sharebtn-text\" "
                 "data-sharebtn=\"{'title':'','type':'item','pic':'','client_id':'68','isShowFriend':"
                 "false,'skinType':2,'key':'520000000001','comment':'这个商品不错哦！'}\">分享</a>");
    // Cut out of the link's spm value a1z10.1.w5001-123.4.aBc: the part after the "w", up to the
    // next dot.
    QCOMPARE(box("加入购物车_编辑框首代码"), QString("5001-123"));
    QCOMPARE(box("加入购物车_编辑框代码汇总"),
             "<a data-spm-anchor-id=\"a1z10.1.w5001-123\" data-spm-wangpu-module-id=\"5001-123\" class=\"dot "
             "addtocart "
             "J_CartPluginTrigger\" target=\"_blank\" href=\"" +
                 link + "\">加入购物车</a>");
}

void ProductBlocksTest::cartCodeWithoutModuleMarker() {
    openGenerator();
    setBox("窗口_常用工具_分享收藏购物车商品网址编辑框", "http://item.example/item.htm?id=9");
    click("按钮A1");
    // A link without an spm value gives an empty marker, and the cart code is still written, with
    // nothing after the "w".
    QCOMPARE(box("加入购物车_编辑框首代码"), QString());
    QVERIFY(box("加入购物车_编辑框代码汇总")
                .startsWith("<a data-spm-anchor-id=\"a1z10.1.w\" data-spm-wangpu-module-id=\"\" class="));
}

void ProductBlocksTest::eachProductGetsItsOwnLinkCodes() {
    openGenerator();
    control<QRadioButton>(m_window, "单选框1")->setChecked(true);
    addChecked(productA);
    click("按钮6");
    // Changed between the two runs, so only the second block may carry the image; the first one
    // was stored as finished text and must keep the old label.
    setBox("分享网址_编辑框显示文字", "<img src=\"http://img.example/share.png\" />");
    addChecked(productB);
    // Without this, product A would be generated a second time and add a third request and a third
    // block.
    products()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    click("按钮6");

    // One favourite-page read per generated product.
    QCOMPARE(server.requests(), (QStringList{favoritePath + "?id=1001&itemtype=1&is_tmall=",
                                             favoritePath + "?id=1002&itemtype=1&is_tmall="}));
    auto* blocks = control<QTreeWidget>(m_window, "超级列表框2");
    // Column 1 of the block list holds the block's markup, column 0 the title.
    const QString first = blocks->topLevelItem(0)->text(1), second = blocks->topLevelItem(1)->text(1);
    QVERIFY(first.contains("'key':'1001'"));
    QVERIFY(first.contains("'}\">分享</a>"));
    QVERIFY(second.contains("'key':'1002'"));
    QVERIFY(second.contains("'}\"><img src=\"http://img.example/share.png\" /></a>"));
    QVERIFY(second.contains("href=\"http://item.example/item.htm?id=1002\">加入购物车</a>"));
}

namespace {
// Counts the paint events that reach some controls.
class PaintCounter : public QObject {
public:
    // Doesn't own the widgets. Qt drops an event filter when the filter object is destroyed, so a
    // counter on the stack may go before the widgets it watches.
    explicit PaintCounter(QList<QWidget*> widgets) : m_widgets(std::move(widgets)) {
        for (QWidget* w : std::as_const(m_widgets)) w->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Passes the base result on, so the event isn't swallowed and the controls still paint
        // normally.
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QWidget*> m_widgets;
};
}  // namespace

// The favourite reads run the event loop once a row; the boxes each row writes are drawn when
// the rows are done, not once a read, and then show the last row.
void ProductBlocksTest::rowsAreDrawnOnceNotOnceAGet() {
    openGenerator();
    // A widget gets no paint events until its window is exposed; without this wait a count of 0
    // below would prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (const ProductRow& row : {productA, productB, productC}) addChecked(row);
    settle();
    QList<QWidget*> rowBoxes;
    for (const char* name : {"编辑框13", "编辑框20", "编辑框7", "编辑框6"}) {
        rowBoxes << control(m_window, QString::fromUtf8(name));
        // A hidden box is never painted, so it too would make the zero count meaningless.
        QVERIFY(rowBoxes.last()->isVisible());
    }
    // Created after settle(), so that painting caused by opening the window and adding rows isn't
    // counted.
    PaintCounter counter(rowBoxes);
    click("按钮6");
    QCOMPARE(server.requests().size(), 3);
    // Must be read straight after the click, before anything else runs the event loop. The next
    // line does run it and waits until the held-back painting arrives, at least one paint per box
    // on total.
    QCOMPARE(counter.paints, 0);
    QTRY_VERIFY(counter.paints >= rowBoxes.size());
    QCOMPARE(box("编辑框13"), productC.title);
}

void ProductBlocksTest::deleteChecked_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("messages");
    const QString ask = "按 是 则确认删除！，按 否 则取消删除";
    // Answering no leaves all four rows and shows nothing but the question.
    QTest::newRow("no") << int(MessageBox::No)
                        << QStringList{productA.title, productB.title, productC.title, productD.title}
                        << QStringList{ask};
    QTest::newRow("yes") << int(MessageBox::Yes) << QStringList{productB.title, productD.title}
                         << QStringList{ask, "删除成功！"};
}

void ProductBlocksTest::deleteChecked() {
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    QFETCH(QStringList, messages);
    openGenerator();
    addChecked(productA);
    addChecked(productB, false);
    addChecked(productC);
    addChecked(productD, false);
    // The checked rows are A and C, at positions 0 and 2. Deleting A moves C to position 1, so a
    // loop that loses its place after a removal would be caught by the list of titles.
    env.answers << answer;
    click("按钮8");
    QCOMPARE(productTitles(), left);
    QCOMPARE(env.messageTexts(), messages);
    QCOMPARE(env.messages[0].title, QString("请选择"));
}

void ProductBlocksTest::selectAll() {
    openGenerator();
    addChecked(productA, false);
    // One row starts checked, so a box that merely flipped each row would fail the first pair of
    // comparisons.
    addChecked(productB);
    auto* all = control<QCheckBox>(m_window, "选择框_全部选中");
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(products()->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(products()->topLevelItem(1)->checkState(0), Qt::Checked);
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(products()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(products()->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

void ProductBlocksTest::rowsWrittenByNameGetCheckBoxes() {
    openGenerator();
    QTreeWidget* list = products();
    QCOMPARE(list->columnCount(), 4);
    QCOMPARE(list->headerItem()->text(0), QString("标题"));
    QCOMPARE(list->columnWidth(0), list->viewport()->width());  // the title fills the list
    // Price, picture address and link stay in the row as data but take no width, so the user sees
    // only the title.
    QCOMPARE((QList<int>{list->columnWidth(1), list->columnWidth(2), list->columnWidth(3)}),
             (QList<int>{0, 0, 0}));

    QCOMPARE(m_window->appendProduct(productA), 0);
    // What the extractor does when it writes into the list by name.
    auto* row = new QTreeWidgetItem(
        QStringList{productB.title, productB.price, productB.pictureUrl, productB.itemLink});
    // This bypasses appendProduct(), so the window itself has to notice the new row and make it
    // checkable.
    list->addTopLevelItem(row);
    QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(row->checkState(0), Qt::Unchecked);
    QVERIFY(row->flags() & Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Checked);
    click("按钮6");
    // Product A is in the list but unchecked, so a single block shows that the directly added row
    // is treated like any other.
    QCOMPARE(control<QTreeWidget>(m_window, "超级列表框2")->topLevelItemCount(), 1);
    QVERIFY(box("编辑框50").contains(productB.itemLink));
}

// The picture is made in memory, 8 by 6 pixels, so that the size in the preview identifies it
// without a file on disk.
void ProductBlocksTest::previewPicture() {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    openGenerator();
    server.serve("/pics/a.png", png, "image/png");
    m_window->appendProduct({"有图", "1", server.url("/pics/a.png"), "l"});
    m_window->appendProduct({"无图", "1", server.url("/pics/missing.png"), "l"});
    QTreeWidget* list = products();
    auto* preview = control<PictureBox>(m_window, "图片框2");

    // Only the left button previews.
    QTest::mousePress(list->viewport(), Qt::RightButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    QVERIFY(preview->pixmap().isNull());
    QVERIFY(!server.requests().contains("/pics/a.png"));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    // Checked right after the press, so the picture has to be loaded before the press handler
    // returns.
    QCOMPARE(preview->pixmap().size(), QSize(8, 6));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    // No route serves this address. The failed load must clear the earlier picture, or the list
    // would show one product and the preview another, and it must do so without a message.
    QVERIFY(preview->pixmap().isNull());
    QVERIFY(server.requests().contains("/pics/missing.png"));
    QVERIFY(env.messages.isEmpty());
}

void ProductBlocksTest::colorSelectors_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("colorBox");
    QTest::addColumn<QString>("sample");  // canvas background or label text; empty: none
    QTest::newRow("1") << "颜色选择器1"
                       << "编辑框2"
                       << "画板1";
    QTest::newRow("2") << "颜色选择器2"
                       << "编辑框5"
                       << "";
    QTest::newRow("3") << "颜色选择器3"
                       << "编辑框9"
                       << "画板10";
    QTest::newRow("4") << "颜色选择器4"
                       << "编辑框15"
                       << "画板11";
    QTest::newRow("5") << "颜色选择器5"
                       << "编辑框12"
                       << "透明标签1";
    QTest::newRow("6") << "颜色选择器6"
                       << "编辑框19"
                       << "透明标签2";
    QTest::newRow("7") << "颜色选择器7"
                       << "编辑框21"
                       << "画板12";
    QTest::newRow("8") << "颜色选择器8"
                       << "编辑框25"
                       << "透明标签3";
}

void ProductBlocksTest::colorSelectors() {
    QFETCH(QString, selector);
    QFETCH(QString, colorBox);
    QFETCH(QString, sample);
    openGenerator();
    // The selector's number keeps red in the lowest byte, the reverse of the order in "#RRGGBB",
    // so 0x123456 has to come out as #563412. Three different bytes make a swapped order visible.
    control<ColorSelector>(m_window, selector)->choose(0x123456);  // red 0x56, green 0x34, blue 0x12
    QCOMPARE(BoxText::get(control(m_window, colorBox)), QString("#563412"));
    if (sample.isEmpty()) return;
    // The typed lookup gives null when the control isn't a Canvas; the sample is then taken as a
    // label, whose colour is set through its style sheet.
    if (auto* canvas = control<Canvas>(m_window, sample))
        QCOMPARE(canvas->backgroundColor(), QColor("#563412"));
    else if (auto* label = control(m_window, sample))
        QVERIFY(label->styleSheet().contains("#563412"));
}

void ProductBlocksTest::opensExtractorAndPicker() {
    // Declared before scope and therefore destroyed after it, so the connection is gone before the
    // list that the lambda writes to by reference.
    QList<std::pair<QString, WindowOptions>> requests;
    QObject scope;  // ends the recording whichever way the test leaves
    connect(&WindowRegistry::instance(), &WindowRegistry::requested, &scope,
            [&requests](const QString& id, const WindowOptions& o) {
                requests.append({id, o});
            });
    openGenerator();
    QCOMPARE(m_window->windowTitle(), QString("商品模块生成"));
    QCOMPARE(m_window->size(), QSize(547, 621));
    // Opening the generator also requests the extractor, as the second entry. value() returns an
    // empty pair if there is none, so the test fails cleanly instead of reading past the end.
    QCOMPARE(requests.value(1).first, QString(WindowId::BlockProductExtractor));
    QWidget* extractor = WindowRegistry::instance().find(WindowId::BlockProductExtractor);
    QVERIFY(extractor);
    const QRect frame = m_window->frameGeometry();
    // The offscreen platform puts the client area where a window manager puts the frame, so
    // allow its frame margin.
    const QPoint offset = extractor->frameGeometry().topLeft() - QPoint(frame.x() + frame.width(), frame.y());
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));

    // Drops the requests made on opening, so exactly the two button clicks are counted.
    requests.clear();
    click("按钮3");
    click("按钮7");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].first, QString(WindowId::BlockProductExtractor));
    // The extractor must leave the generator usable beside it, while the colour picker blocks it
    // until closed.
    QVERIFY(!requests[0].second.modal);
    QCOMPARE(requests[1].first, QString(WindowId::ColorPickerForBlocks));
    QVERIFY(requests[1].second.modal);
}

void ProductBlocksTest::linkSettingsGroup() {
    openGenerator();
    auto* settings = control<QGroupBox>(m_window, "分组框22");
    QVERIFY(settings->isHidden());
    QVERIFY(control<QGroupBox>(m_window, "分组框25")->isHidden());
    click("按钮16");
    QVERIFY(settings->isVisible());
    // Typed while the group is open; closing it with 按钮15 must hide it and keep the entry.
    setBox("加入购物车_编辑框显示代码", "加购");
    click("按钮15");
    QVERIFY(settings->isHidden());
    QCOMPARE(box("加入购物车_编辑框显示代码"), QString("加购"));
}

VANTRELO_TEST_MAIN(ProductBlocksTest)
#include "tst_productblocks.moc"
