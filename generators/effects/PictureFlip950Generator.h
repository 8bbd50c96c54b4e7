#pragma once

#include <memory>

#include "TemplateFillWindow.h"

namespace Ui {
class PictureFlip950Generator;
}

// Eight products in two rows of four; hovering a picture shows its back picture.
class PictureFlip950Generator : public TemplateFillWindow {
    Q_OBJECT

public:
    explicit PictureFlip950Generator(QWidget* parent = nullptr);
    ~PictureFlip950Generator() override;

protected:
    QList<Placeholder> placeholders() const override;
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QString generateMessage() const override;
    QString copyMessage() const override;

private:
    const std::unique_ptr<Ui::PictureFlip950Generator> ui;
};
