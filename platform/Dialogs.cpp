/*
 * Opens Qt's standard dialogs unless a shared handler is set, in which case the handler's text
 * answer is converted into the result and no dialog appears. A cancelled dialog and an empty
 * answer come out the same way, so callers need not know which of the two replied.
 */
#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace Dialogs {
namespace {
// Created on first use, so it can be set at any time; an empty function counts as not set.
Handler& handler() {
    static Handler h;
    return h;
}
}  // namespace

std::optional<quint32> pickColor(quint32 initial, QWidget* parent) {
    if (handler()) {
        const QString answer = handler()({Request::Color, {}, {}, {}, initial});
        if (answer.isEmpty()) return std::nullopt;
        // Text that is no number becomes 0, which is black.
        return answer.toUInt();
    }
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0. The return below
    // packs it the same way.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(start, parent);
    if (!c.isValid()) return std::nullopt;
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QString browseFolder(const QString& title, QWidget* parent) {
    if (handler()) return handler()({Request::Folder, title, {}, {}});
    return QFileDialog::getExistingDirectory(parent, title);
}

QString openFile(const QString& title, const QString& filter, const QString& startName, QWidget* parent) {
    if (handler()) return handler()({Request::Open, title, filter, startName});
    return QFileDialog::getOpenFileName(parent, title, startName, filter);
}

QString saveFile(const QString& title, const QString& filter, const QString& startName, QWidget* parent) {
    if (handler()) return handler()({Request::Save, title, filter, startName});
    return QFileDialog::getSaveFileName(parent, title, startName, filter);
}

QStringList chooseFiles(const Request& request, QWidget* parent) {
    // Other kinds give an empty list, even with a handler set.
    if (request.kind != Request::Open && request.kind != Request::Save) return {};
    if (handler()) {
        const QString answer = handler()(request);
        // Skipping empty parts turns a cancelled answer into an empty list instead of one empty
        // name.
        return answer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    const bool save = request.kind == Request::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // multiple outranks mustExist, since ExistingFiles already demands existing files; saving
    // ignores both.
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : request.multiple ? QFileDialog::ExistingFiles
                            : request.mustExist ? QFileDialog::ExistingFile
                                                : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setDefaultSuffix(request.defaultSuffix);
    const QStringList filters = dialog.nameFilters();
    // Index 0 needs no call, as the dialog starts with its first filter; an index past the end is
    // ignored.
    if (request.filterIndex > 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex));
    if (!request.startName.isEmpty()) dialog.selectFile(request.startName);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

void setHandler(Handler h) { handler() = std::move(h); }
}  // namespace Dialogs
