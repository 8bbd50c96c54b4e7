#pragma once

// Small helpers the home-page window suites share.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "TestEnvironment.h"
#include "common/BoxText.h"

// A click as the user makes it; buttons of the working area (never shown) are clicked by code.
inline void clickButton(QWidget* window, const QString& name) {
    auto* b = control<QAbstractButton>(window, name);
    QVERIFY2(b, qPrintable(name));
    if (b->isVisible())
        QTest::mouseClick(b, Qt::LeftButton);
    else
        b->click();
}

// The user picks an item of a combo box.
inline void chooseItem(QWidget* window, const QString& name, int index) {
    auto* c = control<QComboBox>(window, name);
    QVERIFY2(c, qPrintable(name));
    c->setCurrentIndex(index);
    emit c->activated(index);
}

inline QString boxText(QWidget* window, const QString& name) { return BoxText::get(control(window, name)); }

inline void setBox(QWidget* window, const QString& name, const QString& text) {
    QWidget* box = control(window, name);
    QVERIFY2(box, qPrintable(name));
    BoxText::set(box, text);
}

// An expected module kept beside the suites, exact bytes.
inline QString expectedText(const QString& file) {
    QFile f(QFINDTESTDATA(QStringLiteral("expected/") + file));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing expected text %s", qPrintable(file));
    return QString::fromUtf8(f.readAll());
}
