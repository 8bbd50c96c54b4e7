#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>
#include <cmath>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "generators/products/ProductExtraction.h"
#include "platform/controls/CodeBox.h"
#include "platform/controls/ColorSelector.h"
#include "shell/Skins.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace {
// Relative luminance as WCAG defines it, from 0 for black to 1 for white: each channel is made
// linear, then weighted, with green counting most.
double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool captionFits(const QString& caption, const QFont& font, const QRect& room) {
    QTextLayout layout(QString(caption).replace(u'\n', QChar::LineSeparator), font);
    bool narrowEnough = true;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e5);  // only the breaks of the caption itself
        line.setPosition({0, height});
        height += line.height();
        narrowEnough = narrowEnough && line.naturalTextWidth() <= room.width();
    }
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
    }
    const qreal top = room.top() + (room.height() - height) / 2;
    return narrowEnough && top + ink.top() >= room.top() && top + ink.bottom() <= room.top() + room.height();
}

// The WCAG contrast ratio. It does not depend on the order of the arguments and runs from 1 for
// equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05).
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

// The controls as the program shows them: under the main skin's style sheet, which the
// main window puts on the whole application.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { env.reset(); }

    void buttonCaptionsFit_data();
    void buttonCaptionsFit();

    void swatchCaptionIsReadable_data();
    void swatchCaptionIsReadable();
    void colorSelectorShowsItsBoxColor_data();
    void colorSelectorShowsItsBoxColor();
    void overlayGroupCoversWhatIsBelow_data();
    void overlayGroupCoversWhatIsBelow();
    void productListShowsTitles();
    void codeBoxKeepsTheTextTheUserEdited_data();
    void codeBoxKeepsTheTextTheUserEdited();

private:
    TestEnvironment env;
};

// The library has to be loaded before a skin is applied. If a check fails here, Qt Test runs none
// of the test functions.
void ControlsTest::initTestCase() {
    LoadSkinLibrary();
    QVERIFY(ApplyWindowSkin(Skin::Main) != 0);
    QVERIFY(!qApp->styleSheet().isEmpty());
}

void ControlsTest::cleanupTestCase() { qApp->setStyleSheet(QString()); }

void ControlsTest::buttonCaptionsFit_data() {
    QTest::addColumn<Skin>("skin");
    QTest::newRow("main skin") << Skin::Main;
    QTest::newRow("fetcher skin") << Skin::Fetcher;
}

// Every caption of every window fits the room that the skin's style leaves inside its
// button, as the style lays it out: each line's width, and the strokes from the top of the
// first line to the bottom of the last, in the middle of the room.
void ControlsTest::buttonCaptionsFit() {
    QFETCH(Skin, skin);
    QVERIFY(ApplyWindowSkin(skin) != 0);
    QStringList cut;
    for (const QString& id : WindowRegistry::ids()) {
        QWidget* w = openWindow(id);
        QVERIFY2(w, qPrintable(id));
        ApplyWindowSkin(skin);  // a few windows put on a skin of their own when they open
        for (QPushButton* button : w->findChildren<QPushButton*>()) {
            if (button->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            if (!captionFits(button->text(), button->font(), room)) cut << id + " " + button->objectName();
        }
        env.reset();
    }
    ApplyWindowSkin(Skin::Main);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

void ControlsTest::swatchCaptionIsReadable_data() {
    QTest::addColumn<quint32>("color");
    QTest::newRow("black, the first colour") << quint32(0x000000);
    QTest::newRow("white") << quint32(0xFFFFFF);
    // The hard case: the luminance is about 0.22, so white text would reach only about 3.9, while
    // black reaches about 5.3.
    QTest::newRow("mid grey") << quint32(0x808080);
    // Colours are written with blue in the highest byte and red in the lowest, so 0x800000 is dark
    // blue and 0x0000FF is red.
    QTest::newRow("dark blue") << quint32(0x800000);
    QTest::newRow("red") << quint32(0x0000FF);
    QTest::newRow("yellow") << quint32(0x00FFFF);
    QTest::newRow("dark green") << quint32(0x006400);
}

void ControlsTest::swatchCaptionIsReadable() {
    QFETCH(quint32, color);
    ColorSelector selector;
    selector.setText(QStringLiteral("选颜色"));
    selector.resize(60, 24);
    selector.setColor(color);
    const QColor swatch(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    // The caption's strokes: the pixels inside the border that stand out most.
    const QImage shot = selector.grab().toImage();
    // Starts at 1, the ratio of a colour with itself, so a caption that cannot be seen stays there
    // and fails.
    double best = 1;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            best = std::max(best, contrast(shot.pixelColor(x, y), swatch));
    // 4.5 is the WCAG minimum for text of normal size.
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
}

void ControlsTest::colorSelectorShowsItsBoxColor_data() {
    QTest::addColumn<QString>("window");
    for (const char* id :
         {WindowId::FullScreenCarouselGenerator, WindowId::SinglePosterGenerator,
          WindowId::NavBarColorCssGenerator, WindowId::NavBarPictureCssGenerator,
          WindowId::ProductBlockModuleGenerator, WindowId::LeftRightCarouselGenerator,
          WindowId::FiveItemShowcaseGenerator, WindowId::FlipRowGenerator,
          WindowId::FiveGroupCompareGenerator, WindowId::HoverEnlargeGenerator, WindowId::ScrollBarGenerator,
          WindowId::ServiceBar950Generator, WindowId::ServiceBar950Generator2, WindowId::FooterGenerator2,
          WindowId::FooterGenerator3, WindowId::FooterGenerator4, WindowId::FooterGenerator5})
        QTest::newRow(id) << QString::fromLatin1(id);
}

// Every selector of these windows fills one box; its swatch shows that box's colour when
// the window opens and whenever the box changes, and choosing still writes the box.
void ControlsTest::colorSelectorShowsItsBoxColor() {
    QFETCH(QString, window);
    QWidget* w = openWindow(window);
    QVERIFY(w);
    const QList<ColorSelector*> selectors = w->findChildren<ColorSelector*>();
    QVERIFY(!selectors.isEmpty());
    QHash<ColorSelector*, quint32> shownAtStart;
    for (ColorSelector* selector : selectors) shownAtStart[selector] = selector->color();
    const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
    for (ColorSelector* selector : selectors) {
        const QString name = selector->objectName();
        QHash<QLineEdit*, QString> before;
        for (QLineEdit* box : boxes) before[box] = box->text();
        selector->choose(0x563412);
        QList<QLineEdit*> filled;
        for (QLineEdit* box : boxes)
            if (box->text() != before[box]) filled << box;
        QVERIFY2(filled.size() == 1, qPrintable(name));
        QLineEdit* box = filled.first();
        const bool hash = box->text().startsWith(u'#');
        QCOMPARE(box->text(), QLatin1String(hash ? "#123456" : "123456"));

        if (const auto start = ColorSelector::colorNamedBy(before[box]))
            QVERIFY2(shownAtStart[selector] == *start, qPrintable(name + " at the start: " + before[box]));
        box->setText(QLatin1String(hash ? "#0A0B0C" : "0A0B0C"));
        QVERIFY2(selector->color() == 0x0C0B0A, qPrintable(name));
    }
}

void ControlsTest::overlayGroupCoversWhatIsBelow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("shownBy");  // a button or check box; empty: shown by the program itself
    QTest::addColumn<QString>("below");    // a control that is on when the group comes over it
    // The shownBy value "-" stands for a group that is already visible when the window opens. An
    // empty value makes the test call show() itself, and any other value names the control to
    // click.
    auto row = [](const char* name, const char* window, const char* group, const char* shownBy,
                  const char* below = "") {
        QTest::newRow(name) << QString::fromLatin1(window) << QString::fromUtf8(group)
                            << QString::fromUtf8(shownBy) << QString::fromUtf8(below);
    };
    row("product block link settings", WindowId::ProductBlockModuleGenerator, "分组框22", "按钮16");
    row("product block progress", WindowId::ProductBlockModuleGenerator, "分组框25", "");
    row("left/right carousel preview, at opening", WindowId::LeftRightCarouselGenerator, "分组框1", "-");
    row("left/right carousel preview, shown again", WindowId::LeftRightCarouselGenerator, "分组框1", "按钮4");
    row("card carousel inner texts", WindowId::CardCarouselGenerator, "分组框2", "按钮4", "画板1");
    row("full-screen carousel countdown", WindowId::FullScreenCarouselGenerator, "分组框18", "选择框1");
    row("single poster countdown", WindowId::SinglePosterGenerator, "分组框18", "");
    row("ranking query progress", WindowId::SearchRankQuery, "分组框3", "");
    row("detail fetcher preview", WindowId::ItemDetailFetcher, "分组框4", "");
}

void ControlsTest::overlayGroupCoversWhatIsBelow() {
    QFETCH(QString, window);
    QFETCH(QString, group);
    QFETCH(QString, shownBy);
    QFETCH(QString, below);

    QWidget* w = openWindow(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* overlay = control<QGroupBox>(w, group);
    QVERIFY(overlay);
    // Has to come before the trigger, because the case is a group appearing over a control that is
    // already visible.
    if (!below.isEmpty()) control(w, below)->show();
    if (shownBy.isEmpty()) {
        overlay->show();
    } else if (shownBy != QLatin1String("-")) {
        // QAbstractButton is the common base of push buttons and check boxes, and the table names
        // both kinds.
        auto* trigger = control<QAbstractButton>(w, shownBy);
        QVERIFY(trigger);
        QTest::mouseClick(trigger, Qt::LeftButton);
    }
    QVERIFY(overlay->isVisible());
    QWidget* parent = overlay->parentWidget();
    // Only visible siblings that overlap the group count. Geometry is relative to the parent, so
    // siblings can be compared directly.
    QList<QWidget*> covered;
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (sibling && sibling != overlay && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(overlay->geometry()))
            covered << sibling;
    }
    // With nothing covered, the checks below would pass without having tested anything.
    QVERIFY(!covered.isEmpty());

    // The clicks on the group's area reach the group, not what lies below it.
    for (QWidget* sibling : covered) {
        const QPoint centre = (sibling->geometry() & overlay->geometry()).center();
        // childAt() returns the innermost widget at that point, which may be a control inside the
        // group, hence the ancestor check.
        QWidget* hit = parent->childAt(centre);
        QVERIFY2(hit == overlay || overlay->isAncestorOf(hit), qPrintable(sibling->objectName()));
    }

    // Nothing below shows through: the group looks the same with what it covers taken away.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    // The group may sit deeper than the window's direct children, so its place is converted to
    // window coordinates for the grab.
    const QRect area(overlay->mapTo(w, QPoint()), overlay->size());
    // Focus was taken away first, because hiding a focused widget passes the focus on, and a
    // cursor or focus frame would then make the two images differ.
    const QImage over = w->grab(area).toImage();
    for (QWidget* sibling : covered) sibling->hide();
    const QImage alone = w->grab(area).toImage();
    for (QWidget* sibling : covered) sibling->show();
    QVERIFY(over == alone);
}

// The product block's list: the title takes the list's width, and a title too long for
// it is whole in the tooltip.
void ControlsTest::productListShowsTitles() {
    QWidget* w = openWindow(WindowId::ProductBlockModuleGenerator);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* list = control<QTreeWidget>(w, QStringLiteral("超级列表框1"));
    QVERIFY(list);
    const QString title = QStringLiteral("2014夏季新款男士纯棉短袖T恤圆领宽松大码休闲上衣");
    ProductExtraction::appendReportRow(
        list, {title, "59.00", "http://img.example/1.jpg", "http://item.example/?id=1"}, true);
    QTreeWidgetItem* row = list->topLevelItem(0);
    QCOMPARE(row->text(0), title);
    QCOMPARE(row->checkState(0), Qt::Unchecked);
    QCOMPARE(row->toolTip(0), title);
    QCOMPARE(list->visualItemRect(row).width(), list->viewport()->width());
    QVERIFY(list->columnWidth(0) >= list->viewport()->width());
}

void ControlsTest::codeBoxKeepsTheTextTheUserEdited_data() {
    QTest::addColumn<QString>("before");  // as the program wrote it
    QTest::addColumn<int>("at");          // where the cursor goes; -1: the end
    QTest::addColumn<QString>("edit");    // "type", "paste", "paste all" or "backspace"
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    auto row = [](const char* name, const QString& before, int at, const char* edit, const QString& input,
                  const QString& after) {
        QTest::newRow(name) << before << at << QString::fromLatin1(edit) << input << after;
    };
    const QString nbsp(QChar(0x00A0)), ls(QChar::LineSeparator);
    row("no-break space typed", "a", -1, "type", nbsp + "b", "a" + nbsp + "b");
    row("no-break space pasted", "a", -1, "paste", nbsp + "b", "a" + nbsp + "b");
    row("U+2028 pasted", "a", -1, "paste", "b" + ls + "c", "ab" + ls + "c");
    row("CR LF pasted", "a", -1, "paste", "b\r\nc", "ab\r\nc");
    row("lone CR pasted: a line break", "a", -1, "paste", "b\rc", "ab\r\nc");
    row("lone LF pasted: a line break", "a", -1, "paste", "b\nc", "ab\r\nc");
    row("pasted over everything", "x\ry", 0, "paste all", nbsp + "p", nbsp + "p");
    row("typed after a no-break space", "x" + nbsp + "y", -1, "type", "z", "x" + nbsp + "yz");
    row("typed after a lone CR", "x\ry", -1, "type", "z", "x\ryz");
    row("typed after U+2028", "x" + ls + "y", -1, "type", "z", "x" + ls + "yz");
    row("typed after CR LF and a lone LF", "a\r\nb\nc", -1, "type", "z", "a\r\nb\ncz");
    row("typed before line ends of every kind", "a\rb\r\nc\nd", 0, "type", "z", "za\rb\r\nc\nd");
    row("typed between line ends", "a\rb\r\nc\nd", 4, "type", "z", "a\rb\r\nzc\nd");
    row("deleted behind a CR LF", "a\r\nbc\rd", 4, "backspace", "", "a\r\nb\rd");
    // The box still shows two line breaks, so the text keeps two.
    row("deleted between a lone CR and a lone LF", "a\rX\nb", 3, "backspace", "", "a\r\r\nb");
}

// Whatever the user left alone comes back as the program wrote it, and so does what the
// user typed or pasted, but for the line breaks, which are CR LF.
void ControlsTest::codeBoxKeepsTheTextTheUserEdited() {
    QFETCH(QString, before);
    QFETCH(int, at);
    QFETCH(QString, edit);
    QFETCH(QString, input);
    QFETCH(QString, after);
    CodeBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(before);
    QTextCursor cursor = box.textCursor();
    if (at < 0)
        cursor.movePosition(QTextCursor::End);
    else
        cursor.setPosition(at);
    box.setTextCursor(cursor);
    if (edit == QLatin1String("type")) {
        QTest::keyClicks(&box, input);
    } else if (edit == QLatin1String("backspace")) {
        QTest::keyClick(&box, Qt::Key_Backspace);
    } else {
        if (edit == QLatin1String("paste all")) box.selectAll();
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box.text(), after);
    box.appendText(QStringLiteral("!"));
    QCOMPARE(box.text(), after + QStringLiteral("!"));
    // Typing on goes on from the same text.
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("?"));
    QCOMPARE(box.text(), after + QStringLiteral("!?"));
}

VANTRELO_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
