#pragma once

#include <QString>
#include <QStringList>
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
    enum Kind { Color, Folder, Open, Save } kind = Color;
    QString title{};
    QString filter{};
    QString startName{};
    quint32 initialColor = 0;
    // File dialogs with the options of the Windows calls (chooseFiles only).
    int filterIndex = 0;      // the filter shown first, from 0
    QString folder{};         // where the dialog starts; empty: the system's choice
    QString defaultSuffix{};  // appended to a name typed without one
    bool multiple = false;    // open several files
    bool mustExist = false;   // open only existing files
    bool confirmOverwrite = true;
};
// Open (several with multiple) or save as the request says; the names chosen, none when
// cancelled. A handler answers the names one a line.
QStringList chooseFiles(const Request& request, QWidget* parent = nullptr);

// The answer: a file or folder name (empty: cancelled), or for colours the value as
// decimal text (empty: cancelled).
using Handler = std::function<QString(const Request&)>;
void setHandler(Handler handler);

}  // namespace Dialogs
