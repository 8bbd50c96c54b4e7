#pragma once

#include <QString>

class QWidget;

// The folder dialog of the picture steps, titled "选择文件夹": the chosen folder with a
// trailing separator, since file names are joined straight onto it; "" when cancelled.
QString choosePictureFolder(QWidget* parent);

// Whether the folder takes new files now: it exists and a small file written there lands.
// Only the write tells: Windows marks the Desktop and other folders read-only and still
// writes into them, and a full disk or a read-only mount says nothing until written to.
bool folderTakesFiles(const QString& folder);
