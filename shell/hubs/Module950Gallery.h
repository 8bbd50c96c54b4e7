/*
 * Declares the gallery window, which owns its form and keeps no other state: the scroll position
 * lives in the form's scroll bar. The slots fall into two groups, those that open a window and the
 * one that moves the panel.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Module950Gallery;
}

// 950模块全部汇总: previews of the 950-pixel modules on a tall panel moved by the scroll bar.
class Module950Gallery : public QWidget {
    Q_OBJECT

public:
    explicit Module950Gallery(QWidget* parent = nullptr);
    ~Module950Gallery() override;

protected:
    // Redirects the wheel to the scroll bar, so wheel and bar can't disagree about the position.
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void Open950ModuleGenerator();
    void OpenFivePictureMask();
    void OpenSixPictureFlip();
    void OpenCardCarousel();
    void OpenTwelvePictures();
    void OpenBlinds();
    void OpenSlideCaptionSample();
    void OpenPictureFlip();
    void OpenPromoReasons();
    void OpenHoverBorder();
    void OpenFiveGroupCompare();
    void OpenLeftRightCarousel();
    void OpenFlipRow();
    void OpenFlipRowPlain();
    void OpenHoverEnlarge();
    void OpenEightPictureStage();
    void MovePanel();

private:
    const std::unique_ptr<Ui::Module950Gallery> ui;
};
