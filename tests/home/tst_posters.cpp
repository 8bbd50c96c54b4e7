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
    void cleanup() { env.reset(); }

    void singlePosterDefaults();
    void singlePosterFirstClick();
    void eachClickAddsTheNewestFirst();
    void singlePosterCountdownBuiltAtEachClick();
    void singlePosterCountdownPanel();
    void singlePosterAddOneIsSilent();

private:
    QWidget* openPoster() { return openWindow(WindowId::SinglePosterGenerator); }
    TestEnvironment env;
};

void PostersTest::singlePosterDefaults() {
    QWidget* w = openPoster();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("全屏海报_单张制作"));
    QCOMPARE(w->size(), QSize(847, 414));
    for (const char* name : {"图片框2", "商品链接1", "大图链接1", "按钮9", "小图链接1", "大图宽", "大图高", "选择框1", "按钮4",
                             "按钮5"})
        QVERIFY2(control(w, name)->isVisible(), name);
    for (const char* name : {"超级列表框1", "选择夹1", "选择夹2", "图片组2", "组合框3", "分组框18"})
        QVERIFY2(!control(w, name)->isVisible(), name);
    QVERIFY(boxText(w, "左箭头").isEmpty());
    QVERIFY(boxText(w, "右箭头").isEmpty());
    QCOMPARE(boxText(w, "小图宽"), QStringLiteral("0"));
    QCOMPARE(boxText(w, "小图高"), QStringLiteral("0"));
    QCOMPARE(boxText(w, "小图透明"), QStringLiteral("0"));
    QCOMPARE(boxText(w, "大图宽"), QStringLiteral("1920"));
    QVERIFY(!boxText(w, "大图链接1").isEmpty());
    QCOMPARE(boxText(w, "小图链接1"), boxText(w, "大图链接1"));
    QCOMPARE(control<QTreeWidget>(w, "超级列表框1")->columnCount(), 3);
}

void PostersTest::singlePosterFirstClick() {
    QWidget* w = openPoster();
    setBox(w, "大图链接1", "P.jpg");
    clickButton(w, "按钮4");
    QCOMPARE(boxText(w, "编辑框5"), expectedText("poster_first_click.html"));
    QCOMPARE(Clipboard::text(), expectedText("poster_first_click.html"));
    QCOMPARE(env.messageTexts(), QStringList{"代码生成成功！代码已经复制到剪切板！"});
    // The copy button puts the same module there again.
    Clipboard::setText(QString());
    clickButton(w, "按钮5");
    QCOMPARE(Clipboard::text(), expectedText("poster_first_click.html"));
}

void PostersTest::eachClickAddsTheNewestFirst() {
    QWidget* w = openPoster();
    clickButton(w, "按钮4");
    clickButton(w, "按钮4");
    const QString two = boxText(w, "编辑框5");
    const QString slide = "<a href=\"\" target=\"_blank\"><img src=\"" + boxText(w, "大图链接1") + "\"";
    QCOMPARE(two.count(slide), 2);
    QCOMPARE(two.count("<li style=\"display:inline;"), 2);
    setBox(w, "商品链接1", "http://third");
    clickButton(w, "按钮4");
    const QString three = boxText(w, "编辑框5");
    QCOMPARE(three.count("<li style=\"width:1920px;"), 3);
    QVERIFY(three.indexOf("http://third") < three.indexOf(slide));
    QCOMPARE(control<QTreeWidget>(w, "超级列表框1")->topLevelItem(2)->text(0), QStringLiteral("第3个图"));
}

void PostersTest::singlePosterCountdownBuiltAtEachClick() {
    QWidget* w = openPoster();
    QTest::mouseClick(control<QCheckBox>(w, "选择框1"), Qt::LeftButton);
    setBox(w, "日", "25");
    clickButton(w, "按钮4");
    setBox(w, "日", "26");
    clickButton(w, "按钮4");
    const QString code = boxText(w, "编辑框5");
    QCOMPARE(code.count("'endTime':'2014-6-26 23:11:11'"), 2);
    QVERIFY(!code.contains("2014-6-25"));
}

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

VANTRELO_TEST_MAIN(PostersTest)
#include "tst_posters.moc"
