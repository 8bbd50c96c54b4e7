#pragma once

#include <QString>
#include <QWidget>
#include <array>

// Controls of a window form found by their names, for code that serves several windows
// whose forms carry the same controls. A missing control is a fault of the form.
template <class T>
T* formControl(QWidget* window, const QString& name) {
    T* c = window->findChild<T*>(name);
    if (!c) qFatal("%s has no control %s", window->metaObject()->className(), qPrintable(name));
    return c;
}

// The six controls name1 … name6.
template <class T>
std::array<T*, 6> formControls6(QWidget* window, const QString& stem, const QString& suffix = {}) {
    std::array<T*, 6> out{};
    for (int k = 0; k < 6; ++k) out[k] = formControl<T>(window, stem + QString::number(k + 1) + suffix);
    return out;
}

#define FORM_CONTROL(Type, name) Type* const name = formControl<Type>(window, QStringLiteral(#name))
