/*
 * Declares a widget that owns its generated form through a const unique_ptr; Ui::FullScreenHub is
 * only forward declared, so the destructor must be defined where that type is complete.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FullScreenHub;
}

// 首页全屏制作: previews of the full-screen modules, each opening its generator.
class FullScreenHub : public QWidget {
    Q_OBJECT

public:
    explicit FullScreenHub(QWidget* parent = nullptr);
    ~FullScreenHub() override;

private slots:
    void OpenCarouselPresets();
    void OpenSinglePoster();
    void OpenCodeModuleCarousel();
    void OpenThumbnailCarousel();
    void OpenFlipPoster();
    void OpenCountdownCarousel();
    void OpenMarquee();
    void OpenFiveItemShowcase();

private:
    const std::unique_ptr<Ui::FullScreenHub> ui;
};
