/*
 * Declares a template-filling window that hands its placeholders, boxes and messages to the base
 * class.
 */
#pragma once

#include <memory>

#include "TemplateFillWindow.h"

namespace Ui {
class HoverBorderGenerator;
}

// Four linked pictures; hovering one lays a dark frame over it.
class HoverBorderGenerator : public TemplateFillWindow {
    Q_OBJECT

public:
    explicit HoverBorderGenerator(QWidget* parent = nullptr);
    // Defined in the .cpp, where the Ui class is complete, as the unique_ptr has to be able to
    // delete it.
    ~HoverBorderGenerator() override;

protected:
    QList<Placeholder> placeholders() const override;
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QString generateMessage() const override;
    QString copyMessage() const override;

private:
    const std::unique_ptr<Ui::HoverBorderGenerator> ui;
};
