/*
 * Drives the scroll bar generator window through its named controls and compares the HTML it
 * writes with exact strings, down to spaces and line ends. A test opens the window with open(),
 * picks radio buttons with check(), fills the picture list with addPicture() and reads the result
 * from generate(). The expected text is put together the same way throughout: an opening marquee
 * tag, then textTail, then tableAround() where a table is due. Messages, prepared answers and the
 * window belong to the shared TestEnvironment, which cleanup() resets so that one test's messages
 * are not counted in the next.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "EffectTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "platform/Clipboard.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/HyperlinkLabel.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using EffectTest::click;

namespace {
const QString message = QStringLiteral("代码已经复制到剪切板，直接黏贴到淘宝上即可！");
// Expected from both the add and the modify button when the address box is empty. The trailing
// space is part of the comparison.
const QString noAddress = QStringLiteral("亲！您没有输入图片地址奥o(∩_∩)o ");
// What follows the opening quote of scrollamount, so it starts with the speed 1 and the tag
// strings stop right before it. The colour is empty here because no test that uses this string
// picks a text colour, and the words are the ones open() types in.
const QString textTail = QStringLiteral(
    "1\"><span style=\"font-size: 15px; \"><span style=\"color:;\">滚动文字</span></span></marquee>");

// Expected when a width is chosen, and again for the copy that carries the pictures. The tabs and
// CRLF line ends count in the comparison, and the line break tag stands after the marquee, inside
// the cell.
QString tableAround(const QString& marquee) {
    return QStringLiteral(
               "<table align=\"left\" border=\"0\" class=\"\" style=\"width:950px;height:10px;\">\r\n"
               "\t<tbody>\r\n\t\t<tr>\r\n\t\t\t<td>") +
           marquee + QStringLiteral("<br />\r\n\t\t\t</td>\r\n\t\t</tr>\r\n\t</tbody>\r\n</table>\r\n");
}
}  // namespace

class ScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and also after each data row, so the rows of
    // directions and pictureSizes start afresh too.
    void cleanup() { env.reset(); }

    void startSettingsGiveOneBareMarquee();
    void directions_data();
    void directions();
    void chosenWidthLeftToRight();
    void picturesWithEmptyListRepeatTheText();
    void pictureSizes_data();
    void pictureSizes();
    void addSelectsNewRowAndDeleteRemovesIt();
    void addWithoutAddressChangesNothing();
    void modifyAsksFirst();
    void doubleClickRestoresInputs();
    void clearAllKeepsListAndSettings();
    void colourSelectorWritesTextColour();

private:
    // Types the scrolling text that textTail contains. A test that compares against textTail has
    // to open the window here, or its text will not match.
    QWidget* open() {
        QWidget* w = openWindow(WindowId::ScrollBarGenerator);
        BoxText::set(control(w, "滚动内容A"), QStringLiteral("滚动文字"));
        return w;
    }
    // setChecked switches the button without a mouse click: toggled is emitted, clicked is not.
    // The other buttons of the same group go off by themselves.
    void check(const QWidget* w, const char* name) { control<QRadioButton>(w, name)->setChecked(true); }
    // Returns the content of the output box after the press. The press also fills the clipboard
    // and leaves a message in env, which matters to tests that count messages.
    QString generate(const QWidget* w) {
        click(w, "按钮1");
        return BoxText::get(control(w, "编辑框5"));
    }
    // Height comes before width, the reverse of the order in the generated style: "100", "120"
    // ends up as width:120px;height:100px. The title, address and link boxes are empty again after
    // a successful add, while the size boxes keep what was typed.
    void addPicture(const QWidget* w, const QString& title, const QString& address, const QString& link,
                    const QString& height, const QString& width) {
        BoxText::set(control(w, "图片标题"), title);
        BoxText::set(control(w, "图片地址"), address);
        BoxText::set(control(w, "图片链接"), link);
        BoxText::set(control(w, "编辑框20_高"), height);
        BoxText::set(control(w, "编辑框21_宽"), width);
        click(w, "添加");
    }
    QTreeWidget* list(const QWidget* w) { return control<QTreeWidget>(w, "超级列表框1"); }
    TestEnvironment env;
};

// Looks at the untouched window first and generates last, because generating changes the clipboard
// and the message list.
void ScrollBarTest::startSettingsGiveOneBareMarquee() {
    QWidget* w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral("特效模块_滚动条制作"));
    QCOMPARE(w->size(), QSize(740, 549));
    QStringList headers;
    QList<int> widths;
    for (int c = 0; c < list(w)->columnCount(); ++c) {
        headers << list(w)->headerItem()->text(c);
        widths << list(w)->columnWidth(c);
    }
    QCOMPARE(headers, (QStringList{"图片标号", "图片地址", "图片链接", "否量", "高", "宽", "尾值"}));
    QCOMPARE(widths, (QList<int>{60, 100, 100, 20, 50, 50, 20}));
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!control<HyperlinkLabel>(w, QStringLiteral("超级链接框%1").arg(i))->address().isEmpty());
    // A sample picture and link show the seller what to type.
    QVERIFY(BoxText::get(control(w, "图片地址")).startsWith(QStringLiteral("https://")));
    QVERIFY(BoxText::get(control(w, "图片链接")).startsWith(QStringLiteral("https://")));
    // With no width chosen and pictures off there is one marquee and no table around it.
    const QString expected = QStringLiteral("<marquee behavior=\"right\" scrollamount=\"") + textTail;
    QCOMPARE(generate(w), expected);
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(env.messageTexts(), QStringList{message});
}

// The tags differ in whether they carry behavior, direction or both, so each row spells out its
// whole opening tag. Each ends at the quote after scrollamount= so that textTail can be joined on
// directly.
void ScrollBarTest::directions_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tag");
    QTest::newRow("right to left") << "单选框_从右到左"
                                   << "从右到左"
                                   << "<marquee behavior=\"right\" scrollamount=\"";
    QTest::newRow("left to right") << "单选框_从左到右"
                                   << "从左到右"
                                   << "<marquee direction=\"right\" scrollamount=\"";
    QTest::newRow("to and fro") << "单选框_左右来回"
                                << "左右来回"
                                << "<marquee behavior=\"alternate\" scrollamount=\"";
    QTest::newRow("upward") << "单选框_从下到上"
                            << "从下到上"
                            << "<marquee behavior=\"scroll\" direction=\"up\" scrollamount=\"";
    QTest::newRow("upward, second radio") << "单选框_从上到下"
                                          << "从下到上"
                                          << "<marquee direction=\"up\" scrollamount=\"";
}

void ScrollBarTest::directions() {
    QFETCH(QString, radio);
    QFETCH(QString, caption);
    QFETCH(QString, tag);
    QWidget* w = open();
    auto* button = control<QRadioButton>(w, radio);
    QCOMPARE(button->text(), caption);
    button->setChecked(true);
    QCOMPARE(generate(w), tag + textTail);
    // One direction at a time, and the other groups are untouched by it.
    QVERIFY(!control<QRadioButton>(w, radio == "单选框_从右到左" ? "单选框_从左到右" : "单选框_从右到左")
                 ->isChecked());
    // One button from each of the other groups. If a group were merged with the directions,
    // choosing a direction would switch its button off here.
    QVERIFY(control<QRadioButton>(w, "单选框_宽度不限")->isChecked());
    QVERIFY(control<QRadioButton>(w, "单选框_从右到左1")->isChecked());
    QVERIFY(control<QRadioButton>(w, "单选框2")->isChecked());
}

// A chosen width moves the only marquee into the table. No bare copy stands before it, unlike the
// output with pictures.
void ScrollBarTest::chosenWidthLeftToRight() {
    QWidget* w = open();
    check(w, "单选框_宽度指定");
    check(w, "单选框_从左到右");
    QCOMPARE(generate(w),
             tableAround(QStringLiteral("<marquee direction=\"right\" scrollamount=\"") + textTail));
}

// Switching pictures on gives two marquees: a bare one with the text, then one in a table with the
// text and the pictures. With an empty list nothing is added to the second, so both are equal.
void ScrollBarTest::picturesWithEmptyListRepeatTheText() {
    QWidget* w = open();
    check(w, "单选框_是");
    const QString marquee = QStringLiteral("<marquee behavior=\"right\" scrollamount=\"") + textTail;
    QCOMPARE(generate(w), marquee + tableAround(marquee));
}

// The links follow list order with nothing between them and carry no closing tag, so the expected
// strings have none either.
void ScrollBarTest::pictureSizes_data() {
    QTest::addColumn<bool>("sized");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("unsized")
        << false
        << "<a href=\"L1\" target=\"_blank\"> <img alt=\"\" src=\"P1\" style=\"float:none;margin:0px;\" />"
           "<a href=\"L2\" target=\"_blank\"> <img alt=\"\" src=\"P2\" style=\"float:none;margin:0px;\" />";
    QTest::newRow("sized")
        << true
        << "<a href=\"L1\" target=\"_blank\"> <img alt=\"\" src=\"P1\" style=\"width:120px;height:100px;\" />"
           "<a href=\"L2\" target=\"_blank\"> <img alt=\"\" src=\"P2\" style=\"width:80px;height:60px;\" />";
}

void ScrollBarTest::pictureSizes() {
    QFETCH(bool, sized);
    QFETCH(QString, pictures);
    QWidget* w = open();
    addPicture(w, "一", "P1", "L1", "100", "120");
    addPicture(w, "二", "P2", "L2", "60", "80");
    check(w, "单选框_是");
    check(w, sized ? "单选框1" : "单选框2");
    const QString tag = QStringLiteral("<marquee behavior=\"right\" scrollamount=\"");
    // The pictures belong after the scrolling words but still inside both spans. Inserting at the
    // first closing pair turns 滚动文字</span></span> into 滚动文字, pictures, </span></span>.
    QString withPictures = textTail;
    withPictures.insert(withPictures.indexOf(QStringLiteral("</span></span>")), pictures);
    // Only the copy in the table gets the pictures; the bare one in front stays text alone.
    QCOMPARE(generate(w), tag + textTail + tableAround(tag + withPictures));
}

void ScrollBarTest::addSelectsNewRowAndDeleteRemovesIt() {
    QWidget* w = open();
    addPicture(w, "1", "P1", "L1", "150", "150");
    addPicture(w, "2", "P2", "L2", "90", "70");
    QCOMPARE(list(w)->topLevelItemCount(), 2);
    QTreeWidgetItem* second = list(w)->topLevelItem(1);
    // The new row is current and selected at once, so a delete or modify straight after an add
    // acts on it.
    QCOMPARE(list(w)->currentItem(), second);
    QVERIFY(second->isSelected());
    QStringList columns;
    for (int c = 0; c < 7; ++c) columns << second->text(c);
    // Columns 3 and 6 are two halves of the unsized style: "float:none;margin:0" and "px;\" />"
    // join to the ending that pictureSizes expects when no size is used.
    QCOMPARE(columns, (QStringList{"2", "P2", "L2", "float:none;margin:0", "90", "70", "px;\" />"}));
    // The boxes that describe one picture are emptied, while the height stays at 90 for the next
    // picture.
    QCOMPARE(BoxText::get(control(w, "图片地址")), QString());
    QCOMPARE(BoxText::get(control(w, "图片标题")), QString());
    QCOMPARE(BoxText::get(control(w, "图片链接")), QString());
    QCOMPARE(BoxText::get(control(w, "编辑框20_高")), QStringLiteral("90"));

    // Despite its name this button deletes the selected row, without asking first.
    click(w, "修改图片1");
    QCOMPARE(list(w)->topLevelItemCount(), 1);
    QCOMPARE(list(w)->topLevelItem(0)->text(1), QStringLiteral("P1"));
    // Clearing the selection does not change the current item in Qt, so the second press shows
    // that a row must be selected to be deleted.
    list(w)->clearSelection();
    click(w, "修改图片1");
    QCOMPARE(list(w)->topLevelItemCount(), 1);
    QVERIFY(env.messages.isEmpty());
}

void ScrollBarTest::addWithoutAddressChangesNothing() {
    QWidget* w = open();
    BoxText::set(control(w, "图片标题"), QStringLiteral("1"));
    // The window opens with a sample address in this box, so it has to be emptied to reach the
    // refusal.
    BoxText::set(control(w, "图片地址"), QString());
    click(w, "添加");
    QCOMPARE(env.messageTexts(), QStringList{noAddress});
    QCOMPARE(list(w)->topLevelItemCount(), 0);
    QCOMPARE(BoxText::get(control(w, "图片标题")), QStringLiteral("1"));
}

// Four presses of the modify button in turn: nothing selected, question cancelled, address empty,
// and finally a change that goes through. The order matters, as the later steps use the row added
// after the first press.
void ScrollBarTest::modifyAsksFirst() {
    QWidget* w = open();
    click(w, "修改图片");
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].text, QStringLiteral("您还没有选择要修改的数据呢！"));
    QCOMPARE(env.messages[0].title, QStringLiteral("友情提示"));
    QCOMPARE(env.messages[0].icon, MessageBox::Icon::Information);

    addPicture(w, "1", "P1", "L1", "150", "150");
    env.messages.clear();
    // Reads the row anew at each call, so every comparison sees the state after the latest press.
    const auto columns = [&] {
        QStringList out;
        for (int c = 0; c < 7; ++c) out << list(w)->topLevelItem(0)->text(c);
        return out;
    };
    BoxText::set(control(w, "图片地址"), QStringLiteral("P9"));
    // Holds for the next question only: the last press below changes the row without another
    // answer being prepared.
    env.answers = {MessageBox::Cancel};
    click(w, "修改图片");
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].text, QStringLiteral("您真的要修改选中的数据吗？"));
    QCOMPARE(env.messages[0].title, QStringLiteral("删除提示"));
    QCOMPARE(env.messages[0].buttons, MessageBox::Buttons::OkCancel);
    QCOMPARE(env.messages[0].icon, MessageBox::Icon::Warning);
    QCOMPARE(columns()[1], QStringLiteral("P1"));

    BoxText::set(control(w, "图片地址"), QString());
    click(w, "修改图片");
    QCOMPARE(env.lastMessage(), noAddress);
    QCOMPARE(columns()[1], QStringLiteral("P1"));

    BoxText::set(control(w, "图片标题"), QStringLiteral("新"));
    BoxText::set(control(w, "图片地址"), QStringLiteral("P9"));
    BoxText::set(control(w, "图片链接"), QStringLiteral("L9"));
    BoxText::set(control(w, "编辑框20_高"), QStringLiteral("30"));
    click(w, "修改图片");
    // The title 新 does not reach the row, which keeps "1" in column 0. Address, link and height
    // are taken over, and the width is still 150 because its box was not typed in again.
    QCOMPARE(columns(), (QStringList{"1", "P9", "L9", "float:none;margin:0", "30", "150", "px;\" />"}));
    QCOMPARE(BoxText::get(control(w, "图片地址")), QString());
    QCOMPARE(BoxText::get(control(w, "图片标题")), QString());
}

// The second row is the selected one after the two adds, so the click has to move to the first.
// The rows differ in each value, which shows whose data came back.
void ScrollBarTest::doubleClickRestoresInputs() {
    QWidget* w = open();
    addPicture(w, "1", "P1", "L1", "40", "50");
    addPicture(w, "2", "P2", "L2", "150", "150");
    QTreeWidgetItem* first = list(w)->topLevelItem(0);
    const QRect cell = list(w)->visualItemRect(first);
    // visualItemRect gives viewport coordinates, so the events go to the viewport and not to the
    // tree itself.
    QTest::mouseClick(list(w)->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list(w)->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(BoxText::get(control(w, "图片标题")), QStringLiteral("1"));
    QCOMPARE(BoxText::get(control(w, "图片地址")), QStringLiteral("P1"));
    QCOMPARE(BoxText::get(control(w, "图片链接")), QStringLiteral("L1"));
    QCOMPARE(BoxText::get(control(w, "编辑框20_高")), QStringLiteral("40"));
    QCOMPARE(BoxText::get(control(w, "编辑框21_宽")), QStringLiteral("50"));
}

void ScrollBarTest::clearAllKeepsListAndSettings() {
    QWidget* w = open();
    addPicture(w, "1", "P1", "L1", "40", "50");
    BoxText::set(control(w, "图片标题"), QStringLiteral("x"));
    BoxText::set(control(w, "文字颜色"), QStringLiteral("#FF0000"));
    check(w, "单选框_是");
    // Fills the output box, so that finding it empty afterwards is the work of the clear button.
    generate(w);
    const QStringList kept{"文字大小",   "文字颜色",    "滚动速度",   "滚动速度宽",
                           "滚动速度高", "编辑框20_高", "编辑框21_宽"};
    QStringList before;
    // Before and after are read in the order of one name list, which lets the two lists be
    // compared directly.
    for (const QString& name : kept) before << BoxText::get(control(w, name));
    click(w, "按钮2");
    for (const char* emptied : {"滚动内容A", "图片标题", "图片地址", "图片链接", "编辑框5", "编辑框6",
                                "编辑框12", "编辑框22", "编辑框23", "增加图片框", "移动方式"})
        QVERIFY2(BoxText::get(control(w, emptied)).isEmpty(), emptied);
    QStringList after;
    for (const QString& name : kept) after << BoxText::get(control(w, name));
    QCOMPARE(after, before);
    QCOMPARE(list(w)->topLevelItemCount(), 1);
}

void ScrollBarTest::colourSelectorWritesTextColour() {
    QWidget* w = open();
    // The lowest byte of the selector's value is red: 0x0000FF becomes #FF0000, not blue.
    control<ColorSelector>(w, "颜色选择器1")->choose(0x0000FF);
    QCOMPARE(BoxText::get(control(w, "文字颜色")), QStringLiteral("#FF0000"));
    QVERIFY(generate(w).contains(QStringLiteral("<span style=\"color:#FF0000;\">")));
}

VANTRELO_TEST_MAIN(ScrollBarTest)
#include "tst_scrollbar.moc"
