/*
 * Asks for a folder and returns it with native separators.
 */
#include "tools/FolderChoice.h"

#include <QDir>

#include "platform/Dialogs.h"

QString choosePictureFolder(QWidget* parent) {
    const QString chosen = Dialogs::browseFolder(QStringLiteral("选择文件夹"), parent);
    if (chosen.isEmpty()) return {};
    QString native = QDir::toNativeSeparators(chosen);
    // A drive root already ends in a separator.
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}
