/*
 * Presses copy buttons across many windows, once with an empty box and once with code in it. The
 * data function expands a table of window, button and box names into two rows per entry. The test
 * opens the window, writes the box directly so that no generator has to run, puts a known text on
 * the clipboard and clicks. An empty box must leave that text and show no message; a filled one
 * must replace it with exactly the box's content.
 */
#include <QPushButton>
#include <QTest>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "platform/Clipboard.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

// Every copy button of the program: a copy with nothing in its box must not wipe what the
// seller has on the clipboard, nor say that it copied.
class CopyButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { env.reset(); }

    void copyButtons_data();
    void copyButtons();

private:
    TestEnvironment env;
};

void CopyButtonsTest::copyButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("code");

    // Window ids are read as Latin-1 and control names as UTF-8, since the control names contain
    // Chinese characters.
    struct Button {
        const char* window;
        const char* button;
        const char* box;
    };
    // A window appears once for each of its copy buttons. Two buttons may share a box, as 按钮3 and
    // 按钮6 of MessengerOnlineCodeBuilder do with 编辑框13; the window and button together must stay
    // unique to keep the row names distinct.
    const Button buttons[] = {
        {WindowId::FullScreenCarouselGenerator, "按钮5", "编辑框5"},
        {WindowId::SinglePosterGenerator, "按钮5", "编辑框5"},
        {WindowId::CodeModuleCarouselGenerator, "按钮5", "编辑框5"},
        {WindowId::CardCarouselGenerator, "按钮7", "编辑框42"},
        {WindowId::LeftRightCarouselGenerator, "按钮_复制", "替换文件编辑框_商品左右展示轮播"},
        {WindowId::ServiceBar950Generator3, "按钮2", "输出框"},
        {WindowId::FloatingServiceGenerator, "按钮2", "编辑框2"},
        {WindowId::FloatingServiceGenerator, "按钮4", "编辑框5"},
        {WindowId::PictureFlip950Generator, "按钮2", "编辑框2"},
        {WindowId::PromoReasonsGenerator, "按钮2", "编辑框2"},
        {WindowId::HoverBorderGenerator, "按钮2", "编辑框2"},
        {WindowId::SlideCaptionSample, "按钮1", "编辑框1"},
        {WindowId::ShopSignBackgroundMaker, "按钮1", "编辑框_RGB"},
        {WindowId::ShopSignBackgroundMaker, "按钮2", "编辑框_10"},
        {WindowId::ShopSignBackgroundMaker, "按钮3", "编辑框_16"},
        {WindowId::ColorPickerForCarousel, "按钮3", "编辑框_16"},
        {WindowId::ColorPickerForBlocks, "按钮3", "编辑框_16"},
        {WindowId::ShopFavoriteCodeBuilder, "按钮2", "编辑框6"},
        {WindowId::MessengerOnlineCodeBuilder, "按钮2", "旺旺在线2_代码编辑框汇总"},
        {WindowId::MessengerOnlineCodeBuilder, "按钮3", "编辑框13"},
        {WindowId::MessengerOnlineCodeBuilder, "按钮4", "编辑框15"},
        {WindowId::MessengerOnlineCodeBuilder, "按钮6", "编辑框13"},
        {WindowId::MessengerOnlineCodeBuilder, "按钮7", "旺旺在线1_代码编辑框汇总"},
        {WindowId::MessengerOnlineCodeBuilder, "按钮5", "编辑框14"},
        {WindowId::ItemCodesOneClickBuilder, "按钮2", "分享网址_编辑框代码汇总"},
        {WindowId::ItemCodesOneClickBuilder, "按钮3", "收藏网址_编辑框汇总代码"},
        {WindowId::ItemCodesOneClickBuilder, "按钮4", "加入购物车_编辑框代码汇总"},
        {WindowId::PictureLinkReplacer, "按钮1", "编辑框3"},
        {WindowId::ItemDetailFetcher, "按钮_复制", "编辑框_内容"},
    };
    for (const Button& b : buttons) {
        const QString name =
            QStringLiteral("%1 %2").arg(QLatin1String(b.window), QString::fromUtf8(b.button));
        QTest::newRow(qPrintable(name + QStringLiteral(", empty box")))
            << QString::fromLatin1(b.window) << QString::fromUtf8(b.button) << QString::fromUtf8(b.box)
            << QString();
        // The sample has a CR LF and Chinese characters, so a copy that changes line ends or
        // encoding fails the comparison.
        QTest::newRow(qPrintable(name + QStringLiteral(", code in the box")))
            << QString::fromLatin1(b.window) << QString::fromUtf8(b.button) << QString::fromUtf8(b.box)
            << QStringLiteral("<div class=\"模块\">\r\n</div>");
    }
}

void CopyButtonsTest::copyButtons() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, code);

    QWidget* w = openWindow(window);
    QVERIFY(w);
    // The controls are found by object name, so renaming one in a form breaks its row here, and
    // the failure prints the missing name.
    QWidget* output = control(w, box);
    QVERIFY2(output, qPrintable(box));
    auto* copy = control<QPushButton>(w, button);
    QVERIFY2(copy, qPrintable(button));
    BoxText::set(output, code);
    // Messages shown while the window opened are dropped, so the list holds only what the click
    // causes.
    env.messages.clear();
    const QString sellers = QStringLiteral("the seller's own text");
    // Placed last before the click, so nothing done during the setup can overwrite it.
    QVERIFY(Clipboard::setText(sellers));

    QTest::mouseClick(copy, Qt::LeftButton);

    if (code.isEmpty()) {
        QCOMPARE(Clipboard::text(), sellers);
        QCOMPARE(env.messageTexts(), QStringList());
    } else {
        // For a filled box only the clipboard is compared; the message is left unchecked.
        QCOMPARE(Clipboard::text(), code);
    }
}

VANTRELO_TEST_MAIN(CopyButtonsTest)
#include "tst_copybuttons.moc"
