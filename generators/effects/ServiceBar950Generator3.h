#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class ServiceBar950Generator3;
}

// A "联系我们" table in three typed colours with sample service entries that the seller
// edits after pasting.
class ServiceBar950Generator3 : public EffectWindow {
    Q_OBJECT

public:
    explicit ServiceBar950Generator3(QWidget* parent = nullptr);
    ~ServiceBar950Generator3() override;

protected:
    QList<Piece> modulePieces() const override;
    QWidget* outputBox() const override;
    QString message() const override;

private slots:
    void CopyServiceBar();
    void OpenColourTool();

private:
    const std::unique_ptr<Ui::ServiceBar950Generator3> ui;
};
