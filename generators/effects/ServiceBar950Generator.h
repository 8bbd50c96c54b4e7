#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class ServiceBar950Generator;
}

// A 950-pixel notice bar with five scrolling notices above a service table of five
// pre-sales and five after-sales messenger entries.
class ServiceBar950Generator : public EffectWindow {
    Q_OBJECT

public:
    explicit ServiceBar950Generator(QWidget* parent = nullptr);
    ~ServiceBar950Generator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    QList<Piece> notice(QWidget* text, QWidget* link) const;
    QList<Piece> entries(const QList<std::pair<QWidget*, QWidget*>>& nameAndId) const;

    const std::unique_ptr<Ui::ServiceBar950Generator> ui;
};
