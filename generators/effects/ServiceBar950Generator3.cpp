/*
 * Builds a contact table from three colour boxes and four fragments, and adds two actions of its
 * own. Generating goes through an inherited slot fed by modulePieces, outputBox and message;
 * copying reads the same output box again, and the third button opens another window.
 */
#include "ServiceBar950Generator3.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_ServiceBar950Generator3.h"

REGISTER_WINDOW(ServiceBar950Generator3)

ServiceBar950Generator3::ServiceBar950Generator3(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::ServiceBar950Generator3>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::ContactUs);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &ServiceBar950Generator3::GenerateWrittenModule);
    connect(ui->按钮2, &QPushButton::clicked, this, &ServiceBar950Generator3::CopyServiceBar);
    connect(ui->按钮3, &QPushButton::clicked, this, &ServiceBar950Generator3::OpenColourTool);
}

ServiceBar950Generator3::~ServiceBar950Generator3() = default;

QList<Piece> ServiceBar950Generator3::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->模块背景颜色 << ui->片段2 << ui->模块边框颜色 << ui->片段3
      << ui->联系我们模块背景颜色 << ui->片段4;
    return p;
}

QWidget* ServiceBar950Generator3::outputBox() const { return ui->输出框; }

QString ServiceBar950Generator3::message() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板，直接黏贴到网店即可！内容可自行修改。");
}

// Takes the output box as it stands and does not rebuild the module, so changes made there by hand
// are copied, while colours typed since the last generation are not.
void ServiceBar950Generator3::CopyServiceBar() {
    copyCodeAndTell(BoxText::get(ui->输出框),
                    QStringLiteral("已经复制到黏贴板，直接黏贴到网店即可！内容可自行修改。"));
}

void ServiceBar950Generator3::OpenColourTool() { openWindow(WindowId::ShopSignBackgroundMaker); }
