#pragma once

#include <QPixmap>
#include <QString>

// Illustrations drawn by the program for the preview pictures of the home-page windows.
QPixmap samplePosterPicture(QSize size, const QString& caption);
// A still of one slide-change effect: the slide direction and the easing curve.
QPixmap effectPreviewPicture(QSize size, const QString& scrollWord, const QString& easingWord,
                             const QString& caption);
