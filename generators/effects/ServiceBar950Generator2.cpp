#include "ServiceBar950Generator2.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_ServiceBar950Generator2.h"

REGISTER_WINDOW(ServiceBar950Generator2)

ServiceBar950Generator2::ServiceBar950Generator2(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::ServiceBar950Generator2>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::ServiceCentre);
    loadWindowFragments();
    tieColorToBox(ui->颜色选择器1, ui->客服总边框颜色);
    tieColorToBox(ui->颜色选择器2, ui->客服中心背景颜色);
    tieColorToBox(ui->颜色选择器3, ui->客服中心右侧背景颜色);
    tieColorToBox(ui->颜色选择器4, ui->客服中心文字颜色);
    tieColorToBox(ui->颜色选择器5, ui->客服中心右侧边框颜色);
    tieColorToBox(ui->颜色选择器6, ui->收藏本店背景颜色);
    tieColorToBox(ui->颜色选择器7, ui->收藏本店文字颜色);
    tieColorToBox(ui->颜色选择器8, ui->背景颜色);
    connect(ui->按钮1, &QPushButton::clicked, this, &ServiceBar950Generator2::GenerateWrittenModule);
}

ServiceBar950Generator2::~ServiceBar950Generator2() = default;

QList<Piece> ServiceBar950Generator2::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->客服总边框颜色 << ui->片段2 << ui->背景颜色 << ui->片段3 << ui->客服中心背景颜色
      << ui->片段4 << ui->客服中心文字颜色 << ui->片段5 << ui->客服中心右侧边框颜色 << ui->片段6
      << ui->客服中心右侧背景颜色 << ui->片段7 << ui->旺旺代码1 << ui->片段8 << ui->收藏本店背景颜色
      << ui->片段9 << ui->收藏本店链接 << ui->片段10 << ui->收藏本店文字颜色 << ui->片段11;
    return p;
}

QWidget* ServiceBar950Generator2::outputBox() const { return ui->编辑框11; }

QString ServiceBar950Generator2::message() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板！");
}
