#include "shell/Addresses.h"

#include <QHash>

namespace Addresses {
namespace {
// The program has no maker's shop to advertise: advert entries lead to the marketplace's home page.
const QString advert = QStringLiteral("https://www.taobao.com/");

const QHash<QString, QString>& table() {
    static const QHash<QString, QString> t{
        // Main window
        {QStringLiteral("main.advert"), advert},
        {QStringLiteral("advert"), advert},

        // Hubs, wizards and link panels
        {QStringLiteral("hubs.shopSign.demoVideo"), QStringLiteral("https://video.taobao.com/")},
        {QStringLiteral("hubs.shopSign.designerService"), advert},
        {QStringLiteral("hubs.shopSign.signMaker"), advert},
        {QStringLiteral("hubs.shopSign.signMaterials"), advert},
        {QStringLiteral("hubs.promotion.listing"), advert},
        {QStringLiteral("hubs.promotion.serviceCategory"), advert},
        {QStringLiteral("hubs.promotion.shopCategory"), advert},
        {QStringLiteral("hubs.supply.wholesale"), QStringLiteral("https://www.1688.com/")},
        {QStringLiteral("hubs.shopOpening.moreAdvice"), QStringLiteral("https://daxue.taobao.com/")},
        {QStringLiteral("hubs.commonSites.店铺装修"), QStringLiteral("https://siteadmin.taobao.com/design.htm")},
        {QStringLiteral("hubs.commonSites.图片空间"), QStringLiteral("https://tadget.taobao.com/redaction/manager.htm")},
        {QStringLiteral("hubs.commonSites.卖家中心"), QStringLiteral("https://mai.taobao.com/seller_admin.htm")},
        {QStringLiteral("hubs.commonSites.已卖出宝贝"),
         QStringLiteral("https://trade.taobao.com/trade/itemlist/list_sold_items.htm")},
        {QStringLiteral("hubs.commonSites.出售中宝贝"),
         QStringLiteral("https://sell.taobao.com/auction/goods/goods_on_sale.htm")},
        {QStringLiteral("hubs.commonSites.卖家地图"), QStringLiteral("https://mai.taobao.com/seller_map.htm")},
        {QStringLiteral("hubs.commonSites.定制需求"), QStringLiteral("https://dingzhi.taobao.com/")},
        {QStringLiteral("hubs.commonSites.供销平台"), QStringLiteral("https://gongxiao.tmall.com/index.htm?")},
        {QStringLiteral("hubs.commonSites.卖家培训"), QStringLiteral("https://daxue.taobao.com/")},
        {QStringLiteral("hubs.commonSites.服务市场"), QStringLiteral("https://fuwu.taobao.com/")},
        {QStringLiteral("hubs.commonSites.量子横道"),
         QStringLiteral("https://lz.taobao.com/#!/diagnose/lznewhealthyreport/~")},
        {QStringLiteral("hubs.commonSites.数据中心"), QStringLiteral("https://mai.taobao.com/seller_admin.htm")},
        {QStringLiteral("hubs.commonSites.数据模仿"), QStringLiteral("https://mofang.taobao.com/")},
        {QStringLiteral("hubs.commonSites.促销管理"), QStringLiteral("https://mai.taobao.com/seller_admin-610.htm")},
        {QStringLiteral("hubs.commonSites.钻石展位"), QStringLiteral("https://zuanshi.taobao.com/web/index.html")},
        {QStringLiteral("hubs.commonSites.淘宝客"), QStringLiteral("https://pub.alimama.com/index.htm")},
        {QStringLiteral("hubs.commonSites.直通车"), QStringLiteral("https://subway.simba.taobao.com/")},
        {QStringLiteral("hubs.commonSites.营销中心"),
         QStringLiteral("https://siteadmin.taobao.com/activity/index1212.html")},
        {QStringLiteral("hubs.commonSites.评价管理"), QStringLiteral("https://rate.taobao.com/myRate.htm")},
        {QStringLiteral("hubs.commonSites.麦麦"), QStringLiteral("https://maimai.taobao.com/")},
        {QStringLiteral("hubs.commonSites.来往"), QStringLiteral("https://www.laiwang.com/")},
        {QStringLiteral("hubs.commonSites.微淘"), QStringLiteral("https://weitao.taobao.com/#0")},
        {QStringLiteral("hubs.commonSites.淘工作"), QStringLiteral("https://job.taobao.com/index.htm")},
        {QStringLiteral("hubs.commonSites.淘代码"), QStringLiteral("https://daima.taobao.com/")},
        // The download itself is the maker's file; without one the drive's home page opens.
        {QStringLiteral("hubs.designSoftware.PS"), QStringLiteral("https://www.alipan.com/")},
        {QStringLiteral("hubs.designSoftware.在线PS"), QStringLiteral("https://www.uupoop.com/editor/")},
        {QStringLiteral("hubs.designSoftware.美图秀秀在线"), QStringLiteral("https://xiuxiu.web.meitu.com/puzzle/")},
        // The calculator's app id is not known here; the key stays so it can be filled in.
        {QStringLiteral("hubs.designSoftware.语音计算器"), QStringLiteral("https://app.baidu.com/app/enter?appid=")},
        {QStringLiteral("hubs.designSoftware.短网址"), QStringLiteral("https://dwz.cn/")},

        // Colour tool
        // (the maker's shop of the system menu and the share link: the advert value; the
        // demonstration video: the marketplace's video site, as the shop-sign hub has it)
        {QStringLiteral("colorTool.makerShop"), advert},
        {QStringLiteral("colorTool.share"), advert},
        {QStringLiteral("colorTool.demoVideo"), QStringLiteral("https://video.taobao.com/")},

        // Home-page generators
        // Sample pictures prefilled into the picture boxes; the marketplace's picture host.
        {QStringLiteral("home.sample.slidePicture"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/slide-1920x500.jpg")},
        {QStringLiteral("home.sample.posterPicture"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/poster-1920x500.jpg")},
        {QStringLiteral("home.sample.arrowLeft"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/arrow-left.png")},
        {QStringLiteral("home.sample.arrowRight"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/arrow-right.png")},
        {QStringLiteral("home.carousel.arrowDownload"), advert},
        {QStringLiteral("home.carousel.arrowBrowse"), advert},
        {QStringLiteral("home.codeModule.arrowDownload"), advert},
        {QStringLiteral("home.navbar.screenshot"), advert},
        {QStringLiteral("home.navbar.templates"), advert},
        {QStringLiteral("home.navbar.about"), advert},
        {QStringLiteral("home.navbar.service1"), advert},
        {QStringLiteral("home.navbar.service2"), advert},
        {QStringLiteral("home.navbar.cropVideo"), advert},

        // Product extraction and product generators
        // (extraction windows: the example shop and the sample query values of their default
        // search-page address, the browser installer kept in the program's folder)
        {QStringLiteral("products.extraction.advert"), advert},
        {QStringLiteral("products.extraction.shopHost"), QStringLiteral("shop14259368.taobao.com")},
        {QStringLiteral("products.extraction.spm"), QStringLiteral("a1z10.3-c-s.w4002-14259368921.31")},
        {QStringLiteral("products.extraction.mid"), QStringLiteral("w-14259368921-10")},
#ifdef Q_OS_WIN
        {QStringLiteral("products.extraction.browserInstaller"), QStringLiteral("BrowserSetup.exe")},
#else
        {QStringLiteral("products.extraction.browserInstaller"), QStringLiteral("browser-setup")},
#endif
        // Product block module generator and its link codes: the favourite popup's host, the
        // example item and picture the window starts with, its two adverts.
        {QStringLiteral("products.favoriteHost"), QStringLiteral("favorite.taobao.com")},
        {QStringLiteral("products.blockExampleItem"), QStringLiteral("https://item.taobao.com/item.htm?id=520000000000")},
        {QStringLiteral("products.blockExamplePicture"),
         QStringLiteral("https://img.alicdn.com/imgextra/i1/520000000000/example_310x310.jpg")},
        {QStringLiteral("products.blockAdvertShop"), advert},
        {QStringLiteral("products.blockAdvertService"), advert},
        // Carousels and showcase: the adverts of the three windows, the left/right carousel's
        // placeholder picture on the static-file host, the showcase template's item, picture
        // and favourite hosts (the favourite host is products.favoriteHost), the fixed
        // _tb_token_ of its favourite link (never fetched) and the gallery's three backgrounds.
        {QStringLiteral("products.carousels.advert"), advert},
        {QStringLiteral("products.leftRight.placeholderPicture"),
         QStringLiteral("https://a.tbcdn.cn/kissy/1.0.0/build/imglazyload/spaceball.gif")},
        {QStringLiteral("products.showcase.itemHost"), QStringLiteral("item.taobao.com")},
        {QStringLiteral("products.showcase.pictureHost"), QStringLiteral("img.alicdn.com")},
        {QStringLiteral("products.showcase.favoriteToken"), QStringLiteral("3f9a1c7e5b2d8")},
        {QStringLiteral("products.showcase.background1"),
         QStringLiteral("https://img.alicdn.com/imgextra/i1/showcase/background-1.jpg")},
        {QStringLiteral("products.showcase.background2"),
         QStringLiteral("https://img.alicdn.com/imgextra/i2/showcase/background-2.jpg")},
        {QStringLiteral("products.showcase.background3"),
         QStringLiteral("https://img.alicdn.com/imgextra/i3/showcase/background-3.jpg")},

        // Effect modules, service bars, footers
        {QStringLiteral("effects.advert1"), advert},  // screenshot service
        {QStringLiteral("effects.advert2"), advert},  // template listing
        {QStringLiteral("effects.advert3"), advert},  // about page
        {QStringLiteral("effects.advert4"), advert},  // promotion service
        {QStringLiteral("effects.advert5"), advert},  // design service
        {QStringLiteral("effects.advert6"), advert},  // picture-cropping tutorial
        {QStringLiteral("effects.marqueeSampleShop"), advert},  // sample link of a marquee picture
        // (the background picture the eight-picture stage starts with)
        {QStringLiteral("effects.stageBackground"),
         QStringLiteral("https://img.alicdn.com/imgextra/i2/stage_background_952x490.jpg")},
        // Service bars and footers
        // (the picture the first service bar starts with at the left of its service table)
        {QStringLiteral("effects.serviceCentrePicture"),
         QStringLiteral("https://img.alicdn.com/imgextra/i1/service_centre_156x83.jpg")},

        // Web tools and link builders
        // Search ranking, item link codes, messenger and shop favourite. The hosts of the
        // marketplace's item search, chat, messenger status pictures, favourites and static
        // assets; favourite and assets hosts stand bare, their templates carry the scheme.
        {QStringLiteral("tools.searchHost"), QStringLiteral("https://s.taobao.com")},
        {QStringLiteral("tools.chatHost"), QStringLiteral("https://www.taobao.com")},
        {QStringLiteral("tools.statusPictureHost"), QStringLiteral("https://amos.alicdn.com")},
        {QStringLiteral("tools.favoriteHost"), QStringLiteral("favorite.taobao.com")},
        {QStringLiteral("tools.assetsHost"), QStringLiteral("a.tbcdn.cn")},
        // Not an address: the _tb_token_ value the favourite codes carry, fixed, never fetched.
        {QStringLiteral("tools.favoriteToken"), QStringLiteral("5e3b1f0a7c9d2")},
        {QStringLiteral("tools.exampleItem"),
         QStringLiteral("https://item.taobao.com/item.htm?spm=a1z10.1.w4004-8341226075.4.Kp2Ydq&id=38127459361")},
        {QStringLiteral("tools.rankAdvert1"), advert},
        {QStringLiteral("tools.rankAdvert2"), advert},
        {QStringLiteral("tools.cutoutService"), advert},
        {QStringLiteral("tools.cutoutAdvert1"), advert},
        {QStringLiteral("tools.cutoutAdvert2"), advert},
        // Item-detail fetcher and picture-link replacer
        {QStringLiteral("tools.itemDetailFetcher.exampleItem"),
         QStringLiteral("https://item.taobao.com/item.htm?id=38557397616")},
        {QStringLiteral("tools.itemDetailFetcher.advert"), advert},
        {QStringLiteral("tools.pictureLinkReplacer.advert"), advert},
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
