#pragma once

#include <memory>

#include "TemplateFillWindow.h"

namespace Ui {
class PromoReasonsGenerator;
}

// A three-product promotion carousel: price, three numbered reasons, title and picture
// of the shown product, with thumbnails and struck-out list prices as triggers.
class PromoReasonsGenerator : public TemplateFillWindow {
    Q_OBJECT

public:
    explicit PromoReasonsGenerator(QWidget* parent = nullptr);
    ~PromoReasonsGenerator() override;

protected:
    QList<Placeholder> placeholders() const override;
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QString generateMessage() const override;
    QString copyMessage() const override;

private:
    const std::unique_ptr<Ui::PromoReasonsGenerator> ui;
};
