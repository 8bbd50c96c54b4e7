/*
 * Drives four generator windows through their controls and checks the module text they build. Most
 * tests follow one path: open a window by id, fill its input boxes, click 按钮1, then read the
 * result from 编辑框2. The template stands in 编辑框1, and words() lists the placeholder words in it
 * that the inputs replace. The expected strings rely on fillInputs giving a box its own object
 * name in square brackets, so a misplaced value shows which box it came from. Messages gather in
 * the shared env and the clipboard is process-wide, so tests set or clear them before the step
 * they measure.
 */
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "EffectTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

using namespace EffectTest;

namespace {
// Shared by the five masks and hover border rows. The other two windows use a comma and slightly
// different wording, so their texts are spelled out in the tables.
const QString pasteMessage = QStringLiteral("生成成功！并且已经复制到黏贴板！直接黏贴到网店即可！");
// Indexed from 0, so product k uses ordinals[k - 1]. Eight characters cover the largest window; a
// ninth product would read past the end.
const QString ordinals = QStringLiteral("一二三四五六七八");

QString output(const QWidget* w) { return BoxText::get(control(w, "编辑框2")); }
// Box names count from nothing: product 1 has no suffix, product 2 has "1" and product 8 has "7".
// The template words count from 1, so the two numberings are off by one.
QString suffix(int k) { return k == 1 ? QString() : QString::number(k - 1); }

// The placeholder words of each window, as the seller's inputs replace them.
QStringList words(const QString& id) {
    QStringList out;
    if (id == QLatin1String(WindowId::FivePictureMaskGenerator) ||
        id == QLatin1String(WindowId::HoverBorderGenerator)) {
        // Two words per product, which gives 8 for the hover border and 10 for the five masks.
        const int n = id == QLatin1String(WindowId::HoverBorderGenerator) ? 4 : 5;
        for (int k = 0; k < n; ++k)
            out << u'第' + ordinals[k] + QStringLiteral("个图片")
                << u'第' + ordinals[k] + QStringLiteral("个链接");
    } else if (id == QLatin1String(WindowId::PictureFlip950Generator)) {
        // Five words for each of eight products, 40 in all. Within one window no word is part of
        // another, so replacing or removing one leaves the others whole.
        for (int k = 0; k < 8; ++k)
            for (const char* w : {"个图片正面", "个图片反面", "个商品链接", "个图片商品名称", "个商品价格"})
                out << u'第' + ordinals[k] + QString::fromUtf8(w);
    } else {
        // Three products with five plain words and three reasons each: 3 * (5 + 3) = 24.
        for (int k = 1; k <= 3; ++k) {
            for (const char* w : {"图片", "链接", "标题", "原价", "现价"})
                out << QString::fromUtf8(w) + QString::number(k);
            // The product number comes first here, while the box names put the reason number
            // first: 宝贝1理由2 is reason 2 of product 1, and the box for reason 2 is named 编辑框_推荐2理由
            // plus the product suffix.
            for (int j = 1; j <= 3; ++j) out << QStringLiteral("宝贝%1理由%2").arg(k).arg(j);
        }
    }
    return out;
}

}  // namespace

// QtTest runs the private slots and pairs a slot with the one of the same name ending in _data,
// calling it once per row. A new table test therefore needs both slots, and the QFETCH names and
// types must match the added columns.
class TemplateFillTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and after each data row, also when a check
    // failed, so one row's messages do not reach the next.
    void cleanup() { env.reset(); }

    void windows_data();
    void windows();
    // This slot and the other one-line _data slot share windowTable, so a window added there is
    // covered by both tests; words() must then know its placeholders as well.
    void everyWordReplaced_data() { windowTable(); }
    void everyWordReplaced();
    void emptyInputsRemoveTheirWords_data() { windowTable(); }
    void emptyInputsRemoveTheirWords();
    void inputsStandWhereTheModuleNeedsThem_data();
    void inputsStandWhereTheModuleNeedsThem();
    void hoverBorderWholeModule();
    void literalsOfTheModule_data();
    void literalsOfTheModule();
    void rowFiveHoldsTheEighthProduct();
    void laterWordsMatchEarlierInputs();
    void copyAndClear_data();
    void copyAndClear();
    void noMessageWhenTheClipboardRefuses();

private:
    void windowTable() {
        QTest::addColumn<QString>("id");
        for (const char* id : {WindowId::FivePictureMaskGenerator, WindowId::PictureFlip950Generator,
                               WindowId::HoverBorderGenerator, WindowId::PromoReasonsGenerator})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    TestEnvironment env;
};

// The inputCount of a row equals the number of words that words() returns for that window, one box
// per word. Change both together when a template gains or loses a placeholder.
void TemplateFillTest::windows_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("inputCount");
    QTest::newRow("five masks") << WindowId::FivePictureMaskGenerator << "五图不规则遮罩" << QSize(607, 564)
                                << pasteMessage << 10;
    QTest::newRow("picture flip") << WindowId::PictureFlip950Generator << "特效模块_950图片翻转特效"
                                  << QSize(667, 619) << "生成成功！并且已经复制到黏贴板，直接复制到网店即可！"
                                  << 40;
    QTest::newRow("hover border") << WindowId::HoverBorderGenerator << "特效模块_触控加边" << QSize(520, 476)
                                  << pasteMessage << 8;
    QTest::newRow("promotion") << WindowId::PromoReasonsGenerator << "促销模板_多个推荐理由"
                               << QSize(830, 486) << "生成成功！并且已经复制到黏贴板，直接黏贴到网店即可！"
                               << 24;
}

void TemplateFillTest::windows() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, message);
    QFETCH(int, inputCount);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    QCOMPARE(inputs(w).size(), inputCount);
    // The empty state has to be checked before fillInputs, and together with the next two checks
    // it shows that opening a window generates nothing and reports nothing.
    for (QWidget* box : inputs(w)) QVERIFY2(BoxText::get(box).isEmpty(), qPrintable(box->objectName()));
    QVERIFY(output(w).isEmpty());
    QVERIFY(env.messages.isEmpty());
    fillInputs(w);
    click(w, "按钮1");
    QCOMPARE(Clipboard::text(), output(w));
    // Comparing the whole list, not just the last text, also catches a second message from the
    // same click.
    QCOMPARE(env.messageTexts(), QStringList{message});
    verifyConfigsParse(output(w));
}

void TemplateFillTest::everyWordReplaced() {
    QFETCH(QString, id);
    QWidget* w = openWindow(id);
    const QString templ = BoxText::get(control(w, "编辑框1"));
    const QStringList all = words(id);
    // Without this check a misspelt word would pass the test below for the wrong reason, because a
    // word that was never in the template is also missing from the module.
    for (const QString& word : all) QVERIFY2(templ.contains(word), qPrintable(word));
    // Values that hold no word of the window (the input names do).
    int n = 0;
    // For instance the box 编辑框_图片标题1 has the word 标题1 in its name, so a value made from that name
    // would trip the check for leftover words. The closing bracket keeps <值1> from being found
    // inside <值12>.
    for (QWidget* box : inputs(w)) BoxText::set(box, QStringLiteral("<值%1>").arg(++n));
    click(w, "按钮1");
    const QString module = output(w);
    for (const QString& word : all) QVERIFY2(!module.contains(word), qPrintable(word));
    for (QWidget* box : inputs(w))
        QVERIFY2(module.contains(BoxText::get(box)), qPrintable(box->objectName()));
    // The template box itself stays as it was.
    QCOMPARE(BoxText::get(control(w, "编辑框1")), templ);
}

void TemplateFillTest::emptyInputsRemoveTheirWords() {
    QFETCH(QString, id);
    QWidget* w = openWindow(id);
    click(w, "按钮1");
    // The expected module is computed from the template itself, so this holds for a changed
    // template too. It also proves that an empty input deletes its word and leaves nothing else
    // behind, such as a blank or the bare placeholder.
    QString stripped = BoxText::get(control(w, "编辑框1"));
    for (const QString& word : words(id)) stripped.remove(word);
    QCOMPARE(output(w), stripped);
}

// Each row names one input and the markup that must surround its value. The square brackets close
// off the name, so [编辑框_正面图] cannot match the value [编辑框_正面图1] of the next product.
void TemplateFillTest::inputsStandWhereTheModuleNeedsThem_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("context");
    // The running number keeps row names apart, since some inputs have two rows with different
    // contexts.
    int n = 0;
    const auto row = [&n](const char* id, const QString& input, const QString& context) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(id, input).arg(++n)))
            << id << input << context;
    };
    const char* five = WindowId::FivePictureMaskGenerator;
    // The box numbers follow no single rule, hence the two tables: cell 1 has picture 3 and link
    // 4, but from cell 2 on the link comes first, as with link 5 and picture 6.
    const QString pictures[] = {"编辑框3", "编辑框6", "编辑框8", "编辑框10", "编辑框12"};
    const QString links[] = {"编辑框4", "编辑框5", "编辑框7", "编辑框9", "编辑框11"};
    for (int k = 1; k <= 5; ++k) {
        row(five, pictures[k - 1], QStringLiteral("data-ks-lazyload=\"[%1]\"").arg(pictures[k - 1]));
        row(five, links[k - 1],
            QStringLiteral("<a data-attr-replace=\"[{'type':'href','desc':'NO%1的连接地址'}]\" href=\"[%2]\" "
                           "target=\"_blank\"")
                .arg(k)
                .arg(links[k - 1]));
    }
    const char* flip = WindowId::PictureFlip950Generator;
    // The image class counts from 1 while the box suffix lags by one, so for k = 8 the context
    // pairs mhyf8 with [编辑框_正面图7].
    for (int k = 1; k <= 8; ++k) {
        const QString s = suffix(k);
        row(flip, "编辑框_正面图" + s,
            QStringLiteral("<img class=\"mhyf%1\" src=\"https://assets.alicdn.com/s.gif\" "
                           "data-ks-lazyload=\"[编辑框_正面图%2]\" "
                           "width=\"232\" height=\"355\" />")
                .arg(k)
                .arg(s));
        row(flip, "编辑框_反面图" + s,
            QStringLiteral("<img src=\"[编辑框_反面图%1]\" width=\"232\" height=\"355\" />").arg(s));
        row(flip, "编辑框_商品链接" + s,
            QStringLiteral("<a href=\"[编辑框_商品链接%1]\" target=\"_blank\"><img class=\"mhyf%2\"")
                .arg(s)
                .arg(k));
        // The single arg call fills both places marked %1, so the link and the back picture are
        // required to belong to the same product. The row before does the same for the front
        // picture through its class.
        row(flip, "编辑框_商品链接" + s,
            QStringLiteral("<a href=\"[编辑框_商品链接%1]\" target=\"_blank\"><img src=\"[编辑框_反面图%1]\"")
                .arg(s));
        row(flip, "编辑框_商品价格" + s,
            QStringLiteral("<span "
                           "style=\"float:left;width:80px;font-size:18px;font-weight:800;\">￥[编辑框_"
                           "商品价格%1]元</span>")
                .arg(s));
        row(flip, "编辑框_商品标题" + s,
            QStringLiteral("<span style=\"float:left;width:140px;\">[编辑框_商品标题%1]</span>").arg(s));
    }
    const char* promo = WindowId::PromoReasonsGenerator;
    // Picture and title have two rows each because the module shows them in two places, with
    // different markup.
    for (int k = 1; k <= 3; ++k) {
        const QString s = suffix(k);
        row(promo, "编辑框_图片地址" + s,
            QStringLiteral("<img src=\"[编辑框_图片地址%1]\" width=\"318\" height=\"318\" />").arg(s));
        row(promo, "编辑框_图片地址" + s,
            QStringLiteral(
                "<img src=\"[编辑框_图片地址%1]\" width=\"80\" height=\"80\" style=\"float: left;\" />")
                .arg(s));
        row(promo, "编辑框_链接地址" + s,
            QStringLiteral("<a href=\"[编辑框_链接地址%1]\" target=\"_blank\">").arg(s));
        row(promo, "编辑框_图片标题" + s, QStringLiteral("商品标题:[编辑框_图片标题%1]</div>").arg(s));
        row(promo, "编辑框_图片标题" + s,
            QStringLiteral("<p style=\"color: #606060;\">[编辑框_图片标题%1]</p>").arg(s));
        row(promo, "编辑框_原价" + s, QStringLiteral("<s>原价:￥[编辑框_原价%1]</s>").arg(s));
        row(promo, "编辑框_现价" + s, QStringLiteral("line-height: 60px;\">￥[编辑框_现价%1]</span>").arg(s));
        // The circled digit follows the reason, not the product. For j = 2 and k = 3 the box is
        // 编辑框_推荐2理由2 and the digit after it is ②.
        for (int j = 1; j <= 3; ++j)
            row(promo, QStringLiteral("编辑框_推荐%1理由%2").arg(j).arg(s),
                QStringLiteral(
                    "line-height: 36px;\">[编辑框_推荐%1理由%2]</span><span style=\"float: left; width: "
                    "30px; "
                    "color: #FF0000; font-size: 18px; line-height: 36px; text-align: center;\">%3</span>")
                    .arg(j)
                    .arg(s)
                    .arg(QStringLiteral("①②③")[j - 1]));
    }
}

// Each input stands in its place in the module, and only as often as the module needs it.
void TemplateFillTest::inputsStandWhereTheModuleNeedsThem() {
    QFETCH(QString, id);
    QFETCH(QString, input);
    QFETCH(QString, context);
    QWidget* w = openWindow(id);
    fillInputs(w);
    click(w, "按钮1");
    // The context must be unique, while the count further down looks at the bare value. Together
    // they catch both a value in the wrong place and a stray extra copy.
    QCOMPARE(output(w).count(context), 1);
    const QString value = BoxText::get(control(w, input));
    int expected = 1;
    if (id == QLatin1String(WindowId::PictureFlip950Generator) &&
        input.startsWith(QStringLiteral("编辑框_商品链接")))
        expected = 2;
    // The picture is used at 318 and at 80 pixels, the title after 商品标题: and in a paragraph of its
    // own. The prefix test covers all three products, whatever their suffix.
    if (id == QLatin1String(WindowId::PromoReasonsGenerator) &&
        (input.startsWith(QStringLiteral("编辑框_图片地址")) ||
         input.startsWith(QStringLiteral("编辑框_图片标题"))))
        expected = 2;
    QCOMPARE(output(w).count(value), expected);
}

void TemplateFillTest::hoverBorderWholeModule() {
    QWidget* w = openWindow(WindowId::HoverBorderGenerator);
    fillInputs(w);
    click(w, "按钮1");
    // The second click must give the same module as the first, which fails if generating appends
    // to the old result or starts from it.
    click(w, "按钮1");
    const QString expected = expectedModule(QStringLiteral("HoverBorderGenerator"));
    // Guards against a missing reference text, since an empty expectation would match an empty
    // output.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(output(w), expected);
    QCOMPARE(Clipboard::text(), expected);
}

// Fixed markup that does not depend on the inputs, with the number of times it must occur. Line
// breaks in the literals are \r\n, so the text read from the output box has to keep its carriage
// returns; &#13;&#10; is literal text inside attributes.
void TemplateFillTest::literalsOfTheModule_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("count");
    const auto row = [](const char* id, const char* name, const QString& literal, int count) {
        QTest::newRow(name) << id << literal << count;
    };
    const char* five = WindowId::FivePictureMaskGenerator;
    row(five, "five: nested frame",
        "<div class=\"bd\"><div class=\"custom-area\"><div class=\"box\" data-spm=\"", 1);
    row(five, "five: inner frame",
        "\"><div class=\"shop-custom no-border\"><div class=\"bd\"><div class=\"custom-area\"><div "
        "class=\"custom-area\"><div style=\"height: 470px;\">",
        1);
    row(five, "five: tabs",
        "data-widget-type=\"Tabs\" data-widget-config=\"{'effect': 'fade', 'circular': true , "
        "'navCls':'toseise',"
        "'easing':'elasticOut','activeTriggerCls':'odslos','contentCls':'piaofu'}\"",
        1);
    row(five, "five: stage", "width: 950px; height: 470px; display: block; z-index: 99; cursor: pointer;", 1);
    row(five, "five: cell frames",
        "style=\"border: 1px solid rgb(206, 206, 206); cursor: pointer; opacity: 0.99;\"", 5);
    row(five, "five: popups to the top right", "'offset':[0,0],'points':['tr','tr']}}", 5);
    row(five, "five: masks translucent", "opacity: 0.7;\">", 5);
    // The masks are 2 pixels larger than their cells both ways, as much as a 1 pixel frame adds.
    // With the 10 pixel margins the sizes fill the stage: 230 + 10 + 470 + 10 + 230 = 950 across
    // and 230 + 10 + 230 = 470 down.
    row(five, "five: cell 1", "<div style=\"float: left; width: 228px; height: 468px;\">", 1);
    row(five, "five: picture 1", "style=\"width: 228px; height: 463px;\"", 1);
    row(five, "five: mask 1", "width: 230px; height: 470px; background: rgb(0, 102, 255);", 1);
    row(five, "five: cell 2", "width: 468px; height: 228px; margin-left: 10px;\"", 1);
    row(five, "five: mask 2", "width: 470px; height: 230px; background: rgb(0, 153, 51);", 1);
    // Found once although cell 4 has the same size, because there margin-top stands between the
    // height and margin-left. The same difference separates cells 2 and 5.
    row(five, "five: cell 3", "width: 228px; height: 228px; margin-left: 10px;\"", 1);
    row(five, "five: mask 3", "width: 230px; height: 230px; background: rgb(255, 255, 0);", 1);
    row(five, "five: cell 4", "width: 228px; height: 228px; margin-top: 10px; margin-left: 10px;\"", 1);
    row(five, "five: mask 4", "width: 230px; height: 230px; background: rgb(204, 102, 0);", 1);
    row(five, "five: cell 5", "width: 468px; height: 228px; margin-top: 10px; margin-left: 10px;\"", 1);
    row(five, "five: mask 5", "width: 470px; height: 230px; background: rgb(204, 0, 0);", 1);
    // One fewer than the links: the module describes four of its five pictures.
    row(five, "five: described pictures", "'type':'data-ks-lazyload'", 4);
    row(five, "five: described links", "'type':'href'", 5);
    const char* flip = WindowId::PictureFlip950Generator;
    row(flip, "flip: start",
        "<div class=\"skin-box-bd clear-fix\">\r\n<span>\r\n<div align=\"center\" style=\"height:750px;\">",
        1);
    row(flip, "flip: tabs",
        "data-widget-config=\"{'navCls':'toseise',&#13;&#10;'activeTriggerCls':'odslos',&#13;&#10;'"
        "contentCls':'piaofu',"
        "&#13;&#10;'effect':'fade',&#13;&#10;'circular':true}\"",
        1);
    row(flip, "flip: stage",
        "<div style=\"width:950px;height:750px;background:#FFFFFF;\">\r\n<div class=\"aaa\">", 1);
    row(flip, "flip: table", "<table width=\"950\" height=\"750\"", 1);
    row(flip, "flip: rows",
        "<div style=\"width:950px;text-align:center;line-height:25px;font-size:12px;margin-bottom:5px;\">",
        2);
    // Two rows of four columns: three with a 7 pixel margin and a last one without, so 6 and 2 in
    // total. The width is 4 * 232 + 3 * 7 = 949, which fits into 950.
    row(flip, "flip: columns", "<ul style=\"width:232px;margin-right:7px;float:left;\">", 6);
    row(flip, "flip: last columns", "<ul style=\"width:232px;margin-right:0px;float:right;\">", 2);
    row(flip, "flip: price lines", "<li style=\"background:#FFFFFF;height:25px;margin-top:3px;\">", 8);
    row(flip, "flip: popups",
        "<div class=\"J_TWidget hidden\" style=\"z-index:99;\" data-widget-type=\"Popup\"", 8);
    row(flip, "flip: popups centred", "'offset':[0,0],'points':['cc','cc']}}", 8);
    row(flip, "flip: spacers", "</div>\r\n<div>&nbsp;</div>", 8);
    const char* hover = WindowId::HoverBorderGenerator;
    row(hover, "hover: frames", "rgb(29,29,29) 6px solid", 16);
    row(hover, "hover: cells with gap", "height: 350px; margin-right: 6px\"", 3);
    const char* promo = WindowId::PromoReasonsGenerator;
    // The class given for triggerCls and navCls is the one on the trigger list checked further
    // down, so the two literals have to change together.
    row(promo, "promo: carousel",
        "<div class=\"J_TWidget\" style=\"margin: 0px; padding: 5px; border: 1px solid rgb(204, 204, 204); "
        "width: "
        "938px;\" data-widget-type=\"Carousel\" data-widget-config=\"{'contentCls': "
        "'slide-kun13630709901241content',&#13;&#10;'triggerCls': "
        "'slide-kun13630709901241triggers',&#13;&#10;'navCls': "
        "'slide-kun13630709901241triggers',&#13;&#10;'triggerType': 'mouse',&#13;&#10;'effect': "
        "'none',&#13;&#10;'steps': "
        "1,&#13;&#10;'autoplay': true,&#13;&#10;'circular': true}\">",
        1);
    // The 637 pixels here and the 300 of the trigger list make 937, one less than the carousel's
    // 938. Inside an item the columns take 300 + 330 = 630 of the 637.
    row(promo, "promo: window", "<div style=\"float: left; width: 637px; height: 320px; overflow: hidden;\">",
        1);
    row(promo, "promo: items", "<li style=\"width: 637px; height: 320px;\">", 3);
    row(promo, "promo: left columns", "<div style=\"float: left; width: 300px;\">", 3);
    row(promo, "promo: right columns", "<div style=\"float: right; width: 330px;\">", 3);
    row(promo, "promo: rush price", ">抢购价</span>", 3);
    row(promo, "promo: heading", ">推荐理由:</p>", 3);
    row(promo, "promo: reasons", "width: 260px;", 9);
    row(promo, "promo: triggers",
        "<ul class=\"slide-kun13630709901241triggers\" style=\"float: right; width: 300px; height: 320px; "
        "margin-top: 20px;\">",
        1);
    // The first trigger has no top margin, so the three take 3 * 83 + 2 * 10 = 269 of the list's
    // 320 pixels.
    row(promo, "promo: first trigger", "<li style=\"width: 300px; height: 83px;\">", 1);
    row(promo, "promo: later triggers", "<li style=\"width: 300px; height: 83px; margin-top: 10px;\">", 2);
    row(promo, "promo: blue bars", "width: 2px; height: 83px;", 3);
}

void TemplateFillTest::literalsOfTheModule() {
    QFETCH(QString, id);
    QFETCH(QString, literal);
    QFETCH(int, count);
    QWidget* w = openWindow(id);
    fillInputs(w);
    click(w, "按钮1");
    QCOMPARE(output(w).count(literal), count);
}

// Rows "5" to "8" run backwards: the row labelled "5" is the eighth product, the rightmost
// of the second row.
void TemplateFillTest::rowFiveHoldsTheEighthProduct() {
    QWidget* w = openWindow(WindowId::PictureFlip950Generator);
    QLabel* five = nullptr;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("5")) five = label;
    QVERIFY(five);
    // Suffix 7 is product 8, and suffix 4 in the next check is product 5, which must lie lower in
    // the window. The y values are comparable only while label and boxes share a parent.
    QCOMPARE(control(w, "编辑框_商品标题7")->y(), five->y());
    QVERIFY(control(w, "编辑框_商品标题4")->y() > five->y());
    for (int k = 1; k <= 8; ++k)
        BoxText::set(control(w, "编辑框_商品标题" + suffix(k)), QStringLiteral("名称%1").arg(k));
    click(w, "按钮1");
    const QString module = output(w);
    // The marker opens a product row, so searching again one character past the first hit gives
    // the second row. The first right-floated column after that is the fourth in the row, product
    // 4 + 4 = 8.
    const qsizetype second = module.indexOf(QStringLiteral("margin-bottom:5px;\">"),
                                            module.indexOf(QStringLiteral("margin-bottom:5px;\">")) + 1);
    const qsizetype last = module.indexOf(QStringLiteral("margin-right:0px;float:right;"), second);
    // indexOf returns -1 when nothing is found, so this stops the test before a bad position is
    // used to cut out the column.
    QVERIFY(second > 0 && last > second);
    const QString column = module.mid(last, module.indexOf(QStringLiteral("</ul>"), last) - last);
    QVERIFY(column.contains(QStringLiteral("class=\"mhyf8\"")));
    QVERIFY(column.contains(QStringLiteral(">名称8</span>")));
    for (int k = 1; k <= 8; ++k) QCOMPARE(module.count(QStringLiteral(">名称%1</span>").arg(k)), 1);
}

// A later word in an earlier input is replaced too; an earlier word in a later input is not.
void TemplateFillTest::laterWordsMatchEarlierInputs() {
    QWidget* w = openWindow(WindowId::PromoReasonsGenerator);
    // Words are replaced one after another over the whole text. 图片1 puts 标题2 into two places, and
    // the later step for 标题2 turns these into T2 along with its own two places, which makes 4.
    BoxText::set(control(w, "编辑框_图片地址"), QStringLiteral("标题2"));
    BoxText::set(control(w, "编辑框_图片标题1"), QStringLiteral("T2"));
    // This is the title of product 3. By the time 标题3 is replaced, the step for 图片1 is over, so
    // both copies of the inserted text survive.
    BoxText::set(control(w, "编辑框_图片标题2"), QStringLiteral("图片1"));
    click(w, "按钮1");
    const QString module = output(w);
    QCOMPARE(module.count(QStringLiteral("T2")), 4);
    QCOMPARE(module.count(QStringLiteral("图片1")), 2);
    QVERIFY(!module.contains(QStringLiteral("标题2")));
}

// The five masks window has no row because it lacks 按钮2. The hover border window repeats its
// generating message on copying, while the other two drop the part about generating.
void TemplateFillTest::copyAndClear_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("copyMessage");
    QTest::newRow("picture flip") << WindowId::PictureFlip950Generator
                                  << "已经复制到黏贴板，直接复制到网店即可！";
    QTest::newRow("hover border") << WindowId::HoverBorderGenerator << pasteMessage;
    QTest::newRow("promotion") << WindowId::PromoReasonsGenerator << "已经复制到黏贴板，直接黏贴到网店即可！";
}

void TemplateFillTest::copyAndClear() {
    QFETCH(QString, id);
    QFETCH(QString, copyMessage);
    QWidget* w = openWindow(id);
    // A known text makes it visible whether a click wrote to the clipboard.
    Clipboard::setText(QStringLiteral("old"));
    click(w, "按钮2");
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));  // nothing generated, nothing copied
    QCOMPARE(env.messageTexts(), QStringList());
    fillInputs(w);
    click(w, "按钮1");
    const QString module = output(w);
    // Drops the message from generating, so that the next comparison sees just the one from
    // clearing.
    env.messages.clear();
    click(w, "按钮3");
    QCOMPARE(env.messageTexts(), QStringList{QStringLiteral("成功！")});
    for (QWidget* box : inputs(w)) QVERIFY2(BoxText::get(box).isEmpty(), qPrintable(box->objectName()));
    // Clearing empties the inputs but keeps the generated module, which can still be copied
    // afterwards.
    QCOMPARE(output(w), module);
    // Generating had already copied the module, so without this reset the check would pass even if
    // 按钮2 did nothing.
    Clipboard::setText(QStringLiteral("old"));
    click(w, "按钮2");
    QCOMPARE(Clipboard::text(), module);
    QCOMPARE(env.lastMessage(), copyMessage);
}

void TemplateFillTest::noMessageWhenTheClipboardRefuses() {
    QWidget* w = openWindow(WindowId::FivePictureMaskGenerator);
    // This window has no separate copy button, so generating is its one way to the clipboard.
    QVERIFY(!control<QPushButton>(w, "按钮2"));
    QCOMPARE(control<QPushButton>(w, "按钮1")->text(), QStringLiteral("确认生成"));
    fillInputs(w);
    Clipboard::setText(QStringLiteral("old"));
    Clipboard::setRefusing(true);
    click(w, "按钮1");
    // Turned off before the checks, because a failing check returns from the function at once and
    // would leave the clipboard refusing for later tests.
    Clipboard::setRefusing(false);
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(Clipboard::text(), QStringLiteral("old"));
    // The module still reaches the output box when copying fails; 编辑框12 is the picture of cell 5,
    // the last one.
    QVERIFY(output(w).contains(QStringLiteral("[编辑框12]")));
}

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the generated meta-object code is not compiled in and linking fails.
VANTRELO_TEST_MAIN(TemplateFillTest)
#include "tst_templatefill.moc"
