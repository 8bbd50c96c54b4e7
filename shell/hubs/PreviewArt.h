#pragma once

#include <QImage>
#include <QSize>

class QLabel;
class PictureBox;

// The preview pictures of the generator windows: a small drawing of the module as it
// stands on the shop page, in the hub pictures' style, so that no artwork is shipped.
namespace HubArt {

enum class Preview {
    FlipRowPlain,
    FlipRow,
    HoverEnlarge,
    SixPictureFlip,
    EightPictureStage,
    Blinds,
    FiveGroupCompare,
    FivePictureMask,
    PictureFlip950,
    HoverBorder,
    PromoReasons,
    ScrollingMarquee,
    ServiceBar,
    ServiceCentre,
    ContactUs,
    FooterLinkBar,
    FooterServiceCentre,
    FooterIconRow,
    FooterStarBar,
    LeftRightCarousel,
};

// size in logical pixels; the picture has dpr device pixels to each of them.
QImage drawPreview(const QSize& size, Preview preview, qreal dpr = 1);
// Drawn at the box's device pixel ratio. A preview has no events: it keeps the arrow cursor.
void showPreview(QLabel* box, Preview preview);

// A background picture of the five-item showcase's gallery, one look per number. One that
// cannot be chosen is veiled, as the hub pictures that lead nowhere are.
QImage drawBackground(const QSize& size, int number, bool choosable, qreal dpr = 1);
void showBackground(PictureBox* box, int number, bool choosable);

}  // namespace HubArt
