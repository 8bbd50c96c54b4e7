#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TwelvePictureNotice;
}

// 特效模块_12小图展示: the module is built into the marketplace; this only says so.
class TwelvePictureNotice : public QWidget {
    Q_OBJECT

public:
    explicit TwelvePictureNotice(QWidget* parent = nullptr);
    ~TwelvePictureNotice() override;

private:
    const std::unique_ptr<Ui::TwelvePictureNotice> ui;
};
