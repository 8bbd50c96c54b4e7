#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class EightPictureStageGenerator;
}

// Eight thumbnails in two columns over a background, with a large picture between them that changes in turn.
class EightPictureStageGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit EightPictureStageGenerator(QWidget* parent = nullptr);
    ~EightPictureStageGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    const std::unique_ptr<Ui::EightPictureStageGenerator> ui;
};
