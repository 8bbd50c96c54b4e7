/*
 * Checks the windows that pick colours from a selector, a palette or the screen, and the file
 * dialog wrapper with the record it fills. Screen reads can be replaced by scriptScreen, whose
 * source returns screenColour and notes where and how often it was asked, while BrowserGrab
 * supplies a scripted cursor. File dialogs take their answers from env.dialogAnswers, which must
 * be queued before the call that shows the dialog, and leave their requests in env.dialogs; with
 * no answer queued the dialog counts as cancelled. cleanup takes the scripted source and cursor
 * away again.
 */
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/BrowserGrab.h"
#include "platform/Clipboard.h"
#include "platform/ScreenPixel.h"
#include "platform/SystemMenuHost.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/HyperlinkLabel.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/PictureButton.h"
#include "shell/Addresses.h"
#include "shell/ColorPickingWindow.h"
#include "shell/FileDialog.h"
#include "shell/Globals.h"
#include "shell/ScreenColorPicker.h"
#include "shell/ShopSignBackgroundMaker.h"
#include "shell/SystemMenu.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// The windows that share the copy buttons; copyButtons_data makes three rows for each, nine in
// all.
const QStringList pickingWindows{WindowId::ShopSignBackgroundMaker, WindowId::ColorPickerForCarousel,
                                 WindowId::ColorPickerForBlocks};

// Returns a marker text for a box that isn't there, so a missing box can't pass for an empty one.
QString boxText(QWidget* window, const char* name) {
    auto* box = control<QLineEdit>(window, QString::fromUtf8(name));
    return box ? box->text() : QStringLiteral("<missing>");
}

// The order is red, green, blue, RGB text, decimal, hex. The texts column of
// selectorAndScreenGiveTheSameTexts_data must keep to it.
QStringList displayed(QWidget* window) {
    return {boxText(window, "编辑框1"),    boxText(window, "编辑框2"),   boxText(window, "编辑框3"),
            boxText(window, "编辑框_RGB"), boxText(window, "编辑框_10"), boxText(window, "编辑框_16")};
}

// Each channel may differ by up to the tolerance, inclusive. The default of 10 leaves room for
// JPEG loss; the direct screen read asks for 2.
bool near(const QColor& a, const QColor& b, int tolerance = 10) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// QVERIFY here leaves only this helper: a missing button is recorded as a failure, but the calling
// test runs on. click() needs no mouse event, so the button need not be visible.
void click(QWidget* window, const char* button) {
    auto* b = control<QPushButton>(window, QString::fromUtf8(button));
    QVERIFY(b);
    b->click();
}

// Separators become "-", so a single list comparison covers both the order and the grouping of the
// entries.
QStringList actionTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// The text must match in full, with the & mnemonic and any tab and shortcut. Without a match the
// result is null, which the callers here don't check before they trigger it.
QAction* actionOf(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}
}  // namespace

class ColorToolTest : public QObject {
    Q_OBJECT

private slots:
    // Leaves an invalid colour until the test sets its own, since one object, and so one
    // screenColour, serves all tests.
    void init() { screenColour = QColor(); }
    // An empty source brings back the real screen read, which paletteClickReadsTheScreenOnce
    // depends on at its start.
    void cleanup() {
        ScreenPixel::setSource({});
        BrowserGrab::setCursorPos(std::nullopt);
        env.reset();
    }

    void windowsOpenUnderTheirIds_data();
    void windowsOpenUnderTheirIds();
    void bothPickersOpenAtOnce();
    void selectorAndScreenGiveTheSameTexts_data();
    void selectorAndScreenGiveTheSameTexts();
    void holdingThePickButtonSamplesUntilReleased();
    void paletteClickReadsTheScreenOnce();
    void copyButtons_data();
    void copyButtons();
    void savesBothBandsThroughTheSaveDialog();
    void unfilledBandsShowTheirDefaults();
    void cancelSavesNothing();
    void savingReplacesAnExistingFile();
    void systemMenuEntriesReachTheirHandlers_data();
    void systemMenuEntriesReachTheirHandlers();
    void systemMenuOpensFromTheWindowsContextMenu();

    void fileDialogSaveRecord();
    void fileDialogFilterIndex_data();
    void fileDialogFilterIndex();
    void fileDialogFlagsKeepUntilGiven();
    void fileDialogMultiSelect_data();
    void fileDialogMultiSelect();
    void fileDialogLongDefaultNameIsCut_data();
    void fileDialogLongDefaultNameIsCut();
    void fileDialogOtherTypeShowsNothing();
    void fileDialogCancelKeepsDefaultName();

private:
    // Null means that the id gave no ColorPickingWindow or that the window was not exposed in
    // time, so callers verify the result before using it. Waiting matters where a test reads real
    // screen pixels.
    ColorPickingWindow* open(const QString& id) {
        auto* w = qobject_cast<ColorPickingWindow*>(openWindow(id));
        if (w && !QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }
    // The source reads screenColour at the moment it is asked, so a test can change the member
    // between samples without installing the source again. Each call also restarts the count of
    // reads.
    void scriptScreen() {
        ScreenPixel::setSource([this](const QPoint& at) {
            askedAt = at;
            ++reads;
            return screenColour;
        });
        reads = 0;
    }
    ShopSignBackgroundMaker* openTool() {
        return qobject_cast<ShopSignBackgroundMaker*>(open(WindowId::ShopSignBackgroundMaker));
    }
    // The value is blue, green, red from high byte to low: 0x563412 is red 0x12 (18), green 0x34
    // (52), blue 0x56 (86).
    void choose(QWidget* window, quint32 bgr) { control<ColorSelector>(window, "颜色选择器1")->choose(bgr); }

    TestEnvironment env;
    QColor screenColour;
    QPoint askedAt;
    int reads = 0;
};

void ColorToolTest::windowsOpenUnderTheirIds_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // Expected size of 图片框4, which is narrower in the colour tool than in the two pickers.
    QTest::addColumn<QSize>("swatch");
    QTest::newRow("colour tool") << QString(WindowId::ShopSignBackgroundMaker)
                                 << QStringLiteral("全屏店招背景制作") << QSize(622, 351) << QSize(170, 120);
    QTest::newRow("carousel picker") << QString(WindowId::ColorPickerForCarousel)
                                     << QStringLiteral("颜色选择器") << QSize(424, 353) << QSize(180, 120);
    QTest::newRow("block picker") << QString(WindowId::ColorPickerForBlocks) << QStringLiteral("颜色选择器")
                                  << QSize(424, 353) << QSize(180, 120);
}

void ColorToolTest::windowsOpenUnderTheirIds() {
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QSize, swatch);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    QCOMPARE(control<PictureBox>(w, "图片框4")->size(), swatch);
    QCOMPARE(control<PictureBox>(w, "图片框2")->size(), QSize(176, 160));
    QCOMPARE(control<PictureBox>(w, "图片框3")->size(), QSize(203, 123));
    QCOMPARE(control<PictureButton>(w, "图形按钮1")->size(), QSize(32, 32));
    QCOMPARE(control<QLabel>(w, "标签8")->text(),
             QStringLiteral("说明：将左上角的小方框移动到要\n\n选取颜色的位置即可！"));
    // Only the colour tool has 按钮6, which saves the picture, and 按钮7, which opens the demo video.
    // The lookup gives null for a control that isn't there, so both pickers are checked for their
    // absence.
    const bool tool = id == WindowId::ShopSignBackgroundMaker;
    QCOMPARE(control<QPushButton>(w, "按钮6") != nullptr, tool);
    QCOMPARE(control<QPushButton>(w, "按钮7") != nullptr, tool);
    auto* share = control<HyperlinkLabel>(w, "超级链接框1");
    QCOMPARE(share->text(), QStringLiteral("分享到空间"));
    share->activate();
    if (tool) click(w, "按钮7");
    // Compared as a whole list, so the order of share link before video counts, and any further
    // address opened would fail.
    QStringList opened{Addresses::of("colorTool.share")};
    if (tool) opened << Addresses::of("colorTool.demoVideo");
    QCOMPARE(env.openedUrls, opened);
    if (!tool) {
        QVERIFY(qobject_cast<ScreenColorPicker*>(w));
        // The inner lookup starts at the group box, so this passes only if 图片框2 lies inside it.
        QVERIFY(control<QWidget>(control<QWidget>(w, "分组框2"), "图片框2"));
    }
}

void ColorToolTest::bothPickersOpenAtOnce() {
    // As their openers ask: the carousel's beside its generator, the block generator's modal.
    QWidget* carousel = openWindow(WindowId::ColorPickerForCarousel);
    // No owner, and modal.
    QWidget* blocks = openWindow(WindowId::ColorPickerForBlocks, {nullptr, true});
    QVERIFY(carousel && blocks && carousel != blocks);
    QCOMPARE(carousel->windowModality(), Qt::NonModal);
    QCOMPARE(blocks->windowModality(), Qt::ApplicationModal);
    // Calls the selector directly and sends no mouse event, so the open modal window can't block
    // it.
    choose(carousel, 0x0000FF);
    // An empty box shows that the two pickers don't share their current colour.
    QCOMPARE(boxText(blocks, "编辑框_16"), QString());
    blocks->close();
    settle();
    QVERIFY(WindowRegistry::instance().isOpen(WindowId::ColorPickerForCarousel));
    // Slot 1 belongs to the block picker and slot 0 to the carousel's. Closing one window must
    // clear its own slot and leave the other's kept procedure in place.
    QCOMPARE(globals()->colorPickerPreviousWindowProc[1], std::uintptr_t(0));
    QVERIFY(globals()->colorPickerPreviousWindowProc[0] != 0);
}

void ColorToolTest::selectorAndScreenGiveTheSameTexts_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QStringList>("texts");
    // The fifth text is red + 256 * green + 65536 * blue, so (3,2,1) gives 3 + 512 + 65536 =
    // 66051. The sixth is in red, green, blue order with two digits each, which (0,0,10) checks as
    // #00000A.
    const QList<std::pair<QColor, QStringList>> cases{
        {QColor(255, 0, 0), {"255", "0", "0", "RGB(255,0,0)", "255", "#FF0000"}},
        {QColor(0, 0, 10), {"0", "0", "10", "RGB(0,0,10)", "655360", "#00000A"}},
        {QColor(255, 128, 0), {"255", "128", "0", "RGB(255,128,0)", "33023", "#FF8000"}},
        {QColor(3, 2, 1), {"3", "2", "1", "RGB(3,2,1)", "66051", "#030201"}},
    };
    for (const QString& id :
         {QString(WindowId::ShopSignBackgroundMaker), QString(WindowId::ColorPickerForBlocks)})
        for (const auto& [colour, texts] : cases)
            QTest::newRow(qPrintable(id + QLatin1Char(' ') + texts[3])) << id << colour << texts;
}

void ColorToolTest::selectorAndScreenGiveTheSameTexts() {
    QFETCH(QString, id);
    QFETCH(QColor, colour);
    QFETCH(QStringList, texts);
    auto* w = open(id);
    QVERIFY(w);
    // Packs the colour with red in the low byte, as the selector expects: (255,128,0) becomes
    // 0x0080FF, which is 33023.
    choose(w, quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16);
    QCOMPARE(displayed(w), texts);
    QCOMPARE(w->currentColour(), colour);

    // Grey overwrites the first result, so the comparisons after the screen read can't pass on
    // texts left from the selector.
    choose(w, 0x808080);
    screenColour = colour;
    scriptScreen();
    QTest::mousePress(control<QWidget>(w, "图片框3"), Qt::LeftButton);
    QCOMPARE(displayed(w), texts);
    QCOMPARE(w->currentColour(), colour);
}

void ColorToolTest::holdingThePickButtonSamplesUntilReleased() {
    auto* w = open(WindowId::ColorPickerForCarousel);
    QVERIFY(w);
    auto* button = control<PictureButton>(w, "图形按钮1");
    // Kept to show that the button's picture changes while it is held and comes back on release.
    // Pictures are compared as images, since QImage compares pixel content.
    const QPixmap normal = button->pixmap();
    BrowserGrab::setCursorPos(QPoint(700, 20));
    screenColour = QColor(10, 20, 30);
    scriptScreen();

    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(w->sampling());
    QCOMPARE(w->samplingTimer().interval(), 300);
    QVERIFY(button->showsPressed());
    QVERIFY(button->pixmap().toImage() != normal.toImage());
    QCOMPARE(reads, 0);  // the first read comes with the first tick
    // Waits with the event loop running, so the 300 ms timer can fire; 2 seconds leave room for
    // several ticks.
    QTRY_COMPARE_WITH_TIMEOUT(boxText(w, "编辑框_RGB"), QStringLiteral("RGB(10,20,30)"), 2000);
    QCOMPARE(askedAt, QPoint(700, 20));

    // Moving on while held keeps sampling.
    BrowserGrab::setCursorPos(QPoint(900, 400));
    screenColour = QColor(200, 100, 50);
    QTRY_COMPARE_WITH_TIMEOUT(boxText(w, "编辑框_16"), QStringLiteral("#C86432"), 2000);
    QCOMPARE(askedAt, QPoint(900, 400));

    // Released far outside the window: sampling stops, the last colour stays.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-400, 600));
    QVERIFY(!w->sampling());
    QVERIFY(!button->showsPressed());
    QCOMPARE(button->pixmap().toImage(), normal.toImage());
    const int readsAtRelease = reads;
    // A new colour makes a late sample show up in the hex box as well as in the count.
    screenColour = QColor(1, 1, 1);
    // Longer than two 300 ms intervals, so a timer still running would have read again.
    QTest::qWait(700);
    QCOMPARE(reads, readsAtRelease);
    QCOMPARE(boxText(w, "编辑框_16"), QStringLiteral("#C86432"));
}

void ColorToolTest::paletteClickReadsTheScreenOnce() {
    auto* w = openTool();
    QVERIFY(w);
    auto* spectrum = control<PictureBox>(w, "图片框2");
    // The real screen read, pointed at a spot of the palette: it shows the palette's colour there.
    const QPoint spot(40, 10);
    // Taken from the palette's own picture, as a reference for what the screen should show at that
    // spot.
    const QColor painted = spectrum->pixmap().toImage().pixelColor(spot);
    BrowserGrab::setCursorPos(spectrum->mapToGlobal(spot));
    const QColor onScreen = ScreenPixel::colorUnderCursor();
    // QSKIP ends the whole test here, so the scripted half below does not run on such a platform
    // either.
    if (!onScreen.isValid()) QSKIP("this platform gives no screen pixels");
    QVERIFY2(near(onScreen, painted, 2), qPrintable(onScreen.name() + " vs " + painted.name()));
    QTest::mousePress(spectrum, Qt::LeftButton, {}, spot);
    // Compared exactly, because the click must take its colour from the same screen read and not
    // from the palette's picture.
    QCOMPARE(w->currentColour(), onScreen);

    screenColour = QColor(0, 255, 0);
    scriptScreen();
    QTest::mousePress(spectrum, Qt::LeftButton);
    // The read happens during the press itself, unlike the pick button's, which waits for its
    // timer.
    QCOMPARE(reads, 1);
    QVERIFY(!w->sampling());
    // Longer than the 300 ms sampling interval, so a timer started by the click would have added a
    // read.
    QTest::qWait(400);
    QCOMPARE(reads, 1);
    QCOMPARE(boxText(w, "编辑框_16"), QStringLiteral("#00FF00"));
}

void ColorToolTest::copyButtons_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("tells");
    for (const QString& id : pickingWindows) {
        QTest::newRow(qPrintable(id + " RGB")) << id << "按钮1"
                                               << "RGB(18,52,86)" << false;
        // The selector value 0x563412 in decimal: 18 + 52 * 256 + 86 * 65536 = 5649426. Only the
        // hex button reports the copy with a message.
        QTest::newRow(qPrintable(id + " decimal")) << id << "按钮2"
                                                   << "5649426" << false;
        QTest::newRow(qPrintable(id + " hex")) << id << "按钮3"
                                               << "#123456" << true;
    }
}

void ColorToolTest::copyButtons() {
    QFETCH(QString, id);
    QFETCH(QString, button);
    QFETCH(QString, copied);
    QFETCH(bool, tells);
    auto* w = open(id);
    QVERIFY(w);
    choose(w, 0x563412);
    click(w, button.toUtf8());
    QCOMPARE(Clipboard::text(), copied);
    QCOMPARE(env.messageTexts(), tells ? QStringList{"颜色值已经复制到剪切板"} : QStringList{});

    // A clipboard that refuses: no message, whichever button.
    env.messages.clear();
    Clipboard::setRefusing(true);
    click(w, button.toUtf8());
    QVERIFY(env.messages.isEmpty());
}

void ColorToolTest::savesBothBandsThroughTheSaveDialog() {
    QTemporaryDir dir;
    auto* w = openTool();
    QVERIFY(w);
    choose(w, 0x0000FF);  // red
    // 按钮4 puts the current colour into the sign band and 按钮5 into the navigation band below it.
    // Each takes the colour as it is at the click, so every choose must come before its button.
    click(w, "按钮4");
    choose(w, 0xFF0000);  // blue
    click(w, "按钮5");
    choose(w, 0x00FF00);  // a later colour leaves the bands as they are
    QCOMPARE(control<PictureBox>(w, "图片框5")->pixmap().size(), QSize(100, 120));
    QCOMPARE(control<PictureBox>(w, "图片框6")->pixmap().size(), QSize(100, 30));

    // Queued before the click, because the dialog is answered while the click is being handled.
    env.dialogAnswers << dir.filePath("sign");
    click(w, "按钮6");
    QCOMPARE(env.dialogs.size(), 1);
    const Dialogs::Request& asked = env.dialogs.first();
    QCOMPARE(asked.kind, Dialogs::Request::Save);
    QCOMPARE(asked.title, QStringLiteral("保存店招背景图片"));
    QCOMPARE(asked.filter, QStringLiteral("JPG格式 (*.JPG)"));
    QCOMPARE(asked.startName, QStringLiteral("店招背景图片"));
    QCOMPARE(asked.defaultSuffix, QStringLiteral("JPG"));
    QVERIFY(asked.confirmOverwrite);

    // A name typed without extension gets the filter's. JPEG blurs colour a pixel or two across the
    // band edge, so the edge rows are left out; the corners show the band has no frame.
    QImage saved;
    QVERIFY(saved.load(dir.filePath("sign.JPG"), "JPG"));
    // The two bands are stacked: 120 rows for the sign and 30 for the navigation make 150. The
    // edge lies at row 120, so the samples below stop at 116 and go on at 123.
    QCOMPARE(saved.size(), QSize(100, 150));
    for (const QPoint& p : {QPoint(0, 0), QPoint(50, 60), QPoint(99, 116)})
        QVERIFY2(near(saved.pixelColor(p), Qt::red), qPrintable(saved.pixelColor(p).name()));
    for (const QPoint& p : {QPoint(0, 123), QPoint(50, 135), QPoint(99, 149)})
        QVERIFY2(near(saved.pixelColor(p), Qt::blue), qPrintable(saved.pixelColor(p).name()));
    QVERIFY(env.messages.isEmpty());
}

void ColorToolTest::unfilledBandsShowTheirDefaults() {
    QTemporaryDir dir;
    auto* w = openTool();
    QVERIFY(w);
    // Before any colour: the swatch's first background; the navigation band never filled.
    const QColor initial = w->currentColour();
    // Fills the band without a colour having been chosen, so it takes the colour the window starts
    // with.
    click(w, "按钮4");
    env.dialogAnswers << dir.filePath("only-sign.JPG");
    click(w, "按钮6");
    QImage saved;
    QVERIFY(saved.load(dir.filePath("only-sign.JPG")));
    QVERIFY2(near(saved.pixelColor(50, 60), initial), qPrintable(saved.pixelColor(50, 60).name()));
    // Row 135 lies in the navigation band, which stays white as 按钮5 was never clicked.
    QVERIFY(near(saved.pixelColor(50, 135), Qt::white));
    QVERIFY(near(saved.pixelColor(5, 149), Qt::white));
}

void ColorToolTest::cancelSavesNothing() {
    // A save after all would land under the default name in the working folder.
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Runs on every way out, including a failed QVERIFY. Being declared after dir, it is destroyed
    // first, so the working folder is restored before the temporary one is removed.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
    auto* w = openTool();
    QVERIFY(w);
    choose(w, 0x0000FF);
    click(w, "按钮4");
    click(w, "按钮6");  // no answer scripted: cancelled
    // Shows that the dialog was really asked for, so the empty folder comes from the cancel and
    // not from a click that did nothing.
    QCOMPARE(env.dialogs.size(), 1);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(env.messages.isEmpty());
    QVERIFY(WindowRegistry::instance().isOpen(WindowId::ShopSignBackgroundMaker));
}

void ColorToolTest::savingReplacesAnExistingFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.JPG");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Bytes that are no image: the load below works only if the save has replaced them.
        old.write(QByteArray(5000, 'x'));
    }
    auto* w = openTool();
    QVERIFY(w);
    choose(w, 0xFF0000);
    click(w, "按钮5");
    env.dialogAnswers << path;
    click(w, "按钮6");
    QImage saved;
    QVERIFY(saved.load(path));
    QCOMPARE(saved.size(), QSize(100, 150));
    QVERIFY(near(saved.pixelColor(50, 140), Qt::blue));
}

void ColorToolTest::systemMenuEntriesReachTheirHandlers_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("slot");  // -1: the colour tool's
    QTest::newRow("colour tool") << QString(WindowId::ShopSignBackgroundMaker) << -1;
    QTest::newRow("carousel picker") << QString(WindowId::ColorPickerForCarousel) << 0;
    QTest::newRow("block picker") << QString(WindowId::ColorPickerForBlocks) << 1;
}

void ColorToolTest::systemMenuEntriesReachTheirHandlers() {
    QFETCH(QString, id);
    QFETCH(int, slot);
    // Reads the globals afresh on each call, so the same lambda serves while the window is open,
    // after it has closed and after it has opened again.
    auto kept = [slot] {
        return slot < 0 ? globals()->colorToolPreviousWindowProc
                        : globals()->colorPickerPreviousWindowProc[slot];
    };
    QWidget* w = openWindow(id);
    QVERIFY(w);
    // While the window is open, its slot holds the default procedure's value, to which the usual
    // commands are passed on.
    QCOMPARE(kept(), SystemMenuHost::procedureValue(&SystemMenuHost::DefWindowProcA));

    QMenu* menu = SystemMenuHost::GetSystemMenu(w, false);
    QVERIFY(menu);
    // Seven standard entries, counting their separator, come first; the window's own four follow
    // from index 7.
    QCOMPARE(actionTexts(menu), (QStringList{"还原(&R)", "移动(&M)", "大小(&S)", "最小化(&N)", "最大化(&X)",
                                             "-", "关闭(&C)\tAlt+F4", "-", "Ostrel工作室", "-", "关于(&O)"}));

    actionOf(menu, "Ostrel工作室")->trigger();
    QCOMPARE(env.openedUrls, QStringList{Addresses::of("colorTool.makerShop")});
    QVERIFY(env.messages.isEmpty());

    actionOf(menu, "关于(&O)")->trigger();
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].title, QStringLiteral("关于"));
    QCOMPARE(env.messages[0].icon, MessageBox::Icon::Information);
    QVERIFY(env.messages[0].text.contains(QStringLiteral("Ostrel工作室")));
    // Gives pending events a chance to run before checking that neither entry closed the window.
    settle();
    QVERIFY(WindowRegistry::instance().isOpen(id));
    // Still the one address from the studio entry: the about entry opens none.
    QCOMPARE(env.openedUrls.size(), 1);

    // The usual commands pass through to the window's previous procedure.
    actionOf(menu, "最大化(&X)")->trigger();
    QTRY_VERIFY(w->isMaximized());
    actionOf(menu, "还原(&R)")->trigger();
    QTRY_VERIFY(!w->isMaximized());
    actionOf(menu, "关闭(&C)\tAlt+F4")->trigger();
    settle();
    QVERIFY(!WindowRegistry::instance().isOpen(id));
    // Closing sets the slot back to zero, so a stale value can't be taken for that of an open
    // window.
    QCOMPARE(kept(), std::uintptr_t(0));

    // A new window installs its entries anew.
    w = openWindow(id);
    // mid(7) skips the standard entries. Exactly four must remain, so entries added twice would
    // fail here.
    QCOMPARE(actionTexts(SystemMenuHost::GetSystemMenu(w, false)).mid(7),
             (QStringList{"-", "Ostrel工作室", "-", "关于(&O)"}));
    QCOMPARE(kept(), SystemMenuHost::procedureValue(&SystemMenuHost::DefWindowProcA));
}

void ColorToolTest::systemMenuOpensFromTheWindowsContextMenu() {
    auto* w = open(WindowId::ColorPickerForBlocks);
    QVERIFY(w);
    QMenu* menu = SystemMenuHost::GetSystemMenu(w, false);
    QVERIFY(!menu->isVisible());
    // The event carries the position both in the window and on the screen. It is sent to the
    // window itself, so no child control can take it first.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 10), w->mapToGlobal(QPoint(300, 10)));
    QApplication::sendEvent(w, &event);
    QTRY_VERIFY(menu->isVisible());
    // An open popup menu grabs mouse and keyboard, which would disturb later tests.
    menu->close();
}

void ColorToolTest::fileDialogSaveRecord() {
    QTemporaryDir dir;
    FileDialog dialog;
    dialog.Setup(FileDialog::Save, {.title = QStringLiteral("保存店招背景图片"),
                                    .filter = QStringLiteral("JPG格式|*.JPG"),
                                    .defaultName = QStringLiteral("店招背景图片")});
    const FileDialogRecord& r = dialog.record();
    // The record counts filters from 1, while the settings count from 0.
    QCOMPARE(r.nFilterIndex, 1u);
    QCOMPARE(QByteArray(r.lpstrDefExt), QByteArray("JPG"));
    const QByteArray description = QStringLiteral("JPG格式").toLocal8Bit();
    // The filter is a run of NUL-separated strings ended by a double NUL. The part after the
    // description is 1 + 5 + 2 = 8 bytes, and the explicit length is needed as a plain C string
    // would stop at the first NUL.
    QCOMPARE(QByteArray(r.lpstrFilter, description.size() + 8), description + QByteArray("\0*.JPG\0\0", 8));
    QCOMPARE(QString::fromLocal8Bit(r.lpstrTitle), QStringLiteral("保存店招背景图片"));
    QVERIFY(!r.lpstrInitialDir);

    env.dialogAnswers << dir.filePath("band");
    QVERIFY(dialog.Show());
    QCOMPARE(r.lStructSize, 76u);
    // 256 characters and the terminating NUL.
    QCOMPARE(r.nMaxFile, 257u);
    using namespace FileDialogFlag;
    QCOMPARE(r.Flags, Explorer | EnableSizing | OverwritePrompt | PathMustExist);
    QCOMPARE(env.dialogs.first().startName, QStringLiteral("店招背景图片"));
    const QString expected = QDir::toNativeSeparators(dir.filePath("band.JPG"));
    QCOMPARE(dialog.FileName(), expected);
    const QByteArray bytes = expected.toLocal8Bit();
    QCOMPARE(QByteArray(r.lpstrFile), bytes);
    // Offsets count bytes from the start of the path. "band.JPG" has 8 bytes, so the name starts 8
    // from the end and the extension, after its dot, 3 from the end. Counting from the end keeps
    // this independent of the folder.
    QCOMPARE(int(r.nFileOffset), bytes.size() - 8);
    QCOMPARE(int(r.nFileExtension), bytes.size() - 3);
}

void ColorToolTest::fileDialogFilterIndex_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");  // -100: left out
    QTest::addColumn<uint>("recordIndex");
    QTest::addColumn<QString>("qtFilter");
    QTest::addColumn<QString>("suffix");
    const QString two = QStringLiteral("JPG格式|*.JPG|位图|*.bmp;*.dib|全部|*");
    const QString twoQt = QStringLiteral("JPG格式 (*.JPG);;位图 (*.bmp *.dib);;全部 (*)");
    QTest::newRow("left out") << two << -100 << 1u << twoQt << "JPG";
    QTest::newRow("0") << two << 0 << 1u << twoQt << "JPG";
    QTest::newRow("negative") << two << -3 << 1u << twoQt << "JPG";
    // Index 1 in the settings is 2 in the record. The suffix comes from the filter's last pattern,
    // so *.bmp;*.dib gives dib.
    QTest::newRow("1") << two << 1 << 2u << twoQt << "dib";
    QTest::newRow("pattern without dot") << two << 2 << 3u << twoQt << "*";
    // An index beyond the list is kept, not cut back: 5 becomes 6, with no suffix.
    QTest::newRow("past the end") << two << 5 << 6u << twoQt << "";
    QTest::newRow("default filter") << QString() << -100 << 1u << QStringLiteral("所有文件(*.*) (*.*)") << "";
}

void ColorToolTest::fileDialogFilterIndex() {
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(uint, recordIndex);
    QFETCH(QString, qtFilter);
    QFETCH(QString, suffix);
    FileDialog dialog;
    FileDialog::Settings settings;
    // The last row passes a null string, which leaves the setting out and so tests the default
    // filter.
    if (!filter.isNull()) settings.filter = filter;
    if (index != -100) settings.filterIndex = index;
    dialog.Setup(FileDialog::Save, settings);
    QCOMPARE(dialog.record().nFilterIndex, recordIndex);
    QCOMPARE(QString::fromLocal8Bit(dialog.record().lpstrDefExt), suffix);
    // No answer is queued, so Show reports a cancel, yet the request is still recorded for the
    // checks below.
    QVERIFY(!dialog.Show());
    QCOMPARE(env.dialogs.size(), 1);
    QCOMPARE(env.dialogs[0].filter, qtFilter);
    // The request counts from 0 again, so record index 2 appears here as 1.
    QCOMPARE(env.dialogs[0].filterIndex, int(recordIndex) - 1);
}

void ColorToolTest::fileDialogFlagsKeepUntilGiven() {
    using namespace FileDialogFlag;
    // Flags common to the open dialogs below. The save dialog at the end has no HideReadOnly and
    // is therefore spelled out.
    const std::uint32_t base = HideReadOnly | Explorer | EnableSizing;
    FileDialog dialog;
    dialog.Setup(FileDialog::Open);
    dialog.Show();
    QCOMPARE(dialog.record().Flags, base | CreatePrompt | FileMustExist | OverwritePrompt | PathMustExist);
    QVERIFY(env.dialogs.last().mustExist);
    QCOMPARE(env.dialogs.last().kind, Dialogs::Request::Open);

    // Only the two options given change; overwrite and path prompts stay on from the first Setup.
    dialog.Setup(FileDialog::Open, {.createPrompt = false, .fileMustExist = false});
    dialog.Show();
    QCOMPARE(dialog.record().Flags, base | OverwritePrompt | PathMustExist);
    QVERIFY(!env.dialogs.last().mustExist);

    // Left out: the earlier choice holds.
    dialog.Setup(FileDialog::Open, {.overwritePrompt = false});
    dialog.Show();
    QCOMPARE(dialog.record().Flags, base | PathMustExist);

    // A save dialog never passes the create and must-exist prompts.
    dialog.Setup(FileDialog::Save, {.createPrompt = true, .fileMustExist = true, .overwritePrompt = false});
    dialog.Show();
    // The create and must-exist options were set to true just above, yet neither flag appears.
    QCOMPARE(dialog.record().Flags, Explorer | EnableSizing | PathMustExist);
    QVERIFY(!env.dialogs.last().confirmOverwrite);
}

void ColorToolTest::fileDialogMultiSelect_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("result");
    const QString sep = QDir::separator();
    const QString tmp = QDir::toNativeSeparators(QDir::tempPath());
    // Several chosen files come back as full native paths joined by semicolons.
    QTest::newRow("three")
        << QDir::tempPath() << QStringList{"a.txt", "b.txt", "c.txt"}
        << (QStringList{tmp + sep + "a.txt", tmp + sep + "b.txt", tmp + sep + "c.txt"}).join(';');
    QTest::newRow("one") << QDir::tempPath() << QStringList{"a.txt"} << tmp + sep + "a.txt";
    // A root folder already ends with its separator.
    const QString root = QDir::rootPath();
    const QString nativeRoot = QDir::toNativeSeparators(root);
    QTest::newRow("root") << root << QStringList{"x.txt", "y.txt"}
                          << nativeRoot + "x.txt;" + nativeRoot + "y.txt";
}

void ColorToolTest::fileDialogMultiSelect() {
    QFETCH(QString, folder);
    QFETCH(QStringList, names);
    QFETCH(QString, result);
    QStringList answer;
    for (const QString& n : names) answer << QDir(folder).filePath(n);
    // One scripted answer stands for the whole selection, with a newline between the paths.
    env.dialogAnswers << answer.join('\n');
    FileDialog dialog;
    dialog.Setup(FileDialog::Open, {.multiSelect = true});
    QVERIFY(dialog.Show());
    // The multiple choice gets a larger buffer: 2048 characters and the terminating NUL, against
    // 257 in all for a single file.
    QCOMPARE(dialog.record().nMaxFile, 2049u);
    QVERIFY(dialog.record().Flags & FileDialogFlag::AllowMultiSelect);
    QVERIFY(env.dialogs.first().multiple);
    QCOMPARE(dialog.FileName(), result);
}

void ColorToolTest::fileDialogLongDefaultNameIsCut_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::newRow("256 fits") << false << 256 << 256;
    QTest::newRow("300 cut") << false << 300 << 256;
    QTest::newRow("multi 2048 fits") << true << 2048 << 2048;
    QTest::newRow("multi 2100 cut") << true << 2100 << 2048;
}

void ColorToolTest::fileDialogLongDefaultNameIsCut() {
    QFETCH(bool, multi);
    QFETCH(int, length);
    QFETCH(int, kept);
    FileDialog dialog;
    dialog.Setup(FileDialog::Save, {.defaultName = QString(length, QLatin1Char('n')), .multiSelect = multi});
    QVERIFY(!dialog.Show());
    const FileDialogRecord& r = dialog.record();
    QCOMPARE(int(r.nMaxFile), kept + 1);
    // The terminator sits in the buffer's last cell. Together with the strlen check this shows
    // that the name fills the buffer exactly, with no earlier NUL.
    QCOMPARE(r.lpstrFile[kept], '\0');
    QCOMPARE(int(std::strlen(r.lpstrFile)), kept);
    QCOMPARE(env.dialogs.first().startName.size(), kept);

    // A choice longer than the buffer fails.
    env.dialogAnswers << QDir::tempPath() + QLatin1Char('/') + QString(kept + 10, QLatin1Char('m')) + ".JPG";
    QVERIFY(!dialog.Show());
}

void ColorToolTest::fileDialogOtherTypeShowsNothing() {
    FileDialog dialog;
    dialog.Setup(2, {.title = QStringLiteral("x")});
    // An answer is queued so that the false result can't come from a cancel.
    env.dialogAnswers << QDir::tempPath() + "/a.txt";
    QVERIFY(!dialog.Show());
    QVERIFY(env.dialogs.isEmpty());
}

void ColorToolTest::fileDialogCancelKeepsDefaultName() {
    FileDialog dialog;
    dialog.Setup(FileDialog::Save, {.defaultName = QStringLiteral("店招背景图片")});
    // Setup alone does not publish the default name; FileName returns it only after Show, even a
    // cancelled one.
    QVERIFY(dialog.FileName().isEmpty());
    QVERIFY(!dialog.Show());
    QCOMPARE(dialog.FileName(), QStringLiteral("店招背景图片"));
    // A copy keeps its own buffers.
    FileDialog copy(dialog);
    // The record points into a buffer of its dialog, so a copy made member by member would still
    // point into the original's.
    QVERIFY(copy.record().lpstrFile != dialog.record().lpstrFile);
    QCOMPARE(QString::fromLocal8Bit(copy.record().lpstrFile), QStringLiteral("店招背景图片"));
}

VANTRELO_TEST_MAIN(ColorToolTest)
#include "tst_colortool.moc"
