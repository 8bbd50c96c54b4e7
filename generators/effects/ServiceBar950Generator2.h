#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class ServiceBar950Generator2;
}

// A "客服中心" table in eight chosen colours with the seller's messenger code and a
// favourite-shop link. The footer hub opens it too, as the first footer.
class ServiceBar950Generator2 : public EffectWindow {
    Q_OBJECT

public:
    explicit ServiceBar950Generator2(QWidget* parent = nullptr);
    ~ServiceBar950Generator2() override;

protected:
    QList<Piece> modulePieces() const override;
    QWidget* outputBox() const override;
    QString message() const override;

private:
    const std::unique_ptr<Ui::ServiceBar950Generator2> ui;
};
