#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class EffectMenu;
}

// 特效模块基础版 / 专业版 / 天猫版: the same ten effect generators; the three windows differ
// only in their title and in the caption of 按钮2.
class EffectMenu : public QWidget {
    Q_OBJECT

public:
    EffectMenu(const QString& title, const QString& flipRowCaption, QWidget* parent = nullptr);
    ~EffectMenu() override;

private slots:
    void OpenScrollBar();
    void OpenFlipRow();
    void OpenFlipRowPlain();
    void OpenSeamlessJoin();
    void OpenHoverEnlarge();
    void OpenSixPictureFlip();
    void OpenServiceBar();
    void OpenEightPictureStage();
    void OpenBlinds();
    void OpenFiveGroupCompare();

private:
    const std::unique_ptr<Ui::EffectMenu> ui;
};
