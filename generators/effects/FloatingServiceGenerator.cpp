/*
 * Fills the left or right panel template with the content typed for that side and puts the result
 * in that side's output box. Copying is a separate step that reads the output box. The four slots
 * only choose the boxes; the two helpers do the work for both sides.
 */
#include "FloatingServiceGenerator.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "common/TemplateFill.h"
#include "platform/MessageBox.h"
#include "shell/WindowRegistry.h"
#include "ui_FloatingServiceGenerator.h"

REGISTER_WINDOW(FloatingServiceGenerator)

FloatingServiceGenerator::FloatingServiceGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FloatingServiceGenerator>()) {
    ui->setupUi(this);
    loadFragments(this);
    connect(ui->按钮1, &QPushButton::clicked, this, &FloatingServiceGenerator::GenerateLeftTemplateCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &FloatingServiceGenerator::CopyLeftCode);
    connect(ui->按钮3, &QPushButton::clicked, this, &FloatingServiceGenerator::GenerateRightTemplateCode);
    connect(ui->按钮4, &QPushButton::clicked, this, &FloatingServiceGenerator::CopyRightCode);
}

FloatingServiceGenerator::~FloatingServiceGenerator() = default;

// The clipboard is left alone: the module waits in the side's output box for its copy button.
void FloatingServiceGenerator::GenerateTemplateCode(QWidget* templ, QWidget* content, QWidget* output) {
    // The placeholder has to match the wording in the template box, since it is the only text
    // replaced here.
    fillTemplateInto(output, templ, {{QStringLiteral("浮动框内填写的内容"), content}}, Qt::CaseInsensitive);
    MessageBox::show(QStringLiteral("生成成功！点击复制即可获取代码！"));
}

// Takes the box as it stands at the click, so it copies whatever the last generate for that side
// left there.
void FloatingServiceGenerator::copyCode(QWidget* output) {
    copyCodeAndTell(BoxText::get(output), QStringLiteral("复制成功！黏贴到网店即可！"));
}

void FloatingServiceGenerator::GenerateLeftTemplateCode() {
    // The argument order is template, content, output: boxes 3, 1, 2 here and 6, 4, 5 on the
    // right.
    GenerateTemplateCode(ui->编辑框3, ui->编辑框1, ui->编辑框2);
}
void FloatingServiceGenerator::CopyLeftCode() { copyCode(ui->编辑框2); }
void FloatingServiceGenerator::GenerateRightTemplateCode() {
    GenerateTemplateCode(ui->编辑框6, ui->编辑框4, ui->编辑框5);
}
void FloatingServiceGenerator::CopyRightCode() { copyCode(ui->编辑框5); }
