/*
 * Reads UTF-8 texts from Qt resources, either into a window's child boxes matched by object name
 * or as one returned string.
 */
#include "common/Fragments.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "common/BoxText.h"

// className() comes from the object's dynamic type, so a base-class helper still gets the derived
// window's folder when called from its constructor. The boxes must already exist, because they are
// looked up among the window's children.
int loadFragments(QWidget* window, const QString& folder) {
    const QString dir = QStringLiteral(":/fragments/")
                        + (folder.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : folder);
    int filled = 0;
    QDirIterator it(dir, {QStringLiteral("*.txt")}, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        QWidget* box = window->findChild<QWidget*>(file.completeBaseName());
        if (!box) {
            qWarning("fragment %s has no box", qPrintable(file.filePath()));
            continue;
        }
        QFile f(file.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        BoxText::set(box, QString::fromUtf8(f.readAll()));
        ++filled;
    }
    return filled;
}

QString fragmentText(const QString& folder, const QString& name) {
    QFile f(QStringLiteral(":/fragments/%1/%2.txt").arg(folder, name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
