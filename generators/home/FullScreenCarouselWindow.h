#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "generators/home/SlideList.h"

struct CarouselForm;

// What the two full-screen windows "带缩略图的全屏轮播制作" and "全屏海报_单张制作" share:
// the same controls, fragments and handlers. Each window sets up its own form, then calls
// wire(); the single poster changes a few handlers.
class FullScreenCarouselWindow : public QWidget {
    Q_OBJECT

public:
    ~FullScreenCarouselWindow() override;

protected:
    explicit FullScreenCarouselWindow(QWidget* parent);
    void wire();

    using SlideCodes = std::array<std::optional<QString>, 6>;
    virtual SlideCodes& fixedSlideCodes() = 0;

protected slots:
    // Picture group buttons; the single poster gives "←确定添加（1）" its own form.
    virtual void AddFixedPictures(int n);
    virtual void GenerateCarouselCode();
    // The button "关闭时间设置".
    virtual void CloseCountdownSettings();

protected:
    void BuildFixedSlides();
    void ResetFixedSlides();
    void appendFixedRow(int k, bool withCountdown);
    // Caption of the next fixed slide: "第" + (row count + 1) + "个图".
    QString nextFixedCaption() const;
    // Steps from ClearCountdownIfOff to the module in 编辑框5.
    void writeModule();
    void CountdownBlockBuilder();
    void CopyCarouselCode();

    std::unique_ptr<CarouselForm> form;
    std::unique_ptr<SlideList> slides;

private slots:
    void ShowPictureGroups(int index);
    void HidePictureGroups();
    void ClearPictureGroups();
    void ToggleCountdownPanel();
    void AddModuleRow();
    void UpdateModuleRow();
    void DeleteModuleRow();
    void RestoreRowToInputs();
    void PreviewThumbnail();
    void SelectScrollMode(int index);
    void SelectEasing(int index);
    void KeepThumbnailAspect();
    void CopyBigUrlToThumbnail(int k);
    void ClearCountdownIfOff();

private:
    QString slideCode(QWidget* link, QWidget* picture) const;
};
