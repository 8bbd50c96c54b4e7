/*
 * Drives the start window and the main window through their controls and checks what gets opened
 * as a result. Windows are opened through WindowRegistry and controls are looked up by name; a
 * test then fires a press, a menu action, a roll-up entry or a button. The outcome is read from
 * the registry, as its requested signal or its list of open ids, or from the messages and
 * addresses recorded in env. The entries test runs once for each row of a table that pairs a
 * position in the menus with what it opens.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/controls/HyperlinkLabel.h"
#include "platform/controls/RollUpMenu.h"
#include "shell/MainWindow.h"
#include "shell/StartWindow.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// A stand-in for a target window, to see how it was opened.
class ProbeWindow : public QWidget {};
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {}
    // Qt Test calls this after each test function and after each data row. The tests compare exact
    // numbers of messages and opened addresses, so nothing may carry over from one row to the
    // next.
    void cleanup() { env.reset(); }

    void startWindowOpensMainWindowOnPress();
    void startWindowLabelBlinks();
    void menuCaptions();
    void entries_data();
    void entries();
    void outOfRangeRollUpPairsDoNothing();
    void shopGuideOwnedOnlyFromMenuBar();
    void buttonsOpenTheirTools();
    void closingMainWindowClosesTheRest();

private:
    // Goes through the registry rather than constructing the window directly, so that the window
    // takes part in openIds() and the rest of the registry's bookkeeping that the tests read.
    MainWindow* openMain() { return WindowRegistry::instance().open<MainWindow>(); }
    TestEnvironment env;
};

void MainWindowTest::startWindowOpensMainWindowOnPress() {
    auto* start = WindowRegistry::instance().open<StartWindow>();
    QVERIFY(start);
    // Untitled: a blank, since an empty title would show the program's name.
    QVERIFY(!start->windowTitle().isEmpty() && start->windowTitle().trimmed().isEmpty());
    QCOMPARE(start->size(), QSize(324, 249));
    auto* label = control<QLabel>(start, "标签3");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("登入成功！\n\n点击进入！\n"));
    // A press without a release: the label has to react to the button going down, so a handler
    // that waited for a full click would fail here.
    QTest::mousePress(label, Qt::LeftButton);
    settle();
    QCOMPARE(WindowRegistry::instance().openIds(), QStringList{"MainWindow"});
    // The registry no longer listing the start window is not enough. topLevelWidgets() also
    // returns hidden widgets, so this scan fails if the StartWindow object was merely hidden or
    // dropped from the list.
    const auto tops = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* w) { return qobject_cast<StartWindow*>(w); }));
}

void MainWindowTest::startWindowLabelBlinks() {
    auto* start = WindowRegistry::instance().open<StartWindow>();
    const QColor before = start->labelColor();
    // One change could be a single switch of colour, so a second wait starts from the new colour.
    // The third colour may equal the first; it is compared with the second alone.
    QTRY_VERIFY_WITH_TIMEOUT(start->labelColor() != before, 2000);
    const QColor second = start->labelColor();
    QTRY_VERIFY_WITH_TIMEOUT(start->labelColor() != second, 2000);
}

void MainWindowTest::menuCaptions() {
    auto* main = openMain();
    QCOMPARE(main->windowTitle(), QStringLiteral("Vantrelo软件综合版"));
    QCOMPARE(main->size(), QSize(1109, 689));
    QStringList titles;
    for (QAction* a : main->menuBar()->actions()) titles << a->text();
    // Captions are compared exactly, so the leading and trailing spaces are part of the expected
    // text and must be changed here together with the menu.
    QCOMPARE(titles, (QStringList{"  快捷菜单   ", "  首页装修    ", "  商品模块950宽  ", "  商品模块190宽  ",
                                  "  商品模块750宽  ", "  特效模块Q  ", "  商品详情制作    ", "  图片的设计制作    ",
                                  "  常用工具    ", "  帮助中心    "}));
    auto* rollUp = control<RollUpMenu>(main, "卷帘式菜单1");
    QVERIFY(rollUp);
    QCOMPARE(rollUp->groupCount(), 10);
    // Group 7 is the eighth, as both indexes count from 0. itemText() gives the caption of the
    // group itself and items() the captions of the entries inside it.
    QCOMPARE(rollUp->itemText(7), QStringLiteral("图片设计"));
    QCOMPARE(rollUp->items(7).value(0), QStringLiteral("为图片抠图    "));
}

void MainWindowTest::entries_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("rollUpCaption");
    QTest::addColumn<QString>("opens");  // a window id, or "notice"
    // The outer position is the group and the inner one the item, so the order of rows is part of
    // the test: moving a row changes which entry it checks. The first text is the caption in the
    // menu bar, the second the one in the roll-up menu. They may differ, as at group 2, item 5:
    // "等等全部汇总" against "950模块汇总".
    const QList<QList<std::tuple<const char*, const char*, const char*>>> table{
        {{"准备开店", "准备开店", WindowId::ShopOpeningGuide},
         {"推广渠道", "推广渠道", WindowId::PromotionChannels},
         {"货源渠道", "货源渠道", WindowId::SupplyChannels},
         {"安全设置", "安全设置", WindowId::SecuritySettings}},
        {{"装修向导", "装修向导", WindowId::DecorationWizard},
         {"店招制作", "店招制作", WindowId::ShopSignHub},
         {"导航制作", "导航制作", WindowId::NavigationHub},
         {"全屏制作", "全屏制作", WindowId::FullScreenHub},
         {"特效模块", "特效模块", WindowId::EffectHub},
         {"客服制作", "客服制作", WindowId::ServiceBarHub},
         {"尾部制作", "尾部制作", WindowId::FooterHub}},
        {{"一行1个商品", "一行1个商品", WindowId::Module950Row1},
         {"一行2个商品", "一行2个商品", WindowId::Module950Row2},
         {"一行3个商品", "一行3个商品", WindowId::Module950Row3},
         {"一行4个商品", "一行4个商品", WindowId::Module950Row4},
         {"一行5个商品", "一行5个商品", WindowId::Module950Row5},
         {"等等全部汇总", "950模块汇总", WindowId::Module950Gallery}},
        {{"汇总", "汇总", WindowId::Module190Gallery}},
        {{"一个商品1行", "一行1个商品", WindowId::Module750Row1},
         {"二个商品1行", "一行2个商品", WindowId::Module750Row2},
         {"三个商品1行", "一行3个商品", WindowId::Module750Row3},
         {"四个商品1行", "一行4个商品", WindowId::Module750Row4},
         {"五个商品1行", "一行5个商品", WindowId::Module750Row5},
         {"等~全部汇总", "等~全部汇总", WindowId::Module750Gallery}},
        {{"基础版", "基础版", WindowId::EffectMenuBasic},
         {"专业版", "专业版", WindowId::EffectMenuPro},
         {"天猫版", "天猫版", WindowId::EffectMenuTmall}},
        {{"详情制作向导", "详情制作向导", WindowId::ItemDetailWizard},
         {"分割栏目制作", "分隔栏目制作", WindowId::DividerMaker},
         {"一行一个图片", "一行一个图片", WindowId::OnePicturePerRow},
         {"一行两个图片", "一行二个图片", WindowId::TwoPicturesPerRow},
         {"一行三个图片", "一行三个图片", WindowId::ThreePicturesPerRow},
         {"一行四个图片", "一行四个图片", WindowId::FourPicturesPerRow},
         {"一行五个图片", "一行五个图片", WindowId::FivePicturesPerRow},
         {"商品对比制作", "商品对比制作", WindowId::ItemMainDetail},
         {"物流信息制作", "物流信息制作", WindowId::ItemShippingInfo},
         {"好评信息制作", "好评信息制作", WindowId::ReviewInfo},
         {"尾部信息制作", "尾部信息制作", WindowId::ItemFooterInfo}},
        {{"图片抠图", "为图片抠图    ", WindowId::CutoutServiceAdvert},
         {"图片换背景", "图片换背景    ", WindowId::CutoutServiceAdvert},
         {"为图片调整尺寸", "图片调尺寸    ", "notice"},
         {"商品主图片设计", "商品主图片设计", "notice"},
         {"分类栏底图设计", "分类栏底图设计", "notice"},
         {"商品详情图设计", "商品详情图设计", "notice"},
         {"自定义图片设计", "自定义图片设计", "notice"}},
        {{"图片素材", "图片素材", WindowId::PictureMaterials},
         {"设计软件", "设计软件", WindowId::DesignSoftwarePanel},
         {"代码浏览", "代码浏览", WindowId::ItemDetailFetcher},
         {"详情提取", "详情提取", WindowId::ItemDetailFetcher},
         {"排名查询", "排名查询", WindowId::SearchRankQuery},
         {"常用网址", "常用网址", WindowId::CommonSitesPanel},
         {"网址生成", "网址生成", WindowId::LinkToolsMenu},
         {"颜色工具", "颜色工具", WindowId::ShopSignBackgroundMaker}},
        {{"关于我们", "关于我们", WindowId::AboutUs},
         {"教程视频", "教程视频", WindowId::TutorialVideos},
         {"联系客服", "联系客服", WindowId::ContactService}},
    };
    for (int g = 0; g < table.size(); ++g)
        for (int i = 0; i < table[g].size(); ++i) {
            const auto& [menu, roll, opens] = table[g][i];
            // The row's name starts with its position, for example "7,2 为图片调整尺寸", so a failure
            // shows at once which entry is meant.
            QTest::addRow("%d,%d %s", g, i, menu) << g << i << QString::fromUtf8(menu) << QString::fromUtf8(roll)
                                                  << QString::fromUtf8(opens);
        }
}

void MainWindowTest::entries() {
    QFETCH(int, group);
    QFETCH(int, item);
    QFETCH(QString, menuCaption);
    QFETCH(QString, rollUpCaption);
    QFETCH(QString, opens);
    auto* main = openMain();
    auto* menu = main->menuBar()->actions().value(group)->menu();
    QVERIFY(menu);
    // The size is compared with the window's own list, not with the table above, so an entry added
    // to the program also needs a row there to have its captions and target checked.
    QCOMPARE(menu->actions().size(), MainWindow::entries().value(group).size());
    QAction* action = menu->actions().value(item);
    QCOMPARE(action->text(), menuCaption);
    auto* rollUp = control<RollUpMenu>(main, "卷帘式菜单1");
    QCOMPARE(rollUp->items(group).value(item), rollUpCaption);

    // Created after the main window is open, so that nothing emitted while opening it is counted.
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    // Both routes to the same entry are fired one after the other. Signal 0 or message 0 therefore
    // belongs to the menu bar, and number 1 to the roll-up menu; the counts of 2 below depend on
    // this.
    action->trigger();
    rollUp->clickEntry(group, item);
    if (opens == QLatin1String("notice")) {
        // A notice entry opens no window: it shows one message for each route, without title or
        // icon, and the two texts must be the same.
        QCOMPARE(requested.count(), 0);
        QCOMPARE(env.messages.size(), 2);
        for (const auto& m : env.messages) {
            QVERIFY(m.text.startsWith(QStringLiteral("您可以使用PS，或 美图秀秀自行截图，")));
            QVERIFY(m.title.isEmpty());
            QCOMPARE(m.icon, MessageBox::Icon::None);
        }
        QCOMPARE(env.messages[0].text, env.messages[1].text);
    } else {
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested[0][0].toString(), opens);
        QCOMPARE(requested[1][0].toString(), opens);
        QVERIFY(env.messages.isEmpty());
    }
}

void MainWindowTest::outOfRangeRollUpPairsDoNothing() {
    auto* main = openMain();
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    auto* rollUp = control<RollUpMenu>(main, "卷帘式菜单1");
    // Each pair lies just past an edge: group 3 has one entry and group 0 has four, so items 1 and
    // 4 are the first beyond their ends; the ten groups end at 9, and -1 is below the first.
    rollUp->clickEntry(3, 1);
    rollUp->clickEntry(0, 4);
    rollUp->clickEntry(10, 0);
    rollUp->clickEntry(-1, 0);
    QCOMPARE(requested.count(), 0);
    QVERIFY(env.messages.isEmpty());
}

void MainWindowTest::shopGuideOwnedOnlyFromMenuBar() {
    // Registers a plain widget under the guide's id, so the test depends on how the window is
    // opened and not on what the guide itself does.
    WindowRegistry::add(WindowId::ShopOpeningGuide, [] { return new ProbeWindow; });
    auto* main = openMain();
    control<RollUpMenu>(main, "卷帘式菜单1")->clickEntry(0, 0);
    QWidget* guide = WindowRegistry::instance().find(WindowId::ShopOpeningGuide);
    QVERIFY(guide);
    QVERIFY(guide->parentWidget() == nullptr);
    // The first guide has to be gone before the menu action runs, otherwise the second find()
    // could return this parentless window again.
    guide->close();
    settle();
    main->menuAction(0, 0)->trigger();
    guide = WindowRegistry::instance().find(WindowId::ShopOpeningGuide);
    QVERIFY(guide);
    QCOMPARE(guide->parentWidget(), main);
    // A widget with a parent is normally drawn inside it. Being a window as well shows that the
    // guide stays a separate window that the main window owns.
    QVERIFY(guide->isWindow());
}

void MainWindowTest::buttonsOpenTheirTools() {
    auto* main = openMain();
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    // The two names differ by the final 1 alone but lead to different tools, so the order of the
    // clicks fixes which id is expected at 0 and which at 1.
    QTest::mouseClick(control<QPushButton>(main, "按钮_颜色工具1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(main, "按钮_颜色工具"), Qt::LeftButton);
    QCOMPARE(requested.count(), 2);
    QCOMPARE(requested[0][0].toString(), QString(WindowId::MessengerOnlineCodeBuilder));
    QCOMPARE(requested[1][0].toString(), QString(WindowId::ShopSignBackgroundMaker));
    auto* link = control<HyperlinkLabel>(main, "超级链接框1");
    QCOMPARE(link->text(), QStringLiteral("点击打开Merrowin"));
    link->activate();
    QCOMPARE(env.openedUrls.size(), 1);
    QVERIFY(env.openedUrls[0].startsWith("https://"));
}

void MainWindowTest::closingMainWindowClosesTheRest() {
    auto* main = openMain();
    // Entry (0, 3) is the security settings, as in the table above. It provides a second open
    // window, without which an empty list after the close would prove little.
    main->menuAction(0, 3)->trigger();
    QVERIFY(WindowRegistry::instance().isOpen(WindowId::SecuritySettings));
    main->close();
    settle();
    QCOMPARE(WindowRegistry::instance().openIds(), QStringList());
}

VANTRELO_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
