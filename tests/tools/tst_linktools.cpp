/*
 * Drives the link tool windows as a user would: it opens each through the WindowRegistry, fills
 * boxes found by name, clicks, and compares the result boxes, the clipboard and the recorded
 * messages with expected values. The expected markup comes from the helper functions at the top,
 * which take hosts and tokens from Addresses. Lookups of shops and messenger names go to a local
 * TestHttpServer, so a test has to put the server's address into the window before it clicks. The
 * environment and the server outlive the single test and are cleared after each one. The last two
 * tests cover the cutout advert and the picture link replacer.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "platform/controls/CodeBox.h"
#include "platform/controls/PictureBox.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "tools/PictureLinkReplacer.h"

namespace {
// Shown by the three windows that build a single code and copy it at once. The one-click window
// copies nothing by itself and reports a different text.
const QString generated = QStringLiteral("生成成功！并已经复制到剪切板！");

// The 24 leading spaces and the double space after div belong to the expected code, since results
// are compared character by character. The id, comment and text go in exactly as given.
QString shareCode(const QString& id, const QString& comment, const QString& text) {
    return QString(24, ' ') +
           "<div  class=\"sns-widget dot sns-sharebtn sns-widget-ui sns-sharebtn-text\" "
           "data-sharebtn=\"{'title':'',"
           "'type':'item','pic':'','client_id':'68','isShowFriend':false,'skinType':2,'key':'" +
           id + "','comment':'" + comment + "'}\">" + text + "</div>";
}

// Host and token are read from Addresses, so the expectation follows the configured values. The
// fixed separators are written as &amp;, while the id is inserted untouched, including a plain &
// it may contain.
QString favoriteCode(const QString& id, const QString& text) {
    return "<a href=\"http://" + Addresses::of("tools.favoriteHost") + "/popup/add_collection.htm?id=" + id +
           "&amp;itemtype=1&amp;scjjc=1&amp;_tb_token_=" + Addresses::of("tools.favoriteToken") +
           "&amp;scene=taobao_shop\" target=\"_blank\"   > " + text + "</a>";
}

// The module code appears twice, once behind the a1z10.1.w prefix and once alone. With an empty
// module both attributes remain, the first ending in the bare prefix and the second empty.
QString cartCode(const QString& address, const QString& module, const QString& text) {
    return "<a data-spm-anchor-id=\"a1z10.1.w" + module + "\" data-spm-wangpu-module-id=\"" + module +
           "\" class=\"dot addtocart J_CartPluginTrigger\" target=\"_blank\" href=\"" + address + "\">" +
           text + "</a>";
}

// Line ends are CRLF and the indentation is tabs, both part of the comparison. There is no line
// break after the last closing div.
QString shopFavoriteForm(const QString& shopId, const QString& text) {
    return "<div class=\"add-fav\">\r\n"
           "\t<form action=\"http://" +
           Addresses::of("tools.favoriteHost") +
           "/popup/add_collection.htm?scene=taobao_shop\" method=\"post\" name=\"addCollection\">\r\n"
           "\t\t<div class=\"add-fav-msg\">\r\n"
           "\t\t\t<div class=\"result grid\">\r\n"
           "\t\t\t\t<span class=\"icon g-u warm\"></span>\r\n"
           "\t\t\t\t<div class=\"g-u\">\r\n"
           "\t\t\t\t\t<input name=\"itemtype\" type=\"hidden\" value=\"0\" />\r\n"
           "\t\t\t\t\t<input name=\"isTmall\" type=\"hidden\" value=\"\" />\r\n"
           "\t\t\t\t\t<input name=\"isLp\" type=\"hidden\" value=\"\" />\r\n"
           "\t\t\t\t\t<input name=\"isTaohua\" type=\"hidden\" value=\"\" />\r\n"
           "\t\t\t\t\t<input name=\"id\" type=\"hidden\" value=\"" +
           shopId +
           "\" />\r\n"
           "\t\t\t\t\t<input name=\"_tb_token_\" type=\"hidden\" value=\"" +
           Addresses::of("tools.favoriteToken") +
           "\" />\r\n"
           "\t\t\t\t</div>\r\n"
           "\t\t\t</div>\r\n"
           "\t\t</div>\r\n"
           "\t\t<p class=\"btns\"><button class=\"bt-submit\" type=\"submit\">" +
           text + "</button></p>\r\n\t</form>\r\n</div>";
}

// Looks for a CodeBox first and a QLineEdit second, so tests need not know which kind a name
// belongs to. An unknown name gives a marker text instead of an empty string; otherwise a check
// that a box is empty would pass for a box that does not exist.
QString text(QWidget* w, const char* name) {
    if (auto* c = control<CodeBox>(w, name)) return c->text();
    if (auto* e = control<QLineEdit>(w, name)) return e->text();
    qWarning("no box %s", name);
    return "<missing>";
}
// Works on line edits only; code boxes are filled through control<CodeBox>. A missing box is
// recorded as a failure, but QVERIFY2 returns from this helper alone and the calling test goes on.
void setText(QWidget* w, const char* name, const QString& t) {
    auto* e = control<QLineEdit>(w, name);
    QVERIFY2(e, name);
    e->setText(t);
}
// The press and release are delivered before mouseClick returns, so the handler has run and its
// results can be read on the next line.
void click(QWidget* w, const char* name) {
    auto* b = control<QPushButton>(w, name);
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}
}  // namespace

// Functions ending in _data supply rows for the test of the same name, which then runs once per
// row. The env and server members are shared by all of them.
class LinkToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well as after each plain test. Tests compare the whole message
    // list and the number of requests, so leftovers from an earlier row would make them fail.
    void cleanup() {
        env.reset();
        server.clearRequests();
    }

    void menuOpensTools_data();
    void menuOpensTools();
    void defaults();
    void codesFromAddress_data();
    void codesFromAddress();
    void oneClickCopyButtons();
    void displayTextsAsTyped();
    void messengerCodes();
    void messengerNameInOtherCaseNotFound();
    void shopFavoriteCode_data();
    void shopFavoriteCode();
    void shopIdNotFound_data();
    void shopIdNotFound();
    void cutoutAdvertOpensServicePage();
    void replacerShowsTheReplacedCode();

private:
    static QWidget* open(const char* id) { return WindowRegistry::instance().open(QString::fromLatin1(id)); }
    // Replaces the search address in the window with one on the local server and has that path
    // answer with a stored result page. Both must be in place before the generate button is
    // clicked, since the click sends the request.
    QWidget* openMessenger() {
        QWidget* w = open(WindowId::MessengerOnlineCodeBuilder);
        setText(w, "编辑框16", server.url("/search?q="));
        server.serveFile("/search", "tools/ranking/shop-search.html");
        return w;
    }

    TestEnvironment env;
    TestHttpServer server;
};

// The first column holds the object name of the menu button, not its caption; the second holds the
// id under which the registry knows the window.
void LinkToolsTest::menuOpensTools_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    QTest::newRow("share") << "按钮1" << WindowId::ItemShareCodeBuilder;
    QTest::newRow("favourite") << "按钮2" << WindowId::ItemFavoriteCodeBuilder;
    QTest::newRow("cart") << "按钮3" << WindowId::ItemCartCodeBuilder;
    QTest::newRow("one click") << "按钮4" << WindowId::ItemCodesOneClickBuilder;
    QTest::newRow("messenger") << "旺旺在线代码生成按钮" << WindowId::MessengerOnlineCodeBuilder;
    QTest::newRow("shop favourite") << "按钮5" << WindowId::ShopFavoriteCodeBuilder;
}

void LinkToolsTest::menuOpensTools() {
    QFETCH(QString, button);
    QFETCH(QString, opens);
    QWidget* menu = open(WindowId::LinkToolsMenu);
    QCOMPARE(menu->windowTitle(), "常用工具_网址生成");
    click(menu, qPrintable(button));
    // find() is used rather than open(), so the check depends on the click having opened the
    // window.
    QWidget* tool = WindowRegistry::instance().find(opens);
    QVERIFY(tool);
    QVERIFY(!tool->isModal());
    // Without a parent and not modal, the tool is a window of its own, and the menu can still be
    // used beside it.
    QVERIFY(!tool->parentWidget());
}

void LinkToolsTest::defaults() {
    const QList<std::pair<const char*, const char*>> singles{
        {WindowId::ItemShareCodeBuilder, "分享网址_编辑框商品网址"},
        {WindowId::ItemFavoriteCodeBuilder, "收藏网址_编辑框商品网址"},
        {WindowId::ItemCartCodeBuilder, "加入购物车_编辑框商品网址"}};
    for (const auto& [id, addressBox] : singles) {
        // The sample address must carry the module marker and end in the item id. With digits
        // alone after the last id=, generating from the untouched sample gives a clean number.
        const QString example = text(open(id), addressBox);
        QVERIFY(QRegularExpression("^https?://[^/]+/item\\.htm\\?spm=a1z10\\.1\\.w[^.]+\\..*[?&]id=\\d+$")
                    .match(example)
                    .hasMatch());
    }
    QVERIFY(QRegularExpression("^[0-9a-f]{13}$").match(Addresses::of("tools.favoriteToken")).hasMatch());
    QWidget* cart = open(WindowId::ItemCartCodeBuilder);
    QCOMPARE(text(cart, "加入购物车_编辑框显示代码"), "加入购物车");
    QCOMPARE(text(cart, "加入购物车_编辑框首代码"), QString());
    QWidget* one = open(WindowId::ItemCodesOneClickBuilder);
    QCOMPARE(one->windowTitle(), "常用工具_分享 收藏  购物车  一键生成代码");
    QCOMPARE(text(one, "窗口_常用工具_分享收藏购物车商品网址编辑框"), QString());
    // The label here is shorter than the one in the cart window, so the two windows need different
    // expected codes for the same address.
    QCOMPARE(text(one, "加入购物车_编辑框显示代码"), "加入");
    QCOMPARE(text(one, "分享网址_编辑框分享内容"), "这个商品不错哦！");
}

// The item id is all that follows the first "id=", up to the end of the address. That match may
// lie inside another key: "mid=77&id=38127459361" gives "77&id=38127459361". The module code is
// what stands between "a1z10.1.w" and the next dot, so "w5003-221.3.Ab" gives "5003-221"; without
// the marker it is empty. An empty address gives two empty values.
void LinkToolsTest::codesFromAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<QString>("moduleCode");
    QTest::newRow("id last key")
        << "https://item.taobao.com/item.htm?spm=a1z10.1.w4004-8341226075.4.Kp2Ydq&id=38127459361"
        << "38127459361"
        << "4004-8341226075";
    QTest::newRow("earlier mid=")
        << "https://item.taobao.com/item.htm?spm=a1z10.1.w5003-221.3.Ab&mid=77&id=38127459361"
        << "77&id=38127459361"
        << "5003-221";
    QTest::newRow("no module marker") << "https://item.taobao.com/item.htm?id=520001&ns=1"
                                      << "520001&ns=1"
                                      << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

// Sends one address through the three single windows and then the one-click window, which must
// arrive at the same id and module code. The codes are generated and reported as a success even
// for the empty address.
void LinkToolsTest::codesFromAddress() {
    QFETCH(QString, address);
    QFETCH(QString, itemId);
    QFETCH(QString, moduleCode);
    const QString share = shareCode(itemId, "这个商品不错哦！", "分享");
    const QString favorite = favoriteCode(itemId, "收藏");

    QWidget* w = open(WindowId::ItemShareCodeBuilder);
    QCOMPARE(w->windowTitle(), "常用工具_宝贝分享网址");
    setText(w, "分享网址_编辑框商品网址", address);
    click(w, "分享网址_按钮");
    QCOMPARE(text(w, "分享网址_编辑框宝贝ID"), itemId);
    QCOMPARE(text(w, "分享网址_编辑框代码汇总"), share);
    QCOMPARE(Clipboard::text(), share);
    QCOMPARE(env.messageTexts(), QStringList{generated});

    w = open(WindowId::ItemFavoriteCodeBuilder);
    QCOMPARE(w->windowTitle(), "常用工具_宝贝收藏网址制作");
    setText(w, "收藏网址_编辑框商品网址", address);
    click(w, "收藏代码_按钮");
    QCOMPARE(text(w, "收藏网址_编辑框宝贝ID"), itemId);
    QCOMPARE(text(w, "收藏网址_编辑框汇总代码"), favorite);
    QCOMPARE(Clipboard::text(), favorite);
    QCOMPARE(env.lastMessage(), generated);

    w = open(WindowId::ItemCartCodeBuilder);
    QCOMPARE(w->windowTitle(), "常用工具_宝贝加入购物车代码生成");
    setText(w, "加入购物车_编辑框商品网址", address);
    click(w, "加入购物车_按钮");
    QCOMPARE(text(w, "加入购物车_编辑框首代码"), moduleCode);
    QCOMPARE(text(w, "加入购物车_编辑框代码汇总"), cartCode(address, moduleCode, "加入购物车"));
    QCOMPARE(Clipboard::text(), cartCode(address, moduleCode, "加入购物车"));
    // Messages pile up within a row, one for each single window so far, so none of them reported
    // twice.
    QCOMPARE(env.messageTexts().size(), 3);

    // A known text is placed on the clipboard so that the last check can tell that the one-click
    // window left it alone.
    Clipboard::setText("before");
    w = open(WindowId::ItemCodesOneClickBuilder);
    setText(w, "窗口_常用工具_分享收藏购物车商品网址编辑框", address);
    click(w, "按钮1");
    QCOMPARE(text(w, "收藏网址_编辑框宝贝ID"), itemId);
    // The one-click window shows the id only in the favourites box. The share box for it stays
    // empty although the share code does contain the id.
    QCOMPARE(text(w, "分享网址_编辑框宝贝ID"), QString());
    QCOMPARE(text(w, "分享网址_编辑框代码汇总"), share);
    QCOMPARE(text(w, "收藏网址_编辑框汇总代码"), favorite);
    QCOMPARE(text(w, "加入购物车_编辑框首代码"), moduleCode);
    QCOMPARE(text(w, "加入购物车_编辑框代码汇总"), cartCode(address, moduleCode, "加入"));
    QCOMPARE(env.lastMessage(), "生成成功！请点击相应复制按钮获取代码！");
    QCOMPARE(Clipboard::text(), "before");
}

void LinkToolsTest::oneClickCopyButtons() {
    QWidget* w = open(WindowId::ItemCodesOneClickBuilder);
    setText(w, "窗口_常用工具_分享收藏购物车商品网址编辑框",
            "https://item.taobao.com/item.htm?spm=a1z10.1.w9-8.1.x&id=5");
    click(w, "按钮1");
    const QList<std::tuple<const char*, const char*, QString>> copies{
        {"按钮2", "分享网址_编辑框代码汇总", "分享代码 已经复制到剪切板！"},
        {"按钮3", "收藏网址_编辑框汇总代码", "收藏代码 已经复制到剪切板！"},
        {"按钮4", "加入购物车_编辑框代码汇总", "加入购物车代码 已经复制到剪切板！"}};
    for (const auto& [button, box, message] : copies) {
        click(w, button);
        // Checked first, because an empty box and an empty clipboard would also be equal and hide
        // a button that copies nothing.
        QVERIFY(!text(w, box).isEmpty());
        QCOMPARE(Clipboard::text(), text(w, box));
        QCOMPARE(env.lastMessage(), message);
    }
}

// Quotes, angle brackets and ampersands typed into the text boxes must turn up in the codes
// character for character. The expected codes are built by plain joining, so any escaping added to
// the tool would show here.
void LinkToolsTest::displayTextsAsTyped() {
    QWidget* w = open(WindowId::ItemCodesOneClickBuilder);
    const QString address = "https://item.taobao.com/item.htm?id=9";
    setText(w, "窗口_常用工具_分享收藏购物车商品网址编辑框", address);
    setText(w, "分享网址_编辑框分享内容", "it's \"great\"");
    setText(w, "分享网址_编辑框显示文字", "<b>分\"享</b>");
    setText(w, "收藏网址_编辑框显示内容", "\"收藏\" & more");
    setText(w, "加入购物车_编辑框显示代码", "加\"入'");
    click(w, "按钮1");
    QCOMPARE(text(w, "分享网址_编辑框代码汇总"), shareCode("9", "it's \"great\"", "<b>分\"享</b>"));
    QCOMPARE(text(w, "收藏网址_编辑框汇总代码"), favoriteCode("9", "\"收藏\" & more"));
    QCOMPARE(text(w, "加入购物车_编辑框代码汇总"), cartCode(address, "", "加\"入'"));
}

void LinkToolsTest::messengerCodes() {
    QWidget* w = openMessenger();
    QCOMPARE(w->windowTitle(), "常用网址_汇总旺旺在线代码生成窗口");
    setText(w, "编辑框3", "Merry小铺");
    click(w, "按钮1");
    QCOMPARE(env.messageTexts(), QStringList{"生成成功！请点击相应按钮复制代码！"});
    // One click makes exactly one request. Only its start and end are checked; the way the name is
    // encoded in between is left open.
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(server.requests()[0].startsWith("/search?q="));
    QVERIFY(server.requests()[0].endsWith("&app=shopsearch"));

    // The Latin letters stay as they are and each Chinese character becomes three escaped UTF-8
    // bytes: 小 is E5 B0 8F and 铺 is E9 93 BA.
    const QString nick = "Merry%E5%B0%8F%E9%93%BA";
    QCOMPARE(text(w, "编辑框20"), nick);
    // The chat address ends with a double quote that is part of the text in the box. It closes the
    // href in the full code, so the lambda below must not add one of its own.
    const QString chat = Addresses::of("tools.chatHost") + "/webww/ww.php?ver=3&touid=" + nick +
                         "&siteid=cntaobao&status=2&charset=utf-8\"";
    const QString picture = Addresses::of("tools.statusPictureHost") + "/online.aw?v=2&uid=" + nick;
    const QString picture3 = picture + "&site=cntaobao&s=3&charset=utf-8";
    const QString picture2 = picture + "&site=cntaobao&s=2&charset=utf-8";
    const auto code = [&](const QString& pic) {
        return "<a target=\"_blank\" href=\"" + chat + " ><img border=\"0\" src=\"" + pic +
               "\" alt=\"点这里给我发信息\" /></a>";
    };
    QCOMPARE(text(w, "编辑框13"), chat);
    QCOMPARE(text(w, "编辑框14"), picture3);
    QCOMPARE(text(w, "编辑框15"), picture2);
    QCOMPARE(text(w, "旺旺在线1_代码编辑框汇总"), code(picture3));
    QCOMPARE(text(w, "旺旺在线2_代码编辑框汇总"), code(picture2));
    QCOMPARE(Clipboard::text(), QString());  // nothing copied until a copy button is pressed

    // Buttons 2, 3 and 4 copy the code, chat address and picture of the s=2 variant; 7, 6 and 5 do
    // the same for s=3. The chat address is common to both, so buttons 3 and 6 copy the same text.
    const QList<std::pair<const char*, QString>> copies{{"按钮2", code(picture2)}, {"按钮3", chat},
                                                        {"按钮4", picture2},       {"按钮7", code(picture3)},
                                                        {"按钮6", chat},           {"按钮5", picture3}};
    for (const auto& [button, copied] : copies) {
        click(w, button);
        QCOMPARE(Clipboard::text(), copied);
        QCOMPARE(env.lastMessage(), "复制成功！");
    }
    QVERIFY(chat.endsWith('"'));
}

void LinkToolsTest::messengerNameInOtherCaseNotFound() {
    QWidget* w = openMessenger();
    setText(w, "编辑框3", "Merry小铺");
    click(w, "按钮1");
    // Kept from a successful run, so that the failed one below can be shown to leave these boxes
    // alone.
    const QString chat = text(w, "编辑框13");
    const QString code = text(w, "旺旺在线1_代码编辑框汇总");

    // Differs from the found name only in the first letter's case, so the comparison with the
    // result page has to be case sensitive. The encoded name is emptied on failure, unlike the
    // result boxes.
    setText(w, "编辑框3", "merry小铺");
    click(w, "按钮1");
    QCOMPARE(env.lastMessage(), "生成不成功！请查看旺旺名称是否正确！");
    QCOMPARE(text(w, "编辑框20"), QString());
    QCOMPARE(text(w, "编辑框13"), chat);  // results keep what they held
    QCOMPARE(text(w, "旺旺在线1_代码编辑框汇总"), code);

    // A path the server has no page for ends in the same message as an unknown name; the user
    // cannot tell the two apart.
    setText(w, "编辑框16", server.url("/nothing-here?q="));
    setText(w, "编辑框3", "Merry小铺");
    click(w, "按钮1");
    QCOMPARE(env.lastMessage(), "生成不成功！请查看旺旺名称是否正确！");
}

void LinkToolsTest::shopFavoriteCode_data() {
    QTest::addColumn<QString>("buttonText");
    QTest::newRow("with button text") << "收藏本店";
    QTest::newRow("empty button text") << "";
}

void LinkToolsTest::shopFavoriteCode() {
    QFETCH(QString, buttonText);
    QWidget* w = open(WindowId::ShopFavoriteCodeBuilder);
    QCOMPARE(w->windowTitle(), "常用工具_店铺收藏代码生成");
    // Checks the length of the preset text in UTF-8 bytes, not characters: a Chinese character
    // counts as three.
    QCOMPARE(text(w, "编辑框9").toUtf8().size(), 264);
    setText(w, "编辑框8", server.url("/tools/ranking/shop-page.html"));
    setText(w, "编辑框4", buttonText);
    click(w, "按钮1");
    QCOMPARE(text(w, "编辑框2"), "105566778");
    QCOMPARE(text(w, "编辑框6"), shopFavoriteForm("105566778", buttonText));
    QCOMPARE(Clipboard::text(), text(w, "编辑框6"));
    QCOMPARE(env.messageTexts(), QStringList{"生成成功！并已经复制到黏贴板，直接黏贴到需要的地方即可"});

    // Emptied first, since generating has already copied the same form; without this the check
    // could not show that button 2 copies anything.
    Clipboard::setText(QString());
    click(w, "按钮2");
    QCOMPARE(Clipboard::text(), shopFavoriteForm("105566778", buttonText));
    QCOMPARE(env.lastMessage(), "已经复制到黏贴板，直接黏贴到需要的地方即可！");
}

// The two rows fail at different stages: the first page can be fetched but its id is not
// recognised, the second cannot be fetched at all. Both must end the same way for the user.
void LinkToolsTest::shopIdNotFound_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("one space fewer in the script head") << "shop-page-changed.html";
    QTest::newRow("unreachable page") << "no-such-page.html";
}

void LinkToolsTest::shopIdNotFound() {
    QFETCH(QString, page);
    QWidget* w = open(WindowId::ShopFavoriteCodeBuilder);
    setText(w, "编辑框8", server.url("/tools/ranking/shop-page.html"));
    setText(w, "编辑框4", "收藏本店");
    click(w, "按钮1");
    // A successful run comes first so that there is something to lose. The failure then empties
    // the id box but leaves the earlier code in its box and on the clipboard.
    const QString earlier = text(w, "编辑框6");

    setText(w, "编辑框8", server.url("/tools/ranking/" + page));
    click(w, "按钮1");
    QCOMPARE(text(w, "编辑框2"), QString());
    QCOMPARE(env.lastMessage(), "生成不成功！请查看店铺地址是否正确！");
    QCOMPARE(text(w, "编辑框6"), earlier);
    QCOMPARE(Clipboard::text(), earlier);
}

void LinkToolsTest::cutoutAdvertOpensServicePage() {
    QWidget* w = open(WindowId::CutoutServiceAdvert);
    QCOMPARE(w->windowTitle(), "为图片抠图");
    QTest::mouseClick(control<PictureBox>(w, "图片框1"), Qt::LeftButton);
    // The whole list is compared, so one click must open the service page once and nothing else.
    QCOMPARE(env.openedUrls, QStringList{Addresses::of("tools.cutoutService")});
}

void LinkToolsTest::replacerShowsTheReplacedCode() {
    QTemporaryDir folder;
    // Opening for writing creates each file with no content, and the temporary QFile closes it
    // again. Only the names matter here; the folder and its files are removed when QTemporaryDir
    // goes out of scope.
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    // Native separators are needed because the code to be replaced is matched as text against the
    // file paths.
    const QString prefix = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    auto* w = WindowRegistry::instance().open<PictureLinkReplacer>();
    // The first address is the second file's path: rows apply in order, each to what the
    // rows before it left.
    control<CodeBox>(w, "编辑框1")->setText(prefix + "2.jpg\r\nhttp://p/b.jpg\r\nhttp://p/c.jpg");
    click(w, "按钮2");
    // Queued before the click, because the dialogs are answered while the click is still being
    // handled.
    env.dialogAnswers << folder.path() << folder.path();
    click(w, "按钮10");
    auto* code = control<CodeBox>(w, "编辑框3");
    code->setText("<img src=\"" + prefix + "1.jpg\">\r\n<img src=\"" + prefix + "3.jpg\">");
    click(w, "按钮3");
    // The first picture is changed twice: 1.jpg becomes the path of 2.jpg, which the second row
    // then turns into b.jpg. The second picture goes from 3.jpg straight to c.jpg.
    const QString replaced = "<img src=\"http://p/b.jpg\">\r\n<img src=\"http://p/c.jpg\">";
    QCOMPARE(code->text(), replaced);
    // The seller sees the replaced code in the box and is told it is done.
    QVERIFY(code->isVisible());
    // text() gives CRLF line ends while toPlainText() gives bare line feeds, so the expected text
    // is converted. It is copied first because replace() changes the string it is called on.
    QCOMPARE(code->toPlainText(), QString(replaced).replace("\r\n", "\n"));
    QCOMPARE(env.lastMessage(), "恭喜您！已完成4/4，替换成功！请点击右侧  复制 即可！  ");
}

VANTRELO_TEST_MAIN(LinkToolsTest)
#include "tst_linktools.moc"
