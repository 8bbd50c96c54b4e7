/*
 * Tests two poster generators through their controls and compares the code they write with stored
 * texts or fragments. The single poster window keeps a hidden list of slides: each click on its
 * generate button adds one and rewrites the code for the whole list. The front/back poster has no
 * such list and fills a template from its boxes at each click. Both copy the result to the
 * clipboard, and the tests read the output box, the clipboard and the recorded messages.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QTreeWidget>

#include "HomeTestKit.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

// The single full-screen poster and the front/back poster.
class PostersTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row too, so messages and a refusing clipboard do not carry over to the
    // next one.
    void cleanup() { env.reset(); }

    void singlePosterDefaults();
    void singlePosterFirstClick();
    void eachClickAddsTheNewestFirst();
    void singlePosterCountdownBuiltAtEachClick();
    void singlePosterCountdownPanel();
    void singlePosterAddOneIsSilent();
    void flipPosterWindow();
    void flipPosterCode();
    void flipPosterSizes_data();
    void flipPosterSizes();
    void flipPosterRefusedClipboard();
    void flipPosterClear();

private:
    QWidget* openPoster() { return openWindow(WindowId::SinglePosterGenerator); }
    QWidget* openFlip() { return openWindow(WindowId::FlipPosterGenerator); }
    TestEnvironment env;
};

void PostersTest::singlePosterDefaults() {
    QWidget* w = openPoster();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("全屏海报_单张制作"));
    QCOMPARE(w->size(), QSize(847, 414));
    for (const char* name : {"图片框2", "商品链接1", "大图链接1", "按钮9", "小图链接1", "大图宽", "大图高",
                             "选择框1", "按钮4", "按钮5"})
        QVERIFY2(control(w, name)->isVisible(), name);
    // These controls exist but are hidden. The tests still reach them by name, as with the list
    // 超级列表框1.
    for (const char* name : {"超级列表框1", "选择夹1", "选择夹2", "图片组2", "组合框3", "分组框18"})
        QVERIFY2(!control(w, name)->isVisible(), name);
    QVERIFY(boxText(w, "左箭头").isEmpty());
    QVERIFY(boxText(w, "右箭头").isEmpty());
    QCOMPARE(boxText(w, "小图宽"), QStringLiteral("0"));
    QCOMPARE(boxText(w, "小图高"), QStringLiteral("0"));
    QCOMPARE(boxText(w, "小图透明"), QStringLiteral("0"));
    QCOMPARE(boxText(w, "大图宽"), QStringLiteral("1920"));
    QVERIFY(!boxText(w, "大图链接1").isEmpty());
    // Only equality is checked here, so the default picture address can change as long as both
    // boxes change together.
    QCOMPARE(boxText(w, "小图链接1"), boxText(w, "大图链接1"));
    QCOMPARE(control<QTreeWidget>(w, "超级列表框1")->columnCount(), 3);
}

void PostersTest::singlePosterFirstClick() {
    QWidget* w = openPoster();
    // Only the large picture is replaced; the small one keeps its default address, and the
    // expected file has to agree with that.
    setBox(w, "大图链接1", "P.jpg");
    clickButton(w, "按钮4");
    QCOMPARE(boxText(w, "编辑框5"), expectedText("poster_first_click.html"));
    QCOMPARE(Clipboard::text(), expectedText("poster_first_click.html"));
    QCOMPARE(env.messageTexts(), QStringList{"代码生成成功！代码已经复制到剪切板！"});
    // The copy button puts the same module there again.
    Clipboard::setText(QString());
    // The clipboard was emptied first, so the text found afterwards can only come from this
    // button.
    clickButton(w, "按钮5");
    QCOMPARE(Clipboard::text(), expectedText("poster_first_click.html"));
}

void PostersTest::eachClickAddsTheNewestFirst() {
    QWidget* w = openPoster();
    // Nothing is changed between the two clicks, so the list receives two identical slides and the
    // fragment below must occur twice.
    clickButton(w, "按钮4");
    clickButton(w, "按钮4");
    const QString two = boxText(w, "编辑框5");
    const QString slide = "<a href=\"\" target=\"_blank\"><img src=\"" + boxText(w, "大图链接1") + "\"";
    QCOMPARE(two.count(slide), 2);
    QCOMPARE(two.count("<li style=\"display:inline;"), 2);
    // The link marks the third slide, which makes its place in the code recognisable.
    setBox(w, "商品链接1", "http://third");
    clickButton(w, "按钮4");
    const QString three = boxText(w, "编辑框5");
    QCOMPARE(three.count("<li style=\"width:1920px;"), 3);
    QVERIFY(three.indexOf("http://third") < three.indexOf(slide));
    // The list keeps the order of adding while the code runs the other way: the third slide is at
    // index 2 here but comes first in the markup.
    QCOMPARE(control<QTreeWidget>(w, "超级列表框1")->topLevelItem(2)->text(0), QStringLiteral("第3个图"));
}

// The countdown is not stored with a slide. The first click adds a slide with day 25, the second
// adds another with day 26, and the rebuilt code then shows day 26 for both.
void PostersTest::singlePosterCountdownBuiltAtEachClick() {
    QWidget* w = openPoster();
    QTest::mouseClick(control<QCheckBox>(w, "选择框1"), Qt::LeftButton);
    setBox(w, "日", "25");
    clickButton(w, "按钮4");
    setBox(w, "日", "26");
    clickButton(w, "按钮4");
    const QString code = boxText(w, "编辑框5");
    // Only the day is set by the test; the year, month and time come from what the window starts
    // with.
    QCOMPARE(code.count("'endTime':'2014-6-26 23:11:11'"), 2);
    QVERIFY(!code.contains("2014-6-25"));
}

// The check box alone opens and closes the panel. The button 按钮36 must leave both the panel and
// the tick as they are.
void PostersTest::singlePosterCountdownPanel() {
    QWidget* w = openPoster();
    auto* tick = control<QCheckBox>(w, "选择框1");
    auto* panel = control<QGroupBox>(w, "分组框18");
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QVERIFY(control(w, "图片组1")->isVisible());
    clickButton(w, "按钮36");  // does nothing here
    QVERIFY(panel->isVisible());
    QVERIFY(tick->isChecked());
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

// Adding a single picture gives no message, while adding two gives one. The list grows from one
// row to three, so the second button adds to the slides already there.
void PostersTest::singlePosterAddOneIsSilent() {
    QWidget* w = openPoster();
    clickButton(w, "按钮1个图");
    auto* list = control<QTreeWidget>(w, "超级列表框1");
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(list->topLevelItem(0)->text(2).isEmpty());
    QVERIFY(env.messages.isEmpty());
    QVERIFY(boxText(w, "倒计时_汇总").isEmpty());
    // the buttons for more pictures add as in the carousel
    clickButton(w, "按钮2个图");
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(env.messageTexts(), QStringList{"添加成功！"});
}

void PostersTest::flipPosterWindow() {
    QWidget* w = openFlip();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("全屏海报_正反切换制作"));
    QCOMPARE(w->size(), QSize(524, 372));
    // These starting sizes are the ones in the "defaults" row of flipPosterSizes_data() and have
    // to be kept in step with it.
    QCOMPARE(boxText(w, "大图尺寸左"), QStringLiteral("1920"));
    QCOMPARE(boxText(w, "尺寸"), QStringLiteral("500"));
    QCOMPARE(boxText(w, "模板占位"), QStringLiteral("460"));
    QCOMPARE(boxText(w, "居中调节"), QStringLiteral("485"));
    QCOMPARE(control(w, "图片框10")->size(), QSize(416, 104));
    QVERIFY(!control(w, "编辑框13")->isVisible());
}

void PostersTest::flipPosterCode() {
    QWidget* w = openFlip();
    setBox(w, "正面图", "F.jpg");
    setBox(w, "反面图", "B.jpg");
    setBox(w, "链接地址", "http://item/1");
    clickButton(w, "按钮1");
    QCOMPARE(boxText(w, "编辑框13"), expectedText("flip_poster.html"));
    QCOMPARE(Clipboard::text(), expectedText("flip_poster.html"));
    QCOMPARE(env.messageTexts(), QStringList{"代码已经复制到剪切板，直接黏贴到淘宝上即可！"});
}

// The three boxes go into the code as text, without any number check. The minus sign belongs to
// the template: a shift of 485 gives -485px, 0 gives -0px and an empty box gives -px. The line
// break after "height:" is part of the template as well, so the fragments must contain it.
void PostersTest::flipPosterSizes_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("defaults") << "460"
                              << "485"
                              << "500"
                              << QStringList{"style=\"height:\r\n460px\">", "left: -485px\">",
                                             "height:\r\n500px; margin-left: 5px\">",
                                             "top: 100px; left: 2px\">"};
    QTest::newRow("changed") << "380"
                             << "0"
                             << "420"
                             << QStringList{"style=\"height:\r\n380px\">", "left: -0px\">",
                                            "height:\r\n420px; margin-left: 5px\">"};
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << QStringList{"style=\"height:\r\npx\">", "left: -px\">",
                                          "height:\r\npx; margin-left: 5px\">"};
}

void PostersTest::flipPosterSizes() {
    QFETCH(QString, frame);
    QFETCH(QString, shift);
    QFETCH(QString, height);
    QFETCH(QStringList, expected);
    QWidget* w = openFlip();
    setBox(w, "模板占位", frame);
    setBox(w, "居中调节", shift);
    setBox(w, "尺寸", height);
    // A number that occurs nowhere else in the code, so finding it there would mean this box had
    // been used.
    setBox(w, "大图尺寸左", "999");  // shown only
    clickButton(w, "按钮1");
    const QString code = boxText(w, "编辑框13");
    for (const QString& e : expected) QVERIFY2(code.contains(e), qPrintable(e));
    QVERIFY(!code.contains("999"));
    QCOMPARE(code.count("data-ks-lazyload=\"\""), 2);  // no pictures given
}

void PostersTest::flipPosterRefusedClipboard() {
    QWidget* w = openFlip();
    Clipboard::setRefusing(true);
    clickButton(w, "按钮1");
    // A class name from the template is enough to show that the code was written although the copy
    // failed.
    QVERIFY(boxText(w, "编辑框13").contains("slide-kun1363578252975triggers"));
    QVERIFY(env.messages.isEmpty());
}

void PostersTest::flipPosterClear() {
    QWidget* w = openFlip();
    for (const char* name : {"正面图", "反面图", "链接地址"}) setBox(w, name, "x");
    // Differs from the default 500, so the check after clearing tells a size that was kept from
    // one that was set back.
    setBox(w, "尺寸", "321");
    clickButton(w, "按钮1");
    // Drops the message of the generation, so that the last check concerns the clear button alone.
    env.messages.clear();
    clickButton(w, "按钮2");
    for (const char* name : {"正面图", "反面图", "链接地址", "编辑框13"}) QVERIFY(boxText(w, name).isEmpty());
    QCOMPARE(boxText(w, "尺寸"), QStringLiteral("321"));
    QCOMPARE(boxText(w, "模板占位"), QStringLiteral("460"));
    QVERIFY(env.messages.isEmpty());
}

VANTRELO_TEST_MAIN(PostersTest)
#include "tst_posters.moc"
