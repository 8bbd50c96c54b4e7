#pragma once

#include <QPixmap>
#include <QString>

// Illustrations drawn by the program for the preview pictures of the home-page windows.
QPixmap samplePosterPicture(QSize size, const QString& caption);
