/*
 * Runs the full-screen carousel with a single poster, replacing the steps of the base window that
 * differ. The constructor fills the form with a sample before wire(), and generating then adds the
 * poster as a slide, writes the module and copies it.
 */
#include "generators/home/SinglePosterGenerator.h"

#include "common/CodeOutput.h"
#include "common/BoxText.h"
#include "generators/home/CarouselForm.h"
#include "generators/home/SamplePictures.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"
#include "shell/WindowRegistry.h"
#include "ui_SinglePosterGenerator.h"

REGISTER_WINDOW(SinglePosterGenerator)

SinglePosterGenerator::SinglePosterGenerator(QWidget* parent)
    : FullScreenCarouselWindow(parent), ui(std::make_unique<Ui::SinglePosterGenerator>()) {
    ui->setupUi(this);
    const QString sample = Addresses::of(QStringLiteral("home.sample.posterPicture"));
    ui->大图链接1->setText(sample);
    ui->小图链接1->setText(sample);
    ui->图片框2->setPixmap(samplePosterPicture(ui->图片框2->size(), QStringLiteral("全屏海报")));
    wire();
}

SinglePosterGenerator::~SinglePosterGenerator() = default;

// The poster's codes live in their own global slot, which the overridden steps below reach through
// this method.
FullScreenCarouselWindow::SlideCodes& SinglePosterGenerator::fixedSlideCodes() {
    return globals()->posterFixedSlideCodes;
}

void SinglePosterGenerator::AddFixedPictures(int n) {
    if (n != 1) return FullScreenCarouselWindow::AddFixedPictures(n);
    // The poster's own form: no countdown, no thumbnail, no message.
    BuildFixedSlides();
    // An unset or empty code adds no row. The same test makes the dereference on the next line
    // valid.
    if (!fixedSlideCodes()[0].value_or(QString()).isEmpty())
        slides->append({nextFixedCaption(), *fixedSlideCodes()[0], {}, {}});
    ResetFixedSlides();
}

// The slide has to be in the list before the module is written, and the module has to be in its
// box before it is copied.
void SinglePosterGenerator::GenerateCarouselCode() {
    AddFixedPictures(1);
    CountdownBlockBuilder();
    writeModule();
    copyCodeAndTell(form->编辑框5->text(), QStringLiteral("代码生成成功！代码已经复制到剪切板！"));
}
