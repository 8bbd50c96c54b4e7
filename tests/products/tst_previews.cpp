/*
 * Opens two windows by registry id and checks the pictures in their named controls. One test looks
 * at a single sample label, the other runs once per data row against thumbnails of a gallery. Both
 * demand a picture that fills the control's contents at the screen's own pixel ratio, and
 * cleanup() resets the shared environment after every test function and data row.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

class PreviewsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { env.reset(); }

    void leftRightPreviewShowsPicture();
    void galleryThumbnailsArePictures_data();
    void galleryThumbnailsArePictures();

private:
    TestEnvironment env;
};

void PreviewsTest::leftRightPreviewShowsPicture() {
    QWidget* w = openWindow(WindowId::LeftRightCarouselGenerator);
    QVERIFY(w);
    w->show();
    QVERIFY(control<QGroupBox>(w, QStringLiteral("分组框1"))->isVisible());
    auto* sample = control<QLabel>(w, QStringLiteral("标签展示"));
    QVERIFY(sample);
    QVERIFY(!sample->pixmap().isNull());
    // Sizes are compared in logical units: at a pixel ratio of 2, a 100 by 50 label needs a 200 by
    // 100 pixmap that carries the ratio 2.
    QCOMPARE(sample->pixmap().deviceIndependentSize().toSize(), sample->contentsRect().size());
    QCOMPARE(sample->pixmap().devicePixelRatio(), sample->devicePixelRatioF());
}

void PreviewsTest::galleryThumbnailsArePictures_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("choosable");
    // Control numbers start at 2, so the first row of thumbnails is 2 to 4 and 5 opens the second.
    QTest::newRow("first") << 2 << true;
    QTest::newRow("third") << 4 << true;
    QTest::newRow("second row") << 5 << false;
    QTest::newRow("last") << 73 << false;
}

void PreviewsTest::galleryThumbnailsArePictures() {
    QFETCH(int, number);
    QFETCH(bool, choosable);
    QWidget* gallery = openWindow(WindowId::ShowcaseBackgroundGallery);
    auto* thumb = control<PictureBox>(gallery, QStringLiteral("图片框%1").arg(number));
    QVERIFY(thumb);
    QVERIFY(thumb->text().isEmpty());
    QVERIFY(!thumb->pixmap().isNull());
    QCOMPARE(thumb->pixmap().deviceIndependentSize().toSize(), thumb->contentsRect().size());
    QCOMPARE(thumb->pixmap().devicePixelRatio(), thumb->devicePixelRatioF());
    QCOMPARE(thumb->cursor().shape(), choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Neighbours look different, so the user can tell the backgrounds apart.
    auto* next = control<PictureBox>(gallery, QStringLiteral("图片框%1").arg(number == 73 ? 72 : number + 1));
    // Number 73 has no successor, so it is compared with 72; the other rows use the thumbnail
    // after them.
    QVERIFY(thumb->pixmap().toImage() != next->pixmap().toImage());
}

VANTRELO_TEST_MAIN(PreviewsTest)
#include "tst_previews.moc"
