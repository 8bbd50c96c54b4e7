/*
 * Tests four generator windows: a notice bar, a service centre, a contact table and a floating
 * panel with a left and a right side. The usual path is to open a window by id, fill its boxes,
 * press a button and compare the output box, the clipboard and the messages recorded in env. The
 * windows differ in when they copy: the first three copy as they generate, while the floating
 * panel waits for its own copy button. Clipboard is shared by all tests, so those that care first
 * put a known text in it, and those that make it refuse switch it back before checking anything.
 */
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "EffectTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/HyperlinkLabel.h"
#include "platform/controls/PictureBox.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using namespace EffectTest;

namespace {
const QString bar1Message = QStringLiteral("代码已经复制到剪切板，直接黏贴到淘宝上即可！");
const QString bar2Message = QStringLiteral("生成成功！并且已经复制到黏贴板！");
const QString bar3Message =
    QStringLiteral("生成成功！并且已经复制到黏贴板，直接黏贴到网店即可！内容可自行修改。");
// The contact table copies when it generates and also has a separate copy button, and each of the
// two has its own message.
const QString bar3CopyMessage = QStringLiteral("已经复制到黏贴板，直接黏贴到网店即可！内容可自行修改。");
// Reports generation only. The clipboard is untouched until the copy button is pressed, which
// gives the message below.
const QString floatMessage = QStringLiteral("生成成功！点击复制即可获取代码！");
const QString floatCopyMessage = QStringLiteral("复制成功！黏贴到网店即可！");

void setText(const QWidget* w, const QString& name, const QString& value) {
    BoxText::set(control(w, name), value);
}

// Collects the first capture group of each match in document order, duplicates included, so one
// comparison checks values, count and order together. With "touid=([^&]*)&" the text "touid=a&
// touid=b&" gives a, b. The pattern needs a group, as without one each match would add an empty
// string.
QStringList captured(const QString& module, const QString& pattern) {
    QStringList out;
    const QRegularExpression re(pattern);
    for (const auto& m : re.globalMatch(module)) out << m.captured(1);
    return out;
}

}  // namespace

class ServiceBarsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { env.reset(); }

    void windowsOpenWithTitleAndSize_data();
    void windowsOpenWithTitleAndSize();

    void noticeBarWithDefaults();
    void noticeBarEntriesInOrder();
    void noticeBarClearRestoresNothing();
    void noticeBarRefusedClipboardShowsNoMessage();
    void noticeBarAdverts();

    void serviceCentreWholeModule();
    void serviceCentreBorderBeforeAndAfterAColour();
    void serviceCentreNoMessageWhenTheClipboardRefuses();
    void footerHubRetitlesTheServiceCentre();

    void contactTableWithDefaults();
    void contactTableCopyAndColourTool();

    void colourSelectorsWriteWebColour_data();
    void colourSelectorsWriteWebColour();

    void floatingPanelSides_data();
    void floatingPanelSides();
    void floatingPanelKeepsSidesApart();
    void floatingPanelEmptyContentAndTabs();

private:
    TestEnvironment env;
};

void ServiceBarsTest::windowsOpenWithTitleAndSize_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bar 1") << WindowId::ServiceBar950Generator << "特效模块_950客服条制作" << QSize(886, 531);
    QTest::newRow("bar 2") << WindowId::ServiceBar950Generator2 << "特效模块_950客服条制作2号"
                           << QSize(755, 339);
    QTest::newRow("bar 3") << WindowId::ServiceBar950Generator3 << "特效模块_950客服条制作3号"
                           << QSize(545, 254);
    QTest::newRow("floating") << WindowId::FloatingServiceGenerator << "浮动客服制作" << QSize(324, 309);
}

void ServiceBarsTest::windowsOpenWithTitleAndSize() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    // Merely opening a window must not bring up a message.
    QVERIFY(env.messages.isEmpty());
}

// All defaults: a black bar, five white notices "公告1" on a white module, ten entries
// "客服1" with an empty messenger id.
void ServiceBarsTest::noticeBarWithDefaults() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator);
    // A known old text makes the later comparison prove that this press wrote to the clipboard.
    Clipboard::setText(QStringLiteral("old"));
    click(w, "按钮1");
    const QString module = text(w, "输出框");
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.messageTexts(), QStringList{bar1Message});
    QVERIFY(
        module.startsWith(QStringLiteral("<div style=\"background:#FFFFFF\">\r\n<table border=\"0\" "
                                         "cellpadding=\"0\" cellspacing=\"0\" class=\"\" width=\"950\">")));
    // The bar is one row of four coloured cells, each counted once below. Their widths 11 + 20 +
    // 826 + 93 make up the full 950.
    QCOMPARE(module.count(QStringLiteral("bgcolor=\"#000000\"")), 4);
    QCOMPARE(module.count(QStringLiteral("<td bgcolor=\"#000000\" width=\"11\">　</td>")), 1);
    QCOMPARE(
        module.count(QStringLiteral("bgcolor=\"#000000\" height=\"25\" width=\"20\"><img height=\"14\"")), 1);
    QCOMPARE(module.count(QStringLiteral("bgcolor=\"#000000\" width=\"826\">")), 1);
    QCOMPARE(
        module.count(QStringLiteral("bgcolor=\"#000000\" width=\"93\"><a href=\"\" target=\"_blank\"><img "
                                    "height=\"11\"")),
        1);
    QCOMPARE(module.count(QStringLiteral(
                 "<li style=\"display: block\"><a data-attr-replace=\"[网络搜集-Ostrel工作室]\" "
                 "href=\"\" style=\"color:#FFFFFF; font-size: 12px\" target=\"_blank\">公告1</a></li>")),
             5);
    // Five entries before the sale and five after it. The empty messenger id shows up as "touid=&"
    // in the link and "uid=&" in the picture address.
    QCOMPARE(module.count(QStringLiteral(
                 "客服1:<a target=\"_blank\" href=\"https://amos.alicdn.com/webww/ww.php?ver=3&"
                 "touid=&siteid=cntaobao&status=2&charset=utf-8\"><img border=\"0\" "
                 "src=\"https://amos.alicdn.com/realonline.aw?v=2&uid=&site=cntaobao&s=2&"
                 "charset=utf-8\" alt=\"点击这里给我发消息\" /></a>")),
             10);
    const QString slide = QStringLiteral(
        "<div style=\"padding-bottom: 0px; margin: 0px; padding-left: 0px; width: 820px; padding-right: 0px; "
        "background: no-repeat 5px 7px; float: left; height: 24px; overflow: hidden; padding-top: 0px\">\r\n"
        "<div class=\"J_TWidget\" data-widget-type=\"Slide\" data-widget-config=\"{'effect': 'scrolly',&#10;"
        "'autoplay': true,&#10;'circular': true,&#10;'navCls':'ks-switchable-nav_1',&#10;"
        "'contentCls':'ks-switchable-content_1'}\" style=\"line-height: 24px; padding-left: 5px; width: "
        "820px; "
        "height: 24px; overflow: hidden\">\r\n<div class=\"ks-switchable-nav_1\"></div>\r\n"
        "<ul class=\"ks-switchable-content_1\">\r\n");
    // One slide container for all five notices, not one per notice.
    QCOMPARE(module.count(slide), 1);
    // The three columns again add up to the module width: 156 + 597 + 197 = 950. The picture cell
    // spans four rows beside the two lines of entries.
    QCOMPARE(module.count(
                 QStringLiteral("<td rowspan=\"4\" width=\"156\"><a><img height=\"83\" src=\"") +
                 Addresses::of(QStringLiteral("effects.serviceCentrePicture")) +
                 QStringLiteral("\" width=\"156\" /></a></td>\r\n<td height=\"23\" width=\"597\"></td>\r\n"
                                "<td width=\"197\"></td>")),
             1);
    // The heading is matched together with the start of an entry, which shows that the first name
    // follows it directly.
    QCOMPARE(module.count(QStringLiteral(
                 "<td height=\"20\"><strong style=\"font-size:14px;\">售前客服：</strong>客服1:")),
             1);
    QCOMPARE(module.count(QStringLiteral(
                 "<td height=\"20\"><strong style=\"font-size:14px;\">售后客服：</strong>客服1:")),
             1);
    QCOMPARE(module.count(QStringLiteral(
                 "<p class=\"ww-view\" style=\"text-align:center;\"><a href=\"https://www.taobao.com/go/"
                 "act/other/wwgroup.php?")),
             1);
    QCOMPARE(module.count(QStringLiteral("alt=\"点击参观该群\"")), 1);
    QCOMPARE(module.count(QStringLiteral("scene=taobao_shop")), 2);
    QCOMPARE(
        module.count(QStringLiteral("<td align=\"center\" width=\"197\">&nbsp;<span style=\"color:#999999;"
                                    "font-size:12px;\">买家交流群</span></td>")),
        1);
    verifyConfigsParse(module);
}

// Gives each numbered box its own value, so that two entries swapped or one used twice would
// change the captured lists.
void ServiceBarsTest::noticeBarEntriesInOrder() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator);
    // Has to run before the loop, which then replaces the names and notices with short numbered
    // ones. Boxes not set by hand come back in the module as their own name in brackets, such as
    // [关注我们链接].
    fillInputs(w);
    for (int k = 1; k <= 5; ++k) {
        setText(w, QStringLiteral("A售前A客服%1").arg(k), QStringLiteral("前%1").arg(k));
        setText(w, QStringLiteral("A售后A客服%1").arg(k), QStringLiteral("后%1").arg(k));
        setText(w, QStringLiteral("滚动公告文字%1").arg(k), QStringLiteral("告%1").arg(k));
    }
    setText(w, "公告条颜色", "#123456");
    setText(w, "客服中心图片", "[客服中心图片]");
    click(w, "按钮1");
    const QString module = text(w, "输出框");
    QStringList ids, names, notices, links;
    for (int k = 1; k <= 5; ++k) {
        ids << QStringLiteral("[A售前A客服号%1]").arg(k);
        names << QStringLiteral("前%1").arg(k);
        notices << QStringLiteral("告%1").arg(k);
        links << QStringLiteral("[公告信息链接%1]").arg(k);
    }
    // A second loop because the module lists all five entries before the sale and then all five
    // after it. Adding both in one loop would expect them alternately.
    for (int k = 1; k <= 5; ++k) {
        ids << QStringLiteral("[A售后A客服号%1]").arg(k);
        names << QStringLiteral("后%1").arg(k);
    }
    QCOMPARE(captured(module, QStringLiteral("touid=([^&]*)&")), ids);
    // The link part "touid=…&siteid=" does not match, since the pattern wants "&site=" right after
    // the id. What is left is the id in the picture address, which must equal the one in the link.
    QCOMPARE(captured(module, QStringLiteral("uid=([^&]*)&site=cntaobao&s=2")), ids);
    // The name is what stands between the last ">" or ";" and the colon: "</strong>前1:<a target"
    // gives 前1.
    QCOMPARE(captured(module, QStringLiteral("([^>;]+):<a target")), names);
    QCOMPARE(captured(module, QStringLiteral("target=\"_blank\">([^<]*)</a></li>")), notices);
    QCOMPARE(captured(module, QStringLiteral("data-attr-replace=\"[^\"]*\" href=\"([^\"]*)\"")), links);
    QCOMPARE(module.count(QStringLiteral("bgcolor=\"#123456\"")), 4);
    QVERIFY(module.contains(QStringLiteral("<a href=\"[关注我们链接]\" target=\"_blank\">")));
    QVERIFY(module.contains(QStringLiteral("src=\"[客服中心图片]\" width=\"156\"")));
    // Shown only: the group link keeps its own number.
    QVERIFY(!module.contains(QStringLiteral("[旺旺交流群号]")));
    // Four gaps in each row, not all of one length.
    const QStringList gaps = captured(
        module, QStringLiteral("</a>(<span style=\"font-size:12px;color:#000000;\">(?:&nbsp;)+</span>)"));
    // Five names leave four gaps, and two rows make eight. Both rows use the same sequence of
    // lengths.
    QCOMPARE(gaps.size(), 8);
    QCOMPARE(gaps.mid(0, 4), gaps.mid(4, 4));
    QVERIFY(QSet<QString>(gaps.cbegin(), gaps.cend()).size() > 1);
}

// The clear button empties the output, the five notice texts and their five links, and leaves the
// other inputs filled.
void ServiceBarsTest::noticeBarClearRestoresNothing() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator);
    fillInputs(w);
    click(w, "按钮1");
    // The first generation left its message, which would hide whether clearing shows one.
    env.messages.clear();
    click(w, "按钮2");
    QVERIFY(text(w, "输出框").isEmpty());
    QStringList emptied;
    // The inputs were filled beforehand, so a box found empty here was emptied by the button.
    for (QWidget* box : inputs(w))
        if (BoxText::get(box).isEmpty()) emptied << box->objectName();
    // Both lists are sorted because the order of the inputs in the window says nothing about the
    // order in which the names are built below.
    emptied.sort();
    QStringList expected;
    for (int k = 1; k <= 5; ++k)
        expected << QStringLiteral("滚动公告文字%1").arg(k) << QStringLiteral("公告信息链接%1").arg(k);
    expected.sort();
    QCOMPARE(emptied, expected);
    QCOMPARE(text(w, "A售前A客服1"), QStringLiteral("客服1"));
    QCOMPARE(text(w, "公告条颜色"), QStringLiteral("#000000"));
    QVERIFY(env.messages.isEmpty());
    // Generating after a clear uses the empty boxes as they are: the notices become links without
    // text, and the default 公告1 does not return.
    click(w, "按钮1");
    QVERIFY(text(w, "输出框").contains(QStringLiteral("target=\"_blank\"></a></li>")));
    QVERIFY(!text(w, "输出框").contains(QStringLiteral("公告1")));
}

void ServiceBarsTest::noticeBarRefusedClipboardShowsNoMessage() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator);
    Clipboard::setRefusing(true);
    click(w, "按钮1");
    // Switched back before the checks, because a failing QVERIFY leaves the function at once and
    // the clipboard would go on refusing in later tests.
    Clipboard::setRefusing(false);
    QVERIFY(env.messages.isEmpty());
    // The refusal concerns the copy alone: the module is still written to the output box, and only
    // the message about copying is left out.
    QVERIFY(text(w, "输出框").startsWith(QStringLiteral("<div style=\"background:#FFFFFF\">")));
}

void ServiceBarsTest::noticeBarAdverts() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator);
    for (int i = 1; i <= 6; ++i) {
        auto* link = control<HyperlinkLabel>(w, QStringLiteral("超级链接框%1").arg(i));
        QVERIFY(link);
        link->activate();
    }
    // Six links, one shared address: the expected list is that address six times, one for each
    // activation.
    QCOMPARE(env.openedUrls, QStringList(6, Addresses::of(QStringLiteral("advert"))));
    QVERIFY(control<PictureBox>(w, "图片框1"));
}

void ServiceBarsTest::serviceCentreWholeModule() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator2);
    // Must come before fillInputs, as it checks that this window starts without any preset values,
    // unlike the notice bar.
    for (QWidget* box : inputs(w)) QVERIFY2(BoxText::get(box).isEmpty(), qPrintable(box->objectName()));
    fillInputs(w);
    click(w, "按钮1");
    click(w, "按钮1");  // written over, not appended
    const QString expected = expectedModule(QStringLiteral("ServiceBar950Generator2"));
    // Without this check an expected text that came back empty would agree with an empty output
    // box.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(text(w, "编辑框11"), expected);
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(env.messageTexts(), (QStringList{bar2Message, bar2Message}));
}

// An unset colour leaves its place in the style empty and the rest unchanged: "1px  solid" has two
// spaces where the colour would stand, and choosing one turns it into "1px #563412 solid".
void ServiceBarsTest::serviceCentreBorderBeforeAndAfterAColour() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator2);
    // The colour boxes take the selectors' colours only.
    const QList<ColorSelector*> selectors = w->findChildren<ColorSelector*>();
    // As many selectors as there are read-only colour boxes in the list below.
    QCOMPARE(selectors.size(), 8);
    for (const char* box :
         {"客服总边框颜色", "背景颜色", "客服中心背景颜色", "客服中心文字颜色", "客服中心右侧背景颜色",
          "客服中心右侧边框颜色", "收藏本店背景颜色", "收藏本店文字颜色"})
        QVERIFY2(control<QLineEdit>(w, QString::fromUtf8(box))->isReadOnly(), box);
    click(w, "按钮1");
    QString module = text(w, "编辑框11");
    QVERIFY(module.contains(QStringLiteral("style=\"border:1px  solid;font-size:12px;background:;\"")));
    QVERIFY(module.contains(QStringLiteral("style=\"background:;color:;font-size:35px;")));
    QVERIFY(module.contains(QStringLiteral("<a href=\"\" style=\"color:;text-decoration:none;\"")));
    // The bytes are turned round on the way to the web colour: 12 34 56 is written as 56 34 12.
    control<ColorSelector>(w, "颜色选择器1")->choose(0x123456);
    click(w, "按钮1");
    // The string read earlier does not follow the output box, so it is fetched again after the
    // second press.
    module = text(w, "编辑框11");
    QVERIFY(
        module.contains(QStringLiteral("style=\"border:1px #563412 solid;font-size:12px;background:;\"")));
}

// The old clipboard text survives a refused copy, no message claims success, and the output box
// still has the module.
void ServiceBarsTest::serviceCentreNoMessageWhenTheClipboardRefuses() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator2);
    Clipboard::setText(QStringLiteral("old"));
    Clipboard::setRefusing(true);
    click(w, "按钮1");
    Clipboard::setRefusing(false);
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));
    QVERIFY(!text(w, "编辑框11").isEmpty());
}

void ServiceBarsTest::footerHubRetitlesTheServiceCentre() {
    QWidget* hub = openWindow(WindowId::FooterHub);
    QVERIFY(hub);
    // Emitting the signal stands for a press on the picture, with no mouse position needed.
    emit control<PictureBox>(hub, "图片框2")->pressed();
    // Looked up in the registry because the hub opens this window itself and hands nothing back to
    // the test. The lookup has to follow the press.
    QWidget* w = WindowRegistry::instance().find(WindowId::ServiceBar950Generator2);
    QVERIFY(w);
    // The hub gives the window another title, trailing space included. It is still the same
    // generator, as its message below shows.
    QCOMPARE(w->windowTitle(), QStringLiteral("尾部制作 1号 "));
    click(w, "按钮1");
    QCOMPARE(env.messageTexts(), QStringList{bar2Message});
}

void ServiceBarsTest::contactTableWithDefaults() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator3);
    QCOMPARE(text(w, "模块背景颜色"), QStringLiteral("#F6FAFE"));
    QCOMPARE(text(w, "模块边框颜色"), QStringLiteral("#F6FAFE"));
    QCOMPARE(text(w, "联系我们模块背景颜色"), QStringLiteral("#30E01E"));
    QVERIFY(w->findChildren<ColorSelector*>().isEmpty());
    // Background and border start with the same colour, #F6FAFE. Changing one of them shows that
    // each lands in its own place in the module.
    setText(w, "模块边框颜色", "#ABCDEF");
    click(w, "按钮1");
    // A second press has to replace the first result: the outer div is counted once below, though
    // two messages were shown.
    click(w, "按钮1");
    const QString module = text(w, "输出框");
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.messageTexts(), (QStringList{bar3Message, bar3Message}));
    QVERIFY(
        module.startsWith(QStringLiteral("<div class=\"hlg_customer\"><div class=\"kefu-templet\" "
                                         "style=\"width:950px; background-color:#F6FAFE;\">")));
    QCOMPARE(module.count(QStringLiteral("<div class=\"hlg_customer\">")), 1);
    QVERIFY(module.contains(
        QStringLiteral("<table width=\"950\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\" "
                       "style=\"border:1px #ABCDEF solid; font-size:12px;\">")));
    QVERIFY(
        module.contains(QStringLiteral("<td width=\"170\" height=\"46\" align=\"center\" valign=\"middle\" "
                                       "style=\"background:#30E01E; color:#e8e8e8; font-size:18px; "
                                       "font-family:'微软雅黑';\"><b>联系我们</b>")));
    QVERIFY(module.contains(QStringLiteral("<span style=\"font-size:14px;\">contact us</span>")));
    for (const char* group : {"售前客服", "售后客服", "查件客服", "投诉建议"})
        QCOMPARE(module.count(QString::fromUtf8(group)), 1);
    // Ten contacts in four groups, all carrying the preset name 店铺客服 in both the link and the
    // picture address.
    QCOMPARE(module.count(QStringLiteral("<span style=\"display:inline-block; margin:2px 5px;\">")), 10);
    QCOMPARE(module.count(QStringLiteral(
                 "/webww/ww.php?ver=3&amp;touid=店铺客服&amp;siteid=cntaobao&amp;status=2&amp;")),
             10);
    QCOMPARE(module.count(QStringLiteral(
                 "/online.aw?v=2&amp;uid=店铺客服&amp;site=cntaobao&amp;s=3&amp;charset=utf-8\" "
                 "alt=\"点这里给我发信息\"")),
             10);
    // Finds an ampersand that is not followed by "amp;": "&amp;touid" passes and "&touid" would
    // not. The notice bar differs here, as its addresses contain plain ampersands.
    QVERIFY(!module.contains(QRegularExpression(QStringLiteral("&(?!amp;)"))));
}

void ServiceBarsTest::contactTableCopyAndColourTool() {
    QWidget* w = openWindow(WindowId::ServiceBar950Generator3);
    Clipboard::setText(QStringLiteral("old"));
    // With an empty output box the copy button keeps the clipboard and stays silent, so the
    // message list further down has two entries for three presses.
    click(w, "按钮2");
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));  // nothing generated, nothing copied
    click(w, "按钮1");
    // Generating has already copied the module. The clipboard is overwritten so that the next
    // press has to do the copying itself.
    Clipboard::setText(QStringLiteral("old"));
    click(w, "按钮2");
    QCOMPARE(Clipboard::text(), text(w, "输出框"));
    QCOMPARE(env.messageTexts(), (QStringList{bar3Message, bar3CopyMessage}));

    // The spy has to exist before the click, since it records only signals emitted after its
    // creation.
    QSignalSpy requested(&WindowRegistry::instance(), &WindowRegistry::requested);
    click(w, "按钮3");
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested[0][0].toString(), QString(WindowId::ShopSignBackgroundMaker));
    // The colour tool is requested without an owner and not modal, so it can stay open beside the
    // generator.
    const auto options = requested[0][1].value<WindowOptions>();
    QVERIFY(!options.owner);
    QVERIFY(!options.modal);
}

void ServiceBarsTest::colourSelectorsWriteWebColour_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("box");
    // Selector names repeat from window to window, so the row name joins the window id and the
    // selector to stay unique.
    const auto row = [](const char* id, const char* selector, const char* box) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id, selector))) << id << selector << box;
    };
    row(WindowId::ServiceBar950Generator, "颜色选择器1", "公告条颜色");
    row(WindowId::ServiceBar950Generator, "颜色选择器2", "公告条文字颜色");
    row(WindowId::ServiceBar950Generator, "颜色选择器3", "客服背景颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器1", "客服总边框颜色");
    // In this window the selector numbers do not follow the order of the colour boxes, so each
    // pair is listed explicitly.
    row(WindowId::ServiceBar950Generator2, "颜色选择器8", "背景颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器2", "客服中心背景颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器4", "客服中心文字颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器3", "客服中心右侧背景颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器5", "客服中心右侧边框颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器6", "收藏本店背景颜色");
    row(WindowId::ServiceBar950Generator2, "颜色选择器7", "收藏本店文字颜色");
}

// Each selector writes its own box and no other.
void ServiceBarsTest::colourSelectorsWriteWebColour() {
    QFETCH(QString, id);
    QFETCH(QString, selector);
    QFETCH(QString, box);
    QWidget* w = openWindow(id);
    // Taken before the first choice and keyed by object name, so that each box can be compared
    // with its own earlier value.
    QHash<QString, QString> before;
    for (QWidget* input : inputs(w)) before[input->objectName()] = BoxText::get(input);
    control<ColorSelector>(w, selector)->choose(0x123456);
    QCOMPARE(BoxText::get(control(w, box)), QStringLiteral("#563412"));
    // A small value checks the padding: 0x000005 must give all six digits, #050000. It also shows
    // that a second choice replaces the first.
    control<ColorSelector>(w, selector)->choose(0x000005);
    QCOMPARE(BoxText::get(control(w, box)), QStringLiteral("#050000"));
    for (QWidget* input : inputs(w))
        if (input->objectName() != box) QCOMPARE(BoxText::get(input), before[input->objectName()]);
}

// The two sides have separate boxes and buttons but go through the same steps. The left panel's
// right edge lies 485 pixels left of the middle of the page, and the right panel mirrors it. Only
// the left template contains a script tag.
void ServiceBarsTest::floatingPanelSides_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("generate");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("script");
    QTest::newRow("left") << "编辑框1"
                          << "编辑框3"
                          << "编辑框2"
                          << "按钮1"
                          << "按钮2"
                          << "right:50%;margin-right:485px;" << true;
    QTest::newRow("right") << "编辑框4"
                           << "编辑框6"
                           << "编辑框5"
                           << "按钮3"
                           << "按钮4"
                           << "left:50%;margin-left:485px;" << false;
}

void ServiceBarsTest::floatingPanelSides() {
    QFETCH(QString, content);
    QFETCH(QString, templ);
    QFETCH(QString, output);
    QFETCH(QString, generate);
    QFETCH(QString, copy);
    QFETCH(QString, position);
    QFETCH(bool, script);
    QWidget* w = openWindow(WindowId::FloatingServiceGenerator);
    // Quotes, tags and a CRLF line end must reach the module unchanged, which the count of this
    // exact text confirms below.
    const QString markup = QStringLiteral("<img src=\"a.jpg\" />\r\n<a href=\"x\">客服</a>");
    setText(w, content, markup);
    Clipboard::setText(QStringLiteral("old"));
    click(w, qPrintable(generate));
    const QString module = text(w, qPrintable(output));
    // Generating alone leaves the clipboard as it was.
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));
    QCOMPARE(env.messageTexts(), QStringList{floatMessage});
    // The module is the text of the template box with the placeholder exchanged for the user's
    // markup. The QString copy is there because replace() changes the string it is called on.
    QCOMPARE(module,
             QString(text(w, qPrintable(templ))).replace(QStringLiteral("浮动框内填写的内容"), markup));
    QVERIFY(
        module.startsWith(QStringLiteral("<div class=\"skin-box tb-module tshop-pbsm "
                                         "tshop-pbsm-shop-self-defined\">\r\n<s class=\"skin-box-tp\">")));
    QVERIFY(module.contains(
        QStringLiteral("<div class=\"skin-box-bd clear-fix\">\r\n<span>\r\n<div class=\"J_TWidget\" "
                       "style=\"position: relative;\" data-widget-type=\"Carousel\"")));
    QVERIFY(
        module.contains(QStringLiteral("data-widget-config=\"{'duration':0.1,'activeTriggerCls':'.tshop-psm-"
                                       "shop-ww-hover','effect':'scrollx',"
                                       "'interval':0.1,'activeIndex':1\r\n,'navCls':'sj-nav-fix','contentCls'"
                                       ":'sj-content-fix','autoplay':true}\"")));
    QVERIFY(module.contains(
        QStringLiteral("<ul class=\"sj-content-fix\" style=\"display: none; position: absolute; "
                       "width: 999999px; left: 0px;\">\r\n<li>&nbsp;</li>\r\n</ul>")));
    QVERIFY(
        module.contains(QStringLiteral("<ul class=\"sj-nav-fix\">\r\n<li class=\"tshop-psm-shop-ww-hover ")));
    // The closing quote is part of the match, so nothing may follow the position in this style.
    // For the left side it ends in "right:50%;margin-right:485px;\"".
    QCOMPARE(module.count(QStringLiteral("style=\"width:120px;height:550px;top:100px;") + position + u'"'),
             1);
    QCOMPARE(module.contains(QStringLiteral("<script")), script);
    QCOMPARE(module.count(markup), 1);
    verifyConfigsParse(module);

    // The second generation starts from the template again and not from the earlier result, so the
    // output is the same and the markup is not doubled.
    click(w, qPrintable(generate));
    QCOMPARE(text(w, qPrintable(output)), module);
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));
    click(w, qPrintable(copy));
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.lastMessage(), floatCopyMessage);
}

void ServiceBarsTest::floatingPanelKeepsSidesApart() {
    QWidget* w = openWindow(WindowId::FloatingServiceGenerator);
    setText(w, "编辑框1", "左");
    setText(w, "编辑框4", "右");
    click(w, "按钮1");
    click(w, "按钮2");
    // Generating and copying on the left leaves the output box of the right side empty.
    QVERIFY(text(w, "编辑框5").isEmpty());
    QVERIFY(Clipboard::text().contains(QStringLiteral("margin-right:485px;\">左</li>")));
    // The right side holds nothing before its first generation: the left side's code stays.
    const QString left = Clipboard::text();
    // The right side's copy button with nothing generated: the left side's code remains on the
    // clipboard.
    click(w, "按钮4");
    QCOMPARE(Clipboard::text(), left);
    click(w, "按钮3");
    QVERIFY(text(w, "编辑框5").contains(QStringLiteral("margin-left:485px;\">右</li>")));
    QVERIFY(text(w, "编辑框2").contains(QStringLiteral("margin-right:485px;\">左</li>")));
    // Four presses but three messages, since copying the empty right side says nothing.
    QCOMPARE(env.messageTexts(), (QStringList{floatMessage, floatCopyMessage, floatMessage}));
}

// Empty content is accepted: the placeholder gives way to nothing and the list item is left empty,
// with its position style intact.
void ServiceBarsTest::floatingPanelEmptyContentAndTabs() {
    QWidget* w = openWindow(WindowId::FloatingServiceGenerator);
    click(w, "按钮1");
    QVERIFY(text(w, "编辑框2").contains(QStringLiteral("margin-right:485px;\"></li>")));
    auto* sides = control<QTabWidget>(w, "选择夹1");
    QCOMPARE(sides->count(), 2);
    QCOMPARE(sides->tabText(0), QStringLiteral("自定义左侧浮动客服制作"));
    QCOMPARE(sides->tabText(1), QStringLiteral("自定义右侧浮动客服制作"));
    auto* lower = control<QTabWidget>(w, "选择夹2");
    QCOMPARE(lower->count(), 1);
    QVERIFY(lower->tabText(0).endsWith(QStringLiteral("浮动客服模板")));
    QCOMPARE(control<QPushButton>(w, "按钮3")->text(), QStringLiteral("确定生成代码"));
    QCOMPARE(control<QPushButton>(w, "按钮4")->text(), QStringLiteral("复制代码"));
}

VANTRELO_TEST_MAIN(ServiceBarsTest)
#include "tst_servicebars.moc"
