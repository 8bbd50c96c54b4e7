#pragma once

#include <memory>

#include "TemplateFillWindow.h"

namespace Ui {
class FivePictureMaskGenerator;
}

// Five pictures of mixed sizes on one stage; hovering one lays a translucent coloured
// mask over it that links to its page.
class FivePictureMaskGenerator : public TemplateFillWindow {
    Q_OBJECT

public:
    explicit FivePictureMaskGenerator(QWidget* parent = nullptr);
    ~FivePictureMaskGenerator() override;

protected:
    QList<Placeholder> placeholders() const override;
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QString generateMessage() const override;

private:
    const std::unique_ptr<Ui::FivePictureMaskGenerator> ui;
};
