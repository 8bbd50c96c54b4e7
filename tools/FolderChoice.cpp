#include "tools/FolderChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/Dialogs.h"

QString choosePictureFolder(QWidget* parent) {
    const QString chosen = Dialogs::browseFolder(QStringLiteral("选择文件夹"), parent);
    if (chosen.isEmpty()) return {};
    QString native = QDir::toNativeSeparators(chosen);
    // A drive root already ends in a separator.
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}

bool folderTakesFiles(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // A full disk still lets an empty file be made: only written bytes tell.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".probe-XXXXXX")));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}
