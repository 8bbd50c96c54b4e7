#include "shell/hubs/SlideCaptionSample.h"

#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "shell/WindowRegistry.h"
#include "ui_SlideCaptionSample.h"

REGISTER_WINDOW(SlideCaptionSample)

SlideCaptionSample::SlideCaptionSample(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SlideCaptionSample>()) {
    ui->setupUi(this);
    loadFragments(this);
    connect(ui->按钮1, &QPushButton::clicked, this, &SlideCaptionSample::CopySample);
}

SlideCaptionSample::~SlideCaptionSample() = default;

// The box may have been edited: what it holds now is copied. "复制成功！" only when it was.
void SlideCaptionSample::CopySample() { copyCodeAndTell(ui->编辑框1->text(), QStringLiteral("复制成功！")); }
