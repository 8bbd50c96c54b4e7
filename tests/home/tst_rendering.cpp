// suite-label: webengine
// The generated modules parsed by a browser engine: the elements the widgets look for are there.
#include <QCheckBox>
#include <QSignalSpy>
#include <QWebEnginePage>

#include "HomeTestKit.h"
#include "TestMain.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

// Each test produces code in a generator window, loads it with load() and asks the page about it
// with evaluate(). Attributes are read with getAttribute(), which returns them as written; the
// pictures named here need not exist. The single page is shared, and every load replaces what the
// test before it left.
class RenderingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { env.reset(); }

    void carouselStructure();
    void codeModuleCarouselStructure();
    void flipPosterStructure();
    void navigationRulesParse_data();
    void navigationRulesParse();

private:
    // Loads the markup as the body of a page; false when it did not load.
    bool load(const QString& body);
    QVariant evaluate(const QString& script);

    TestEnvironment env;
    std::unique_ptr<QWebEnginePage> page;
};

// Made once for the whole run and released together with the test object.
void RenderingTest::initTestCase() { page = std::make_unique<QWebEnginePage>(); }

bool RenderingTest::load(const QString& body) {
    // setHtml() returns before the page is ready. The spy has to exist before that call, or the
    // signal could be missed.
    QSignalSpy loaded(page.get(), &QWebEnginePage::loadFinished);
    // The doctype puts the engine in standards mode. Nothing else is in the body, so counts of its
    // children and style sheets refer to the generated code alone.
    page->setHtml(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>") + body +
                  QStringLiteral("</body></html>"));
    // False both when twenty seconds pass without the signal and when the signal itself reports a
    // failure.
    return loaded.wait(20000) && loaded.first().first().toBool();
}

// Makes the asynchronous runJavaScript() look like a plain call: the callback stores the value,
// and qWaitFor() keeps events running until it has. After ten seconds without an answer there is a
// warning and an invalid QVariant, which reads as 0 or an empty string.
QVariant RenderingTest::evaluate(const QString& script) {
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000)) qWarning("script did not finish: %s", qPrintable(script));
    return result;
}

void RenderingTest::carouselStructure() {
    QWidget* w = openWindow(WindowId::FullScreenCarouselGenerator);
    // Numbered links and pictures let the later checks tell which slide ended up where.
    for (int k = 1; k <= 3; ++k) {
        setBox(w, QStringLiteral("商品链接%1").arg(k), QStringLiteral("http://item/%1").arg(k));
        setBox(w, QStringLiteral("大图链接%1").arg(k), QStringLiteral("p%1.jpg").arg(k));
        setBox(w, QStringLiteral("小图链接%1").arg(k), QStringLiteral("t%1.jpg").arg(k));
    }
    QTest::mouseClick(control<QCheckBox>(w, "选择框1"), Qt::LeftButton);
    clickButton(w, "按钮1个图");  // builds the countdown
    // Adds slides 1 to 3 after the single slide 1 of the line before, so the list holds 1, 1, 2,
    // 3. The code puts the newest first, which gives the order 3, 2, 1, 1 expected below.
    clickButton(w, "按钮3个图");
    clickButton(w, "按钮4");
    QVERIFY(load(boxText(w, "编辑框5")));
    const QString config = evaluate(
                               "document.querySelector('.ostrel "
                               "[data-widget-type=Carousel].J_TWidget').getAttribute('data-widget-config')")
                               .toString();
    // The class names in this configuration are the ones the widget looks up, so the checks that
    // follow search for the same names: ostrelwangmeng for the slides, tamsel-taobao-com for the
    // thumbnails and prev for the arrow.
    QCOMPARE(config,
             QStringLiteral("{'effect':'none','easing':'easeNone','interval':5,'duration':0.7,"
                            "'contentCls':'ostrelwangmeng','navCls':'tamsel-taobao-com','prevBtnCls':'prev',"
                            "'nextBtnCls':'next','viewSize':[1920],'circular':true,'autoplay':true}"));
    const QString carousel = "document.querySelector('[data-widget-type=Carousel]')";
    // With :scope only direct children count, so a popup nested deeper in a slide would not be
    // mistaken for one of the two arrows.
    QCOMPARE(evaluate(carousel + ".querySelectorAll(':scope > [data-widget-type=Popup]').length").toInt(), 2);
    QCOMPARE(evaluate(carousel +
                      ".querySelector(':scope > [data-widget-type=Popup] .prev img').getAttribute('src')")
                 .toString(),
             boxText(w, "左箭头"));
    QCOMPARE(evaluate(carousel + ".querySelectorAll(':scope > .niubi1920 > ul.ostrelwangmeng > li').length")
                 .toInt(),
             4);
    QCOMPARE(
        evaluate(carousel + ".querySelector('ul.ostrelwangmeng > li > a').getAttribute('href')").toString(),
        QStringLiteral("http://item/3"));
    // Four slides, each with its own countdown, make 40 cells, which is ten for each slide.
    QCOMPARE(evaluate("document.querySelectorAll('ul.ostrelwangmeng > li > .footer-more-trigger > "
                      "[data-widget-type=Countdown] .ks-countdown-run > div').length")
                 .toInt(),
             40);
    QCOMPARE(evaluate(carousel + ".querySelectorAll(':scope > .footer-more-trigger > .footer-more-trigger > "
                                 "ul.tamsel-taobao-com > li > img').length")
                 .toInt(),
             4);
    QCOMPARE(evaluate("Array.from(document.querySelectorAll('ul.tamsel-taobao-com img')).map(i => "
                      "i.getAttribute('src')).join(',')")
                 .toString(),
             QStringLiteral("t3.jpg,t2.jpg,t1.jpg,t1.jpg"));
    // The computed style shows that the engine understood the declaration; the attribute text
    // would look right even if the style had been rejected.
    QCOMPARE(evaluate("getComputedStyle(document.querySelector('ul.tamsel-taobao-com img')).borderTopStyle")
                 .toString(),
             QStringLiteral("solid"));
    QCOMPARE(
        evaluate("getComputedStyle(document.querySelector('ul.tamsel-taobao-com img')).opacity").toString(),
        QStringLiteral("0.9"));
}

void RenderingTest::codeModuleCarouselStructure() {
    QWidget* w = openWindow(WindowId::CodeModuleCarouselGenerator);
    // The same three boxes are used again for each slide, and 按钮1 adds what they hold at that
    // moment. The code itself is written once, by 按钮4, after both slides are in.
    for (const char* slide : {"A", "B"}) {
        setBox(w, "编辑框_代码1", QStringLiteral("<div class=\"pasted\">%1</div>").arg(slide));
        setBox(w, "编辑框_代码2", QStringLiteral("t%1.jpg").arg(slide));
        setBox(w, "编辑框_代码3", slide);
        clickButton(w, "按钮1");
    }
    clickButton(w, "按钮4");
    QVERIFY(load(boxText(w, "编辑框5")));
    const QString carousel = "document.querySelector('.tanchudiv [data-widget-type=Carousel]')";
    QVERIFY(
        evaluate(carousel + ".getAttribute('data-widget-config')").toString().contains("'effect':'scrollx'"));
    QCOMPARE(evaluate(carousel + ".querySelectorAll(':scope > [data-widget-type=Popup]').length").toInt(), 2);
    // The pasted markup must arrive as real elements and not as escaped text. Slide B was added
    // last and therefore comes first.
    QCOMPARE(
        evaluate(
            "Array.from(document.querySelectorAll('.ux1920 > ul.taobao-pellmora-com > li .pasted')).map(e => "
            "e.textContent).join(',')")
            .toString(),
        QStringLiteral("B,A"));
    QCOMPARE(evaluate(carousel + ".querySelectorAll('ul.taobaopellmora-com > li img').length").toInt(), 2);
    // Every block the head opens is closed by the tail: nothing spills out of the layout block.
    QCOMPARE(evaluate("document.body.children.length").toInt(), 1);
}

void RenderingTest::flipPosterStructure() {
    QWidget* w = openWindow(WindowId::FlipPosterGenerator);
    setBox(w, "正面图", "front.jpg");
    setBox(w, "反面图", "back.jpg");
    setBox(w, "链接地址", "http://item/9");
    clickButton(w, "按钮1");
    QVERIFY(load(boxText(w, "编辑框13")));
    const QString carousel = "document.querySelector('.piao1363578252975fu > [data-widget-type=Carousel]')";
    // The sizes are left at their defaults. The engine reads the shift of 485 as -485px, and it
    // accepts the line break that the template puts between "height:" and the number.
    QCOMPARE(evaluate(carousel + ".style.left").toString(), QStringLiteral("-485px"));
    QCOMPARE(evaluate(carousel + ".querySelector('.a0').style.height").toString(), QStringLiteral("500px"));
    // The picture addresses are in data-ks-lazyload and not in src. The front picture sits in the
    // link of .a0, the back one in the popup inside it.
    QCOMPARE(
        evaluate(carousel + ".querySelector('.a0 > span a img').getAttribute('data-ks-lazyload')").toString(),
        QStringLiteral("front.jpg"));
    QCOMPARE(evaluate(carousel +
                      ".querySelector('.a0 [data-widget-type=Popup] img').getAttribute('data-ks-lazyload')")
                 .toString(),
             QStringLiteral("back.jpg"));
    QCOMPARE(
        evaluate(carousel + ".querySelectorAll('ul.slide-kun1363578252975triggers > li').length").toInt(), 2);
    QCOMPARE(evaluate("document.querySelector('.piao1363578252975fu').style.height").toString(),
             QStringLiteral("460px"));
    // A closing tag too many would end the outer block early and leave the rest beside it as
    // further children of the body.
    QCOMPARE(evaluate("document.body.children.length").toInt(), 1);
}

void RenderingTest::navigationRulesParse_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("rules");
    // 28 rules and the comment; the picture rules write row 9 twice.
    QTest::newRow("pictures") << WindowId::NavBarPictureCssGenerator << "编辑框37" << 29;
    QTest::newRow("colours") << WindowId::NavBarColorCssGenerator << "编辑框17" << 28;
}

// The engine drops a rule it cannot read, so a broken selector or a lost brace shows up as a
// different number of rules.
void RenderingTest::navigationRulesParse() {
    QFETCH(QString, id);
    QFETCH(QString, output);
    QFETCH(int, rules);
    QWidget* w = openWindow(id);
    // Both windows get the same text in this box, including the one that expects a picture address
    // there.
    setBox(w, "导航背景图", "#123456");
    setBox(w, "导航文字颜色", "#FF0000");
    clickButton(w, "按钮1");
    QVERIFY(load("<style>" + boxText(w, output) + "</style>"));
    QCOMPARE(evaluate("document.styleSheets[0].cssRules.length").toInt(), rules);
    // The number alone would not show where the sheet begins, so the first selector is checked as
    // well.
    QCOMPARE(evaluate("document.styleSheets[0].cssRules[0].selectorText").toString(),
             QStringLiteral(".skin-box-bd"));
}

VANTRELO_TEST_MAIN(RenderingTest)
#include "tst_rendering.moc"
