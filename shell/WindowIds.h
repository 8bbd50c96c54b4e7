#pragma once

// Ids of every window of the program, for the registry. An id is the class name of
// the window, or a variant id where one class serves several windows. Openers use
// these constants, so a window that lands later needs no change at its openers.
namespace WindowId {

// Start, main, and the windows without controls.
inline constexpr char StartWindow[] = "StartWindow";
inline constexpr char MainWindow[] = "MainWindow";
inline constexpr char SecuritySettings[] = "SecuritySettings";          // 安全设置
inline constexpr char Module950Row1[] = "Module950Row1";                // 950模块一行一个商品
inline constexpr char Module950Row2[] = "Module950Row2";                // 950模块一行二个商品
inline constexpr char Module950Row3[] = "Module950Row3";                // 950模块一行三个商品
inline constexpr char Module950Row4[] = "Module950Row4";                // 950模块一行四个商品
inline constexpr char Module950Row5[] = "Module950Row5";                // 950模块一行五个商品
inline constexpr char Module750Row1[] = "Module750Row1";                // 750模块一行一个商品
inline constexpr char Module750Row2[] = "Module750Row2";                // 750模块一行二个商品
inline constexpr char Module750Row3[] = "Module750Row3";                // 750模块一行三个商品
inline constexpr char Module750Row4[] = "Module750Row4";                // 750模块一行四个商品
inline constexpr char Module750Row5[] = "Module750Row5";                // 750模块一行五个商品
inline constexpr char DividerMaker[] = "DividerMaker";                  // 分隔栏目制作
inline constexpr char OnePicturePerRow[] = "OnePicturePerRow";          // 一行一个图片
inline constexpr char TwoPicturesPerRow[] = "TwoPicturesPerRow";        // untitled
inline constexpr char ThreePicturesPerRow[] = "ThreePicturesPerRow";    // untitled
inline constexpr char FourPicturesPerRow[] = "FourPicturesPerRow";      // untitled
inline constexpr char FivePicturesPerRow[] = "FivePicturesPerRow";      // untitled
inline constexpr char ItemMainDetail[] = "ItemMainDetail";              // 商品主详情模块制作
inline constexpr char ReviewInfo[] = "ReviewInfo";                      // 好评信息制作
inline constexpr char ItemShippingInfo[] = "ItemShippingInfo";          // 商品详情物流信息制作
inline constexpr char ItemFooterInfo[] = "ItemFooterInfo";              // 商品详情尾部信息制作
inline constexpr char PictureMaterials[] = "PictureMaterials";          // 图片素材
inline constexpr char AboutUs[] = "AboutUs";                            // untitled
inline constexpr char TutorialVideos[] = "TutorialVideos";              // untitled
inline constexpr char ContactService[] = "ContactService";              // untitled

// Hubs, wizards, galleries and link panels.
inline constexpr char DecorationWizard[] = "DecorationWizard";          // 首页装修向导
inline constexpr char ShopSignHub[] = "ShopSignHub";                    // 首页店招制作
inline constexpr char NavigationHub[] = "NavigationHub";                // 首页导航制作
inline constexpr char FullScreenHub[] = "FullScreenHub";                // 首页全屏制作
inline constexpr char EffectHub[] = "EffectHub";                        // 首页特效模块
inline constexpr char ServiceBarHub[] = "ServiceBarHub";                // 首页客服条制作
inline constexpr char FooterHub[] = "FooterHub";                        // 首页尾部制作
inline constexpr char EffectMenuBasic[] = "EffectMenuBasic";            // 特效模块基础版
inline constexpr char EffectMenuPro[] = "EffectMenuPro";                // 特效模块专业版
inline constexpr char EffectMenuTmall[] = "EffectMenuTmall";            // 特效模块天猫版
inline constexpr char ItemDetailWizard[] = "ItemDetailWizard";          // 商品详情制作向导
inline constexpr char Module950Gallery[] = "Module950Gallery";          // 950模块全部汇总
inline constexpr char PromotionChannels[] = "PromotionChannels";        // 推广渠道
inline constexpr char SupplyChannels[] = "SupplyChannels";              // 窗口_货源渠道
inline constexpr char ShopOpeningGuide[] = "ShopOpeningGuide";          // 准备开店
inline constexpr char CommonSitesPanel[] = "CommonSitesPanel";          // 常用网址
inline constexpr char DesignSoftwarePanel[] = "DesignSoftwarePanel";    // 设计软件
inline constexpr char Module190Gallery[] = "Module190Gallery";          // 190模块制作
inline constexpr char Module750Gallery[] = "Module750Gallery";          // 750模块汇总
inline constexpr char SlideCaptionSample[] = "SlideCaptionSample";      // 950轮播底部文字卡盘

// Colour tool and pickers.
inline constexpr char ShopSignBackgroundMaker[] = "ShopSignBackgroundMaker";  // 全屏店招背景制作
inline constexpr char ColorPickerForCarousel[] = "ColorPickerForCarousel";    // 颜色选择器 (left/right carousel)
inline constexpr char ColorPickerForBlocks[] = "ColorPickerForBlocks";        // 颜色选择器 (product blocks)

// Home-page generators.
inline constexpr char FullScreenCarouselGenerator[] = "FullScreenCarouselGenerator";  // 带缩略图的全屏轮播制作
inline constexpr char SinglePosterGenerator[] = "SinglePosterGenerator";              // 全屏海报_单张制作
inline constexpr char CarouselEffectGallery[] = "CarouselEffectGallery";              // untitled
inline constexpr char CodeModuleCarouselGenerator[] = "CodeModuleCarouselGenerator";  // 添加代码模块做_全屏轮播
inline constexpr char FlipPosterGenerator[] = "FlipPosterGenerator";                  // 全屏海报_正反切换制作
inline constexpr char NavBarPictureCssGenerator[] = "NavBarPictureCssGenerator";      // 首页导航制作_背景图自定义
inline constexpr char NavBarColorCssGenerator[] = "NavBarColorCssGenerator";          // 首页导航制作_颜色自定义

// Product extraction and product generators.
inline constexpr char SlotProductExtractor[] = "SlotProductExtractor";              // 商品模块提取
inline constexpr char BlockProductExtractor[] = "BlockProductExtractor";            // 商品模块提取
inline constexpr char CardProductExtractor[] = "CardProductExtractor";              // 卡图轮播商品模块提取
inline constexpr char ShowcaseProductExtractor[] = "ShowcaseProductExtractor";      // 全屏五图展示模块_商品提取
inline constexpr char ProductBlockModuleGenerator[] = "ProductBlockModuleGenerator";  // 商品模块生成
inline constexpr char CardCarouselGenerator[] = "CardCarouselGenerator";            // 卡图轮播
inline constexpr char LeftRightCarouselGenerator[] = "LeftRightCarouselGenerator";  // 商品左右轮播展示模块-2014版-享有更新权
inline constexpr char FiveItemShowcaseGenerator[] = "FiveItemShowcaseGenerator";    // 全屏海报之五图展示橱窗
inline constexpr char ShowcaseBackgroundGallery[] = "ShowcaseBackgroundGallery";    // 全屏五图展示模块_背景图

// Effect modules, service bars, footers.
inline constexpr char FlipRowPlainGenerator[] = "FlipRowPlainGenerator";            // 特效模块_一排三张无字
inline constexpr char FlipRowGenerator[] = "FlipRowGenerator";                      // 特效模块_正反图切换（一排三张）可无限生成
inline constexpr char SeamlessJoinGenerator[] = "SeamlessJoinGenerator";            // 特效模块_自定义无缝对接
inline constexpr char HoverEnlargeGenerator[] = "HoverEnlargeGenerator";            // 特效模块_自定义无限扩大
inline constexpr char SixPictureFlipGenerator[] = "SixPictureFlipGenerator";        // 特效模块_6图不规则正反切换
inline constexpr char EightPictureStageGenerator[] = "EightPictureStageGenerator";  // 八位立体感特效模块
inline constexpr char BlindsGenerator[] = "BlindsGenerator";                        // 特效模块_百叶窗渐变模块
inline constexpr char FiveGroupCompareGenerator[] = "FiveGroupCompareGenerator";    // 特效模块_五组对比轮播
inline constexpr char ScrollBarGenerator[] = "ScrollBarGenerator";                  // 特效模块_滚动条制作
inline constexpr char ServiceBar950Generator[] = "ServiceBar950Generator";          // 特效模块_950客服条制作
inline constexpr char ServiceBar950Generator2[] = "ServiceBar950Generator2";        // 特效模块_950客服条制作2号
inline constexpr char ServiceBar950Generator3[] = "ServiceBar950Generator3";        // 特效模块_950客服条制作3号
inline constexpr char FloatingServiceGenerator[] = "FloatingServiceGenerator";      // 浮动客服制作
inline constexpr char FivePictureMaskGenerator[] = "FivePictureMaskGenerator";      // 五图不规则遮罩
inline constexpr char PictureFlip950Generator[] = "PictureFlip950Generator";        // 特效模块_950图片翻转特效
inline constexpr char HoverBorderGenerator[] = "HoverBorderGenerator";              // 特效模块_触控加边
inline constexpr char PromoReasonsGenerator[] = "PromoReasonsGenerator";            // 促销模板_多个推荐理由
inline constexpr char TwelvePictureNotice[] = "TwelvePictureNotice";                // 特效模块_12小图展示
inline constexpr char FooterGenerator2[] = "FooterGenerator2";                      // 窗口_首页尾部制作2号
inline constexpr char FooterGenerator3[] = "FooterGenerator3";                      // 首页尾部制作3号
inline constexpr char FooterGenerator4[] = "FooterGenerator4";                      // 首页尾部制作4号
inline constexpr char FooterGenerator5[] = "FooterGenerator5";                      // 首页尾部制作5号

// Web tools and link builders.
inline constexpr char ItemDetailFetcher[] = "ItemDetailFetcher";                    // Ostrel淘宝详情获取器
inline constexpr char PictureLinkReplacer[] = "PictureLinkReplacer";                // 淘宝图片链接替换精灵- …
inline constexpr char SearchRankQuery[] = "SearchRankQuery";                        // Ostrel淘宝商品排名查询助手-Yarrowfen专用
inline constexpr char LinkToolsMenu[] = "LinkToolsMenu";                            // 常用工具_网址生成
inline constexpr char ItemShareCodeBuilder[] = "ItemShareCodeBuilder";              // 常用工具_宝贝分享网址
inline constexpr char ItemFavoriteCodeBuilder[] = "ItemFavoriteCodeBuilder";        // 常用工具_宝贝收藏网址制作
inline constexpr char ItemCartCodeBuilder[] = "ItemCartCodeBuilder";                // 常用工具_宝贝加入购物车代码生成
inline constexpr char ItemCodesOneClickBuilder[] = "ItemCodesOneClickBuilder";      // 常用工具_分享 收藏  购物车  一键生成代码
inline constexpr char MessengerOnlineCodeBuilder[] = "MessengerOnlineCodeBuilder";  // 常用网址_汇总旺旺在线代码生成窗口
inline constexpr char ShopFavoriteCodeBuilder[] = "ShopFavoriteCodeBuilder";        // 常用工具_店铺收藏代码生成
inline constexpr char CutoutServiceAdvert[] = "CutoutServiceAdvert";                // 为图片抠图

}  // namespace WindowId
