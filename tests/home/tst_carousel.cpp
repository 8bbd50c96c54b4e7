/*
 * Drives the carousel generator, its code-module variant and the effect gallery as a user would,
 * finding controls by name, and checks the resulting HTML, list rows, messages and clipboard. In
 * both generators data goes from text boxes into rows of a list, from the rows into the output box
 * on 按钮4, and from there to the clipboard on 按钮5, so the tests follow that order. The gallery
 * feeds the same path from the other end: pressing a preset sets the combos and words of the
 * full-screen window. Messages, the clipboard and the window registry outlive a single window, and
 * a cleanup between tests resets the shared environment.
 */
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "HomeTestKit.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "generators/home/CarouselEffectGallery.h"
#include "generators/home/FullScreenCarouselGenerator.h"
#include "platform/Clipboard.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

// QTest runs the private slots as tests in declaration order. A slot ending in _data fills the
// table for its namesake, which then runs once for each row, so the two names must stay in step.
// Helpers belong in the plain private section, where QTest does not pick them up.
class CarouselTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this after each test function and each data row, failed ones included. Tests
    // count on a fresh start: countdownDefaults expects no messages without clearing them first,
    // and wholeModuleForTwoSlides expects an empty clipboard before it copies.
    void cleanup() { env.reset(); }

    void opensWithItsDefaults();
    void wholeModuleForTwoSlides();
    void generatingTwiceGivesTheSameModule();
    void emptyListStillGivesTheFrame();
    void sizesReachEveryPlace_data();
    void sizesReachEveryPlace();
    void presetWordsReachTheConfiguration();
    void countdownDefaults();
    void countdownTypedAsEntered();
    void countdownOnlyWhenTicked();
    void fixedGroupsAddRows();
    void addOneTwiceKeepsItsCountdown();
    void countdownPanel();
    void moreGroupsShowsEverything();
    void scrollAndEasingCombos();
    void keepThumbnailAspect_data();
    void keepThumbnailAspect();
    void moduleRowOperations();
    void operationsWithoutSelection();
    void restoreFetchesThePreview();
    void singleBoxButtons();
    void copyBeforeGenerating();
    void panelScrolls();
    void codeModuleWindow();
    void codeModuleCarousel();
    void codeModuleListOperations();
    void galleryLayout();
    void galleryPresets_data();
    void galleryPresets();
    void galleryFadeThenOther();
    void galleryHideShowAndOnlyOne();
    void galleryScrolls();

private:
    QWidget* open() { return openWindow(WindowId::FullScreenCarouselGenerator); }
    // Both generator windows give their row list this same name, so the helper serves either one.
    // The result is not checked here; a renamed control would first show up where the pointer is
    // used.
    QTreeWidget* list(QWidget* w) { return control<QTreeWidget>(w, "超级列表框1"); }
    // k counts from 1, matching the control names, and the six groups end at 6. A failed QVERIFY2
    // inside setBox returns from setBox alone, so the remaining boxes are still filled and the
    // calling test carries on.
    void fillGroup(QWidget* w, int k, const QString& link, const QString& picture, const QString& thumbnail) {
        setBox(w, QStringLiteral("商品链接%1").arg(k), link);
        setBox(w, QStringLiteral("大图链接%1").arg(k), picture);
        setBox(w, QStringLiteral("小图链接%1").arg(k), thumbnail);
    }
    // One environment serves the whole suite object; it records the messages the windows show, in
    // order, for the tests to read.
    TestEnvironment env;
};

void CarouselTest::opensWithItsDefaults() {
    QWidget* w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("带缩略图的全屏轮播制作"));
    QCOMPARE(w->size(), QSize(1171, 463));
    // Pairs of control name and expected text. Other tests build on these values without setting
    // them: 1920 and 500 turn up in the row markup, 76 and 20 in the thumbnail aspect cases, and
    // the six date parts in the countdown texts.
    const QList<std::pair<const char*, const char*>> defaults{{"大图宽", "1920"},
                                                              {"大图高", "500"},
                                                              {"小图宽", "76"},
                                                              {"小图高", "20"},
                                                              {"居中", "50"},
                                                              {"滚动方式", "none"},
                                                              {"动画效果", "easeNone"},
                                                              {"停留时长", "5"},
                                                              {"切换速度", "0.7"},
                                                              {"小图边框宽度", "1"},
                                                              {"小图距离顶", "455"},
                                                              {"小图距离左", "960"},
                                                              {"小图透明", "0.9"},
                                                              {"编辑框66", "5"},
                                                              {"编辑框48", "950"},
                                                              {"编辑框50", "45"},
                                                              {"导航透明度", "1"},
                                                              {"编辑框57", "0.5"},
                                                              {"编辑框59", "45"},
                                                              {"编辑框75", "#FF00FF"},
                                                              {"编辑框64", "0"},
                                                              {"编辑框31", "500"},
                                                              {"年", "2014"},
                                                              {"月", "6"},
                                                              {"日", "20"},
                                                              {"时", "23"},
                                                              {"分", "11"},
                                                              {"秒", "11"}};
    for (const auto& [name, value] : defaults) QCOMPARE(boxText(w, name), QString::fromUtf8(value));
    QVERIFY(!boxText(w, "左箭头").isEmpty());
    // The first group starts with one address serving as both slide and thumbnail, while the third
    // starts empty.
    QCOMPARE(boxText(w, "小图链接1"), boxText(w, "大图链接1"));
    QVERIFY(boxText(w, "大图链接3").isEmpty());
    QCOMPARE(control<QComboBox>(w, "组合框3")->currentText(), QStringLiteral("1个图"));
    QVERIFY(!control<QGroupBox>(w, "分组框18")->isVisible());
    QVERIFY(!control<Canvas>(w, "画板1")->isVisible());
    QVERIFY(control<QComboBox>(w, "组合框2")->isEnabled());
    // Although the combo already reads one picture, all six groups and their add buttons are
    // visible at first. Hiding starts when an item is picked, as fixedGroupsAddRows shows.
    for (int k = 1; k <= 6; ++k) {
        QVERIFY(control(w, QStringLiteral("图片组%1").arg(k))->isVisible());
        QVERIFY(control(w, QStringLiteral("按钮%1个图").arg(k))->isVisible());
    }
    QTreeWidget* l = list(w);
    QCOMPARE(l->columnCount(), 4);
    QCOMPARE(l->headerItem()->text(3), QStringLiteral("倒计时_汇总.内容"));
    QCOMPARE(l->columnWidth(0), 100);
    // Zero width keeps the slide markup out of sight, yet it stays in the row as column 1, where
    // the tests read it back.
    QCOMPARE(l->columnWidth(1), 0);
    QCOMPARE(l->topLevelItemCount(), 0);
}

// The boxes not set here keep their defaults, and those reach the module too, so changing a
// default can break the comparison with the expected file. The arrows are set because they start
// with non-empty texts of their own.
void CarouselTest::wholeModuleForTwoSlides() {
    QWidget* w = open();
    setBox(w, "左箭头", "L.png");
    setBox(w, "右箭头", "R.png");
    fillGroup(w, 1, "http://a/1", "P1", "T1");
    fillGroup(w, 2, "http://a/2", "P2", "T2");
    // Combo indexes run one behind the picture count: index 1 stands for two groups. Choosing it
    // first brings up the matching add button, which is then clicked.
    chooseItem(w, "组合框3", 1);
    clickButton(w, "按钮2个图");
    clickButton(w, "按钮4");
    QCOMPARE(boxText(w, "编辑框5"), expectedText("carousel_two_slides.html"));
    QCOMPARE(env.lastMessage(), QStringLiteral("代码生成成功！要获取代码请点击复制！"));
    QVERIFY(Clipboard::text().isEmpty());  // only the copy button copies
    clickButton(w, "按钮5");
    QCOMPARE(Clipboard::text(), expectedText("carousel_two_slides.html"));
    QCOMPARE(env.lastMessage(), QStringLiteral("代码已经复制到剪切板!"));
}

// Generating must read the rows without consuming them and replace the output box instead of
// adding to it. An append would make the second text twice as long as the first.
void CarouselTest::generatingTwiceGivesTheSameModule() {
    QWidget* w = open();
    clickButton(w, "按钮1个图");
    clickButton(w, "按钮4");
    const QString first = boxText(w, "编辑框5");
    clickButton(w, "按钮4");
    QCOMPARE(boxText(w, "编辑框5"), first);
}

// With no rows, both lists close straight after their opening tags, and generation still counts as
// a success.
void CarouselTest::emptyListStillGivesTheFrame() {
    QWidget* w = open();
    clickButton(w, "按钮4");
    const QString code = boxText(w, "编辑框5");
    QVERIFY(code.contains("padding:0px;margin:0px;\"></ul>"));
    QVERIFY(code.contains("opacity:1;\"></ul>"));
    QCOMPARE(env.lastMessage(), QStringLiteral("代码生成成功！要获取代码请点击复制！"));
}

// Each row names one box, the value to put in it, the fragments the module must then contain and
// the fragments of the old default that must be gone.
void CarouselTest::sizesReachEveryPlace_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("gone");
    // The width appears in class names, selectors, the script configuration, inline styles and the
    // image attribute. Looking for leftovers of 1920 catches a place that still uses the default
    // even when the other places have changed.
    QTest::newRow("width") << "大图宽"
                           << "1200"
                           << QStringList{"class=\"niubi1200\"",
                                          "'trigger':'.niubi1200','align':{'node':'.niubi1200'",
                                          "'viewSize':[1200]",
                                          "<li style=\"width:1200px;height:500px;",
                                          "<div style=\"height:500px;width:1200px;overflow:hidden",
                                          "style=\"height:500px;width:1200px;padding:0px",
                                          "trigger\" style=\"width:1200px;height:500px;top:auto",
                                          "trigger\" style=\"width:1200px;height:500px;padding",
                                          "trigger\" style=\"width:1200px;height:50px;",
                                          "width=\"1200px\""}
                           << QStringList{"niubi1920", "1920px", "[1920]"};
    // One number supplies both offsets, negative for one arrow and positive for the other. The
    // leftover fragment 500,0] is the tail of both [-500,0] and [500,0], so a single search covers
    // the two old values.
    QTest::newRow("arrows") << "编辑框31"
                            << "300" << QStringList{"'offset':[-300,0]", "'offset':[300,0]"}
                            << QStringList{"500,0]"};
}

void CarouselTest::sizesReachEveryPlace() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, gone);
    QWidget* w = open();
    // The value has to be in place before the row is added, because the row's image markup takes
    // the width and height at that moment.
    setBox(w, box, value);
    clickButton(w, "按钮1个图");
    clickButton(w, "按钮4");
    const QString code = boxText(w, "编辑框5");
    for (const QString& e : expected) QVERIFY2(code.contains(e), qPrintable(e));
    // Two triggers are expected whichever box was changed, so a block that is lost or doubled
    // fails here even if the searched fragments are present.
    QCOMPARE(code.count("'trigger':'.niubi"), 2);
    for (const QString& g : gone) QVERIFY2(!code.contains(g), qPrintable(g));
}

// Writes the words straight into the boxes, past the combos, to show that generation reads the
// boxes. No row is needed since the configuration is written for an empty list too; 5 and 0.7 are
// the untouched defaults for interval and duration.
void CarouselTest::presetWordsReachTheConfiguration() {
    QWidget* w = open();
    setBox(w, "滚动方式", "scrolly");
    setBox(w, "动画效果", "easeInStrong");
    clickButton(w, "按钮4");
    QVERIFY(boxText(w, "编辑框5")
                .contains("{'effect':'scrolly','easing':'easeInStrong','interval':5,'duration':0.7,"));
}

// Builds the countdown from the default date parts into its summary box. Unlike adding or
// generating, this step shows no message.
void CarouselTest::countdownDefaults() {
    QWidget* w = open();
    clickButton(w, "生成时间1");
    QCOMPARE(boxText(w, "倒计时_汇总"), expectedText("countdown_defaults.html"));
    clickButton(w, "生成时间1");  // rebuilt, never appended
    QCOMPARE(boxText(w, "倒计时_汇总"), expectedText("countdown_defaults.html"));
    QVERIFY(env.messages.isEmpty());
}

void CarouselTest::countdownTypedAsEntered() {
    QWidget* w = open();
    // Date parts are joined as text, neither padded nor reduced: 06 stays 06 here, while the
    // default 6 gives 2014-6-20 in addOneTwiceKeepsItsCountdown.
    setBox(w, "月", "06");
    clickButton(w, "生成时间1");
    QVERIFY(boxText(w, "倒计时_汇总").contains("'endTime':'2014-06-20 23:11:11'"));
    // With six empty parts just the separators remain: two hyphens, the space and two colons,
    // giving "-- ::". Nothing is rejected or replaced by a default.
    for (const char* name : {"年", "月", "日", "时", "分", "秒"}) setBox(w, name, "");
    clickButton(w, "生成时间1");
    QVERIFY(boxText(w, "倒计时_汇总").contains("'endTime':'-- ::'"));
}

// The countdown button is not pressed here: adding a single picture builds the block from the date
// boxes by itself. The tick decides whether generation puts that block into the slides.
void CarouselTest::countdownOnlyWhenTicked() {
    QWidget* w = open();
    auto* tick = control<QCheckBox>(w, "选择框1");
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(tick->isChecked());
    fillGroup(w, 1, "http://a/1", "P1", "T1");
    clickButton(w, "按钮1个图");
    clickButton(w, "按钮1个图");
    clickButton(w, "按钮4");
    const QString block = expectedText("countdown_defaults.html");
    // The block must stand inside the slide, directly before its link. Joining the three parts
    // into one string checks the order and that nothing comes between them.
    const QString item = QStringLiteral("<li style=\"width:1920px;height:500px;padding:0px;margin:0px;\">") +
                         block + "<a href=\"http://a/1\"";
    QCOMPARE(boxText(w, "编辑框5").count(item), 2);

    // The rows stay in the list, and clearing the tick alone makes the next generation leave the
    // block out. The tick is therefore read when generating, not fixed when a row is added.
    QTest::mouseClick(tick, Qt::LeftButton);
    clickButton(w, "按钮4");
    const QString code = boxText(w, "编辑框5");
    QVERIFY(!code.contains("Countdown"));
    QCOMPARE(
        code.count("<li style=\"width:1920px;height:500px;padding:0px;margin:0px;\"><a href=\"http://a/1\""),
        2);
    QVERIFY(boxText(w, "倒计时_汇总").isEmpty());
}

void CarouselTest::fixedGroupsAddRows() {
    QWidget* w = open();
    for (int k = 1; k <= 3; ++k)
        fillGroup(w, k, QStringLiteral("L%1").arg(k), QStringLiteral("P%1").arg(k),
                  QStringLiteral("T%1").arg(k));
    // Index 2 means three groups, so groups beyond the third disappear and the button for three
    // replaces the one for a single picture.
    chooseItem(w, "组合框3", 2);
    QVERIFY(control(w, "图片组3")->isVisible());
    QVERIFY(!control(w, "图片组4")->isVisible());
    QVERIFY(control(w, "按钮3个图")->isVisible());
    QVERIFY(!control(w, "按钮1个图")->isVisible());
    clickButton(w, "按钮3个图");
    QTreeWidget* l = list(w);
    QCOMPARE(l->topLevelItemCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(l->topLevelItem(r)->text(0), QStringLiteral("第%1个图").arg(r + 1));
        QCOMPARE(l->topLevelItem(r)->text(1),
                 QStringLiteral(
                     "<a href=\"L%1\" target=\"_blank\"><img src=\"P%1\" width=\"1920px\" height=\"500px\" "
                     "border=\"0px\"></a>")
                     .arg(r + 1));
        QCOMPARE(l->topLevelItem(r)->text(2), QStringLiteral("T%1").arg(r + 1));
        // Adding several groups at once leaves the countdown column empty, whereas the
        // single-picture button fills it.
        QVERIFY(l->topLevelItem(r)->text(3).isEmpty());
    }
    // One message covers the whole batch of three, not one for each row.
    QCOMPARE(env.messageTexts(), QStringList{"添加成功！"});
    // The last row added ends up selected, and the delete button used next acts on that selection.
    QCOMPARE(l->selectedItems(), QList<QTreeWidgetItem*>{l->topLevelItem(2)});
    // Another add numbers on from the count; a deleted row does not renumber the rest.
    clickButton(w, "按钮3");
    // Deleting the third row leaves two, so the next three are numbered 3, 4 and 5 and land at
    // indexes 2 to 4.
    clickButton(w, "按钮3个图");
    QCOMPARE(l->topLevelItem(2)->text(0), QStringLiteral("第3个图"));
    QCOMPARE(l->topLevelItem(4)->text(0), QStringLiteral("第5个图"));
}

// Each row takes a copy of the countdown text as it is added. Changing the day from 20 to 25
// afterwards affects the second row alone, while the link markup of both stays equal because those
// boxes did not change.
void CarouselTest::addOneTwiceKeepsItsCountdown() {
    QWidget* w = open();
    clickButton(w, "按钮1个图");
    setBox(w, "日", "25");
    clickButton(w, "按钮1个图");
    QTreeWidget* l = list(w);
    QCOMPARE(l->topLevelItemCount(), 2);
    QCOMPARE(l->topLevelItem(1)->text(0), QStringLiteral("第2个图"));
    QCOMPARE(l->topLevelItem(0)->text(1), l->topLevelItem(1)->text(1));
    QVERIFY(l->topLevelItem(0)->text(3).contains("'endTime':'2014-6-20 23:11:11'"));
    QVERIFY(l->topLevelItem(1)->text(3).contains("'endTime':'2014-6-25 23:11:11'"));
}

void CarouselTest::countdownPanel() {
    QWidget* w = open();
    // Index 4 shows five groups. Ticking the countdown must bring the combo back to one group,
    // since the single-picture button is the one that gives a row its countdown; without this
    // start the reset would go unseen.
    chooseItem(w, "组合框3", 4);
    auto* tick = control<QCheckBox>(w, "选择框1");
    auto* panel = control<QGroupBox>(w, "分组框18");
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QCOMPARE(control<QComboBox>(w, "组合框3")->currentIndex(), 0);
    QVERIFY(control(w, "图片组1")->isVisible());
    QVERIFY(!control(w, "图片组2")->isVisible());
    QVERIFY(control(w, "按钮1个图")->isVisible());
    QVERIFY(!control(w, "按钮5个图")->isVisible());
    QTest::mouseClick(tick, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QTest::mouseClick(tick, Qt::LeftButton);
    // This button closes the panel and also clears the tick, so a closed panel does not leave the
    // countdown switched on.
    clickButton(w, "按钮36");
    QVERIFY(!panel->isVisible());
    QVERIFY(!tick->isChecked());
}

// Index 6 lies past the six fixed counts, 0 to 5. It shows every group, keeps the six-picture
// button, switches to the page for editing rows and gives a hint. Picking index 0 first hides the
// other groups, so their return is really tested.
void CarouselTest::moreGroupsShowsEverything() {
    QWidget* w = open();
    chooseItem(w, "组合框3", 0);
    chooseItem(w, "组合框3", 6);
    // the groups' page is no longer the current one: they are shown, not visible
    for (int k = 1; k <= 6; ++k) QVERIFY(!control(w, QStringLiteral("图片组%1").arg(k))->isHidden());
    QVERIFY(!control(w, "按钮6个图")->isHidden());
    QCOMPARE(
        env.messageTexts(),
        QStringList{
            "系统提示！在【增加/修改图片】模块可以修改图片信息！图片可以重复添加，详情可以见视频教程！"});
    QCOMPARE(control<QTabWidget>(w, "选择夹2")->currentWidget(), control(w, "页_增加修改图片"));
}

void CarouselTest::scrollAndEasingCombos() {
    QWidget* w = open();
    auto* easing = control<QComboBox>(w, "组合框2");
    // An easing other than the default is chosen first; otherwise the reset caused by fade could
    // not be seen.
    chooseItem(w, "组合框2", 6);
    QCOMPARE(boxText(w, "动画效果"), QStringLiteral("bounceBoth"));
    chooseItem(w, "组合框1", 1);
    QCOMPARE(boxText(w, "滚动方式"), QStringLiteral("fade"));
    QCOMPARE(boxText(w, "动画效果"), QStringLiteral("easeNone"));
    QCOMPARE(easing->currentIndex(), 0);
    QVERIFY(!easing->isEnabled());
    // Leaving fade enables the easing combo again but does not bring back the earlier bounceBoth;
    // the word stays easeNone until the user picks another.
    chooseItem(w, "组合框1", 2);
    QCOMPARE(boxText(w, "滚动方式"), QStringLiteral("scrollx"));
    QVERIFY(easing->isEnabled());
    QCOMPARE(boxText(w, "动画效果"), QStringLiteral("easeNone"));
    chooseItem(w, "组合框1", 3);
    QCOMPARE(boxText(w, "滚动方式"), QStringLiteral("scrolly"));
    chooseItem(w, "组合框2", 13);
    QCOMPARE(boxText(w, "动画效果"), QStringLiteral("easeBothStrong"));
}

// The height follows thumbnail width * slide height / slide width. For width 100 that is 100 * 500
// / 1920 = 26.0416666666667, shown with 15 significant digits; for slide width 1000 it is 76 * 500
// / 1000 = 38. A slide width of zero or no number leaves the 20 in place, while a thumbnail width
// that is no number counts as 0 and gives 0.
void CarouselTest::keepThumbnailAspect_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("height");
    QTest::newRow("thumbnail width 100") << "小图宽"
                                         << "100"
                                         << "26.0416666666667";
    QTest::newRow("slide width 1000") << "大图宽"
                                      << "1000"
                                      << "38";
    QTest::newRow("slide width 0") << "大图宽"
                                   << "0"
                                   << "20";
    QTest::newRow("slide width not a number") << "大图宽"
                                              << "w"
                                              << "20";
    QTest::newRow("thumbnail width not a number") << "小图宽"
                                                  << "x"
                                                  << "0";
}

void CarouselTest::keepThumbnailAspect() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, height);
    QWidget* w = open();
    auto* edit = control<QLineEdit>(w, box);
    // clear() emits textChanged but not textEdited, whereas typed keys emit both. Typing key by
    // key also passes through partial values such as 1, 10 and 100, and the height must match the
    // final text.
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(boxText(w, "小图高"), height);
}

void CarouselTest::moduleRowOperations() {
    QWidget* w = open();
    QTreeWidget* l = list(w);
    setBox(w, "链接1", "http://a/x");
    setBox(w, "图片1", "PX");
    // Composes the link markup from the link and picture boxes and offers the picture address as
    // the thumbnail. The next step turns these boxes into a row.
    clickButton(w, "按钮8");
    QCOMPARE(boxText(w, "编辑框_代码2"), QStringLiteral("PX"));
    // A missing name brings up a message but does not stop the add: the row appears with an empty
    // first column.
    clickButton(w, "按钮1");  // no module name
    QCOMPARE(l->topLevelItemCount(), 1);
    QCOMPARE(l->topLevelItem(0)->text(0), QString());
    QCOMPARE(l->topLevelItem(0)->text(1),
             QStringLiteral("<a href=\"http://a/x\" target=\"_blank\"><img src=\"PX\" "
                            "width=\"1920px\" height=\"500px\" border=\"0px\"></a>"));
    QCOMPARE(l->topLevelItem(0)->text(2), QStringLiteral("PX"));
    QCOMPARE(env.lastMessage(), QStringLiteral("亲！您没有输入全屏模块的代码哦奥o(∩_∩)o "));

    setBox(w, "编辑框_代码3", "第二张");
    setBox(w, "编辑框_代码2", "T2");
    // Emptied so that the check below sees just the messages of the second add, which has a name
    // and must stay silent.
    env.messages.clear();
    clickButton(w, "按钮1");
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(l->topLevelItemCount(), 2);
    QCOMPARE(l->currentItem(), l->topLevelItem(1));

    // Double click row 1, rename it, write back: the code stays the row's own.
    const QString code1 = l->topLevelItem(0)->text(1);
    // visualItemRect gives viewport coordinates, so the mouse events go to the viewport and not to
    // the tree widget itself.
    const QRect r0 = l->visualItemRect(l->topLevelItem(0));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r0.center());
    // The restore may finish after the double click returns; QTRY_COMPARE keeps the event loop
    // running until the message arrives or the wait times out.
    QTRY_COMPARE(env.lastMessage(), QStringLiteral("此行代码已经回复到输入框中！可以随时修改！"));
    QCOMPARE(boxText(w, "编辑框_代码1"), code1);
    QCOMPARE(control<QTabWidget>(w, "选择夹2")->currentWidget(), control(w, "页_增加修改图片"));
    setBox(w, "编辑框_代码3", "改名");
    clickButton(w, "按钮2");
    QCOMPARE(env.lastMessage(), QStringLiteral("修改成功！"));
    QCOMPARE(l->topLevelItem(0)->text(0), QStringLiteral("改名"));
    QCOMPARE(l->topLevelItem(0)->text(1), code1);
    QCOMPARE(l->topLevelItem(1)->text(0), QStringLiteral("第二张"));

    // The row restored by the double click is still the selected one, so this removes the first
    // row and the second moves up to index 0.
    clickButton(w, "按钮3");
    QCOMPARE(env.lastMessage(), QStringLiteral("删除成功！"));
    QCOMPARE(l->topLevelItemCount(), 1);
    QCOMPARE(l->topLevelItem(0)->text(0), QStringLiteral("第二张"));
}

void CarouselTest::operationsWithoutSelection() {
    QWidget* w = open();
    QTreeWidget* l = list(w);
    clickButton(w, "按钮1个图");
    // clearSelection does not change the current item, so from here on there may be a current row
    // but no selected one. Both buttons go by the selection: they report success, yet the row
    // stays and keeps its name.
    l->clearSelection();
    setBox(w, "编辑框_代码3", "名");
    setBox(w, "编辑框_代码1", "code");
    env.messages.clear();
    clickButton(w, "按钮2");
    clickButton(w, "按钮3");
    QCOMPARE(env.messageTexts(), (QStringList{"修改成功！", "删除成功！"}));
    QCOMPARE(l->topLevelItemCount(), 1);
    QCOMPARE(l->topLevelItem(0)->text(0), QStringLiteral("第1个图"));
    // A double click below the rows restores empty texts.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, l->viewport()->height() - 5));
    QTRY_COMPARE(env.lastMessage(), QStringLiteral("此行代码已经回复到输入框中！可以随时修改！"));
    QVERIFY(boxText(w, "编辑框_代码1").isEmpty());
    QVERIFY(boxText(w, "编辑框_代码3").isEmpty());
    QVERIFY(!control<Canvas>(w, "画板1")->isVisible());
}

void CarouselTest::restoreFetchesThePreview() {
    TestHttpServer server;
    // A single colour makes the pixel check independent of how the preview scales or places the
    // picture, as long as it covers the centre of the canvas.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    {
        // The inner scope closes the buffer before the bytes are handed to the server.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    server.serve("/thumb.png", png, "image/png");
    QWidget* w = open();
    setBox(w, "小图链接1", server.url("/thumb.png"));
    clickButton(w, "按钮1个图");
    QTreeWidget* l = list(w);
    auto* canvas = control<Canvas>(w, "画板1");
    const QPoint row = l->visualItemRect(l->topLevelItem(0)).center();
    // A right press alone triggers the preview, without a release. The address comes from the row,
    // which took it from the thumbnail box when it was added.
    QTest::mousePress(l->viewport(), Qt::RightButton, {}, row);
    QTRY_VERIFY(!canvas->isHidden());  // shown on its page, which the preview does not switch to
    QCOMPARE(server.requests(), QStringList{"/thumb.png"});
    QCOMPARE(canvas->snapshot().pixelColor(canvas->width() / 2, canvas->height() / 2), QColor(Qt::red));
    QCOMPARE(env.lastMessage(), QStringLiteral("添加成功！"));  // the preview says nothing
    QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, row);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, row);
    // The double click fetches the picture again, bringing the server to two requests.
    QTRY_COMPARE(server.requests().size(), 2);
}

void CarouselTest::singleBoxButtons() {
    QWidget* w = open();
    fillGroup(w, 4, "L4", "P4", "T4");
    // Copies the slide address into the thumbnail box of the same group, so T4 becomes P4.
    clickButton(w, "按钮24");
    QCOMPARE(boxText(w, "小图链接4"), QStringLiteral("P4"));
    clickButton(w, "按钮23");
    clickButton(w, "按钮22");
    QVERIFY(boxText(w, "商品链接4").isEmpty());
    QVERIFY(boxText(w, "大图链接4").isEmpty());
    clickButton(w, "按钮21");
    QVERIFY(boxText(w, "小图链接4").isEmpty());
    clickButton(w, "按钮33");
    QVERIFY(boxText(w, "左箭头").isEmpty());
    setBox(w, "编辑框_代码1", "x");
    setBox(w, "编辑框_代码2", "y");
    clickButton(w, "按钮1_清空1");
    clickButton(w, "按钮1_清空2");
    QVERIFY(boxText(w, "编辑框_代码1").isEmpty());
    QVERIFY(boxText(w, "编辑框_代码2").isEmpty());
    // Of the buttons pressed so far, just the two for the module boxes confirm with a message;
    // those for single boxes work silently.
    QCOMPARE(env.messageTexts(), (QStringList{"清空成功！", "清空成功！"}));
    fillGroup(w, 6, "L6", "P6", "T6");
    clickButton(w, "按钮35");
    for (int k = 1; k <= 6; ++k) QVERIFY(boxText(w, QStringLiteral("大图链接%1").arg(k)).isEmpty());
    // The colour number holds red in its lowest byte: 0x123456 has red 56, green 34 and blue 12,
    // which is written as #563412.
    control<ColorSelector>(w, "颜色选择器1")->choose(0x123456);
    QCOMPARE(boxText(w, "编辑框75"), QStringLiteral("#563412"));
}

void CarouselTest::copyBeforeGenerating() {
    QWidget* w = open();
    // A known text makes any write to the clipboard visible, even one that would put an empty
    // string there.
    Clipboard::setText("old");
    clickButton(w, "按钮5");
    // Nothing generated yet: the clipboard keeps its text and no success is claimed.
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));
    QCOMPARE(env.messageTexts(), QStringList());
}

void CarouselTest::panelScrolls() {
    QWidget* w = open();
    auto* bar = control<QScrollBar>(w, "纵向滚动条1");
    QWidget* panel = control(w, "图片框2");
    QCOMPARE(panel->height(), 419);
    QCOMPARE(bar->maximum(), 209);
    bar->setValue(100);
    // The panel moves up by the bar's value. At the maximum of 209, 210 of its 419 pixels are left
    // below the top edge.
    QCOMPARE(panel->pos(), QPoint(0, -100));
    bar->setValue(0);
    QCOMPARE(panel->pos(), QPoint(0, 0));
}

// This window has three columns and no countdown; zero width hides the last one.
void CarouselTest::codeModuleWindow() {
    QWidget* w = openWindow(WindowId::CodeModuleCarouselGenerator);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("添加代码模块做_全屏轮播"));
    QCOMPARE(w->size(), QSize(958, 324));
    QTreeWidget* l = list(w);
    QCOMPARE(l->columnCount(), 3);
    QCOMPARE(l->headerItem()->text(0), QStringLiteral("模块的名称 标记"));
    QCOMPARE(l->columnWidth(0), 300);
    QCOMPARE(l->columnWidth(2), 0);
    QVERIFY(!boxText(w, "编辑框11").isEmpty());
    QCOMPARE(boxText(w, "标签7"), QStringLiteral("备注：宽屏代码的总尺寸为  1920  ×  500"));
    QVERIFY(!control(w, "分组框1")->isVisible());
}

void CarouselTest::codeModuleCarousel() {
    QWidget* w = openWindow(WindowId::CodeModuleCarouselGenerator);
    setBox(w, "编辑框11", "L.png");
    setBox(w, "编辑框13", "R.png");
    clickButton(w, "按钮4");  // no slides yet: the frame with empty lists
    // The line ends are \r\n, and expectedText reads its file without translating them, so the
    // expected file must keep the same line ends.
    QVERIFY(boxText(w, "编辑框5").contains("padding:0px;\">\r\n</ul></div>"));
    for (const char* slide : {"A", "B"}) {
        setBox(w, "编辑框_代码1", QStringLiteral("<p>%1</p>").arg(slide));
        setBox(w, "编辑框_代码2", QStringLiteral("t%1.jpg").arg(slide));
        setBox(w, "编辑框_代码3", slide);
        clickButton(w, "按钮1");
    }
    clickButton(w, "按钮4");
    // The second click proves that the output is rebuilt from the rows; the comparison below would
    // fail on a doubled module.
    clickButton(w, "按钮4");
    QCOMPARE(boxText(w, "编辑框5"), expectedText("code_module_carousel.html"));
    QCOMPARE(env.lastMessage(), QStringLiteral("代码生成成功！要获取代码请点击复制！"));
    QVERIFY(Clipboard::text().isEmpty());
    clickButton(w, "按钮5");
    QCOMPARE(Clipboard::text(), expectedText("code_module_carousel.html"));
    QCOMPARE(env.lastMessage(), QStringLiteral("代码已经复制到剪切板!"));
}

void CarouselTest::codeModuleListOperations() {
    QWidget* w = openWindow(WindowId::CodeModuleCarouselGenerator);
    QTreeWidget* l = list(w);
    // With an empty code box the add does nothing and says nothing. This differs from a missing
    // name below, where the row is added along with a message.
    clickButton(w, "按钮1");  // nothing pasted: nothing happens
    QCOMPARE(l->topLevelItemCount(), 0);
    QVERIFY(env.messages.isEmpty());
    setBox(w, "编辑框_代码1", "<div>one</div>");
    setBox(w, "编辑框_代码2", "t1");
    clickButton(w, "按钮1");
    QCOMPARE(l->topLevelItemCount(), 1);
    QCOMPARE(l->topLevelItem(0)->text(1), QStringLiteral("<div>one</div>"));
    QCOMPARE(env.messageTexts(), QStringList{"亲！您没有输入全屏模块的代码哦奥o(∩_∩)o "});
    clickButton(w, "按钮1_清空1");
    clickButton(w, "按钮1_清空2");
    QVERIFY(boxText(w, "编辑框_代码1").isEmpty());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(0)).center());
    QTRY_COMPARE(env.lastMessage(), QStringLiteral("此行代码已经回复到输入框中！"));
    QCOMPARE(boxText(w, "编辑框_代码1"), QStringLiteral("<div>one</div>"));
    QCOMPARE(boxText(w, "编辑框_代码2"), QStringLiteral("t1"));
    setBox(w, "编辑框_代码3", "首屏");
    clickButton(w, "按钮2");
    QCOMPARE(l->topLevelItem(0)->text(0), QStringLiteral("首屏"));
    clickButton(w, "按钮3");
    QCOMPARE(l->topLevelItemCount(), 0);
    // mid(1) skips the message from the add, already checked above. The remaining five follow the
    // order of the clicks, so a step that speaks twice or not at all fails here.
    QCOMPARE(env.messageTexts().mid(1),
             (QStringList{"清空成功！", "清空成功！", "此行代码已经回复到输入框中！", "修改成功！",
                          "删除成功！"}));
}

void CarouselTest::galleryLayout() {
    QWidget* g = openWindow(WindowId::CarouselEffectGallery);
    QVERIFY(g);
    QCOMPARE(g->size(), QSize(1084, 377));
    QCOMPARE(g->windowTitle().trimmed(), QString());
    // The control numbered 21 is the scrolling panel that holds the pictures, which is why 21 is
    // absent from the picture numbers below.
    QCOMPARE(control(g, "图片框21")->size(), QSize(1032, 675));
    QCOMPARE(boxText(g, "按钮1"), QStringLiteral("隐藏"));
    QCOMPARE(boxText(g, "按钮2"), QStringLiteral("全显"));
    // Grid order: row by row, left to right; the last row's labels cross over.
    const QList<int> pictures{1,  2,  3,  4, 8,  7,  6,  5,  16, 15, 14, 13,
                              12, 11, 10, 9, 20, 19, 18, 17, 22, 23, 24, 25};
    // In the last row pictures 22 to 25 pair with labels 24 down to 21, so 标签21 belongs to 图片框25.
    // The rows above share their numbers.
    const QList<int> labels{1,  2,  3,  4, 8,  7,  6,  5,  16, 15, 14, 13,
                            12, 11, 10, 9, 20, 19, 18, 17, 24, 23, 22, 21};
    for (int i = 0; i < 24; ++i) {
        auto* picture = control<PictureBox>(g, QStringLiteral("图片框%1").arg(pictures[i]));
        auto* label = control<QLabel>(g, QStringLiteral("标签%1").arg(labels[i]));
        QVERIFY(picture && label);
        QCOMPARE(picture->size(), QSize(240, 80));
        // Four columns 255 apart and rows 105 apart: i = 5 is column 1, row 1, at (265, 145), with
        // its label at y = 227. The same i indexes presets(), so the table must stay in grid
        // order.
        QCOMPARE(picture->pos(), QPoint(10 + (i % 4) * 255, 40 + (i / 4) * 105));
        QCOMPARE(label->pos(), picture->pos() + QPoint(0, 82));
        QCOMPARE(label->text(), QString::fromUtf8(CarouselEffectGallery::presets()[i].caption));
        QVERIFY(!picture->pixmap().isNull());
    }
}

// One row for each preset, named by its caption, so a new table entry is tested without further
// changes here.
void CarouselTest::galleryPresets_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < CarouselEffectGallery::presets().size(); ++i)
        QTest::newRow(CarouselEffectGallery::presets()[i].caption) << i;
}

void CarouselTest::galleryPresets() {
    QFETCH(int, index);
    const EffectPreset& p = CarouselEffectGallery::presets()[index];
    QWidget* g = openWindow(WindowId::CarouselEffectGallery);
    // The press alone must open the generator, which this test never opens itself, and fill it in.
    // The preset's record supplies both the picture number and the expected results.
    QTest::mousePress(control(g, QStringLiteral("图片框%1").arg(p.picture)), Qt::LeftButton);
    QWidget* w = WindowRegistry::instance().find(WindowId::FullScreenCarouselGenerator);
    QVERIFY(w);
    QCOMPARE(control<QComboBox>(w, "组合框1")->currentIndex(), p.effectItem);
    QCOMPARE(boxText(w, "滚动方式"), QString::fromLatin1(p.scrollWord));
    QCOMPARE(control<QComboBox>(w, "组合框2")->currentIndex(), p.easingItem);
    QCOMPARE(boxText(w, "动画效果"), QString::fromLatin1(p.easingWord));
    // Fade is the one scroll word that turns the easing combo off, the same rule
    // scrollAndEasingCombos checks through the window's own combo.
    QCOMPARE(control<QComboBox>(w, "组合框2")->isEnabled(),
             QLatin1String(p.scrollWord) != QLatin1String("fade"));
    // The words reach the configuration of the generated module.
    clickButton(w, "按钮4");
    QVERIFY(boxText(w, "编辑框5")
                .contains(QStringLiteral("{'effect':'%1','easing':'%2',").arg(p.scrollWord, p.easingWord)));
}

void CarouselTest::galleryFadeThenOther() {
    QWidget* g = openWindow(WindowId::CarouselEffectGallery);
    QWidget* w = open();
    // An unusual height marks this window: it must survive the preset, which shows that the open
    // window is reused and its other boxes are left alone.
    setBox(w, "大图高", "321");
    QTest::mousePress(control(g, "图片框14"), Qt::LeftButton);  // 渐隐渐显
    QCOMPARE(WindowRegistry::instance().find(WindowId::FullScreenCarouselGenerator),
             w);  // the open one, no second
    QCOMPARE(boxText(w, "大图高"), QStringLiteral("321"));
    auto* easing = control<QComboBox>(w, "组合框2");
    QCOMPARE(easing->currentText(), QStringLiteral("原始匀速"));
    QVERIFY(!easing->isEnabled());
    QTest::mousePress(control(g, "图片框5"), Qt::LeftButton);  // 垂直滚动-先慢后快（强）
    QCOMPARE(boxText(w, "滚动方式"), QStringLiteral("scrolly"));
    QCOMPARE(boxText(w, "动画效果"), QStringLiteral("easeInStrong"));
    QVERIFY(!easing->isEnabled());  // only the window's own combo enables it again
    QVERIFY(g->isVisible());
}

void CarouselTest::galleryHideShowAndOnlyOne() {
    QWidget* g = openWindow(WindowId::CarouselEffectGallery);
    // Hides the pictures but leaves the labels, so each label can bring back its own picture.
    clickButton(g, "按钮1");
    for (int n : {1, 9, 20, 25}) QVERIFY(!control(g, QStringLiteral("图片框%1").arg(n))->isVisible());
    QVERIFY(control(g, "标签21")->isVisible());
    // Shows just the picture paired with the label; 图片框22 stays hidden. The picture can then be
    // pressed like any preset.
    QTest::mousePress(control(g, "标签21"), Qt::LeftButton);  // goes with 图片框25
    QVERIFY(control(g, "图片框25")->isVisible());
    QVERIFY(!control(g, "图片框21")->isHidden());  // the panel stays
    QVERIFY(!control(g, "图片框22")->isVisible());
    QTest::mousePress(control(g, "图片框25"), Qt::LeftButton);
    QWidget* w = WindowRegistry::instance().find(WindowId::FullScreenCarouselGenerator);
    QVERIFY(w);
    QCOMPARE(boxText(w, "滚动方式"), QStringLiteral("scrollx"));
    QCOMPARE(boxText(w, "动画效果"), QStringLiteral("easeNone"));
    clickButton(g, "按钮2");
    for (int n : {1, 9, 20, 22}) QVERIFY(control(g, QStringLiteral("图片框%1").arg(n))->isVisible());
}

// At the end of the bar the panel's top sits at -337, so 338 of its 675 pixels remain below the
// top edge.
void CarouselTest::galleryScrolls() {
    QWidget* g = openWindow(WindowId::CarouselEffectGallery);
    auto* bar = control<QScrollBar>(g, "纵向滚动条1");
    QCOMPARE(bar->maximum(), 337);
    bar->setValue(bar->maximum());
    QCOMPARE(control(g, "图片框21")->geometry(), QRect(0, -337, 1032, 675));
}

// The .moc include after this line has to stay: the Q_OBJECT class is defined in a .cpp file, so
// its generated code must be compiled here, after the class definition.
VANTRELO_TEST_MAIN(CarouselTest)
#include "tst_carousel.moc"
