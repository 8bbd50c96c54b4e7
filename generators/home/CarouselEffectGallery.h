#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CarouselEffectGallery;
}
class PictureBox;
class QLabel;

// One slide-change effect of the full-screen carousel as the gallery offers it: the items
// and words it writes into the carousel window's effect and easing controls.
struct EffectPreset {
    const char* caption;
    int label;    // 标签N
    int picture;  // 图片框N
    int effectItem;
    const char* scrollWord;
    int easingItem;
    const char* easingWord;
};

// The untitled gallery of the 24 effects; a click on a preview opens the full-screen
// carousel window with that effect chosen.
class CarouselEffectGallery : public QWidget {
    Q_OBJECT

public:
    explicit CarouselEffectGallery(QWidget* parent = nullptr);
    ~CarouselEffectGallery() override;

    static const QList<EffectPreset>& presets();

private slots:
    void SetPanelScrollRange();
    void ScrollPanel(int position);
    void OpenCarouselWithPreset(const EffectPreset& preset);
    void ShowOnlyPreview(PictureBox* picture);
    void HideAllPreviews();
    void ShowAllPreviews();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const std::unique_ptr<Ui::CarouselEffectGallery> ui;
    QList<PictureBox*> m_pictures;
    QHash<QLabel*, PictureBox*> m_pictureOfLabel;
};
