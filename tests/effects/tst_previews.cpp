#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"

using HubArt::Preview;

namespace {

// How many distinct colours a picture uses, up to a limit: a blank or one-colour box
// is no preview.
int colours(const QImage& image, int limit = 16) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width() && seen.size() < limit; x += 3) seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// Mean difference per channel of two pictures brought to one small size.
double difference(const QImage& a, const QImage& b) {
    const QSize s(64, 36);
    const QImage x =
        a.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y =
        b.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < s.height(); ++j)
        for (int i = 0; i < s.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (s.width() * s.height() * 3);
}

// Whether something dark (a caption's strokes, say) stands on the sun of a picture placeholder.
bool darkOnSun(const QImage& picture) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, picture.convertToFormat(QImage::Format_ARGB32));
    const QRgb sun = qRgb(0xFF, 0xD2, 0x4A);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != sun) continue;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 90) return true;
        }
    return false;
}

}  // namespace

class PreviewsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { env.reset(); }

    void previewBoxHoldsPicture_data();
    void previewBoxHoldsPicture();
    void captionsStandClearOfTheSun_data() { previewBoxHoldsPicture_data(); }
    void captionsStandClearOfTheSun();
    void previewsAreDrawnAtTheScreensScale_data();
    void previewsAreDrawnAtTheScreensScale();
    void previewsTellModulesApart();
    void tinyBoxesStillGetAPicture();

private:
    TestEnvironment env;
};

void PreviewsTest::previewBoxHoldsPicture_data() {
    QTest::addColumn<QString>("id");
    for (const char* id :
         {WindowId::FlipRowPlainGenerator, WindowId::FlipRowGenerator, WindowId::HoverEnlargeGenerator,
          WindowId::SixPictureFlipGenerator, WindowId::EightPictureStageGenerator, WindowId::BlindsGenerator,
          WindowId::FiveGroupCompareGenerator, WindowId::ScrollBarGenerator,
          WindowId::FivePictureMaskGenerator, WindowId::PictureFlip950Generator,
          WindowId::HoverBorderGenerator, WindowId::PromoReasonsGenerator, WindowId::ServiceBar950Generator,
          WindowId::ServiceBar950Generator2, WindowId::ServiceBar950Generator3, WindowId::FooterGenerator2,
          WindowId::FooterGenerator3, WindowId::FooterGenerator4, WindowId::FooterGenerator5})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void PreviewsTest::previewBoxHoldsPicture() {
    QFETCH(QString, id);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    auto* box = control<PictureBox>(w, QStringLiteral("图片框1"));
    QVERIFY(box);
    const QPixmap picture = box->pixmap();
    QVERIFY(!picture.isNull());
    // Drawn for the box: it fills the box inside its frame and is not cut off, and it has
    // a pixel for every pixel of the screen the box stands on (the suite also runs at 150 %).
    QCOMPARE(picture.deviceIndependentSize().toSize(), box->contentsRect().size());
    QCOMPARE(picture.devicePixelRatio(), box->devicePixelRatioF());
    QVERIFY(colours(picture.toImage()) >= 8);
    // A preview has no events, so it does not pretend to be pressable.
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
}

void PreviewsTest::captionsStandClearOfTheSun() {
    QFETCH(QString, id);
    QWidget* w = openWindow(id);
    QVERIFY(w);
    QVERIFY(!darkOnSun(control<PictureBox>(w, QStringLiteral("图片框1"))->pixmap().toImage()));
}

void PreviewsTest::previewsAreDrawnAtTheScreensScale_data() {
    QTest::addColumn<int>("preview");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("100 %") << int(Preview::FlipRow) << QSize(320, 180) << 1.0;
    QTest::newRow("125 %") << int(Preview::PromoReasons) << QSize(810, 312) << 1.25;
    QTest::newRow("150 %") << int(Preview::ServiceBar) << QSize(244, 180) << 1.5;
    QTest::newRow("150 %, half pixels") << int(Preview::ServiceCentre) << QSize(205, 179) << 1.5;
    QTest::newRow("200 %") << int(Preview::FooterStarBar) << QSize(740, 120) << 2.0;
}

void PreviewsTest::previewsAreDrawnAtTheScreensScale() {
    QFETCH(int, preview);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    const QImage image = HubArt::drawPreview(size, Preview(preview), dpr);
    QCOMPARE(image.devicePixelRatio(), dpr);
    QCOMPARE(image.size(), (QSizeF(size) * dpr).toSize());
    QCOMPARE(image.deviceIndependentSize().toSize(), size);
    // The same picture as at 100 %, with more pixels, not one drawn into a corner.
    QVERIFY(difference(image, HubArt::drawPreview(size, Preview(preview))) < 3);
}

void PreviewsTest::previewsTellModulesApart() {
    QList<QImage> pictures;
    for (int i = 0; i <= int(Preview::LeftRightCarousel); ++i)
        pictures << HubArt::drawPreview(QSize(320, 180), Preview(i));
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(difference(pictures[i], pictures[j]) > 4,
                     qPrintable(QStringLiteral("previews %1 and %2 look alike").arg(i).arg(j)));
}

void PreviewsTest::tinyBoxesStillGetAPicture() {
    // A box squeezed to almost nothing still gets a picture of its size, and no drawing
    // routine divides by an empty area.
    for (const QSize size : {QSize(1, 1), QSize(12, 6), QSize(0, 0)})
        for (int i = 0; i <= int(Preview::LeftRightCarousel); ++i)
            QCOMPARE(HubArt::drawPreview(size, Preview(i)).size(), size.expandedTo(QSize(1, 1)));
}

VANTRELO_TEST_MAIN(PreviewsTest)
#include "tst_previews.moc"
