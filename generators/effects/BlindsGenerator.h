#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class BlindsGenerator;
}

// Two pictures cut into ten slices that slide from one to the other at staggered speeds.
class BlindsGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit BlindsGenerator(QWidget* parent = nullptr);
    ~BlindsGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    const std::unique_ptr<Ui::BlindsGenerator> ui;
};
