#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class Canvas;
class PictureBox;

// The preview pictures of the hub, wizard and gallery windows: simple drawings of the
// module each picture stands for, made at run time so no artwork is shipped. A picture
// that opens something says so in its bottom strip; one that leads nowhere is greyed.
namespace HubArt {

enum class Motif {
    ShopSign,
    Navigation,
    Poster,
    Carousel,
    ThumbnailsRow,
    ThumbnailsColumn,
    Flip,
    PictureRow,
    Countdown,
    Marquee,
    Showcase,
    Products,
    ServiceBar,
    Footer,
    FloatingService,
    CategoryColumn,
    Blinds,
    Enlarge,
    Stage,
    Compare,
    Mask,
    Reasons,
    Promotion,
    Plain,
};

enum class Lead {
    Opens,      // pressing it opens a window
    OpensPage,  // pressing it opens a page in the browser
    Static,     // an illustration only
    Nothing,    // looks like the others but leads nowhere yet
};

struct Art {
    Motif motif = Motif::Plain;
    QString caption{};  // drawn in the bottom strip; empty: none
    Lead lead = Lead::Opens;
    int count = 0;  // products, cards or footer columns per row; 0: the motif's own
};

// The colour of a motif's family of modules.
QColor accentOf(Motif motif);

QImage draw(const QSize& size, const Art& art);

// Shows the drawing in the control and gives it the cursor that fits its lead.
void show(PictureBox* box, const Art& art);
void show(Canvas* canvas, const Art& art);
// For canvases that carry a caption label on top: a lighter drawing so the label reads.
void showUnderLabel(Canvas* canvas, const Art& art);

}  // namespace HubArt
