#pragma once

#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "TestEnvironment.h"
#include "common/BoxText.h"
#include "platform/controls/CodeBox.h"

// Helpers the effect-window suites share.
namespace EffectTest {

inline void click(const QWidget* window, const char* button) {
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

inline QString text(const QWidget* window, const char* box) { return BoxText::get(control(window, box)); }

inline bool inWorkingArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->objectName() == QStringLiteral("工作区")) return true;
    return false;
}

// The input boxes the user sees: line edits and code boxes outside the working area.
inline QList<QWidget*> inputs(const QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<CodeBox*>(w)) && !inWorkingArea(w)) out << w;
    return out;
}

// Every empty input gets "[its name]"; inputs with a default keep it. The expected
// modules under expected/ were written for exactly this filling.
inline void fillInputs(const QWidget* window) {
    for (QWidget* w : inputs(window))
        if (BoxText::get(w).isEmpty()) BoxText::set(w, QStringLiteral("[%1]").arg(w->objectName()));
}

inline QString expectedModule(const QString& name) {
    QFile f(QFINDTESTDATA(QStringLiteral("expected/%1.txt").arg(name)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The widget configurations of a module as the marketplace reads them: attribute value
// with character references resolved and every apostrophe turned into a double quote.
inline QStringList widgetConfigsAsRead(const QString& module) {
    QStringList out;
    static const QRegularExpression attr(QStringLiteral("data-widget-config=\"([^\"]*)\""));
    static const QRegularExpression ref(QStringLiteral("&#(\\d+);"));
    for (const auto& m : attr.globalMatch(module)) {
        QString v = m.captured(1);
        QString decoded;
        qsizetype pos = 0;
        for (const auto& r : ref.globalMatch(v)) {
            decoded += v.mid(pos, r.capturedStart() - pos) + QChar(r.captured(1).toInt());
            pos = r.capturedEnd();
        }
        decoded += v.mid(pos);
        out << decoded.replace(u'\'', u'"');
    }
    return out;
}

// Every widget configuration of a module parses as a JSON object once read that way.
inline void verifyConfigsParse(const QString& module) {
    const QStringList configs = widgetConfigsAsRead(module);
    QVERIFY(!configs.isEmpty());
    QCOMPARE(configs.size(), module.count(QStringLiteral("data-widget-type=")));
    for (const QString& config : configs) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(config.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(),
                 qPrintable(config + QStringLiteral(" : ") + error.errorString()));
    }
}

}  // namespace EffectTest
