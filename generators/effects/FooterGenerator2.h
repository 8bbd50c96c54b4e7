#pragma once

#include <memory>

#include "FooterWindow.h"

namespace Ui {
class FooterGenerator2;
}

// A footer with a coloured link bar over four columns of shop notes, recoloured by the seller.
class FooterGenerator2 : public FooterWindow {
    Q_OBJECT

public:
    explicit FooterGenerator2(QWidget* parent = nullptr);
    ~FooterGenerator2() override;

protected:
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QList<FooterColourPair> colourPairs() const override;

private:
    const std::unique_ptr<Ui::FooterGenerator2> ui;
};
