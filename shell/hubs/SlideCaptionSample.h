#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class SlideCaptionSample;
}

// 950轮播底部文字卡盘: one fixed slide module with captions under it, to copy.
class SlideCaptionSample : public QWidget {
    Q_OBJECT

public:
    explicit SlideCaptionSample(QWidget* parent = nullptr);
    ~SlideCaptionSample() override;

private slots:
    void CopySample();

private:
    const std::unique_ptr<Ui::SlideCaptionSample> ui;
};
