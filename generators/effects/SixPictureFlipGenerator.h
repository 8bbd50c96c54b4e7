/*
 * Declares a window that gives the base class its pieces, boxes and message.
 */
#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class SixPictureFlipGenerator;
}

// Six front/back pictures of two sizes in two rows.
class SixPictureFlipGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit SixPictureFlipGenerator(QWidget* parent = nullptr);
    // Defined in the source file, because unique_ptr needs the complete Ui class to delete it.
    ~SixPictureFlipGenerator() override;

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;
    QString message() const override;

private:
    const std::unique_ptr<Ui::SixPictureFlipGenerator> ui;
};
