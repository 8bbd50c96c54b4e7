#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class FlipRowPlainGenerator;
}

// A row of three 310-pixel cards whose back picture pops up over the front one on hover.
class FlipRowPlainGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit FlipRowPlainGenerator(QWidget* parent = nullptr);
    ~FlipRowPlainGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    const std::unique_ptr<Ui::FlipRowPlainGenerator> ui;
};
