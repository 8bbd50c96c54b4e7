#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class SeamlessJoinGenerator;
}

// The seller's own markup in a fixed-size box, shifted upward to join the module above.
class SeamlessJoinGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit SeamlessJoinGenerator(QWidget* parent = nullptr);
    ~SeamlessJoinGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    const std::unique_ptr<Ui::SeamlessJoinGenerator> ui;
};
