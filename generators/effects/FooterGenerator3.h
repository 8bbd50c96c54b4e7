#pragma once

#include <memory>

#include "FooterWindow.h"

namespace Ui {
class FooterGenerator3;
}

// A footer with a coloured link row over the service, delivery, about and returns columns and a bookmark
// block, recoloured by the seller.
class FooterGenerator3 : public FooterWindow {
    Q_OBJECT

public:
    explicit FooterGenerator3(QWidget* parent = nullptr);
    ~FooterGenerator3() override;

protected:
    QWidget* templateBox() const override;
    QWidget* outputBox() const override;
    QList<FooterColourPair> colourPairs() const override;

private:
    const std::unique_ptr<Ui::FooterGenerator3> ui;
};
