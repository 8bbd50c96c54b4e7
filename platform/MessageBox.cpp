#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace MessageBox {
namespace {
Handler& handler() {
    static Handler h;
    return h;
}

int showReal(const Request& r, QWidget* parent) {
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setText(r.text);
    // An empty title would otherwise show the application's name.
    box.setWindowTitle(r.title.isEmpty() ? QStringLiteral(" ") : r.title);
    switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    switch (r.buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Cancel: return Cancel;
        case QMessageBox::Yes: return Yes;
        case QMessageBox::No: return No;
        default: return r.buttons == Buttons::YesNo ? No : (r.buttons == Buttons::OkCancel ? Cancel : Ok);
        case QMessageBox::Ok: return Ok;
    }
}
}  // namespace

int show(const QString& text, const QString& title, Buttons buttons, Icon icon, QWidget* parent) {
    const Request r{text, title, buttons, icon};
    if (handler()) return handler()(r);
    return showReal(r, parent);
}

void setHandler(Handler h) { handler() = std::move(h); }

}  // namespace MessageBox
