#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CutoutServiceAdvert;
}

// An advert for a paid picture cut-out service.
class CutoutServiceAdvert : public QWidget {
    Q_OBJECT

public:
    explicit CutoutServiceAdvert(QWidget* parent = nullptr);
    ~CutoutServiceAdvert() override;

private slots:
    void OpenCutoutServicePage();

private:
    const std::unique_ptr<Ui::CutoutServiceAdvert> ui;
};
