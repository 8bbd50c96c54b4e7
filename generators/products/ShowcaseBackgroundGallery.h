#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ShowcaseBackgroundGallery;
}

// 全屏五图展示模块_背景图: a scrolled panel of background thumbnails; the three of the top
// row write their background address into the five-item showcase's 背景图 box.
class ShowcaseBackgroundGallery : public QWidget {
    Q_OBJECT

public:
    explicit ShowcaseBackgroundGallery(QWidget* parent = nullptr);
    ~ShowcaseBackgroundGallery() override;

private slots:
    void ScrollPanel(int position);

private:
    void PickShowcaseBackground(int number);

    const std::unique_ptr<Ui::ShowcaseBackgroundGallery> ui;
};
