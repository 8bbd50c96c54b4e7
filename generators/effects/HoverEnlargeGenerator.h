/*
 * Declares a window that builds its module from pieces rather than from one finished template.
 */
#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class HoverEnlargeGenerator;
}

// Four 217-pixel thumbnails; hovering one shows its enlarged picture.
class HoverEnlargeGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit HoverEnlargeGenerator(QWidget* parent = nullptr);
    // Its body is in the .cpp because deleting the Ui object needs the complete class.
    ~HoverEnlargeGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private:
    const std::unique_ptr<Ui::HoverEnlargeGenerator> ui;
};
