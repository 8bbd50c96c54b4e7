/*
 * Checks four windows that build page footers by putting chosen colours into a template. A colour
 * selector writes a web colour into a visible box; the generate button then replaces the search
 * words, which are kept in boxes of the working area, with those colours, fills an output box,
 * copies the result to the clipboard and reports success. A small table gives the template and
 * output box of each window, so that one test body can serve all four. A window has to be open
 * before the helper that finds it by id is used.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "EffectTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using namespace EffectTest;

namespace {
// The exact success message. Tests compare the whole list of messages with it, so an extra or
// repeated message fails them too.
const QString done = QStringLiteral("生成成功！并且已经复制到黏贴板！");

// Names the boxes that differ between the windows: templ is the box the module is built from,
// output the one it is written to. The generate button has the same name in all four, so it needs
// no field.
struct FooterCase {
    const char* id;
    const char* templ;
    const char* output;
};

const QList<FooterCase>& footers() {
    static const QList<FooterCase> list{{WindowId::FooterGenerator2, "编辑框1", "编辑框2"},
                                        {WindowId::FooterGenerator3, "编辑框1", "编辑框3"},
                                        {WindowId::FooterGenerator4, "编辑框2", "编辑框6"},
                                        {WindowId::FooterGenerator5, "编辑框6", "编辑框7"}};
    return list;
}

// Compares the text of the ids, not the pointers. An id that is not in the table falls back to the
// first entry, so a mistyped id shows up later as a wrong box name. The reference stays valid
// because the list is static.
const FooterCase& footer(const QString& id) {
    for (const FooterCase& c : footers())
        if (id == QLatin1String(c.id)) return c;
    return footers().first();
}

void generate(const QWidget* w) { click(w, "按钮1"); }
// The colour is a number with red in its lowest byte, so 0x0000FF is red and reaches the box as
// "#FF0000".
void choose(const QWidget* w, const char* selector, quint32 colour) {
    control<ColorSelector>(w, selector)->choose(colour);
}
}  // namespace

class FootersTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { env.reset(); }

    void windows_data();
    void windows();
    void findBoxes_data();
    void findBoxes();
    void colourSelectorsWriteWebColour_data();
    void colourSelectorsWriteWebColour();

    void secondFooterWholeModule();
    void findWordsRespectCase();
    void emptyColourEmptiesItsPlaces_data();
    void emptyColourEmptiesItsPlaces();
    void fifthFooterBackgroundOnly();
    void fourthFooterSwappedBoxes();
    void secondRunStartsFromTheTemplate_data() { footerTable(); }
    void secondRunStartsFromTheTemplate();
    void literalsOfTheFooter_data();
    void literalsOfTheFooter();
    void noMessageWhenTheClipboardRefuses();

private:
    // Adds one row for each window. It is a plain private function and not a slot, otherwise Qt
    // Test would run it as a test of its own.
    void footerTable() {
        QTest::addColumn<QString>("id");
        for (const FooterCase& c : footers()) QTest::newRow(c.id) << QString::fromLatin1(c.id);
    }
    // Looks the window up and does not open it, so the caller must have called openWindow with the
    // same id. Returns the output box as it stands right after the click.
    QString run(const QString& id) {
        QWidget* w = WindowRegistry::instance().find(id);
        generate(w);
        return text(w, footer(id).output);
    }
    TestEnvironment env;
};

void FootersTest::windows_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colours");
    QTest::newRow("2") << WindowId::FooterGenerator2 << "窗口_首页尾部制作2号" << QSize(842, 241) << 1;
    QTest::newRow("3") << WindowId::FooterGenerator3 << "首页尾部制作3号" << QSize(824, 300) << 1;
    QTest::newRow("4") << WindowId::FooterGenerator4 << "首页尾部制作4号" << QSize(698, 283) << 4;
    QTest::newRow("5") << WindowId::FooterGenerator5 << "首页尾部制作5号" << QSize(760, 296) << 5;
}

void FootersTest::windows() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(int, colours);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    QCOMPARE(w->findChildren<ColorSelector*>().size(), colours);
    QVERIFY(control<PictureBox>(w, "图片框1"));
    QCOMPARE(control<QPushButton>(w, "按钮1")->text(), QStringLiteral("生成"));
    // Only the colour boxes are shown, all empty; the rest lies in the working area.
    QCOMPARE(inputs(w).size(), colours);
    for (QWidget* box : inputs(w)) QVERIFY(BoxText::get(box).isEmpty());
    // The template must be there from the start while the output is still empty, so text found in
    // the output later can only come from a run.
    QVERIFY(inWorkingArea(control(w, footer(id).templ)));
    QVERIFY(!text(w, footer(id).templ).isEmpty());
    QVERIFY(text(w, footer(id).output).isEmpty());
    QVERIFY(env.messages.isEmpty());
}

// Ties each search word to the box that holds it and to the number of times the template contains
// it. That number is how many places one colour fills, and later tests count on it, such as the 23
// background places of the fifth window.
void FootersTest::findBoxes_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("inTemplate");
    QTest::newRow("2 top") << WindowId::FooterGenerator2 << "编辑框3"
                           << "#00C0F8" << 1;
    QTest::newRow("3 top") << WindowId::FooterGenerator3 << "编辑框2"
                           << "#8264C8" << 1;
    QTest::newRow("4 background") << WindowId::FooterGenerator4 << "编辑框1"
                                  << "模块背景颜色" << 1;
    QTest::newRow("4 back to top") << WindowId::FooterGenerator4 << "编辑框3"
                                   << "回到顶部颜色" << 1;
    QTest::newRow("4 bar") << WindowId::FooterGenerator4 << "编辑框5"
                           << "顶部条颜色" << 2;
    // The word does not occur in the template, so the colour chosen for it reaches no place;
    // fourthFooterSwappedBoxes checks the same from the output side.
    QTest::newRow("4 favourite") << WindowId::FooterGenerator4 << "编辑框9"
                                 << "收藏店铺的原色" << 0;
    QTest::newRow("5 rules") << WindowId::FooterGenerator5 << "编辑框1"
                             << "中间横杠颜色" << 2;
    QTest::newRow("5 right") << WindowId::FooterGenerator5 << "编辑框2"
                             << "右边的颜色" << 1;
    QTest::newRow("5 left") << WindowId::FooterGenerator5 << "编辑框3"
                            << "左边的颜色" << 1;
    QTest::newRow("5 middle") << WindowId::FooterGenerator5 << "编辑框4"
                              << "中间的颜色" << 1;
    QTest::newRow("5 background") << WindowId::FooterGenerator5 << "编辑框5"
                                  << "模块背景的颜色" << 23;
}

void FootersTest::findBoxes() {
    QFETCH(QString, id);
    QFETCH(QString, box);
    QFETCH(QString, word);
    QFETCH(int, inTemplate);
    QWidget* w = openWindow(id);
    QVERIFY(inWorkingArea(control(w, box)));
    QCOMPARE(BoxText::get(control(w, box)), word);
    QCOMPARE(text(w, footer(id).templ).count(word), inTemplate);
}

// The numbers of selectors and boxes do not run in step: in the fifth window selector 6 belongs to
// box 13 and selector 1 to box 8. A pair therefore has to be looked up here and not worked out.
void FootersTest::colourSelectorsWriteWebColour_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    const auto row = [](const char* id, const char* selector, const char* box, const char* label) {
        // The id alone would repeat for windows with several selectors, so the selector is part of
        // the row name.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id, selector)))
            << id << selector << box << label;
    };
    row(WindowId::FooterGenerator2, "颜色选择器1", "编辑框4", "顶部颜色");
    row(WindowId::FooterGenerator3, "颜色选择器1", "编辑框4", "顶部颜色");
    row(WindowId::FooterGenerator4, "颜色选择器1", "编辑框4", "模块背景颜色");
    row(WindowId::FooterGenerator4, "颜色选择器2", "编辑框7", "顶部条颜色");
    row(WindowId::FooterGenerator4, "颜色选择器3", "编辑框8", "回到顶部颜色");
    row(WindowId::FooterGenerator4, "颜色选择器4", "编辑框10", "收藏店铺的颜色");
    row(WindowId::FooterGenerator5, "颜色选择器6", "编辑框13", "模块横杠的颜色");
    row(WindowId::FooterGenerator5, "颜色选择器2", "编辑框9", "顶部右边的颜色");
    row(WindowId::FooterGenerator5, "颜色选择器4", "编辑框10", "顶部左边的颜色");
    row(WindowId::FooterGenerator5, "颜色选择器1", "编辑框8", "顶部中间的颜色");
    row(WindowId::FooterGenerator5, "颜色选择器5", "编辑框12", "模块背景的颜色");
}

// Each selector writes the box beside it, under the label the seller reads, and no other.
void FootersTest::colourSelectorsWriteWebColour() {
    QFETCH(QString, id);
    QFETCH(QString, selector);
    QFETCH(QString, box);
    QFETCH(QString, label);
    QWidget* w = openWindow(id);
    QWidget* colourBox = control(w, box);
    QLabel* beside = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == label) beside = l;
    QVERIFY(beside);
    // Label, box and selector must share one line and stand in that order from left to right,
    // which ties the wording of the label to the box that is really written.
    QCOMPARE(beside->y(), colourBox->y());
    QCOMPARE(control(w, selector)->y(), colourBox->y());
    QVERIFY(beside->x() < colourBox->x() && colourBox->x() < control(w, selector)->x());
    // Three different bytes show the order: 0x56 is lowest and comes first, then 0x34 and 0x12.
    // The second value, 5, shows that each byte keeps two digits.
    choose(w, qPrintable(selector), 0x123456);
    QCOMPARE(BoxText::get(colourBox), QStringLiteral("#563412"));
    choose(w, qPrintable(selector), 0x000005);
    QCOMPARE(BoxText::get(colourBox), QStringLiteral("#050000"));
    // Catches a selector wired to a second box as well, which the checks on its own box would
    // miss.
    for (QWidget* input : inputs(w))
        if (input != colourBox) QVERIFY(BoxText::get(input).isEmpty());
}

void FootersTest::secondFooterWholeModule() {
    QWidget* w = openWindow(WindowId::FooterGenerator2);
    choose(w, "颜色选择器1", 0x0000FF);
    QCOMPARE(text(w, "编辑框4"), QStringLiteral("#FF0000"));
    generate(w);
    const QString expected = expectedModule(QStringLiteral("FooterGenerator2"));
    // Without this, an empty expected text and an empty output would compare as equal and the test
    // would prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(text(w, "编辑框2"), expected);
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(env.messageTexts(), QStringList{done});
    // Looks at the expected text itself: if the search word had been left in it, the comparison
    // above would have approved an unfilled place.
    QVERIFY(!expected.contains(QStringLiteral("#00C0F8")));
}

// The words are found only as written: a lower-case colour code is another text.
void FootersTest::findWordsRespectCase() {
    QWidget* w = openWindow(WindowId::FooterGenerator2);
    BoxText::set(control(w, "编辑框4"), QStringLiteral("#FF0000"));
    // The button reads the template box at the time of the click, so a test can put in a short
    // text of its own. Only the upper-case code is replaced, and the line break comes through as
    // it was.
    BoxText::set(control(w, "编辑框1"), QStringLiteral("a:#00C0F8;\r\nb:#00c0f8;"));
    generate(w);
    QCOMPARE(text(w, "编辑框2"), QStringLiteral("a:#FF0000;\r\nb:#00c0f8;"));

    QWidget* five = openWindow(WindowId::FooterGenerator5);
    BoxText::set(control(five, "编辑框6"), QStringLiteral("bgColor=\"模块背景的颜色\" x=\"ab\" y=\"AB\""));
    // Replaces the search word itself. The usual word then stays in the output, which shows that
    // the word is read from its box and is not fixed in the code, and "AB" stays because "ab"
    // differs in case.
    BoxText::set(control(five, "编辑框5"), QStringLiteral("ab"));
    BoxText::set(control(five, "编辑框12"), QStringLiteral("#123456"));
    generate(five);
    QCOMPARE(text(five, "编辑框7"), QStringLiteral("bgColor=\"模块背景的颜色\" x=\"#123456\" y=\"AB\""));
}

// Each fragment is a place where the word has vanished and nothing was put in, such as
// "background:;" in the second window.
void FootersTest::emptyColourEmptiesItsPlaces_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("emptied");
    QTest::newRow("2") << WindowId::FooterGenerator2
                       << "<div style=\"height:28px;line-height:28px;background:;text-align:center;\">";
    QTest::newRow("3") << WindowId::FooterGenerator3
                       << "<td colspan=\"5\" height=\"40\" align=\"center\" bgcolor=\"\"";
    QTest::newRow("4") << WindowId::FooterGenerator4 << "cellspacing=\"0\" bgColor=\"\" borderColor=\"\">";
    QTest::newRow("5") << WindowId::FooterGenerator5
                       << "<td width=\"410\" height=\"25\" align=\"center\" bgColor=\"\"";
}

// An empty colour box is no error: the words are replaced with nothing, and the module is still
// copied and reported as done.
void FootersTest::emptyColourEmptiesItsPlaces() {
    QFETCH(QString, id);
    QFETCH(QString, emptied);
    QWidget* w = openWindow(id);
    generate(w);
    const QString module = text(w, footer(id).output);
    QCOMPARE(module.count(emptied), 1);
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.messageTexts(), QStringList{done});
    // The words of all four windows are tried on each module, so one list serves every row. The
    // message names the word that was left over.
    for (const char* word : {"#00C0F8", "#8264C8", "模块背景颜色", "回到顶部颜色", "顶部条颜色",
                             "中间横杠颜色", "右边的颜色", "左边的颜色", "中间的颜色", "模块背景的颜色"})
        QVERIFY2(!module.contains(QString::fromUtf8(word)), word);
}

// Only the module background chosen: its 23 places take it, the other words become empty.
void FootersTest::fifthFooterBackgroundOnly() {
    QWidget* w = openWindow(WindowId::FooterGenerator5);
    // 0x00FFEE has 0xEE lowest, then 0xFF and 0x00, hence "#EEFF00" below.
    choose(w, "颜色选择器5", 0x00FFEE);
    generate(w);
    const QString module = text(w, "编辑框7");
    QCOMPARE(module.count(QStringLiteral("#EEFF00")), 23);
    QCOMPARE(module.count(QStringLiteral("bgColor=\"#EEFF00\"")), 23);
    // The 23 background places are made up of 11 cells of height 40 and 12 of height 100.
    QCOMPARE(module.count(QStringLiteral("height=\"40\" ")), 11);
    QCOMPARE(module.count(QStringLiteral("height=\"100\" bgColor=\"#EEFF00\"")), 12);
    // The three empty ones are the left, middle and right cells of the top bar. The two rules lose
    // their colour too and leave a double space in the style text.
    QCOMPARE(module.count(QStringLiteral("bgColor=\"\"")), 3);
    QVERIFY(
        module.contains(QStringLiteral("<div style=\"BORDER-BOTTOM:  1px solid; BORDER-TOP:  3px solid\">")));

    // With every colour: the rules take theirs before the middle of the top bar takes its own.
    choose(w, "颜色选择器6", 0x000001);
    // Each of these values is set in the lowest byte only, so 0x000002 appears as "#020000" and a
    // place tells which selector filled it. The background keeps the colour chosen earlier.
    choose(w, "颜色选择器2", 0x000002);
    choose(w, "颜色选择器4", 0x000003);
    choose(w, "颜色选择器1", 0x000004);
    generate(w);
    const QString all = text(w, "编辑框7");
    QVERIFY(all.contains(QStringLiteral("BORDER-BOTTOM: #010000 1px solid; BORDER-TOP: #010000 3px solid")));
    // The line break in the literal ties the left cell to the middle one, and the closing row tag
    // below marks the right one, so two swapped colours cannot pass.
    QVERIFY(
        all.contains(QStringLiteral("<td width=\"270\" height=\"25\" bgColor=\"#030000\"></td>\r\n"
                                    "<td width=\"410\" height=\"25\" align=\"center\" bgColor=\"#040000\"")));
    QVERIFY(
        all.contains(QStringLiteral("<td width=\"270\" height=\"25\" bgColor=\"#020000\"></td>\r\n</tr>")));
    QVERIFY(all.contains(QStringLiteral("★返回首页★丨★收藏本店★丨★返回顶部★")));
}

// The box beside "顶部条颜色" colours the "回到顶部" cell and the box beside
// "回到顶部颜色" the bar; the favourite cell keeps its own colour.
void FootersTest::fourthFooterSwappedBoxes() {
    QWidget* w = openWindow(WindowId::FooterGenerator4);
    choose(w, "颜色选择器2", 0x332211);
    generate(w);
    QString module = text(w, "编辑框6");
    QVERIFY(module.contains(
        QStringLiteral("<td bgColor=\"#112233\" align=\"center\" style=\"color:#FFFFFF;font-size:14px;\">"
                       "回到顶部</td>")));
    // The bar has not been given a colour yet. Its word stands in two places, background and
    // border, and both must come out empty.
    QVERIFY(module.contains(QStringLiteral("bgColor=\"\" borderColor=\"\">")));

    // 0x665544 becomes "#445566" and fills both places of the bar; 0x998877 becomes "#778899" and
    // goes to the module background.
    choose(w, "颜色选择器3", 0x665544);
    choose(w, "颜色选择器1", 0x998877);
    generate(w);
    module = text(w, "编辑框6");
    QVERIFY(module.startsWith(
        QStringLiteral("<table width=\"948\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                       "bgColor=\"#445566\" borderColor=\"#445566\">")));
    QVERIFY(module.contains(
        QStringLiteral("<table width=\"948\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                       "bgColor=\"#778899\">")));

    // Nothing but the favourite colour changes before this run, so an identical module proves that
    // this box has no effect on the output.
    choose(w, "颜色选择器4", 0xABCDEF);
    generate(w);
    QCOMPARE(text(w, "编辑框6"), module);
    QVERIFY(module.contains(
        QStringLiteral("<td bgColor=\"#fff2e2\" align=\"center\" style=\"color:#8B4513;font-size:14px;\">"
                       "收藏店铺</td>")));
}

// The template box must survive a run unchanged. If the words were replaced inside it, the second
// run would find none and the first colours would stay.
void FootersTest::secondRunStartsFromTheTemplate() {
    QFETCH(QString, id);
    QWidget* w = openWindow(id);
    const QList<ColorSelector*> selectors = w->findChildren<ColorSelector*>();
    // One colour for every selector makes each filled place look alike: 0x010203 gives "#030201"
    // wherever a word stood.
    for (ColorSelector* s : selectors) s->choose(0x010203);
    const QString first = run(id);
    QVERIFY(first.contains(QStringLiteral("#030201")));
    for (ColorSelector* s : selectors) s->choose(0x0A0B0C);
    const QString second = run(id);
    QVERIFY(!second.contains(QStringLiteral("#030201")));
    // The expected text is the first module with the old colour exchanged, so nothing else may
    // differ. The copy is needed because replace changes the string it is called on.
    QCOMPARE(second, QString(first).replace(QStringLiteral("#030201"), QStringLiteral("#0C0B0A")));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(env.messageTexts(), (QStringList{done, done}));
}

void FootersTest::literalsOfTheFooter_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("count");
    // The row name is passed apart from the id because one window has many rows.
    const auto row = [](const char* id, const char* name, const QString& literal, int count) {
        QTest::newRow(name) << id << literal << count;
    };
    const char* f2 = WindowId::FooterGenerator2;
    row(f2, "2: white links", "style=\"padding:0 10px;color:#FFF;\" target=\"_blank\"", 6);
    row(f2, "2: favourite link", "<a class=\"J_TokenSign\" href=\"", 1);
    // This link carries the same style and target as the six counted above, so it is one of them.
    row(f2, "2: back to top",
        "<a href=\"#\" style=\"padding:0 10px;color:#FFF;\" target=\"_blank\">返回顶部</a>", 1);
    row(f2, "2: box", "border:1px solid #DFDFDF;border-top:none;", 1);
    row(f2, "2: columns", "<dl style=\"float:left;width:237px;", 4);
    const char* f3 = WindowId::FooterGenerator3;
    row(f3, "3: table",
        "<table width=\"950\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border:#E8E8E8 1px "
        "solid;"
        "font-family:宋体;font-size:12px;color:#000000;\">",
        1);
    // The only literal in the table that contains the colour chosen by the test; the others must
    // be in the module whatever the colour is.
    row(f3, "3: bar", "height=\"40\" align=\"center\" bgcolor=\"#E0E0E0\" style=\"color:#FFFFFF;\">", 1);
    row(f3, "3: links",
        "<span>返回首页</span><span>| </span><span>所有宝贝</span><span>| </span><span>按销量</span><span>| "
        "</span>"
        "<span>按人气</span><span>| </span><span>按价格</span><span>| </span><span>按新品</span><span>| "
        "</span>"
        "<span>返回顶部</span>",
        1);
    row(f3, "3: service", "<td width=\"245\" valign=\"top\" style=\"padding:10px;\"><b>客服中心</b>", 1);
    row(f3, "3: hours", "周一至周日：9:00-23:00<br />TEL:", 1);
    row(f3, "3: notes", "<td width=\"176\" valign=\"top\"", 3);
    row(f3, "3: book", "<span style=\"font-size:36px;font-weight:bold;\">BOOK</span>", 1);
    row(f3, "3: mark", "<span style=\"font-size:38px;\">MARK</span>", 1);
    row(f3, "3: bookmark", "<span style=\"font-size:26px;font-weight:bold;\">收藏本店</span>", 1);
    const char* f4 = WindowId::FooterGenerator4;
    row(f4, "4: bar texts",
        "全部宝贝&nbsp;|&nbsp;热卖宝贝&nbsp;|&nbsp;新品上架&nbsp;|&nbsp;信用评价&nbsp;|&nbsp;掌柜说"
        "&nbsp;|&nbsp;查订单&nbsp;|&nbsp;购物车",
        1);
    row(f4, "4: icons", "<td width=\"53\" height=\"55\"><img ", 4);
    row(f4, "4: notes", "<td width=\"183\"", 3);
    row(f4, "4: last note", "<td width=\"187\"", 1);
    const char* f5 = WindowId::FooterGenerator5;
    row(f5, "5: top row", "height=\"25\"", 3);
    // Counts a full-width colon directly before the end of a cell, so colons within running text
    // do not add to the four.
    row(f5, "5: service entries", "：</td>", 4);
    row(f5, "5: asking", "<b>咨询客服</b>", 1);
    for (const char* title : {"<b>包邮说明</b>", "<b>关于色差</b>", "<b>关于发货</b>", "<b>退换须知</b>"})
        row(f5, title, QString::fromUtf8(title), 1);
}

void FootersTest::literalsOfTheFooter() {
    QFETCH(QString, id);
    QFETCH(QString, literal);
    QFETCH(int, count);
    QWidget* w = openWindow(id);
    // The three bytes are equal, so the byte order cannot matter and the colour reads "#E0E0E0".
    // run needs the window opened just above.
    for (ColorSelector* s : w->findChildren<ColorSelector*>()) s->choose(0xE0E0E0);
    QCOMPARE(run(id).count(literal), count);
}

// The clipboard decides only about the message: the module is written to the output box even when
// copying fails.
void FootersTest::noMessageWhenTheClipboardRefuses() {
    QWidget* w = openWindow(WindowId::FooterGenerator3);
    choose(w, "颜色选择器1", 0x0000FF);
    // Known content is stored while the clipboard still accepts it, so the later comparison can
    // tell that the refused copy left it alone.
    Clipboard::setText(QStringLiteral("old"));
    Clipboard::setRefusing(true);
    generate(w);
    // Switched back before the first check, because a failing check leaves the function at once
    // and would skip it.
    Clipboard::setRefusing(false);
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));
    QVERIFY(text(w, "编辑框3").contains(QStringLiteral("bgcolor=\"#FF0000\"")));
}

// The moc file follows at the very end, since the Q_OBJECT class is declared in this source and
// must be known by then.
VANTRELO_TEST_MAIN(FootersTest)
#include "tst_footers.moc"
