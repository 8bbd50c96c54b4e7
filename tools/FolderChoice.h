#pragma once

#include <QString>

class QWidget;

// The folder dialog of the picture steps, titled "选择文件夹": the chosen folder with a
// trailing separator, since file names are joined straight onto it; "" when cancelled.
QString choosePictureFolder(QWidget* parent);
