/*
 * Drives the two navigation-bar generator windows, one for pictures and one for colours, through
 * their named controls, as a user would. A test opens a window, fills boxes or picks colours,
 * presses a button, then reads the output box, the clipboard and the recorded messages. Both
 * windows use the same twelve input names, so one list and a data table with the window id cover
 * both. The clipboard's refusing state and the message record outlive a single window, so the
 * environment is reset after every test.
 */
#include <QSignalSpy>

#include "HomeTestKit.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/ColorSelector.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// Four groups of three: background, background under the mouse, text colour. The order matters,
// because rules() pairs this list with its values by index.
const QStringList inputs{"导航背景图",         "鼠标移至导航背景图",         "导航文字颜色",
                         "所有分类背景图",     "鼠标移至所有分类背景图",     "所有分类文字颜色",
                         "一级下拉菜单背景图", "鼠标移至下拉菜单背景图",     "一级下拉菜单文字颜色",
                         "二级下拉菜单背景图", "鼠标移至二级下拉菜单背景图", "二级下拉菜单文字颜色"};
}  // namespace

class NavBarTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row as well as after every plain test. refusedClipboard()
    // leaves the clipboard refusing and relies on this reset.
    void cleanup() { env.reset(); }

    void windows_data();
    void windows();
    void rules_data();
    void rules();
    void refusedClipboard();
    void clearKeepsSizesAndColours();
    void selectorsFillTheirBoxes_data();
    void selectorsFillTheirBoxes();
    void previewShowsHoverWhilePressed();
    void opensTheColourTool();

private:
    TestEnvironment env;
};

void NavBarTest::windows_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pictures") << WindowId::NavBarPictureCssGenerator << "首页导航制作_背景图自定义"
                              << QSize(825, 499);
    QTest::newRow("colours") << WindowId::NavBarColorCssGenerator << "首页导航制作_颜色自定义"
                             << QSize(814, 506);
}

void NavBarTest::windows() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    for (const QString& name : inputs) {
        QVERIFY2(control<QLineEdit>(w, name), qPrintable(name));
        QVERIFY(boxText(w, name).isEmpty());
    }
    QVERIFY(!control(w, "分组框1")->isVisible());
}

// The windows write to differently named output boxes, so the box name is part of the row. Each
// window is tried with all inputs empty and with all of them filled.
void NavBarTest::rules_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pictures, empty") << WindowId::NavBarPictureCssGenerator << "编辑框37" << false
                                     << "navbar_picture_empty.css";
    QTest::newRow("pictures, filled")
        << WindowId::NavBarPictureCssGenerator << "编辑框37" << true << "navbar_picture_filled.css";
    QTest::newRow("colours, empty") << WindowId::NavBarColorCssGenerator << "编辑框17" << false
                                    << "navbar_colour_empty.css";
    QTest::newRow("colours, filled") << WindowId::NavBarColorCssGenerator << "编辑框17" << true
                                     << "navbar_colour_filled.css";
}

void NavBarTest::rules() {
    QFETCH(QString, id);
    QFETCH(QString, output);
    QFETCH(bool, filled);
    QFETCH(QString, expected);
    QWidget* w = openWindow(id);
    // Parallel to the inputs list: index 4, the all-categories background under the mouse, gets
    // allHover.png. Every value is different, so two swapped boxes would change the output.
    const QStringList values{"bar.png", "barHover.png", "#111111", "all.png", "allHover.png", "#222222",
                             "l1.png",  "l1Hover.png",  "#333333", "l2.png",  "l2Hover.png",  "#444444"};
    if (filled)
        for (int i = 0; i < inputs.size(); ++i) setBox(w, inputs[i], values[i]);
    clickButton(w, "按钮1");
    QCOMPARE(boxText(w, output), expectedText(expected));
    QCOMPARE(Clipboard::text(), expectedText(expected));
    // Compared before the second click, so the list must hold exactly the one message of the first
    // generation.
    QCOMPARE(env.messageTexts(), QStringList{"代码已经复制到剪切板，直接黏贴到淘宝上即可！"});
    clickButton(w, "按钮1");  // the output is rebuilt, not doubled
    QCOMPARE(boxText(w, output), expectedText(expected));
}

// The code must still reach the output box when the clipboard refuses it, but the message saying
// it was copied must not appear.
void NavBarTest::refusedClipboard() {
    QWidget* w = openWindow(WindowId::NavBarPictureCssGenerator);
    Clipboard::setRefusing(true);
    clickButton(w, "按钮1");
    QCOMPARE(boxText(w, "编辑框37"), expectedText("navbar_picture_empty.css"));
    QVERIFY(env.messages.isEmpty());
}

void NavBarTest::clearKeepsSizesAndColours() {
    QWidget* w = openWindow(WindowId::NavBarColorCssGenerator);
    // Selector colours keep red in the lowest byte, so 0x0000FF is red and the canvas below is
    // expected to be QColor(255, 0, 0).
    control<ColorSelector>(w, "颜色选择器5")->choose(0x0000FF);
    // This also overwrites the box that the selector has just filled. The preview stays red all
    // the same, since it follows the selector and not the text.
    for (const QString& name : inputs) setBox(w, name, "x");
    clickButton(w, "按钮1");
    clickButton(w, "按钮2");
    for (const QString& name : inputs) QVERIFY(boxText(w, name).isEmpty());
    QVERIFY(boxText(w, "编辑框17").isEmpty());
    // The literal is unsigned because QCOMPARE wants both sides to have the same type.
    QCOMPARE(control<ColorSelector>(w, "颜色选择器5")->color(), 0x0000FFu);
    QCOMPARE(control<Canvas>(w, "画板1")->backgroundColor(), QColor(255, 0, 0));
    QCOMPARE(env.messages.size(), 1);  // only the generation's
}

void NavBarTest::selectorsFillTheirBoxes_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("box");
    // These four text colour selectors exist in both windows. Numbers 3 and 4 run against the menu
    // order: 3 belongs to the second level and 4 to the first.
    const QList<std::pair<const char*, const char*>> text{{"颜色选择器1", "导航文字颜色"},
                                                          {"颜色选择器2", "所有分类文字颜色"},
                                                          {"颜色选择器3", "二级下拉菜单文字颜色"},
                                                          {"颜色选择器4", "一级下拉菜单文字颜色"}};
    for (const auto& [s, b] : text) {
        QTest::addRow("pictures %s", s) << WindowId::NavBarPictureCssGenerator << s << b;
        QTest::addRow("colours %s", s) << WindowId::NavBarColorCssGenerator << s << b;
    }
    // The background selectors are tried in the colour window only, which makes sixteen rows in
    // all: eight for the text colours and eight here.
    const QList<std::pair<const char*, const char*>> backgrounds{
        {"颜色选择器5", "导航背景图"},          {"颜色选择器6", "鼠标移至导航背景图"},
        {"颜色选择器7", "所有分类背景图"},      {"颜色选择器8", "鼠标移至所有分类背景图"},
        {"颜色选择器9", "一级下拉菜单背景图"},  {"颜色选择器10", "鼠标移至下拉菜单背景图"},
        {"颜色选择器11", "二级下拉菜单背景图"}, {"颜色选择器12", "鼠标移至二级下拉菜单背景图"}};
    for (const auto& [s, b] : backgrounds)
        QTest::addRow("colours %s", s) << WindowId::NavBarColorCssGenerator << s << b;
}

void NavBarTest::selectorsFillTheirBoxes() {
    QFETCH(QString, id);
    QFETCH(QString, selector);
    QFETCH(QString, box);
    QWidget* w = openWindow(id);
    setBox(w, box, "typed by hand");
    // Three different bytes show up a wrong byte order: 0x030201 has red 01, green 02 and blue 03,
    // hence #010203. The text typed before must be replaced, not added to.
    control<ColorSelector>(w, selector)->choose(0x030201);
    QCOMPARE(boxText(w, box), QStringLiteral("#010203"));
    // A selector wired to a second box would leave text there.
    for (const QString& other : inputs)
        if (other != box) QVERIFY2(boxText(w, other).isEmpty(), qPrintable(other));
}

void NavBarTest::previewShowsHoverWhilePressed() {
    QWidget* w = openWindow(WindowId::NavBarColorCssGenerator);
    auto* canvas = control<Canvas>(w, "画板1");
    QCOMPARE(canvas->size(), QSize(88, 24));
    control<ColorSelector>(w, "颜色选择器5")->choose(0x00FF00);
    QCOMPARE(canvas->backgroundColor(), QColor(0, 255, 0));
    // Selector 6 holds the colour under the mouse. Choosing it must not disturb the resting
    // preview, which is green again after the release.
    control<ColorSelector>(w, "颜色选择器6")->choose(0x0000FF);
    setBox(w, "鼠标移至导航背景图", "#FFFFFF");  // typed colours are not previewed
    // Without a position, QTest presses at the centre of the widget.
    QTest::mousePress(canvas, Qt::LeftButton);
    QCOMPARE(canvas->backgroundColor(), QColor(255, 0, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton);
    QCOMPARE(canvas->backgroundColor(), QColor(0, 255, 0));
}

void NavBarTest::opensTheColourTool() {
    QWidget* w = openWindow(WindowId::NavBarPictureCssGenerator);
    // Set up after the window is open, so that the count covers just what the button asks for. The
    // signal carries the window id first and the options second.
    QSignalSpy spy(&WindowRegistry::instance(), &WindowRegistry::requested);
    clickButton(w, "按钮3");
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), QString::fromLatin1(WindowId::ShopSignBackgroundMaker));
    QCOMPARE(spy.first().at(1).value<WindowOptions>().modal, false);
}

VANTRELO_TEST_MAIN(NavBarTest)
#include "tst_navbar.moc"
