#pragma once

#include <QString>

class QWidget;

// The folder dialog of the picture steps, titled "选择文件夹": the chosen folder with a
// trailing separator, since file names are joined straight onto it; "" when cancelled.
QString choosePictureFolder(QWidget* parent);

// Whether the folder takes new files now: it exists, is not marked read-only and has room
// for a small file. A program run as root could write into a read-only folder; Windows
// refuses, and so does this.
bool folderTakesFiles(const QString& folder);
