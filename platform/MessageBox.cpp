#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/net/Wait.h"

namespace MessageBox {

std::unique_ptr<QMessageBox> makeBox(const Request& r, QWidget* parent) {
    // Without a parent the box belongs to the active window, and has no parent when there is none.
    auto made = std::make_unique<QMessageBox>(parent ? parent : QApplication::activeWindow());
    QMessageBox& box = *made;
    box.setText(r.text);
    // An empty title would otherwise show the application's name.
    box.setWindowTitle(r.title.isEmpty() ? QStringLiteral(" ") : r.title);
    switch (r.icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    switch (r.buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    return made;
}

namespace {
// Empty until setHandler fills it, which is what sends requests to the real box.
Handler& handler() {
    static Handler h;
    return h;
}

int showReal(const Request& r, QWidget* parent) {
    const std::unique_ptr<QMessageBox> made = makeBox(r, parent);
    QMessageBox& box = *made;
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Cancel:
            return Cancel;
        case QMessageBox::Yes:
            return Yes;
        case QMessageBox::No:
            return No;
        default:
            // Reached when no standard button was clicked. The answer is then the declining one
            // the box offers: No for yes/no, Cancel for OK/Cancel, and Ok when that is the sole
            // button.
            return r.buttons == Buttons::YesNo ? No : (r.buttons == Buttons::OkCancel ? Cancel : Ok);
        case QMessageBox::Ok:
            return Ok;
    }
}
}  // namespace

int show(const QString& text, const QString& title, Buttons buttons, Icon icon, QWidget* parent) {
    const Request r{text, title, buttons, icon};
    // The window was closed while its handler read: the read's messages go with it, answered
    // as a box closed without a choice.
    if (Wait::windowClosed(parent))
        return buttons == Buttons::YesNo ? No : (buttons == Buttons::OkCancel ? Cancel : Ok);
    if (handler()) return handler()(r);
    return showReal(r, parent);
}

void setHandler(Handler h) { handler() = std::move(h); }

}  // namespace MessageBox
