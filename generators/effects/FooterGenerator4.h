#pragma once

#include <memory>

#include "FooterWindow.h"

namespace Ui {
class FooterGenerator4;
}

// A footer with a link bar, four service notes with icons and a row of messenger entries, recoloured by the
// seller.
class FooterGenerator4 : public FooterWindow {
    Q_OBJECT

public:
    explicit FooterGenerator4(QWidget* parent = nullptr);
    ~FooterGenerator4() override;

protected:
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QList<FooterColourPair> colourPairs() const override;

private:
    const std::unique_ptr<Ui::FooterGenerator4> ui;
};
