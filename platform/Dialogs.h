#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Standard dialogs behind one seam, so tests can answer them.
namespace Dialogs {

// A colour as 0x00BBGGRR; nothing when cancelled.
std::optional<quint32> pickColor(quint32 initial, QWidget* parent = nullptr);
// Browse for a folder; the empty text when cancelled.
QString browseFolder(const QString& title, QWidget* parent = nullptr);
// Open / save a file; the empty text when cancelled. filter uses Qt's "Name (*.ext)" form.
QString openFile(const QString& title, const QString& filter, const QString& startName = {},
                 QWidget* parent = nullptr);
QString saveFile(const QString& title, const QString& filter, const QString& startName = {},
                 QWidget* parent = nullptr);

struct Request {
    enum Kind { Color, Folder, Open, Save } kind;
    QString title;
    QString filter;
    QString startName;
    quint32 initialColor = 0;
};
// The answer: a file or folder name (empty: cancelled), or for colours the value as
// decimal text (empty: cancelled).
using Handler = std::function<QString(const Request&)>;
void setHandler(Handler handler);

}  // namespace Dialogs
