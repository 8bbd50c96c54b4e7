#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// Message boxes as the program's windows use them. Answers are numbered as the
// windows expect them: 0 OK, 1 Cancel, 5 Yes, 6 No.
namespace MessageBox {

enum Answer { Ok = 0, Cancel = 1, Yes = 5, No = 6 };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Question, Warning, Error };

struct Request {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// Shows the box modally and returns the answer.
int show(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
         Icon icon = Icon::None, QWidget* parent = nullptr);

// The real box for a request, built but not shown (tests look at its buttons).
std::unique_ptr<QMessageBox> makeBox(const Request& request, QWidget* parent = nullptr);

// Tests replace the real box; an empty handler restores it.
using Handler = std::function<int(const Request&)>;
void setHandler(Handler handler);

}  // namespace MessageBox
