/*
 * Drives the effect generator windows as a user would: fill the inputs, press 按钮1 to generate,
 * press 按钮2 to clear. The common tests run over one table of windows and compare the output box
 * with a stored module, the clipboard and the recorded messages. Further tests look at single
 * properties of the generated text, so that a failure points to the property rather than to a
 * whole-module difference. fillInputs must run before generating, because the stored modules
 * contain the placeholders it writes.
 */
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPushButton>
#include <QTest>

#include "EffectTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/HyperlinkLabel.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using namespace EffectTest;

namespace {
// The message expected from every window in the table except SixPictureFlipGenerator, which names
// another marketplace.
const QString taobao = QStringLiteral("代码已经复制到剪切板，直接黏贴到淘宝上即可！");

// The id serves twice: it opens the window and names the stored file under expected/. keptByClear
// lists the input boxes that still hold text after 按钮2; a new default that survives a clear has to
// be added there.
struct WindowCase {
    const char* id;
    const char* title;
    QString message;
    QStringList keptByClear;
};

// Built on the first call, when the namespace constant used in it has already been constructed.
// The rows refer to entries by index, so the same list serves both the data functions and the
// tests.
const QList<WindowCase>& windows() {
    static const QList<WindowCase> list{
        {WindowId::FlipRowPlainGenerator,
         "特效模块_一排三张无字",
         taobao,
         {"图片尺寸长", "图片尺寸高", "特殊行"}},
        {WindowId::FlipRowGenerator,
         "特效模块_正反图切换（一排三张）可无限生成",
         taobao,
         {"图片尺寸长", "图片尺寸高", "背景颜色", "编辑框50", "右侧字颜色", "已售", "货币名称", "商品单位",
          "特殊行"}},
        {WindowId::SeamlessJoinGenerator,
         "特效模块_自定义无缝对接",
         taobao,
         {"模版宽", "模版高", "向上移动", "次数"}},
        {WindowId::HoverEnlargeGenerator, "特效模块_自定义无限扩大", taobao, {"背景图颜色", "特殊框"}},
        {WindowId::SixPictureFlipGenerator,
         "特效模块_6图不规则正反切换",
         QStringLiteral("代码已经复制到剪切板，直接黏贴到拍拍上即可！"),
         {"特殊行"}},
        {WindowId::EightPictureStageGenerator, "八位立体感特效模块", taobao, {"更换背景图"}},
        {WindowId::BlindsGenerator, "特效模块_百叶窗渐变模块", taobao, {}},
        {WindowId::FiveGroupCompareGenerator, "特效模块_五组对比轮播", taobao, {}},
    };
    return list;
}

// Reads the generated module; every window tested here has its result box under this one name.
QString output(const QWidget* w) { return BoxText::get(control(w, "输出框")); }
}  // namespace

class EffectModulesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { env.reset(); }

    // Qt Test finds a data function by the test's name plus _data, so each test that runs over the
    // windows needs its own slot forwarding to the shared table.
    void wholeModule_data() { windowTable(); }
    void wholeModule();
    void generateTwiceAndAfterClear_data() { windowTable(); }
    void generateTwiceAndAfterClear();
    void clearEmptiesItsBoxes_data() { windowTable(); }
    void clearEmptiesItsBoxes();
    void configsParseOnceApostrophesBecomeQuotes_data() { windowTable(); }
    void configsParseOnceApostrophesBecomeQuotes();
    void refusedClipboardShowsNoMessage();
    void advertLinks_data() { windowTable(); }
    void advertLinks();

    void literalsOfTheModule_data();
    void literalsOfTheModule();
    void rowTags_data();
    void rowTags();
    void emptyHeightStillCopies();
    void blindsSlicesRunTheirDurationsAndPositions();
    void colourSelectorsWriteWebColour_data();
    void colourSelectorsWriteWebColour();

private:
    // Stores just the position in windows(), which keeps the column a plain int; the window's id
    // becomes the row name shown on failure.
    void windowTable() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < windows().size(); ++i) QTest::newRow(windows()[i].id) << i;
    }
    QWidget* openCase(int index) { return openWindow(QString::fromLatin1(windows()[index].id)); }
    TestEnvironment env;
};

void EffectModulesTest::wholeModule() {
    QFETCH(int, index);
    const WindowCase& c = windows()[index];
    QWidget* w = openCase(index);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString::fromUtf8(c.title));
    fillInputs(w);
    click(w, "按钮1");
    const QString expected = expectedModule(QString::fromLatin1(c.id));
    // expectedModule returns an empty string when the file cannot be opened. Checking it first
    // keeps a missing file from matching an empty output.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(output(w), expected);
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(env.messageTexts(), QStringList{c.message});
    // first() is valid here because the line above has already established that exactly one
    // message exists.
    QCOMPARE(env.messages.first().title, QString());
}

void EffectModulesTest::generateTwiceAndAfterClear() {
    QFETCH(int, index);
    QWidget* w = openCase(index);
    const QString expected = expectedModule(QString::fromLatin1(windows()[index].id));
    fillInputs(w);
    click(w, "按钮1");
    // The second press must replace the output; appending to it would give the module twice.
    click(w, "按钮1");
    QCOMPARE(output(w), expected);
    // Every fragment survives a clear: typed in again, the same module comes out.
    QHash<QWidget*, QString> typed;
    // Saves every input, defaults included, because the clear empties some boxes that fillInputs
    // had left at their default.
    for (QWidget* box : inputs(w)) typed[box] = BoxText::get(box);
    click(w, "按钮2");
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) BoxText::set(it.key(), it.value());
    click(w, "按钮1");
    QCOMPARE(output(w), expected);
    // Three generate presses give one message each, and the clear in between adds none.
    QCOMPARE(env.messages.size(), 3);
}

void EffectModulesTest::clearEmptiesItsBoxes() {
    QFETCH(int, index);
    const WindowCase& c = windows()[index];
    QWidget* w = openCase(index);
    fillInputs(w);
    click(w, "按钮1");
    // Drops the message of the generate press, so the final check concerns the clear alone.
    env.messages.clear();
    click(w, "按钮2");
    QVERIFY(output(w).isEmpty());
    // All inputs held text before the clear, either a default or a placeholder, so a box that is
    // empty now was emptied by it.
    QStringList kept;
    for (QWidget* box : inputs(w))
        if (!BoxText::get(box).isEmpty()) kept << box->objectName();
    // Both lists are sorted because the order of child widgets need not follow the order in the
    // table.
    kept.sort();
    QStringList expectedKept = c.keptByClear;
    expectedKept.sort();
    QCOMPARE(kept, expectedKept);
    QVERIFY(env.messages.isEmpty());
}

void EffectModulesTest::configsParseOnceApostrophesBecomeQuotes() {
    QFETCH(int, index);
    QWidget* w = openCase(index);
    fillInputs(w);
    click(w, "按钮1");
    // The helper resolves numeric character references, turns apostrophes into double quotes and
    // parses each configuration as a JSON object. It also requires one configuration for each
    // widget type, so an attribute it cannot read shows up as a count difference.
    verifyConfigsParse(output(w));
}

void EffectModulesTest::refusedClipboardShowsNoMessage() {
    QWidget* w = openWindow(WindowId::FlipRowPlainGenerator);
    fillInputs(w);
    // Set after filling and before the press, so that the generator's own copy is the one refused.
    Clipboard::setRefusing(true);
    click(w, "按钮1");
    QVERIFY(env.messages.isEmpty());
    // The module must still reach the output box in full, which leaves the user able to copy it by
    // hand.
    QCOMPARE(output(w), expectedModule(QStringLiteral("FlipRowPlainGenerator")));
}

void EffectModulesTest::advertLinks() {
    QFETCH(int, index);
    QWidget* w = openCase(index);
    for (int i = 1; i <= 6; ++i) {
        auto* link = control<HyperlinkLabel>(w, QStringLiteral("超级链接框%1").arg(i));
        QVERIFY(link);
        QVERIFY(!link->text().isEmpty());
        // All six labels share one address key, so the test compares with the lookup instead of a
        // fixed address.
        QCOMPARE(link->address(), Addresses::of(QStringLiteral("advert")));
        link->activate();
    }
    // Activating each label once must record one opened address per label; a label that does
    // nothing lowers the count.
    QCOMPARE(env.openedUrls.size(), 6);
}

void EffectModulesTest::literalsOfTheModule_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("count");
    // Twenty-four spaces, matched exactly: cards 2 and 3 carry them inside the attribute after the
    // picture, and card 1 does not.
    const QString blanks(24, u' ');
    const auto row = [](const char* id, const char* name, const QString& literal, int count) {
        QTest::newRow(name) << id << literal << count;
    };
    // Bracketed names in these literals are the placeholders from fillInputs, so "[反面图片1]" marks
    // where the text of box 反面图片1 lands. Text without brackets comes from the template or from a
    // box's default.
    row("FlipRowPlainGenerator", "plain: popups centred", "'offset':[0,0], 'points':['cc','cc'] }}", 3);
    row("FlipRowPlainGenerator", "plain: no blanks after card 1", "[反面图片1]\"", 1);
    row("FlipRowPlainGenerator", "plain: blanks after card 2", "[反面图片2]" + blanks + "\"", 1);
    row("FlipRowPlainGenerator", "plain: blanks after card 3", "[反面图片3]" + blanks + "\"", 1);
    // Three cards of 310 and two margins of 10 make 950. The last card therefore has margin 0,
    // which the next row checks.
    row("FlipRowPlainGenerator", "plain: right margins", "overflow: hidden; margin-right: 10px\">", 2);
    row("FlipRowPlainGenerator", "plain: last card flush", "overflow: hidden; margin-right: 0px\">", 1);
    row("FlipRowPlainGenerator", "plain: width fixed", "width: 310px", 12);
    row("FlipRowGenerator", "priced: right margins", "<li style=\"margin-right:10px;width:310px;", 2);
    row("FlipRowGenerator", "priced: front on card colour", "no-repeat center\r\ncenter #FFF;", 3);
    row("FlipRowGenerator", "priced: sales line", "已售: <strong>[销售量2]</strong> 元</span> RMB:[价格2]",
        1);
    row("FlipRowGenerator", "priced: points on their own line", ",\r\n'points':['cc','cc']}}", 3);
    row("SeamlessJoinGenerator", "seamless: box", "style=\"width:950px;height:480px;\"", 1);
    row("SeamlessJoinGenerator", "seamless: shift", "style=\"width:950px;top: -20px;\"", 1);
    row("HoverEnlargeGenerator", "hover: cell 1", "'offset':[-141,-46],'points':['lc','lc']", 1);
    row("HoverEnlargeGenerator", "hover: cells 2 and 3", "'offset':[-266,-46],'points':['cc','cc']", 2);
    row("HoverEnlargeGenerator", "hover: cell 4", "'offset':[-141,-46],'points':['rc','rc']", 1);
    // The four class rows differ in their spaces as well as their numbers, so the quotes and
    // blanks in the literals are part of the check.
    row("HoverEnlargeGenerator", "hover: class 1", "class=\"hnlpm3a0[特殊框]397 \"", 1);
    row("HoverEnlargeGenerator", "hover: class 2", "class=\" hnlpm3a0[特殊框]398 \"", 1);
    row("HoverEnlargeGenerator", "hover: class 3", "class=\"hnlpm3a0[特殊框]39 \"", 1);
    row("HoverEnlargeGenerator", "hover: class 4", "class=\"hnlpm3a0[特殊框]40\"", 1);
    row("HoverEnlargeGenerator", "hover: enlarged size", "WIDTH: [尺寸左3]px; HEIGHT: [尺寸右3]px", 1);
    // Together these rows describe six cells: four of width 220 and two of width 500. With the
    // four gaps of 5 that is 1900, or two lines of the 950 stage.
    row("SixPictureFlipGenerator", "six: small cells", "width=\"220\" height=\"220\"", 3);
    row("SixPictureFlipGenerator", "six: wide cells", "width=\"500\" height=\"220\"", 2);
    row("SixPictureFlipGenerator", "six: last cell width only", "width=\"220\" />", 1);
    row("SixPictureFlipGenerator", "six: gaps", "margin-right:5px;", 4);
    row("SixPictureFlipGenerator", "six: stage", "<div class=\"main\" style=\"width:950px;height:446px;\">",
        1);
    // One first, one second, three left and three right thumbnails make eight, matching the one
    // shown and seven hidden panels counted below.
    row("EightPictureStageGenerator", "eight: first thumbnail", "margin:15px 655px 10px 0px;", 1);
    row("EightPictureStageGenerator", "eight: second thumbnail", "margin:15px 0px 10px;", 1);
    row("EightPictureStageGenerator", "eight: left column", "margin:0px 655px 10px 0px;", 3);
    row("EightPictureStageGenerator", "eight: right column", "<div style=\"margin-bottom:10px;", 3);
    row("EightPictureStageGenerator", "eight: replaced anchors",
        "data-attr-replace=\"[网络搜集-Ostrel工作室  ]\"", 7);
    row("EightPictureStageGenerator", "eight: shown panel", "<div style=\"display:block;\">", 1);
    row("EightPictureStageGenerator", "eight: hidden panels", "<div style=\"display:none;\">", 7);
    row("BlindsGenerator", "blinds: slices",
        "width:99px;display:block;float:left;height:400px;overflow:hidden;", 10);
    row("FiveGroupCompareGenerator", "five: line feeds in tabs config", "&#10;", 3);
    // QString::count includes overlapping matches, so a count of 1 also rules out three returns in
    // a row, which would count as 2.
    row("FiveGroupCompareGenerator", "five: returns in tabs config", "&#13;&#13;", 1);
    row("FiveGroupCompareGenerator", "five: unquoted links", "<a href=[编辑框24] target=_blank>", 1);
    row("FiveGroupCompareGenerator", "five: fifth picture has alt",
        "<img alt=\"\" src=\"\" data-ks-lazyload=\"[编辑框21]\">", 1);
    row("FiveGroupCompareGenerator", "five: both navigations", "<div class=\"listnav listnav2\"", 1);
    row("FiveGroupCompareGenerator", "five: title", "<font color=#>[编辑框13]</font>", 1);
}

// Figures that the module must carry, checked on their own beside the whole-module comparison.
void EffectModulesTest::literalsOfTheModule() {
    QFETCH(QString, id);
    QFETCH(QString, literal);
    QFETCH(int, count);
    QWidget* w = openWindow(id);
    fillInputs(w);
    click(w, "按钮1");
    // The count is exact, so an extra occurrence fails just as a missing one does.
    QCOMPARE(output(w).count(literal), count);
}

void EffectModulesTest::rowTags_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("rowBox");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QStringList>("classes");
    // The row text is inserted after the stem and before the card's own digit: "zfm01lpmb2", "2"
    // and "7" give "zfm01lpmb227".
    QTest::newRow("three plain cards, row 2")
        << "FlipRowPlainGenerator"
        << "特殊行"
        << "2"
        << "zfm01lpmb2" << QStringList{"zfm01lpmb227", "zfm01lpmb228", "zfm01lpmb229"};
    // With an empty row nothing is inserted, and the classes shrink to the stem plus one digit,
    // such as "zfm01lpmb27".
    QTest::newRow("three plain cards, empty row")
        << "FlipRowPlainGenerator"
        << "特殊行"
        << ""
        << "zfm01lpmb2" << QStringList{"zfm01lpmb27", "zfm01lpmb28", "zfm01lpmb29"};
    QTest::newRow("three priced cards, row 2")
        << "FlipRowGenerator"
        << "特殊行"
        << "2"
        << "zfm0" << QStringList{"zfm02lpmd01", "zfm02lpmd02", "zfm02lpmd03"};
    // The stem includes the row here, because "a" alone would also match ordinary words such as
    // alt and the anchor tag itself.
    QTest::newRow("six pictures, row 3") << "SixPictureFlipGenerator"
                                         << "特殊行"
                                         << "3"
                                         << "a3" << QStringList{"a31", "a32", "a33", "a34", "a35", "a36"};
    QTest::newRow("hover enlarge, row 2")
        << "HoverEnlargeGenerator"
        << "特殊框"
        << "2"
        << "hnlpm3a0" << QStringList{"hnlpm3a02397", "hnlpm3a02398", "hnlpm3a0239", "hnlpm3a0240"};
}

// Each element class stands three times: on the element, as the popup's trigger and as
// the node it is aligned on; no other class of the stem exists.
void EffectModulesTest::rowTags() {
    QFETCH(QString, id);
    QFETCH(QString, rowBox);
    QFETCH(QString, row);
    QFETCH(QString, stem);
    QFETCH(QStringList, classes);
    QWidget* w = openWindow(id);
    fillInputs(w);
    // Must follow fillInputs, which would otherwise put a placeholder into the box when the row is
    // empty.
    BoxText::set(control(w, rowBox), row);
    click(w, "按钮1");
    const QString module = output(w);
    const auto tokens = [&](const QString& pattern) {
        QStringList found;
        // Matches whole names only: no word character or hyphen before, no word character after.
        // Without the last condition "hnlpm3a0239" would also be counted inside "hnlpm3a02397" and
        // "hnlpm3a02398".
        const QRegularExpression re(QStringLiteral("(?<![\\w-])(") + pattern + QStringLiteral(")(?!\\w)"));
        for (const auto& m : re.globalMatch(module)) found << m.captured(1);
        return found;
    };
    // Collects every name that begins with the stem, once each. Equality with the expected list
    // then shows both that no class is missing and that no other exists.
    QStringList all = tokens(QRegularExpression::escape(stem) + QStringLiteral("\\w*"));
    all.removeDuplicates();
    all.sort();
    QStringList sorted = classes;
    sorted.sort();
    QCOMPARE(all, sorted);
    for (const QString& cls : classes) {
        QCOMPARE(tokens(QRegularExpression::escape(cls)).size(), 3);
        // The total of three does not say where the uses stand, so the trigger and node entries
        // are looked for separately.
        QVERIFY2(module.contains(QStringLiteral("'trigger':'.") + cls + u'\''), qPrintable(cls));
        QVERIFY2(module.contains(QStringLiteral("'node':'.") + cls + u'\''), qPrintable(cls));
    }
}

void EffectModulesTest::emptyHeightStillCopies() {
    QWidget* w = openWindow(WindowId::FlipRowPlainGenerator);
    fillInputs(w);
    // Emptied after fillInputs, which would write a placeholder into an empty box.
    BoxText::set(control(w, "图片尺寸高"), QString());
    click(w, "按钮1");
    const QString module = output(w);
    // The empty text is inserted as it is, leaving "height:px" in six places; no number is
    // substituted for it.
    QCOMPARE(module.count(QStringLiteral("height:px\"")), 6);
    QVERIFY(!module.contains(QStringLiteral("height:1")));
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.messageTexts(), QStringList{taobao});
}

void EffectModulesTest::blindsSlicesRunTheirDurationsAndPositions() {
    QWidget* w = openWindow(WindowId::BlindsGenerator);
    fillInputs(w);
    // An unusual width, so that its digits would be recognisable if the box had any effect on the
    // module.
    BoxText::set(control(w, "图片尺寸长"), QStringLiteral("700"));
    click(w, "按钮1");
    const QString module = output(w);
    QStringList durations, positions;
    static const QRegularExpression duration(QStringLiteral("'duration':'([^']*)'"));
    static const QRegularExpression position(QStringLiteral("background-position:(-?\\d+)px 0px;"));
    for (const auto& m : duration.globalMatch(module)) durations << m.captured(1);
    for (const auto& m : position.globalMatch(module)) positions << m.captured(1);
    // The tenth step reads "1", not "1.0". The parentheses keep the macro from splitting the
    // braced list at its commas.
    QCOMPARE(durations, (QStringList{"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1"}));
    QStringList expectedPositions;
    // Each position is expected twice in succession: slice 0 gives 0 and 0, slice 1 gives -99 and
    // -99, and slice 9 gives -891 twice.
    for (int i = 0; i < 10; ++i) expectedPositions << QString::number(-99 * i) << QString::number(-99 * i);
    QCOMPARE(positions, expectedPositions);
    // The width box is shown but the module is always ten 99-pixel slices.
    QVERIFY(module.startsWith(QStringLiteral("<div style=\"width:990px;display:block;height:400px;\">")));
    QVERIFY(!module.contains(QStringLiteral("700")));
}

void EffectModulesTest::colourSelectorsWriteWebColour_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("box");
    // Each row pairs a selector with the box it must write to, so crossed connections between the
    // four selectors of one window are caught.
    QTest::newRow("row background") << "FlipRowGenerator"
                                    << "颜色选择器1"
                                    << "背景颜色";
    QTest::newRow("price line") << "FlipRowGenerator"
                                << "颜色选择器2"
                                << "编辑框50";
    QTest::newRow("sales line") << "FlipRowGenerator"
                                << "颜色选择器3"
                                << "右侧字颜色";
    QTest::newRow("card colour") << "FlipRowGenerator"
                                 << "颜色选择器4"
                                 << "左侧字颜色";
    QTest::newRow("enlarge background") << "HoverEnlargeGenerator"
                                        << "颜色选择器1"
                                        << "背景图颜色";
}

void EffectModulesTest::colourSelectorsWriteWebColour() {
    QFETCH(QString, id);
    QFETCH(QString, selector);
    QFETCH(QString, box);
    QWidget* w = openWindow(id);
    // The low byte 56 is red, then 34 green and 12 blue, so the web colour reads in reverse as
    // "#563412".
    control<ColorSelector>(w, selector)->choose(0x123456);
    QCOMPARE(BoxText::get(control(w, box)), QStringLiteral("#563412"));
    // A second choice replaces the first text entirely, and 5 is padded to "05" with zero green
    // and blue.
    control<ColorSelector>(w, selector)->choose(0x000005);
    QCOMPARE(BoxText::get(control(w, box)), QStringLiteral("#050000"));
}

VANTRELO_TEST_MAIN(EffectModulesTest)
#include "tst_effectmodules.moc"
