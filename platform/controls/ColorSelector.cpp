#include "platform/controls/ColorSelector.h"

#include "platform/Dialogs.h"

ColorSelector::ColorSelector(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &ColorSelector::pick);
    setColor(0);
}

void ColorSelector::setColor(quint32 c) {
    m_color = c & 0xFFFFFF;
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(m_color & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((m_color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((m_color >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }").arg(hex));
}

void ColorSelector::choose(quint32 c) {
    setColor(c);
    emit colorChosen(m_color);
}

void ColorSelector::pick() {
    if (const auto c = Dialogs::pickColor(m_color, this)) choose(*c);
}
