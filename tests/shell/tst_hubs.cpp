#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "common/Fragments.h"
#include "platform/Clipboard.h"
#include "platform/controls/CodeBox.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// One word plays two parts: it marks an expected page in the tables, and it is the key passed to
// Addresses::of. The tests therefore follow whatever address that lookup gives.
const QString advert = QStringLiteral("advert");

// A press as the user gives it: buttons and links are clicked, pictures, canvases and
// labels react to the press of the same click.
void press(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// An expected page: "advert", or "<host suffix>|<rest after the host>", where a rest
// ending in '*' is a prefix.
bool pageMatches(const QString& url, const QString& expected) {
    // The marker holds no '|' to split on, so it is dealt with first and compared with the
    // complete address.
    if (expected == advert) return url == Addresses::of(advert);
    const QUrl u(url);
    if (!u.isValid() || u.scheme() != QLatin1String("https")) return false;
    // "tmall.com|/index.htm?" splits into the suffix "tmall.com" and the rest "/index.htm?". The
    // rest runs to the end of the text, so a further '|' would stay part of it.
    const QString suffix = expected.section(QLatin1Char('|'), 0, 0);
    const QString rest = expected.section(QLatin1Char('|'), 1);
    if (!suffix.isEmpty() && u.host() != suffix && !u.host().endsWith(QLatin1Char('.') + suffix))
        return false;
    // What remains is path, query and fragment. QUrl tells an empty query from a missing one, so
    // the lone question mark at the end of "/index.htm?" has to be there.
    const QString actualRest = u.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    // Cutting the star off "*" leaves an empty prefix, so "taobao.com|*" checks just the scheme
    // and the host.
    if (rest.endsWith(QLatin1Char('*'))) return actualRest.startsWith(rest.chopped(1));
    return actualRest == rest;
}

const char* const sampleFolder = "SlideCaptionSample";
}  // namespace

class HubsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row as well as after every plain test. The exact counts
    // in openers and sampleCopy need this, because they expect records of their own press alone.
    void cleanup() { env.reset(); }

    void windows_data();
    void windows();
    void openers_data();
    void openers();
    void wizardCaptionWithoutActionLeadsToTheModuleUnderIt();
    void footerHubRetitlesTheServiceBarGenerator();
    void openGeneratorTakesItsLatestOpenersTitle_data();
    void openGeneratorTakesItsLatestOpenersTitle();
    void openersTitles_data();
    void openersTitles();
    void scrolledPanels_data();
    void scrolledPanels();
    void shopOpeningGuideTexts();
    void sampleModule();
    void sampleCopy_data();
    void sampleCopy();

private:
    TestEnvironment env;
};

void HubsTest::windows_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");  // empty: the layout's own
    const QList<std::tuple<const char*, const char*, QSize>> rows{
        {WindowId::DecorationWizard, "首页装修向导", {}},
        {WindowId::ShopSignHub, "首页店招制作", {}},
        {WindowId::NavigationHub, "首页导航制作", {}},
        {WindowId::FullScreenHub, "首页全屏制作", {}},
        {WindowId::EffectHub, "首页特效模块", {}},
        {WindowId::ServiceBarHub, "首页客服条制作", {}},
        {WindowId::FooterHub, "首页尾部制作", {}},
        {WindowId::EffectMenuBasic, "特效模块基础版", {}},
        {WindowId::EffectMenuPro, "特效模块专业版", {}},
        {WindowId::EffectMenuTmall, "特效模块天猫版", {}},
        {WindowId::ItemDetailWizard, "商品详情制作向导", {}},
        {WindowId::Module950Gallery, "950模块全部汇总", QSize(997, 620)},
        {WindowId::PromotionChannels, "推广渠道", QSize(881, 574)},
        {WindowId::SupplyChannels, "窗口_货源渠道", {}},
        {WindowId::ShopOpeningGuide, "准备开店", {}},
        {WindowId::CommonSitesPanel, "常用网址", {}},
        {WindowId::DesignSoftwarePanel, "设计软件", {}},
        {WindowId::Module190Gallery, "190模块制作", {}},
        {WindowId::Module750Gallery, "750模块汇总", {}},
        {WindowId::SlideCaptionSample, "950轮播底部文字卡盘", {}},
        {WindowId::TwelvePictureNotice, "特效模块_12小图展示", QSize(631, 319)},
    };
    // Rows without a size carry a default QSize, which is -1 by -1 and counts as invalid;
    // windows() then skips the size check.
    for (const auto& [id, title, size] : rows)
        QTest::newRow(id) << QString(id) << QString::fromUtf8(title) << size;
}

void HubsTest::windows() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QWidget* w = WindowRegistry::instance().open(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    if (size.isValid()) QCOMPARE(w->size(), size);
    // Every control lies inside the window (the scrolled panels inside their own panel).
    for (QWidget* child : w->findChildren<QWidget*>()) {
        // Unnamed widgets and those with Qt's own "qt_" prefix are inner parts of other controls
        // or helpers, not something the layout placed by name.
        if (child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        QWidget* parent = child->parentWidget();
        // Geometry is relative to the direct parent. The check therefore covers children of the
        // window and of group boxes, each against its own parent's area, and leaves out the inner
        // parts of compound controls.
        if (parent != w && !qobject_cast<QGroupBox*>(parent)) continue;
        // The scrolled panels are taller than their window by design.
        const bool scrolledPanel = child->height() > w->height() && control<QScrollBar>(w, "纵向滚动条1");
        // The exemption needs both conditions. A child that is too tall in a window without that
        // scroll bar still fails.
        QVERIFY2(scrolledPanel || parent->rect().contains(child->geometry()),
                 qPrintable(child->objectName()));
    }
}

// Each row names one control and what its press must cause. Two empty lists are a claim too: the
// press must open no window and no page, and must show no message.
void HubsTest::openers_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("caption");      // null: not checked
    QTest::addColumn<QStringList>("windows");  // ids requested, in order
    QTest::addColumn<QStringList>("pages");    // pages opened, in order (see pageMatches)
    // Both names are copied into QStrings at once. The loops below depend on this, as they pass
    // qPrintable buffers that are gone at the end of the statement.
    const auto row = [](const char* window, const char* name, const char* caption, QStringList windows,
                        QStringList pages = {}) {
        // The row name joins the window id and the control name, so a failed row points at its
        // control. A null caption becomes a null QString, which openers takes as not checked; an
        // empty caption would be compared.
        QTest::addRow("%s %s", window, name)
            << QString(window) << QString::fromUtf8(name)
            << (caption ? QString::fromUtf8(caption) : QString()) << windows << pages;
    };
    using namespace WindowId;
    const QStringList none;

    const char* floating = "浮动\n\n客服\n\n制作";
    row(DecorationWizard, "画板1", nullptr, {NavigationHub});
    row(DecorationWizard, "透明标签2", "导航制作", {NavigationHub});
    row(DecorationWizard, "画板2", nullptr, {ShopSignHub});
    row(DecorationWizard, "透明标签1", "店招制作", {ShopSignHub});
    row(DecorationWizard, "画板3", nullptr, {FullScreenHub});
    row(DecorationWizard, "透明标签3", "全屏海报", {FullScreenHub});
    row(DecorationWizard, "画板4", nullptr, {Module950Gallery});
    row(DecorationWizard, "透明标签4", "950商品展示模块", {Module950Gallery});
    row(DecorationWizard, "画板5", nullptr, {FooterHub});
    row(DecorationWizard, "透明标签8", "底部模块制作", {FooterHub});
    row(DecorationWizard, "画板6", nullptr, {FloatingServiceGenerator});
    row(DecorationWizard, "画板7", nullptr, {FloatingServiceGenerator});
    row(DecorationWizard, "透明标签9", floating, {FloatingServiceGenerator});
    row(DecorationWizard, "透明标签10", floating, {FloatingServiceGenerator});
    row(DecorationWizard, "画板8", nullptr, {Module190Gallery});
    row(DecorationWizard, "透明标签7", "190\n\n左侧\n\n栏目\n\n制作", {Module190Gallery});
    row(DecorationWizard, "画板9", nullptr, {Module750Gallery});
    row(DecorationWizard, "透明标签6", "750右侧栏目制作", {Module750Gallery});
    // Pressed directly, this caption does nothing, although its text equals that of 透明标签4. A click
    // on the same spot of the window reaches 画板4 below it, which
    // wizardCaptionWithoutActionLeadsToTheModuleUnderIt checks.
    row(DecorationWizard, "透明标签5", "950商品展示模块", none);

    row(ShopSignHub, "透明标签1", "  点击更换颜色", {ShopSignBackgroundMaker});
    row(ShopSignHub, "标签3", "软件使用演示", none, {"taobao.com|*"});
    row(ShopSignHub, "标签4", "雇佣专业设计师制作店招图片", none, {advert});
    row(ShopSignHub, "标签5", "邀请-Merrowin-店招技师制作", none, {advert});
    row(ShopSignHub, "标签6", "店招素材下载", none, {advert});
    row(ShopSignHub, "标签1", "全屏店招背景制作", none);
    row(ShopSignHub, "标签2", "制作软件下载", none);
    row(ShopSignHub, "分组框2", nullptr, none);
    row(ShopSignHub, "图片框1", nullptr, none);

    row(NavigationHub, "按钮1", "自定义导航背景颜色导航制作", {NavBarColorCssGenerator});
    row(NavigationHub, "按钮2", "自定义导航背景图片导航制作", {NavBarPictureCssGenerator});

    // The first number is the suffix of the control names, not the number in the caption: 图片框7
    // belongs to the caption that begins with 3. A null target means that the picture opens
    // nothing.
    const QList<std::tuple<int, const char*, const char*>> fullScreen{
        {1, "1.全屏轮播横向缩略图", CarouselEffectGallery},
        {2, "2.单张全屏海报", SinglePosterGenerator},
        {7, "3.自定义代码做全屏轮播（例如PS切片代码）", CodeModuleCarouselGenerator},
        {3, "4.圆点导航全屏制作", nullptr},
        {4, "5.全屏轮播纵向缩略图", FullScreenCarouselGenerator},
        {10, "6.全屏海报正反切换", FlipPosterGenerator},
        {5, "7.带倒计时的单张全屏", nullptr},
        {6, "8.动态倒计时全屏图制作", FullScreenCarouselGenerator},
        {9, "9.跑马灯全屏制作", ScrollBarGenerator},
        {8, "10.全屏海报五图商品展示橱窗", FiveItemShowcaseGenerator},
    };
    for (const auto& [n, caption, target] : fullScreen) {
        row(FullScreenHub, qPrintable(QStringLiteral("图片框%1").arg(n)), nullptr,
            target ? QStringList{target} : none);
        // The caption label shares the picture's number but has no action, even where the picture
        // opens a window.
        row(FullScreenHub, qPrintable(QStringLiteral("标签%1").arg(n)), caption, none);
    }

    row(EffectHub, "按钮1", "基础版特效", {EffectMenuBasic});
    row(EffectHub, "按钮2", "专业版特效", {EffectMenuPro});
    row(EffectHub, "按钮3", "天猫版特效", {EffectMenuTmall});

    row(ServiceBarHub, "图片框1", nullptr, {ServiceBar950Generator});
    row(ServiceBarHub, "图片框2", nullptr, {ServiceBar950Generator2});
    row(ServiceBarHub, "图片框3", nullptr, {ServiceBar950Generator3});
    row(ServiceBarHub, "标签1", "1号-颜色可以自定义", none);
    row(ServiceBarHub, "标签2", "2号-颜色可以自定义", none);
    row(ServiceBarHub, "标签3", "3号-颜色可以自定义", none);

    // This picture opens the same generator as 图片框2 of the service-bar hub. The hubs differ in the
    // title they leave on it, which has tests of its own. Numbers in names and captions do not
    // agree here either: 标签2 reads 1号 and 标签1 reads 2号.
    row(FooterHub, "图片框2", nullptr, {ServiceBar950Generator2});
    row(FooterHub, "图片框1", nullptr, {FooterGenerator2});
    row(FooterHub, "图片框3", nullptr, {FooterGenerator3});
    row(FooterHub, "图片框4", nullptr, {FooterGenerator4});
    row(FooterHub, "图片框5", nullptr, {FooterGenerator5});
    row(FooterHub, "标签2", "1号 尾部制作  颜色可自定义", none);
    row(FooterHub, "标签1", "2号 尾部制作  颜色可自定义", none);
    row(FooterHub, "标签3", "3号 尾部制作 颜色可自定义", none);
    row(FooterHub, "标签4", "4号 尾部制作  颜色可自定义", none);
    row(FooterHub, "标签5", "5号 尾部制作 颜色可自定义", none);

    // The three menus have the same controls and targets, so one set of rows serves them all. A
    // control added to just one menu would need a row outside this loop.
    for (const char* menu : {EffectMenuBasic, EffectMenuPro, EffectMenuTmall}) {
        // The ids are C strings, so they are wrapped to compare their characters; comparing the
        // pointers would compare addresses. The result decides a single caption, that of 按钮2.
        const bool basic = QLatin1String(menu) == QLatin1String(EffectMenuBasic);
        row(menu, "按钮1", "滚动模块制作", {ScrollBarGenerator});
        row(menu, "按钮2", basic ? "正反切换 一排三张（有字）" : "正反切换 一排三张", {FlipRowGenerator});
        row(menu, "按钮3", "正反切换 一排三张（无字）", {FlipRowPlainGenerator});
        row(menu, "按钮4", "自定义无缝对接", {SeamlessJoinGenerator});
        row(menu, "按钮5", "自定义无限扩大", {HoverEnlargeGenerator});
        row(menu, "按钮6", "六图不规则正反切换", {SixPictureFlipGenerator});
        row(menu, "按钮7", "950客服条制作", {ServiceBar950Generator});
        row(menu, "按钮8", "八位立体感特效模块", {EightPictureStageGenerator});
        row(menu, "按钮9", "百叶窗渐变模块", {BlindsGenerator});
        row(menu, "按钮10", "五组对比轮播", {FiveGroupCompareGenerator});
        row(menu, "图片框1", nullptr, none);
    }

    row(ItemDetailWizard, "画板1", nullptr, {Module750Gallery});
    row(ItemDetailWizard, "标签1", "商品排列模块", {Module750Gallery});
    row(ItemDetailWizard, "画板2", nullptr, {ItemMainDetail});
    row(ItemDetailWizard, "标签2", "商品主详情模块制作", {ItemMainDetail});
    row(ItemDetailWizard, "画板3", nullptr, {ItemShippingInfo});
    row(ItemDetailWizard, "标签3", "物流等固定模块制作", {ItemShippingInfo});
    row(ItemDetailWizard, "画板4", nullptr, {ItemFooterInfo});
    row(ItemDetailWizard, "标签4", "底部模块制作", {ItemFooterInfo});

    // Targets may repeat, as 2 and 57 open the same generator. Number 17 is the panel that
    // scrolledPanels moves, and pressing it must open nothing.
    const QList<std::pair<int, const char*>> gallery950{
        {2, ProductBlockModuleGenerator},
        {57, ProductBlockModuleGenerator},
        {3, FivePictureMaskGenerator},
        {4, SixPictureFlipGenerator},
        {13, CardCarouselGenerator},
        {19, TwelvePictureNotice},
        {20, BlindsGenerator},
        {21, SlideCaptionSample},
        {22, PictureFlip950Generator},
        {30, nullptr},
        {31, PromoReasonsGenerator},
        {32, HoverBorderGenerator},
        {36, FiveGroupCompareGenerator},
        {37, LeftRightCarouselGenerator},
        {58, FlipRowGenerator},
        {59, FlipRowPlainGenerator},
        {60, HoverEnlargeGenerator},
        {61, EightPictureStageGenerator},
        {17, nullptr},
    };
    for (const auto& [n, target] : gallery950)
        row(Module950Gallery, qPrintable(QStringLiteral("图片框%1").arg(n)), nullptr,
            target ? QStringList{target} : none);

    const QStringList listingAndCategory{advert, advert};
    const QStringList one{advert};
    // The count starts at 2 because 图片框1 is the scrolled panel that carries these pictures.
    for (int n = 2; n <= 21; ++n) {
        // These three pictures must open two pages with one press. Both expected pages are the
        // same address, so the rows in effect check the number of pages.
        const bool both = n == 2 || n == 3 || n == 6;
        row(PromotionChannels, qPrintable(QStringLiteral("图片框%1").arg(n)), nullptr, none,
            both ? listingAndCategory : one);
    }
    // The position gives the control, from 按钮1 for the first caption to 按钮5 for the last. Their
    // presses are expected to do nothing.
    const QStringList promotionButtons{"咨询合作", "雇佣专业客服", "雇佣推广团队", "定制推广软件",
                                       "点击打开推广学习课堂"};
    for (int i = 0; i < promotionButtons.size(); ++i)
        row(PromotionChannels, qPrintable(QStringLiteral("按钮%1").arg(i + 1)),
            qPrintable(promotionButtons[i]), none);

    row(SupplyChannels, "按钮1", "阿里巴巴", none, {"1688.com|/"});
    row(ShopOpeningGuide, "超级链接框1", "点击查看更多", none, {"|*"});
    row(ShopOpeningGuide, "标签1", nullptr, none);

    // The order of the entries matters: the loop below pairs the first with 超级链接框1, the second
    // with 超级链接框2 and so on, so an entry inserted in the middle shifts all later ones to another
    // control.
    const QList<std::pair<const char*, const char*>> commonSites{
        {"店铺装修", "taobao.com|/design.htm"},
        {"图片空间", "taobao.com|/redaction/manager.htm"},
        {"卖家中心", "taobao.com|/seller_admin.htm"},
        {"已卖出宝贝", "taobao.com|/trade/itemlist/list_sold_items.htm"},
        {"出售中宝贝", "taobao.com|/auction/goods/goods_on_sale.htm"},
        {"卖家地图", "taobao.com|/seller_map.htm"},
        {"定制需求", "taobao.com|/"},
        {"供销平台", "tmall.com|/index.htm?"},
        {"卖家培训", "taobao.com|/"},
        {"服务市场", "taobao.com|/"},
        {"量子横道", "taobao.com|/#!/diagnose/lznewhealthyreport/~"},
        {"数据中心", "taobao.com|/seller_admin.htm"},
        {"数据模仿", "taobao.com|/"},
        {"促销管理", "taobao.com|/seller_admin-610.htm"},
        {"钻石展位", "taobao.com|/web/index.html"},
        {"淘宝客", "alimama.com|/index.htm"},
        {"直通车", "taobao.com|/"},
        {"营销中心", "taobao.com|/activity/index1212.html"},
        {"评价管理", "taobao.com|/myRate.htm"},
        {"麦麦", "taobao.com|/"},
        {"来往", "|/"},
        {"微淘", "taobao.com|/#0"},
        {"淘工作", "taobao.com|/index.htm"},
        {"淘代码", "taobao.com|/"},
    };
    for (int i = 0; i < commonSites.size(); ++i)
        row(CommonSitesPanel, qPrintable(QStringLiteral("超级链接框%1").arg(i + 1)), commonSites[i].first,
            none, {commonSites[i].second});

    // Numbered by position as well. The three equal entries are not duplicates to be merged: they
    // stand for the separate links 3, 4 and 5.
    const QList<std::pair<const char*, const char*>> designSoftware{
        {"PS", "|*"},
        {"在线PS", "|/editor/"},
        {"美图秀秀在线", "meitu.com|/puzzle/"},
        {"美图秀秀在线", "meitu.com|/puzzle/"},
        {"美图秀秀在线", "meitu.com|/puzzle/"},
        {"DW6", "meitu.com|/puzzle/"},
        {"语音计算器", "|/app/enter?appid=*"},
        {"短网址", "|/"},
    };
    for (int i = 0; i < designSoftware.size(); ++i)
        row(DesignSoftwarePanel, qPrintable(QStringLiteral("超级链接框%1").arg(i + 1)),
            designSoftware[i].first, none, {designSoftware[i].second});

    // The pictures of this gallery and the next are for looking at: a press on them must have no
    // effect.
    for (int n = 1; n <= 3; ++n)
        row(Module190Gallery, qPrintable(QStringLiteral("图片框%1").arg(n)), nullptr, none);
    row(Module190Gallery, "分组框1", nullptr, none);
    for (int n = 1; n <= 5; ++n)
        row(Module750Gallery, qPrintable(QStringLiteral("图片框%1").arg(n)), nullptr, none);
    row(Module750Gallery, "画板1", nullptr, none);
    row(Module750Gallery, "画板2", nullptr, none);
    row(TwelvePictureNotice, "标签1", "系统自带模块，请在系统中添加", none);
}

void HubsTest::openers() {
    QFETCH(QString, window);
    QFETCH(QString, controlName);
    QFETCH(QString, caption);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, pages);
    QWidget* w = WindowRegistry::instance().open(window);
    QVERIFY(w);
    QWidget* c = control(w, controlName);
    QVERIFY2(c, "no such control");
    if (!caption.isNull()) QCOMPARE(BoxText::get(c), caption);

    // The spy is created after the hub is open, so the request for the hub itself is not recorded
    // and the list holds just what follows the press.
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    press(c);
    // The hub's own requests come first; a target that opens helpers of its own while it
    // comes up (the product block generator opens its extractor) adds requests after them.
    QStringList ids;
    for (const auto& args : requested) ids << args[0].toString();
    // Only the front part is compared. If one window is expected and the press yields that id plus
    // a helper's, mid(0, 1) still gives the expected list.
    QCOMPARE(ids.mid(0, windows.size()), windows);
    // With nothing expected, the comparison above sets an empty list against an empty list and
    // cannot fail. This one catches a window that was opened unexpectedly.
    if (windows.isEmpty()) QCOMPARE(ids, QStringList());
    for (int i = 0; i < windows.size(); ++i) {
        // The prefix comparison has passed, so at least this many requests exist and the index is
        // in range. The second argument of the signal carries the options: the target must have no
        // owner and must not block the hub.
        const auto options = requested[i][1].value<WindowOptions>();
        QVERIFY(!options.owner);
        QVERIFY(!options.modal);
    }
    // The count is settled first, since the loop below indexes the recorded addresses by the
    // expected ones.
    QCOMPARE(env.openedUrls.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY2(pageMatches(env.openedUrls[i], pages[i]), qPrintable(env.openedUrls[i] + " vs " + pages[i]));
    // Rows that open a window make no claim about messages, because a target may show one of its
    // own while it comes up.
    if (windows.isEmpty()) QVERIFY(env.messages.isEmpty());
}

void HubsTest::wizardCaptionWithoutActionLeadsToTheModuleUnderIt() {
    QWidget* wizard = WindowRegistry::instance().open(WindowId::DecorationWizard);
    // The click below goes to the native window, which has to be on screen before it can receive
    // input.
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    auto* caption = control(wizard, "透明标签5");
    const QPoint at = caption->mapTo(wizard, caption->rect().center());
    // childAt passes over widgets that are transparent for mouse events. It returns the picture
    // although the caption lies over this point.
    QCOMPARE(wizard->childAt(at), control(wizard, "画板4"));
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    // Sent to the window, the click makes Qt choose the receiver as it does for a user; press()
    // would hand it to the caption.
    QTest::mouseClick(wizard->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested[0][0].toString(), QString(WindowId::Module950Gallery));
}

void HubsTest::openGeneratorTakesItsLatestOpenersTitle_data() {
    QTest::addColumn<QStringList>("hubs");
    QTest::addColumn<QStringList>("titles");
    // The two titles tell which hub opened the generator last. The comparison is exact, including
    // the space at the end of the footer title.
    const QString own = QStringLiteral("特效模块_950客服条制作2号");
    const QString footer = QStringLiteral("尾部制作 1号 ");
    // This order checks that the service-bar hub puts the generator's own title back. The reverse
    // order alone would pass even if only the footer hub ever set a title.
    QTest::newRow("footer hub, then service-bar hub")
        << QStringList{WindowId::FooterHub, WindowId::ServiceBarHub} << QStringList{footer, own};
    QTest::newRow("service-bar hub, then footer hub")
        << QStringList{WindowId::ServiceBarHub, WindowId::FooterHub} << QStringList{own, footer};
}

// The generator stays open between the two presses: the second opener raises it.
void HubsTest::openGeneratorTakesItsLatestOpenersTitle() {
    QFETCH(QStringList, hubs);
    QFETCH(QStringList, titles);
    QWidget* first = nullptr;
    for (int k = 0; k < hubs.size(); ++k) {
        QWidget* hub = WindowRegistry::instance().open(hubs[k]);
        press(control(hub, "图片框2"));
        QWidget* generator = WindowRegistry::instance().find(WindowId::ServiceBar950Generator2);
        QVERIFY(generator);
        if (!first) first = generator;
        // The same pointer on the second round shows that the open window was used again and not
        // replaced by a new one.
        QCOMPARE(generator, first);
        QCOMPARE(generator->windowTitle(), titles[k]);
    }
}

void HubsTest::footerHubRetitlesTheServiceBarGenerator() {
    const QString id = WindowId::ServiceBar950Generator2;
    // If no factory is known for this id, a plain widget with the generator's title is registered.
    // That is enough here, as the test reads nothing but the title.
    if (!WindowRegistry::instance().knows(id))
        WindowRegistry::add(id, [] {
            auto* probe = new QWidget;
            probe->setWindowTitle(QStringLiteral("特效模块_950客服条制作2号"));
            return probe;
        });
    const QString ownTitle = QStringLiteral("特效模块_950客服条制作2号");

    QWidget* footers = WindowRegistry::instance().open(WindowId::FooterHub);
    press(control(footers, "图片框2"));
    QWidget* generator = WindowRegistry::instance().find(id);
    QVERIFY(generator);
    QCOMPARE(generator->windowTitle(), QStringLiteral("尾部制作 1号 "));
    // Here the generator is closed between the two presses, while
    // openGeneratorTakesItsLatestOpenersTitle leaves it open. The footer title must not carry over
    // to the next opening.
    generator->close();
    settle();

    QWidget* bars = WindowRegistry::instance().open(WindowId::ServiceBarHub);
    press(control(bars, "图片框2"));
    generator = WindowRegistry::instance().find(id);
    QVERIFY(generator);
    QCOMPARE(generator->windowTitle(), ownTitle);
}

void HubsTest::openersTitles_data() {
    // A step opens the window ("open", or "open:" and the title the opener passes) or lets the
    // window retitle itself ("self:" and its new title); titles: the title after each step.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("an opener's title, until opened without one")
        << QStringList{"open:尾部", "open"} << QStringList{"尾部", "own"};
    QTest::newRow("two openers in turn")
        << QStringList{"open:尾部", "open:客服", "open"} << QStringList{"尾部", "客服", "own"};
    QTest::newRow("the window's own change stays when it is raised")
        << QStringList{"open", "self:查询中", "open"} << QStringList{"own", "查询中", "查询中"};
    QTest::newRow("an opener's title over the window's own change")
        << QStringList{"open", "self:查询中", "open:尾部", "open"}
        << QStringList{"own", "查询中", "尾部", "查询中"};
}

void HubsTest::openersTitles() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    const QString id = QStringLiteral("TitleProbe");
    if (!WindowRegistry::instance().knows(id))
        WindowRegistry::add(id, [] {
            auto* probe = new QWidget;
            probe->setWindowTitle(QStringLiteral("own"));
            return probe;
        });
    for (int k = 0; k < steps.size(); ++k) {
        const QString step = steps[k];
        if (step.startsWith(QLatin1String("self:")))
            WindowRegistry::instance().find(id)->setWindowTitle(step.mid(5));
        else
            QVERIFY(WindowRegistry::instance().open(id, {.title = step.mid(5)}));
        QCOMPARE(WindowRegistry::instance().find(id)->windowTitle(), titles[k]);
    }
}

// The two windows derive their scroll range differently, one from half the panel's height and one
// from all of it. The maxima are written as fixed numbers, so a panel that changes height shows up
// here.
void HubsTest::scrolledPanels_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<int>("maximum");
    QTest::newRow("推广渠道: half the panel")
        << QString(WindowId::PromotionChannels) << QStringLiteral("图片框1") << 344;
    QTest::newRow("950模块全部汇总: the whole panel")
        << QString(WindowId::Module950Gallery) << QStringLiteral("图片框17") << 2656;
}

void HubsTest::scrolledPanels() {
    QFETCH(QString, id);
    QFETCH(QString, panelName);
    QFETCH(int, maximum);
    QWidget* w = WindowRegistry::instance().open(id);
    auto* bar = control<QScrollBar>(w, "纵向滚动条1");
    QWidget* panel = control(w, panelName);
    QVERIFY(bar && panel);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), maximum);
    const QRect start = panel->geometry();
    QCOMPARE(start.top(), 0);
    // Each position is measured from the starting geometry and not from the previous step: 123
    // puts the top at -123, whatever came before. The last step returns to 0, which the wheel
    // check below starts from.
    for (int position : {maximum, 123, 0}) {
        bar->setValue(position);
        QCOMPARE(panel->geometry(), start.translated(0, -position));
    }
    // The wheel over the window moves the bar (a real wheel event over the panel reaches the window).
    QWheelEvent wheel(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    QVERIFY(bar->value() > 0);
    QCOMPARE(panel->geometry().top(), -bar->value());
}

void HubsTest::shopOpeningGuideTexts() {
    QWidget* w = WindowRegistry::instance().open(WindowId::ShopOpeningGuide);
    const QStringList expected{
        "1."
        "身份证清晰的照片两张：分别为正面和反面。（两张图片）\n\n注意：照片不要裁剪。放在一个文件夹即可。下面"
        "还要照相。",
        "2."
        "手机号一个。（一个手机号）\n\n注意：这个手机号要满足以下条件：没有开通过淘宝店铺，没有开通过阿里巴巴"
        "店铺。",
        "3.用照过相的身份证办理一张银行卡，要开通网上银行。（一个开通网银的银行卡）\n  \n"
        "注意：一定将准备的手机号作为银行卡的预留信息手机号。告诉银行的工作人员你开淘宝店用，会帮你操作。",
        "4. 半身照片一张，双手持身份证的照片一张。（两张图片）\n\n"
        "注意：一定是在同一个地方拍的才可以，要保证照片清晰，可以将胳膊前伸，让身份证靠近镜头。",
    };
    // Entry i belongs to 标签 i + 1. The texts must match exactly, so the blank lines and the two
    // spaces between the breaks of the third text count as well.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(control<QLabel>(w, QStringLiteral("标签%1").arg(i + 1))->text(), expected[i]);
}

void HubsTest::sampleModule() {
    QWidget* w = WindowRegistry::instance().open(WindowId::SlideCaptionSample);
    const QString sample = control<CodeBox>(w, "编辑框1")->text();
    // Box and stored fragment are compared with each other first. The checks below pin down the
    // content itself, since a change in the fragment would alter both sides here alike.
    QCOMPARE(sample, fragmentText(sampleFolder, QStringLiteral("编辑框1")));

    QVERIFY(sample.startsWith(QStringLiteral(
        "<div class=\"slider-promo J_TWidget\" data-widget-type=\"Slide\" data-widget-config=\"{'effect': "
        "'scrollx','triggerType':'mouse','duration': 0.5,'autoplay':true,'navCls': "
        "'lst-trigger','contentCls': "
        "'lst-main','activeTriggerCls': 'current'}\" style=\"width: 950px; height: 439px;\">\r\n")));
    QVERIFY(sample.endsWith(QStringLiteral("</div>\r\n")));
    // Every line ends in CR LF and is indented with tabs only.
    QCOMPARE(sample.count(QStringLiteral("\r\n")), sample.count(QLatin1Char('\n')));
    // Each pair uses up one CR and one LF. When the number of pairs equals the number of each, no
    // CR or LF is left standing alone.
    QCOMPARE(sample.count(QStringLiteral("\r\n")), sample.count(QLatin1Char('\r')));
    for (const QString& line : sample.split(QStringLiteral("\r\n")))
        QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));
    QVERIFY(sample.contains(QStringLiteral("\r\n\t\t<div class=\"lst-main\">\r\n")));

    QCOMPARE(sample.count(QStringLiteral("<div style=\"height: 400px; overflow: hidden;\">")), 1);
    QCOMPARE(sample.count(
                 QStringLiteral("<a href=\"#\" target=\"_blank\" style=\"width: 950px; height: 400px;\">")),
             5);
    QStringList pictures;
    const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\" width=\"950\" height=\"400\""));
    for (auto it = img.globalMatch(sample); it.hasNext();) pictures << it.next().captured(1);
    QCOMPARE(pictures.size(), 5);
    // Without this, five copies of one picture would also satisfy the alternating pattern on the
    // next line.
    QVERIFY(pictures[0] != pictures[1]);
    // Five slides share two pictures in turn: first, second, first, second, first.
    QCOMPARE(pictures, (QStringList{pictures[0], pictures[1], pictures[0], pictures[1], pictures[0]}));
    QVERIFY(QUrl(pictures[0]).host().endsWith(QLatin1String("alicdn.com")));

    QVERIFY(sample.contains(
        QStringLiteral("<ul class=\"lst-trigger\" style=\"width: 950px; height: 30px; background: "
                       "rgb(255, 0, 0); text-align: center; line-height: 30px; cursor: pointer;\">")));
    // Five captions of 20% fill the bar exactly: 190 pixels each out of 950.
    QCOMPARE(sample.count(QStringLiteral("style=\"float: left; width: 20%; height: 30px;\"")), 5);
    // The opening tag names 'current' too, but as a quoted value in its configuration and not as a
    // class attribute, so it does not add to this count.
    QCOMPARE(sample.count(QStringLiteral("class=\"current\"")), 1);
    QVERIFY(sample.contains(
        QStringLiteral("<li class=\"current\" style=\"float: left; width: 20%; height: 30px;\">")));
    QStringList colours;
    // The pattern captures just the colour, and the matches come in document order, so the list
    // below fixes which caption has which colour.
    const QRegularExpression span(
        QStringLiteral("<span style=\"color: (rgb\\([0-9, ]+\\));\">宝贝标题，注意字数限制</span>"));
    for (auto it = span.globalMatch(sample); it.hasNext();) colours << it.next().captured(1);
    QCOMPARE(colours, (QStringList{"rgb(255, 255, 255)", "rgb(0, 0, 255)", "rgb(0, 255, 0)",
                                   "rgb(255, 255, 0)", "rgb(0, 0, 0)"}));
}

void HubsTest::sampleCopy_data() {
    QTest::addColumn<QString>("typed");  // null: the box as it opens
    QTest::addColumn<bool>("clipboardRefuses");
    QTest::newRow("the sample") << QString() << false;
    QTest::newRow("an edited box") << QStringLiteral("<div>edited</div>") << false;
    QTest::newRow("clipboard refuses: no success message") << QString() << true;
}

void HubsTest::sampleCopy() {
    QFETCH(QString, typed);
    QFETCH(bool, clipboardRefuses);
    QWidget* w = WindowRegistry::instance().open(WindowId::SlideCaptionSample);
    auto* box = control<CodeBox>(w, "编辑框1");
    if (!typed.isNull()) {
        // With everything selected, the first typed character replaces the sample, so the box ends
        // up with the typed text alone.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, typed);
        // The Return key must come back from text() as CR LF, the same line ending as in the
        // sample.
        QCOMPARE(box->text(), typed + QStringLiteral("\r\n") + typed);
    }
    // Taken from the box after any typing, so the button has to copy what is shown now and not the
    // sample as it was loaded.
    const QString expected = box->text();
    // A known content lets the refusal row tell an untouched clipboard from a changed one. It has
    // to be written before the refusal is switched on, or this call would be subject to it as
    // well.
    Clipboard::setText(QStringLiteral("before"));
    Clipboard::setRefusing(clipboardRefuses);
    QTest::mouseClick(control<QPushButton>(w, "按钮1"), Qt::LeftButton);
    // On refusal the old content must survive and no message may appear. The checks after this
    // block describe a successful copy, so the row ends here.
    if (clipboardRefuses) {
        QVERIFY(env.messages.isEmpty());
        QCOMPARE(Clipboard::text(), QStringLiteral("before"));
        return;
    }
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("复制成功！")});
    // The comparison above has shown that there is exactly one message, so index 0 exists.
    QVERIFY(env.messages[0].title.isEmpty());
    QCOMPARE(env.messages[0].buttons, MessageBox::Buttons::Ok);
}

VANTRELO_TEST_MAIN(HubsTest)
#include "tst_hubs.moc"
