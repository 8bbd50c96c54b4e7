/*
 * Drives two generator windows through their named controls and compares the HTML they produce,
 * the clipboard and the messages shown. The card tests fill a form, queue products as rows of a
 * list and generate from the checked rows; the left/right tests fill eight fixed slots and
 * generate straight from the boxes. Both windows also take products from extractor windows. Each
 * test opens its window first, because the helpers look controls up in m_window, and cleanup
 * resets the shared environment, server and clipboard between tests.
 */
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "generators/products/CardCarouselGenerator.h"
#include "generators/products/LeftRightCarouselGenerator.h"
#include "generators/products/ProductExtraction.h"
#include "platform/Clipboard.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/ColorSelector.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// The messages are compared as whole strings, so a change of wording or punctuation in the window
// has to be made here too.
const QString queued =
    QStringLiteral("此商品已经加入队列，请进行下一个商品，或直接生成代码！注意！！修改商品编号！");
const QString generatedMessage = QStringLiteral("代码生成成功！直接黏贴到网店即可！");
const QString nothingChecked = QStringLiteral("代码生成不全，请查看方框是否打沟√！");

QString page(const char* file) {
    return QString::fromUtf8(
        TestHttpServer::pageBytes(QStringLiteral("products/carousels/") + QString::fromUtf8(file)));
}

// The order matters: the left side's four slots come first, then the right side's. Index 2 is
// therefore 左边第3个 and index 4 is 右边第1个, which the slot extractor test relies on.
QStringList slotNames() {
    QStringList names;
    for (const char* side : {"左边", "右边"})
        for (int n = 1; n <= 4; ++n) names << QString::fromUtf8(side) + QStringLiteral("第%1个").arg(n);
    return names;
}

// Joins slot, field and a fixed ending: 左边第1个 with 图片地址 gives 左边第1个图片地址_商品左右展示轮播.
QString slotBox(const QString& slot, const char* field) {
    return slot + QString::fromUtf8(field) + QStringLiteral("_商品左右展示轮播");
}
}  // namespace

class CarouselsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    // 卡图轮播
    void cardModuleRunsLastQueuedFirst();
    void queueingEmptiesTheForm();
    void productWithoutPictureIsNotQueued();
    void productWithoutNumberKeepsTheForm();
    void loadAndModifyRow();
    void deleteRow();
    void generateWithoutCheckedRow();
    void copyButtonCopiesTheModule();
    void selectAllAndInnerTextGroup();
    void previewProductPicture();
    void cardExtractorFillsTheForm();

    // 商品左右轮播展示模块
    void leftRightDefaults();
    void leftRightModule();
    void leftRightCopyOnlyOnRequest();
    void carouselMode();
    void leftRightColorSelectors_data();
    void leftRightColorSelectors();
    void slotExtractorFillsFirstEmptySlot();
    void leftRightOpeners();

private:
    CardCarouselGenerator* openCard();
    LeftRightCarouselGenerator* openLeftRight();
    // Reads from the window opened last, so a test that opens an extractor as well keeps reading
    // the generator's boxes: only openCard and openLeftRight set m_window.
    QString box(const char* name) const { return BoxText::get(control(m_window, QString::fromUtf8(name))); }
    QString box(const QString& name) const { return BoxText::get(control(m_window, name)); }
    void setBox(const char* name, const QString& text) {
        BoxText::set(control(m_window, QString::fromUtf8(name)), text);
    }
    void setBox(const QString& name, const QString& text) { BoxText::set(control(m_window, name), text); }
    void click(const char* name) {
        QTest::mouseClick(control<QPushButton>(m_window, QString::fromUtf8(name)), Qt::LeftButton);
    }
    QTreeWidget* queue() const { return control<QTreeWidget>(m_window, "超级列表框1"); }
    void fillCard(int n);
    void press(QTreeWidget* tree, int row, Qt::MouseButton button);

    TestEnvironment env;
    TestHttpServer server;
    // The registry opens the window; this is just a pointer to it, valid from an open call until
    // cleanup.
    QWidget* m_window = nullptr;
};

// Qt Test runs this after every test function and every data row, also after a failed one, so
// leftover routes, requests or clipboard text cannot reach the next test.
void CarouselsTest::cleanup() {
    env.reset();
    server.clearRoutes();
    server.clearRequests();
    Clipboard::setText(QString());
    m_window = nullptr;
}

CardCarouselGenerator* CarouselsTest::openCard() {
    auto* w = WindowRegistry::instance().open<CardCarouselGenerator>();
    m_window = w;
    return w;
}

LeftRightCarouselGenerator* CarouselsTest::openLeftRight() {
    auto* w = WindowRegistry::instance().open<LeftRightCarouselGenerator>();
    m_window = w;
    return w;
}

// All values derive from n, so a row shows which product it came from. For 7 the link ends in
// id=1007, the price is 79.00 and the sales are 70. The last box is the product number. Favourites
// are not set here.
void CarouselsTest::fillCard(int n) {
    setBox("商品链接1", QStringLiteral("http://item.example/item.htm?id=100%1").arg(n));
    setBox("图片地址1", QStringLiteral("http://img.example/%1.jpg").arg(n));
    setBox("商品标题1", QStringLiteral("卡图商品%1").arg(n));
    setBox("商品价格1", QString::number(n) + QStringLiteral("9.00"));
    setBox("商品销量1", QString::number(n * 10));
    setBox("编辑框35", QString::number(n));
}

// The row is scrolled into view first, since visualItemRect gives viewport coordinates and the
// press must land inside the viewport. The rectangle is asked for again before the release, in
// case the press changed the layout.
void CarouselsTest::press(QTreeWidget* tree, int row, Qt::MouseButton button) {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    QTest::mousePress(tree->viewport(), button, {}, tree->visualItemRect(item).center());
    QTest::mouseRelease(tree->viewport(), button, {}, tree->visualItemRect(item).center());
}

// Three products, the second one queued with another inner text; all checked: cards and
// thumbnails run 3, 2, 1, and only the second card carries the changed text.
void CarouselsTest::cardModuleRunsLastQueuedFirst() {
    openCard();
    fillCard(1);
    click("按钮1");
    fillCard(2);
    // The changed text is put back right after queueing. As the second card must still show it, a
    // row has to hold the text from the moment it was queued, not read the box when the module is
    // generated.
    setBox("编辑框5", QStringLiteral("新品"));
    click("按钮1");
    setBox("编辑框5", QStringLiteral("热销"));
    fillCard(3);
    click("按钮1");
    QCOMPARE(queue()->topLevelItemCount(), 3);
    QTest::mouseClick(control<QCheckBox>(m_window, "选择框_全部选中"), Qt::LeftButton);
    // Each of the three queueing clicks showed a message; dropping them leaves only what
    // generating says.
    env.messages.clear();
    click("按钮6");
    QCOMPARE(Clipboard::text(), page("card_module_three.html"));
    QCOMPARE(box("编辑框42"), Clipboard::text());
    QCOMPARE(env.messageTexts(), QStringList{generatedMessage});
    // Generating leaves the queue as it was.
    QCOMPARE(queue()->topLevelItemCount(), 3);
}

void CarouselsTest::queueingEmptiesTheForm() {
    openCard();
    fillCard(7);
    setBox("商品收藏1", QStringLiteral("250"));
    click("按钮1");
    QCOMPARE(env.messageTexts(), QStringList{queued});
    QTreeWidgetItem* row = queue()->topLevelItem(0);
    // The new row becomes the current one, so modify and delete act on it unless another row is
    // selected.
    QCOMPARE(queue()->currentItem(), row);
    // Column 0 is the number, columns 1 and 2 hold the generated code that also stands in two
    // boxes of the window, and the rest are the form's values. Later tests address columns 1, 2
    // and 5 by these positions.
    const QStringList expected{QStringLiteral("7"),
                               box("编辑框39"),
                               box("编辑框40"),
                               QStringLiteral("http://item.example/item.htm?id=1007"),
                               QStringLiteral("http://img.example/7.jpg"),
                               QStringLiteral("卡图商品7"),
                               QStringLiteral("79.00"),
                               QStringLiteral("250"),
                               QStringLiteral("70"),
                               QStringLiteral("热销"),
                               QStringLiteral("RMB"),
                               QStringLiteral("宝贝已售出："),
                               QStringLiteral("件"),
                               QStringLiteral("人气收藏指数："),
                               QStringLiteral("人"),
                               QStringLiteral("点击查看详情"),
                               QStringLiteral("买家好评"),
                               QStringLiteral("100%"),
                               QStringLiteral("宝贝详情")};
    QStringList columns;
    // Comparing all nineteen columns as one list makes a shifted column show up at once.
    for (int c = 0; c < 19; ++c) columns << row->text(c);
    QCOMPARE(columns, expected);
    QVERIFY(box("编辑框39").startsWith(QStringLiteral("<li style=\"width:890px;")));
    QVERIFY(box("编辑框40").contains(QStringLiteral("'desc':'No.7的连接地址'")));
    for (const char* name : {"商品链接1", "图片地址1", "商品标题1", "商品价格1"})
        QCOMPARE(box(name), QString());
    // Favourites, sales and the number stay; the number is not advanced.
    QCOMPARE(box("商品收藏1"), QStringLiteral("250"));
    QCOMPARE(box("商品销量1"), QStringLiteral("70"));
    QCOMPARE(box("编辑框35"), QStringLiteral("7"));
}

// Without a picture address nothing is queued and nothing is said, yet the same four boxes are
// emptied as after a successful queueing.
void CarouselsTest::productWithoutPictureIsNotQueued() {
    openCard();
    fillCard(1);
    setBox("图片地址1", QString());
    click("按钮1");
    QCOMPARE(queue()->topLevelItemCount(), 0);
    QVERIFY(env.messages.isEmpty());
    for (const char* name : {"商品链接1", "图片地址1", "商品标题1", "商品价格1"})
        QCOMPARE(box(name), QString());
}

// A missing number does not stop the product from being queued: the row is added, but another
// message that names 商品编号 replaces the usual one and the form keeps its contents.
void CarouselsTest::productWithoutNumberKeepsTheForm() {
    openCard();
    fillCard(4);
    setBox("编辑框35", QString());
    click("按钮1");
    QCOMPARE(queue()->topLevelItemCount(), 1);
    QCOMPARE(env.messages.size(), 1);
    QVERIFY(env.lastMessage() != queued);
    QVERIFY(env.lastMessage().contains(QStringLiteral("商品编号")));
    QCOMPARE(box("商品标题1"), QStringLiteral("卡图商品4"));
    QCOMPARE(box("图片地址1"), QStringLiteral("http://img.example/4.jpg"));
}

void CarouselsTest::loadAndModifyRow() {
    openCard();
    fillCard(1);
    click("按钮1");
    fillCard(2);
    click("按钮1");
    // Number, card code and title of the second row are saved so that the end of the test can show
    // that modifying the first row left them alone.
    const QStringList second{queue()->topLevelItem(1)->text(0), queue()->topLevelItem(1)->text(1),
                             queue()->topLevelItem(1)->text(5)};
    QTreeWidgetItem* first = queue()->topLevelItem(0);
    queue()->setCurrentItem(first);
    // The signal is emitted directly, so the test depends on the slot behind it and not on
    // double-click timing. The row is made current first because the modify button works on the
    // current row.
    emit queue()->itemDoubleClicked(first, 0);
    QCOMPARE(box("商品标题1"), QStringLiteral("卡图商品1"));
    QCOMPARE(box("图片地址1"), QStringLiteral("http://img.example/1.jpg"));
    QCOMPARE(box("商品销量1"), QStringLiteral("10"));
    QCOMPARE(box("编辑框35"), QStringLiteral("1"));

    env.messages.clear();
    setBox("商品标题1", QStringLiteral("改过的标题"));
    setBox("编辑框35", QStringLiteral("9"));
    click("按钮2");
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("修改成功！请进行下一项！")});
    QCOMPARE(first->text(0), QStringLiteral("9"));
    QCOMPARE(first->text(5), QStringLiteral("改过的标题"));
    // Modifying has to rebuild the generated code as well as the plain columns: the new title
    // appears in column 1 and the new number, 9 instead of 1, in column 2.
    QVERIFY(first->text(1).contains(QStringLiteral(">改过的标题</a>")));
    QVERIFY(first->text(2).contains(QStringLiteral("'desc':'No.9的连接地址'")));
    QCOMPARE((QStringList{queue()->topLevelItem(1)->text(0), queue()->topLevelItem(1)->text(1),
                          queue()->topLevelItem(1)->text(5)}),
             second);
}

void CarouselsTest::deleteRow() {
    openCard();
    fillCard(1);
    click("按钮1");
    fillCard(2);
    click("按钮1");
    env.messages.clear();
    // Queueing left the second row current, so the first has to be selected before the delete.
    queue()->setCurrentItem(queue()->topLevelItem(0));
    click("按钮3");
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("删除成功！")});
    QCOMPARE(queue()->topLevelItemCount(), 1);
    // The remaining row carries number 2, which proves that the selected row went and not the last
    // one.
    QCOMPARE(queue()->topLevelItem(0)->text(0), QStringLiteral("2"));
    // Without a selected row, delete and modify leave the queue alone and say nothing.
    queue()->setCurrentItem(nullptr);
    env.messages.clear();
    click("按钮3");
    click("按钮2");
    QCOMPARE(queue()->topLevelItemCount(), 1);
    QVERIFY(env.messages.isEmpty());
}

void CarouselsTest::generateWithoutCheckedRow() {
    openCard();
    fillCard(1);
    click("按钮1");
    // A known text on the clipboard shows whether the failed generation wrote to it. It must still
    // be there afterwards, and the code box must stay empty.
    Clipboard::setText(QStringLiteral("before"));
    env.messages.clear();
    click("按钮6");
    QCOMPARE(env.messageTexts(), QStringList{nothingChecked});
    QCOMPARE(Clipboard::text(), QStringLiteral("before"));
    QCOMPARE(box("编辑框42"), QString());
}

void CarouselsTest::copyButtonCopiesTheModule() {
    openCard();
    fillCard(1);
    click("按钮1");
    // A row is queued unchecked, and generating takes checked rows only.
    queue()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    click("按钮6");
    const QString module = Clipboard::text();
    QVERIFY(module.startsWith(QStringLiteral("<div class=\"J_TModule\"")));
    // Generating already filled the clipboard, so it is overwritten here; otherwise the copy
    // button could do nothing and the comparison would still hold.
    Clipboard::setText(QStringLiteral("other"));
    env.messages.clear();
    click("按钮7");
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.messageTexts(), QStringList{generatedMessage});
    // A refused clipboard: no message.
    env.messages.clear();
    Clipboard::setRefusing(true);
    click("按钮7");
    // Refusing is switched off before the check, because a failing QVERIFY leaves the function at
    // once and would skip it.
    Clipboard::setRefusing(false);
    QVERIFY(env.messages.isEmpty());
}

void CarouselsTest::selectAllAndInnerTextGroup() {
    openCard();
    for (int n = 1; n <= 3; ++n) {
        fillCard(n);
        click("按钮1");
    }
    auto* all = control<QCheckBox>(m_window, "选择框_全部选中");
    QTest::mouseClick(all, Qt::LeftButton);
    // The first click must check every row and the second must uncheck every row, so the box sets
    // a state and does not flip each row on its own.
    for (int i = 0; i < 3; ++i) QCOMPARE(queue()->topLevelItem(i)->checkState(0), Qt::Checked);
    QTest::mouseClick(all, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) QCOMPARE(queue()->topLevelItem(i)->checkState(0), Qt::Unchecked);

    auto* group = control<QGroupBox>(m_window, "分组框2");
    QVERIFY(!group->isVisible());
    click("按钮4");
    QVERIFY(group->isVisible());
    click("按钮5");
    QVERIFY(!group->isVisible());
}

// The picture is a plain red square served by the test server, so one pixel of the canvas is
// enough to tell whether it was drawn.
void CarouselsTest::previewProductPicture() {
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    server.serve(QStringLiteral("/card/red.png"), png, "image/png");

    openCard();
    fillCard(1);
    setBox("图片地址1", server.url(QStringLiteral("/card/red.png")));
    click("按钮1");
    auto* canvas = control<Canvas>(m_window, "画板1");
    QVERIFY(!canvas->isVisible());
    press(queue(), 0, Qt::RightButton);
    QVERIFY(!canvas->isVisible());
    press(queue(), 0, Qt::LeftButton);
    QVERIFY(canvas->isVisible());
    // One request in total: neither queueing nor the right press fetched the picture, and the left
    // press fetched it once.
    QCOMPARE(server.requests(), QStringList{QStringLiteral("/card/red.png")});
    const QImage shown = canvas->snapshot();
    // The sample lies halfway across and five pixels above the lower edge, so the picture has to
    // reach down that far.
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() - 5)), QColor(Qt::red));
}

// The card extractor links the captions and writes its row into the form by the boxes' names.
void CarouselsTest::cardExtractorFillsTheForm() {
    openCard();
    // The spy has to exist before the click, as it records only signals sent after it was created.
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    click("按钮8");
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), QString::fromLatin1(WindowId::CardProductExtractor));
    const auto options = requested.at(0).at(1).value<WindowOptions>();
    QCOMPARE(options.owner, nullptr);
    QCOMPARE(options.modal, false);
    QWidget* extractor = WindowRegistry::instance().find(WindowId::CardProductExtractor);
    QVERIFY(extractor);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("卡图轮播模块链接商品提取窗口成功！"));

    // The form starts with product 5, so the checks below prove that the extractor's row replaces
    // existing text and does not merely fill empty boxes.
    fillCard(5);
    auto* list = control<QTreeWidget>(extractor, "超级列表框1");
    ProductExtraction::appendReportRow(
        list,
        {QStringLiteral("提取的标题"), QStringLiteral("66.00"), QStringLiteral("http://img.example/x.jpg"),
         QStringLiteral("http://item.example/item.htm?id=66")},
        false);
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(box("商品标题1"), QStringLiteral("提取的标题"));
    QCOMPARE(box("商品价格1"), QStringLiteral("66.00"));
    QCOMPARE(box("图片地址1"), QStringLiteral("http://img.example/x.jpg"));
    QCOMPARE(box("商品链接1"), QStringLiteral("http://item.example/item.htm?id=66"));
}

void CarouselsTest::leftRightDefaults() {
    openLeftRight();
    click("按钮_商品左右展示轮播");
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("生成成功！点击复制即可！")});
    const QString code = box("替换文件编辑框_商品左右展示轮播");
    QCOMPARE(code.count(QStringLiteral("'effect': 'scrolly'")), 2);
    // Nothing was entered, so links and pictures stay empty. Sixteen equals two for each of the
    // eight slots, while the price texts counted below come to eight, one for each slot.
    QCOMPARE(code.count(QStringLiteral("href=\"\"")), 16);
    QCOMPARE(code.count(QStringLiteral("data-ks-lazyload=\"\"")), 16);
    QCOMPARE(code.count(QStringLiteral("<font color=#f3333b>RMB </font><font color=#f3333b></font>")), 8);
    QCOMPARE(
        code.count(QStringLiteral("src=\"https://a.tbcdn.cn/kissy/1.0.0/build/imglazyload/spaceball.gif\"")),
        16);
    // No word is left: every colour is the default one.
    for (const char* word :
         {"左边第", "右边第", "颜色", "价格单位", "文字背景", "轮播方式", "需加到空间图片"})
        QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
    // The sum is 90. It counts every place that takes the default colour, so a colour that is
    // added to or dropped from the module changes it.
    QCOMPARE(code.count(QStringLiteral("#f3333b")), 2 + 48 + 8 + 8 + 8 + 8 + 8);
    QVERIFY(code.endsWith(QStringLiteral("</DIV></DIV><S class=skin-box-bt></S></DIV></DIV>\r\n")));
}

// Two slots filled, "渐变", a black unit colour and the unit 元: exactly the expected module,
// the same when generated again.
void CarouselsTest::leftRightModule() {
    openLeftRight();
    // Sets the four boxes of one slot. The two calls use the first and the last slot, and the six
    // between them stay empty.
    const auto fill = [this](const QString& slot, const QString& picture, const QString& title,
                             const QString& link, const QString& price) {
        setBox(slotBox(slot, "图片地址"), picture);
        setBox(slotBox(slot, "图片标题"), title);
        setBox(slotBox(slot, "商品链接"), link);
        setBox(slotBox(slot, "商品价格"), price);
    };
    fill(QStringLiteral("左边第1个"), QStringLiteral("http://img.example/l1.jpg"), QStringLiteral("左一标题"),
         QStringLiteral("http://item.example/item.htm?id=11"), QStringLiteral("10.00"));
    fill(QStringLiteral("右边第4个"), QStringLiteral("http://img.example/r4.jpg"), QStringLiteral("右四标题"),
         QStringLiteral("http://item.example/item.htm?id=84"), QStringLiteral("84.00"));
    auto* mode = control<QComboBox>(m_window, "组合框1");
    mode->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
    // signal is emitted by hand to make the window take over the mode.
    emit mode->activated(1);
    control<ColorSelector>(m_window, "颜色选择器2")->choose(0x000000);
    setBox("价格单位_商品左右展示轮播", QStringLiteral("元"));
    click("按钮_商品左右展示轮播");
    const QString code = box("替换文件编辑框_商品左右展示轮播");
    QCOMPARE(code, page("left_right_two_slots.html"));
    // All eight slots show the unit in its new colour, also the six without a product.
    QCOMPARE(code.count(QStringLiteral("<font color=#000000>元 </font>")), 8);
    // A second run must give the same text, so generating may not use up or alter the values it
    // works from.
    click("按钮_商品左右展示轮播");
    QCOMPARE(box("替换文件编辑框_商品左右展示轮播"), code);
}

void CarouselsTest::leftRightCopyOnlyOnRequest() {
    openLeftRight();
    Clipboard::setText(QStringLiteral("before"));
    click("按钮_商品左右展示轮播");
    // Unlike the card window, this one leaves the clipboard alone when it generates; only the copy
    // button writes to it.
    QCOMPARE(Clipboard::text(), QStringLiteral("before"));
    env.messages.clear();
    click("按钮_复制");
    QCOMPARE(Clipboard::text(), box("替换文件编辑框_商品左右展示轮播"));
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("复制成功！直接黏贴到网店即可")});
}

void CarouselsTest::carouselMode() {
    openLeftRight();
    auto* mode = control<QComboBox>(m_window, "组合框1");
    QCOMPARE(mode->currentText(), QStringLiteral("上下"));
    // Only the signal is sent; the selected entry stays 上下. The result must follow the index
    // passed with the signal, 1 for fade and 0 for scrolly.
    emit mode->activated(1);
    QCOMPARE(box("承载内容_商品左右展示轮播"), QStringLiteral("fade"));
    emit mode->activated(0);
    QCOMPARE(box("承载内容_商品左右展示轮播"), QStringLiteral("scrolly"));
    // The modes come from their working boxes.
    setBox("渐变轮播编辑框_商品左右展示轮播", QStringLiteral("fadeIn"));
    emit mode->activated(1);
    QCOMPARE(box("承载内容_商品左右展示轮播"), QStringLiteral("fadeIn"));
}

void CarouselsTest::leftRightColorSelectors_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("target");
    // Position in this array pairs a box with its selector: entry 0 belongs to 颜色选择器1 and entry 6
    // to 颜色选择器7. Reordering it breaks the pairing.
    const char* const targets[] = {"背景颜色_商品左右轮播",      "价格单位颜色_商品左右展示轮播",
                                   "边框颜色_商品左右轮播",      "价格颜色_商品左右展示轮播",
                                   "价格单位_商品左右展示轮播1", "价格单位_商品左右展示轮播2",
                                   "价格单位_商品左右展示轮播3"};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%d", i + 1) << QStringLiteral("颜色选择器%1").arg(i + 1)
                                   << QString::fromUtf8(targets[i]);
}

void CarouselsTest::leftRightColorSelectors() {
    QFETCH(QString, selector);
    QFETCH(QString, target);
    openLeftRight();
    control<ColorSelector>(m_window, selector)->choose(0x123456);
    // The number holds red in its lowest byte. 0x123456 therefore splits into red 56, green 34 and
    // blue 12, written as #563412. Three different bytes make a swapped order visible.
    QCOMPARE(box(target), QStringLiteral("#563412"));
}

// Through the slot extractor's right click: 左边第3个 is the first empty slot (a slot with
// title and price but no picture counts as empty and is overwritten whole); then 右边第1个.
void CarouselsTest::slotExtractorFillsFirstEmptySlot() {
    openLeftRight();
    const QStringList names = slotNames();
    // Every slot is first marked as taken through its picture box alone; emptying that box for
    // indexes 2 and 4 then frees exactly two slots.
    for (const QString& slot : names) setBox(slotBox(slot, "图片地址"), QStringLiteral("taken"));
    setBox(slotBox(names[2], "图片地址"), QString());
    setBox(slotBox(names[2], "图片标题"), QStringLiteral("old title"));
    setBox(slotBox(names[2], "商品价格"), QStringLiteral("1.00"));
    setBox(slotBox(names[4], "图片地址"), QString());

    // m_window still points to the generator, so the box helpers below read the slots and not the
    // extractor.
    QWidget* extractor = openWindow(WindowId::SlotProductExtractor);
    QVERIFY(extractor);
    auto* list = control<QTreeWidget>(extractor, "超级列表框2");
    const ProductRow a{QStringLiteral("A"), QStringLiteral("11.00"),
                       QStringLiteral("http://img.example/a.jpg"), QStringLiteral("http://item.example/a")};
    const ProductRow b{QStringLiteral("B"), QStringLiteral("22.00"),
                       QStringLiteral("http://img.example/b.jpg"), QStringLiteral("http://item.example/b")};
    ProductExtraction::appendReportRow(list, a, false);
    ProductExtraction::appendReportRow(list, b, false);
    extractor->show();
    press(list, 0, Qt::RightButton);
    press(list, 1, Qt::RightButton);
    // All four fields are checked here because this slot held an old title and price, which must
    // not survive beside the new picture.
    QCOMPARE(box(slotBox(names[2], "图片地址")), a.pictureUrl);
    QCOMPARE(box(slotBox(names[2], "图片标题")), a.title);
    QCOMPARE(box(slotBox(names[2], "商品链接")), a.itemLink);
    QCOMPARE(box(slotBox(names[2], "商品价格")), a.price);
    QCOMPARE(box(slotBox(names[4], "图片地址")), b.pictureUrl);
    QCOMPARE(box(slotBox(names[4], "商品价格")), b.price);
    // All full: a further click changes nothing.
    press(list, 0, Qt::RightButton);
    // Slot index 4 was filled last, so it would show if the extra click had overwritten the latest
    // slot.
    QCOMPARE(box(slotBox(names[4], "图片地址")), b.pictureUrl);
    QCOMPARE(static_cast<LeftRightCarouselGenerator*>(m_window)->productSlots().size(), 8);
}

void CarouselsTest::leftRightOpeners() {
    openLeftRight();
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    click("按钮1");
    click("按钮3");
    QCOMPARE(requested.count(), 2);
    QCOMPARE(requested.at(0).at(0).toString(), QString::fromLatin1(WindowId::ColorPickerForCarousel));
    QCOMPARE(requested.at(1).at(0).toString(), QString::fromLatin1(WindowId::SlotProductExtractor));
    // Both windows are asked for without an owner and not modal, so the generator stays usable
    // beside them.
    for (const auto& call : requested) {
        const auto options = call.at(1).value<WindowOptions>();
        QCOMPARE(options.owner, nullptr);
        QCOMPARE(options.modal, false);
    }
    // The preview group is visible from the start, so it is hidden first and then shown again; the
    // other order would prove nothing about the show button.
    auto* preview = control<QGroupBox>(m_window, "分组框1");
    QVERIFY(preview->isVisible());
    click("按钮2");
    QVERIFY(!preview->isVisible());
    click("按钮4");
    QVERIFY(preview->isVisible());
}

VANTRELO_TEST_MAIN(CarouselsTest)
#include "tst_carousels.moc"
