#pragma once

#include <memory>

#include "FooterWindow.h"

namespace Ui {
class FooterGenerator5;
}

// A footer with a three-part top bar, a messenger row and four notes between two rules, recoloured by the
// seller.
class FooterGenerator5 : public FooterWindow {
    Q_OBJECT

public:
    explicit FooterGenerator5(QWidget* parent = nullptr);
    ~FooterGenerator5() override;

protected:
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QList<FooterColourPair> colourPairs() const override;

private:
    const std::unique_ptr<Ui::FooterGenerator5> ui;
};
