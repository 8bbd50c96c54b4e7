#include "platform/controls/ColorSelector.h"

#include <QLineEdit>
#include <cmath>

#include "platform/Dialogs.h"

ColorSelector::ColorSelector(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &ColorSelector::pick);
    setColor(0);
}

namespace {
// Relative luminance as the web's contrast rules define it.
double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

QColor ColorSelector::captionColor(const QColor& swatch) {
    // Black or white, whichever stands out more against the swatch.
    const double l = luminance(swatch);
    // Compares the two contrast ratios. At luminance 0.18 black gives 0.23 / 0.05 = 4.6 and white
    // 1.05 / 0.23 = 4.57, so black wins.
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

void ColorSelector::setColor(quint32 c) {
    m_color = c & 0xFFFFFF;
    // Red comes from the lowest byte: 0xFF8000 has red 0x00, green 0x80 and blue 0xFF, giving
    // #0080ff.
    const QColor swatch(int(m_color & 0xFF), int((m_color >> 8) & 0xFF), int((m_color >> 16) & 0xFF));
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid #808080; }")
            .arg(swatch.name(), captionColor(swatch).name()));
}

void ColorSelector::choose(quint32 c) {
    setColor(c);
    emit colorChosen(m_color);
}

std::optional<quint32> ColorSelector::colorNamedBy(const QString& text) {
    const QString name = text.trimmed();
    QColor c = QColor::fromString(name);
    if (!c.isValid() && !name.startsWith(u'#')) c = QColor::fromString(u'#' + name);
    if (!c.isValid()) return std::nullopt;
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

void ColorSelector::showColorOf(QLineEdit* box) {
    const auto follow = [this, box] {
        if (const auto c = colorNamedBy(box->text())) setColor(*c);
    };
    follow();
    connect(box, &QLineEdit::textChanged, this, follow);
}

void ColorSelector::pick() {
    if (const auto c = Dialogs::pickColor(m_color, this)) choose(*c);
}
