#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class FlipRowGenerator;
}

// A row of three front/back cards, each with a price and sales line.
class FlipRowGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit FlipRowGenerator(QWidget* parent = nullptr);
    ~FlipRowGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    const std::unique_ptr<Ui::FlipRowGenerator> ui;
};
