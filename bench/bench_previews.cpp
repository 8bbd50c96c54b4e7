// What the drawn preview pictures cost when a window opens.
#include <QApplication>
#include <QImage>
#include <QList>
#include <QPair>

#include "BenchReport.h"
#include "shell/hubs/PreviewArt.h"

using HubArt::Preview;

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // Every preview at the size of its box in the windows.
    const QList<QPair<Preview, QSize>> previews{
        {Preview::FlipRowPlain, {320, 180}},        {Preview::FlipRow, {320, 180}},
        {Preview::HoverEnlarge, {320, 180}},        {Preview::SixPictureFlip, {320, 140}},
        {Preview::EightPictureStage, {320, 180}},   {Preview::Blinds, {320, 180}},
        {Preview::FiveGroupCompare, {420, 150}},    {Preview::FivePictureMask, {587, 330}},
        {Preview::PictureFlip950, {647, 309}},      {Preview::HoverBorder, {500, 246}},
        {Preview::PromoReasons, {810, 312}},        {Preview::ScrollingMarquee, {280, 110}},
        {Preview::ServiceBar, {244, 180}},          {Preview::ServiceCentre, {205, 180}},
        {Preview::ContactUs, {265, 226}},           {Preview::FooterLinkBar, {822, 120}},
        {Preview::FooterServiceCentre, {804, 120}}, {Preview::FooterIconRow, {678, 120}},
        {Preview::FooterStarBar, {740, 120}},       {Preview::LeftRightCarousel, {670, 228}}};

    // The floor: a picture of the same size filled with one colour, the least any picture costs.
    auto blank = [](const QSize& size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
    };
    double worst = 0, worstFloor = 0;
    for (const auto& [preview, size] : previews) {
        const double ms = Bench::bestMs([&, p = preview, s = size] { HubArt::drawPreview(s, p); }, 20);
        if (ms > worst) {
            worst = ms;
            worstFloor = Bench::bestMs([&, s = size] { blank(s); }, 20);
        }
    }
    Bench::report("one window's preview picture, the slowest of 20", worst, worstFloor, "ms",
                  "under 16 ms (one frame) per window");

    // The showcase gallery draws its 72 thumbnails when it opens.
    const QSize thumb(182, 54);
    auto thumbs = [&] {
        for (int n = 1; n <= 72; ++n) HubArt::drawBackground(thumb, n, n <= 3);
    };
    auto thumbBlanks = [&] {
        for (int n = 1; n <= 72; ++n) blank(thumb);
    };
    Bench::report("background gallery, 72 thumbnails", Bench::bestMs(thumbs, 10),
                  Bench::bestMs(thumbBlanks, 10), "ms",
                  "under 50 ms: drawn once, when the gallery opens on a button press");
    return 0;
}
