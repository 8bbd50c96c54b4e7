/*
 * Turns a table of presets into a gallery of clickable previews. The constructor finds each row's
 * picture and label by name, draws the preview and records the pair for the show, hide and label
 * handling. Pressing a picture opens the carousel window and writes the preset into its controls;
 * pressing a label leaves just its own preview visible.
 */
#include "generators/home/CarouselEffectGallery.h"

#include <QComboBox>
#include <QMouseEvent>

#include "common/BoxText.h"
#include "generators/home/SamplePictures.h"
#include "platform/controls/PictureBox.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_CarouselEffectGallery.h"

REGISTER_WINDOW(CarouselEffectGallery)

const QList<EffectPreset>& CarouselEffectGallery::presets() {
    // Grid order, row by row; the last row pairs labels and pictures crosswise.
    static const QList<EffectPreset> table{
        {"垂直滚动-变幻弹跳", 1, 1, 3, "scrolly", 7, "bounceOut"},
        {"垂直滚动-变幻抖动", 2, 2, 3, "scrolly", 11, "elasticOut"},
        {"垂直滚动-抖动弹跳", 3, 3, 3, "scrolly", 6, "bounceBoth"},
        {"垂直滚动-跑过头返回", 4, 4, 3, "scrolly", 9, "backOut"},
        {"垂直滚动-起步跑", 8, 8, 3, "scrolly", 10, "backIn"},
        {"垂直滚动-先快后慢（强）", 7, 7, 3, "scrolly", 3, "easeOutStrong"},
        {"垂直滚动-先快后慢（弱）", 6, 6, 3, "scrolly", 2, "easeOut"},
        {"垂直滚动-先慢后快（强）", 5, 5, 3, "scrolly", 5, "easeInStrong"},
        {"垂直滚动-先慢后快（弱）", 16, 16, 3, "scrolly", 4, "easeIn"},
        {"垂直滚动-原始匀速", 15, 15, 3, "scrolly", 0, "easeNone"},
        {"渐隐渐显", 14, 14, 1, "fade", 0, "easeNone"},
        {"普通效果-原始匀速", 13, 13, 0, "none", 0, "easeNone"},
        {"水平滚动-变幻弹跳", 12, 12, 2, "scrollx", 7, "bounceOut"},
        {"水平滚动-变幻抖动", 11, 11, 2, "scrollx", 11, "elasticOut"},
        {"水平滚动-弹跳变幻", 10, 10, 2, "scrollx", 8, "bounceIn"},
        {"水平滚动-弹性效果", 9, 9, 2, "scrollx", 13, "easeBothStrong"},
        {"水平滚动-抖动变幻", 20, 20, 2, "scrollx", 12, "elasticIn"},
        {"水平滚动-抖动弹跳", 19, 19, 2, "scrollx", 6, "bounceBoth"},
        {"水平滚动-跑过头返回", 18, 18, 2, "scrollx", 9, "backOut"},
        {"水平滚动-起步跑", 17, 17, 2, "scrollx", 10, "backIn"},
        {"水平滚动-先快后慢（强）", 24, 22, 2, "scrollx", 3, "easeOutStrong"},
        {"水平滚动-先快后慢（弱）", 23, 23, 2, "scrollx", 2, "easeOut"},
        {"水平滚动-先慢后快（弱）", 22, 24, 2, "scrollx", 4, "easeIn"},
        {"水平滚动-原始匀速", 21, 25, 2, "scrollx", 0, "easeNone"},
    };
    // The table is static because the click handlers keep references to its rows for as long as
    // the gallery lives.
    return table;
}

CarouselEffectGallery::CarouselEffectGallery(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CarouselEffectGallery>()) {
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));  // untitled, not the program's name
    SetPanelScrollRange();
    connect(ui->纵向滚动条1, &QScrollBar::valueChanged, this, &CarouselEffectGallery::ScrollPanel);
    for (const EffectPreset& preset : presets()) {
        // Names are built from the row's numbers, so label 24 is paired with picture 22 in the
        // last row. The form must hold both controls for every row.
        auto* picture = findChild<PictureBox*>(QStringLiteral("图片框%1").arg(preset.picture));
        auto* label = findChild<QLabel*>(QStringLiteral("标签%1").arg(preset.label));
        Q_ASSERT(picture && label);
        picture->setPixmap(effectPreviewPicture(picture->size(), QString::fromLatin1(preset.scrollWord),
                                                QString::fromLatin1(preset.easingWord),
                                                QString::fromLatin1(preset.easingWord)));
        picture->setCursor(Qt::PointingHandCursor);
        // The captured reference leads to the row in the static table, not to the loop variable,
        // so it stays valid after the loop.
        connect(picture, &PictureBox::pressed, this, [this, &preset] { OpenCarouselWithPreset(preset); });
        // QLabel has no click signal, so presses on it are caught in eventFilter.
        label->installEventFilter(this);
        m_pictures << picture;
        m_pictureOfLabel.insert(label, picture);
    }
    connect(ui->按钮1, &QPushButton::clicked, this, &CarouselEffectGallery::HideAllPreviews);
    connect(ui->按钮2, &QPushButton::clicked, this, &CarouselEffectGallery::ShowAllPreviews);
}

CarouselEffectGallery::~CarouselEffectGallery() = default;

// The panel can move up by half its height at most: a panel 1000 pixels high gives a maximum of
// 500.
void CarouselEffectGallery::SetPanelScrollRange() { ui->纵向滚动条1->setMaximum(ui->图片框21->height() / 2); }

// The sign is reversed because scrolling down moves the panel up: position 120 puts its top at
// -120.
void CarouselEffectGallery::ScrollPanel(int position) { ui->图片框21->move(ui->图片框21->x(), -position); }

void CarouselEffectGallery::OpenCarouselWithPreset(const EffectPreset& preset) {
    QWidget* carousel = openWindow(WindowId::FullScreenCarouselGenerator);
    if (!carousel) return;
    auto* effect = carousel->findChild<QComboBox*>(QStringLiteral("组合框1"));
    auto* easing = carousel->findChild<QComboBox*>(QStringLiteral("组合框2"));
    QWidget* scrollWord = carousel->findChild<QWidget*>(QStringLiteral("滚动方式"));
    QWidget* easingWord = carousel->findChild<QWidget*>(QStringLiteral("动画效果"));
    // All four controls are checked before the first write, so a carousel window lacking one is
    // left as it was and not half set.
    if (!effect || !easing || !scrollWord || !easingWord) return;
    // Selected by code: the window's own combo handlers do not run, the words are written here.
    effect->setCurrentIndex(preset.effectItem);
    BoxText::set(scrollWord, QString::fromLatin1(preset.scrollWord));
    // Wrapping both sides compares the text; comparing the bare char pointers would compare
    // addresses.
    const bool fade = QLatin1String(preset.scrollWord) == QLatin1String("fade");
    if (fade) BoxText::set(easingWord, QStringLiteral("easeNone"));
    easing->setCurrentIndex(preset.easingItem);
    BoxText::set(easingWord, QString::fromLatin1(preset.easingWord));
    // Fade is used with easing item 0, easeNone, so the easing choice is locked.
    if (fade) easing->setEnabled(false);
}

void CarouselEffectGallery::HideAllPreviews() {
    for (PictureBox* p : m_pictures) p->hide();
}

void CarouselEffectGallery::ShowAllPreviews() {
    for (PictureBox* p : m_pictures) p->show();
}

void CarouselEffectGallery::ShowOnlyPreview(PictureBox* picture) {
    // The chosen picture is in the list too and is hidden with the rest, so it must be shown
    // afterwards.
    HideAllPreviews();
    picture->show();
}

// The event type is tested before the cast, which is valid for mouse events only. A watched object
// that is not a label, or a label without an entry, yields a null picture and is ignored. The
// event is then passed on, so the label still receives the press.
bool CarouselEffectGallery::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        if (PictureBox* picture = m_pictureOfLabel.value(qobject_cast<QLabel*>(watched)))
            ShowOnlyPreview(picture);
    return QWidget::eventFilter(watched, event);
}
