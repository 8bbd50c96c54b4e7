/*
 * Builds the main window and turns clicks in its menus and on its two buttons into an opened
 * window or a notice. The constructor fills the roll-up menu from two label lists and connects the
 * menu bar's actions. Both menus then pass a group and an item number to runEntry, which looks
 * them up in the table from entries(). The label lists and that table are matched by position
 * alone, so a row or item added to one has to be added to the others at the same place.
 */
#include "shell/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include "platform/MessageBox.h"
#include "shell/Addresses.h"
#include "shell/Skins.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_MainWindow.h"

REGISTER_WINDOW(MainWindow)

namespace {
using E = MainWindow::Entry;
// The null id is what marks an entry as a notice; n picks its text in noticeText.
constexpr E notice(int n) { return {nullptr, n}; }

const QStringList rollUpGroups{"快捷菜单", "首页装修", "950-模块", "190-模块", "750-模块",
                               "特效模块", "商品详情", "图片设计", "常用工具", "帮助中心"};
const QList<QStringList> rollUpItems{
    {"准备开店", "推广渠道", "货源渠道", "安全设置"},
    {"装修向导", "店招制作", "导航制作", "全屏制作", "特效模块", "客服制作", "尾部制作"},
    {"一行1个商品", "一行2个商品", "一行3个商品", "一行4个商品", "一行5个商品", "950模块汇总"},
    {"汇总"},
    {"一行1个商品", "一行2个商品", "一行3个商品", "一行4个商品", "一行5个商品", "等~全部汇总"},
    {"基础版", "专业版", "天猫版"},
    {"详情制作向导", "分隔栏目制作", "一行一个图片", "一行二个图片", "一行三个图片", "一行四个图片", "一行五个图片",
     "商品对比制作", "物流信息制作", "好评信息制作", "尾部信息制作"},
    {"为图片抠图    ", "图片换背景    ", "图片调尺寸    ", "商品主图片设计", "分类栏底图设计", "商品详情图设计",
     "自定义图片设计"},
    {"图片素材", "设计软件", "代码浏览", "详情提取", "排名查询", "常用网址", "网址生成", "颜色工具"},
    {"关于我们", "教程视频", "联系客服"},
};
}  // namespace

const QList<QList<MainWindow::Entry>>& MainWindow::entries() {
    using namespace WindowId;
    // Built on the first call and shared by later ones. Rows follow rollUpGroups, items follow
    // rollUpItems.
    static const QList<QList<Entry>> table{
        {{ShopOpeningGuide}, {PromotionChannels}, {SupplyChannels}, {SecuritySettings}},
        {{DecorationWizard}, {ShopSignHub}, {NavigationHub}, {FullScreenHub}, {EffectHub}, {ServiceBarHub},
         {FooterHub}},
        {{Module950Row1}, {Module950Row2}, {Module950Row3}, {Module950Row4}, {Module950Row5}, {Module950Gallery}},
        {{Module190Gallery}},
        {{Module750Row1}, {Module750Row2}, {Module750Row3}, {Module750Row4}, {Module750Row5}, {Module750Gallery}},
        {{EffectMenuBasic}, {EffectMenuPro}, {EffectMenuTmall}},
        {{ItemDetailWizard}, {DividerMaker}, {OnePicturePerRow}, {TwoPicturesPerRow}, {ThreePicturesPerRow},
         {FourPicturesPerRow}, {FivePicturesPerRow}, {ItemMainDetail}, {ItemShippingInfo}, {ReviewInfo},
         {ItemFooterInfo}},
        {{CutoutServiceAdvert}, {CutoutServiceAdvert}, notice(0), notice(1), notice(2), notice(3), notice(4)},
        {{PictureMaterials}, {DesignSoftwarePanel}, {ItemDetailFetcher}, {ItemDetailFetcher}, {SearchRankQuery},
         {CommonSitesPanel}, {LinkToolsMenu}, {ShopSignBackgroundMaker}},
        {{AboutUs}, {TutorialVideos}, {ContactService}},
    };
    return table;
}

QString MainWindow::noticeText(int notice) {
    static const QString start = QStringLiteral("您可以使用PS，或 美图秀秀自行截图，");
    static const QStringList rest{
        QStringLiteral("在图片编辑软件里把图片调整到店铺模块需要的宽度和高度，再上传到图片空间。"),
        QStringLiteral("在图片编辑软件里把商品主图做成正方形，让商品本身清楚地占满画面。"),
        QStringLiteral("在图片编辑软件里按分类栏的宽度做一张底图，再上传到图片空间。"),
        QStringLiteral("在图片编辑软件里按详情页的宽度把长图切成几段，分别上传。"),
        QStringLiteral("在图片编辑软件里按自定义区域的尺寸做好图片，再上传到图片空间。"),
    };
    // QStringList::value gives an empty string for an index outside the list, so -1, the default
    // in Entry, yields the opening words alone.
    return start + rest.value(notice);
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()) {
    ui->setupUi(this);
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("main.advert")));
    for (int g = 0; g < rollUpGroups.size(); ++g) ui->卷帘式菜单1->addGroup(rollUpGroups[g], rollUpItems[g]);

    const auto& table = entries();
    for (int g = 0; g < table.size(); ++g)
        for (int i = 0; i < table[g].size(); ++i)
            if (QAction* a = menuAction(g, i))
                connect(a, &QAction::triggered, this, [this, g, i] { runEntry(g, i, true); });
    connect(ui->卷帘式菜单1, &RollUpMenu::entryClicked, this, &MainWindow::OpenRollUpEntry);
    connect(ui->按钮_颜色工具1, &QPushButton::clicked, this,
            [] { openWindow(WindowId::MessengerOnlineCodeBuilder); });
    connect(ui->按钮_颜色工具, &QPushButton::clicked, this, [] { openWindow(WindowId::ShopSignBackgroundMaker); });
    // Comes last, so that the skin meets a window whose widgets are already built.
    OnMainWindowCreated();
}

// Defined here, where Ui::MainWindow is a complete type, because the unique_ptr needs that to
// delete it.
MainWindow::~MainWindow() = default;

// Finds the action by its object name: group 7, item 2 is 菜单项_7_2. Null when there is no such
// action, and the constructor then connects nothing for that entry.
QAction* MainWindow::menuAction(int group, int item) const {
    return findChild<QAction*>(QStringLiteral("菜单项_%1_%2").arg(group).arg(item));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever else is open; after this event.
    QTimer::singleShot(0, qApp, [] {
        // The timer's context is qApp and not this window, so the step still runs if the window
        // has been deleted by then.
        WindowRegistry::instance().closeAll();
        QCoreApplication::quit();
    });
}

void MainWindow::OnMainWindowCreated() { ApplyWindowSkin(Skin::Main); }

void MainWindow::OpenRollUpEntry(int group, int item) { runEntry(group, item, false); }

void MainWindow::DesignServiceNotice(int notice) { MessageBox::show(noticeText(notice)); }

void MainWindow::runEntry(int group, int item, bool fromMenuBar) {
    const auto& table = entries();
    // Rows differ in length, so the group is checked before its row is measured. A pair outside
    // the table does nothing.
    if (group < 0 || group >= table.size() || item < 0 || item >= table[group].size()) return;
    const Entry e = table[group][item];
    // Group 7, item 2 holds {nullptr, 0} and shows notice 0; group 7, item 0 has an id and goes on
    // to open a window.
    if (!e.windowId) return DesignServiceNotice(e.notice);
    WindowRegistry::Options options;
    // Only the menu bar's "准备开店" gives this window as owner.
    if (fromMenuBar && group == 0 && item == 0) options.owner = this;
    openWindow(QString::fromLatin1(e.windowId), options);
}
