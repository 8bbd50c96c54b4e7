#include "generators/home/NavBarColorCssGenerator.h"

#include <QMouseEvent>

#include "shell/WindowRegistry.h"
#include "ui_NavBarColorCssGenerator.h"

REGISTER_WINDOW(NavBarColorCssGenerator)

namespace {
// Red sits in the lowest byte: 0xCC6633 gives red 0x33, green 0x66 and blue 0xCC.
QColor colorOf(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}  // namespace

NavBarColorCssGenerator::NavBarColorCssGenerator(QWidget* parent)
    : NavBarCssGenerator(Backgrounds::Colours, parent), ui(std::make_unique<Ui::NavBarColorCssGenerator>()) {
    ui->setupUi(this);
    wire(ui->编辑框17);
    pickColorsInto({{ui->颜色选择器5, ui->导航背景图},
                    {ui->颜色选择器6, ui->鼠标移至导航背景图},
                    {ui->颜色选择器7, ui->所有分类背景图},
                    {ui->颜色选择器8, ui->鼠标移至所有分类背景图},
                    {ui->颜色选择器9, ui->一级下拉菜单背景图},
                    {ui->颜色选择器10, ui->鼠标移至下拉菜单背景图},
                    {ui->颜色选择器11, ui->二级下拉菜单背景图},
                    {ui->颜色选择器12, ui->鼠标移至二级下拉菜单背景图}});
    connect(ui->颜色选择器5, &ColorSelector::colorChosen, this, [this](quint32 c) {
        m_chosenBar = c;
        ui->画板1->setBackgroundColor(colorOf(c));
    });
    connect(ui->颜色选择器6, &ColorSelector::colorChosen, this, [this](quint32 c) { m_chosenHover = c; });
    connect(ui->画板1, &Canvas::pressed, this, [this] { PreviewNavHover(true); });
    ui->画板1->installEventFilter(this);  // the canvas reports presses only
    ui->画板1->setBackgroundColor(colorOf(m_chosenBar));
}

NavBarColorCssGenerator::~NavBarColorCssGenerator() = default;

void NavBarColorCssGenerator::PreviewNavHover(bool pressed) {
    ui->画板1->setBackgroundColor(colorOf(pressed ? m_chosenHover : m_chosenBar));
}

// Only a left release on the canvas ends the preview. The event is then passed to the base class,
// whose answer decides whether it goes on to the canvas.
bool NavBarColorCssGenerator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->画板1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        PreviewNavHover(false);
    return NavBarCssGenerator::eventFilter(watched, event);
}
