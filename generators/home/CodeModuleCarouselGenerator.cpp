/*
 * Lets the user collect slides, each a pasted module with a thumbnail URL, and turns them into the
 * code of one carousel. Row editing is handed to a SlideList that works with four of the form's
 * boxes. Generation wraps its rows in fragments held by other boxes, gathers the parts in 编辑框3 and
 * 编辑框4 and leaves the finished module in 编辑框5.
 */
#include "generators/home/CodeModuleCarouselGenerator.h"

#include "common/Fragments.h"
#include "common/Piece.h"
#include "platform/MessageBox.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_CodeModuleCarouselGenerator.h"

REGISTER_WINDOW(CodeModuleCarouselGenerator)

CodeModuleCarouselGenerator::CodeModuleCarouselGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CodeModuleCarouselGenerator>()) {
    ui->setupUi(this);
    loadFragments(this);
    ui->编辑框11->setText(Addresses::of(QStringLiteral("home.sample.arrowLeft")));
    ui->编辑框13->setText(Addresses::of(QStringLiteral("home.sample.arrowRight")));
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("home.codeModule.arrowDownload")));
    // Has to exist before onDoubleClick is called on it below; the button lambdas reach it only on
    // a click.
    m_slides = std::make_unique<SlideList>(
        ui->超级列表框1, SlideList::Boxes{ui->编辑框_代码1, ui->编辑框_代码2, ui->编辑框_代码3, ui->编辑框5},
        300);

    connect(ui->按钮1, &QPushButton::clicked, this, [this] { m_slides->addModuleRow(); });
    connect(ui->按钮2, &QPushButton::clicked, this, [this] { m_slides->updateModuleRow(); });
    connect(ui->按钮3, &QPushButton::clicked, this, [this] { m_slides->deleteModuleRow(); });
    m_slides->onDoubleClick([this] { RestoreRowToInputs(); });
    connect(ui->按钮1_清空1, &QPushButton::clicked, this, [this] { m_slides->clearModuleCode(); });
    connect(ui->按钮1_清空2, &QPushButton::clicked, this, [this] { m_slides->clearThumbnailUrl(); });
    connect(ui->按钮4, &QPushButton::clicked, this, &CodeModuleCarouselGenerator::GenerateModuleCarouselCode);
    connect(ui->按钮5, &QPushButton::clicked, this, [this] { m_slides->copyCarouselCode(); });
}

CodeModuleCarouselGenerator::~CodeModuleCarouselGenerator() = default;

void CodeModuleCarouselGenerator::RestoreRowToInputs() {
    m_slides->restoreRowToBoxes();
    MessageBox::show(QStringLiteral("此行代码已经回复到输入框中！"));
}

// The last join reads 编辑框3 and 编辑框4 back, so both must be filled before it. Emptying first matters
// because the writes append: a second click would otherwise add to the first result. One loop
// builds both strings, so the second thumbnail belongs to the second slide.
void CodeModuleCarouselGenerator::GenerateModuleCarouselCode() {
    for (CodeBox* box : {ui->编辑框3, ui->编辑框4, ui->编辑框5}) box->setText(QString());
    QString slides, thumbnails;
    for (const SlideRow& row : m_slides->rowsFromLast()) {
        slides += joinPieces({ui->编辑框2, row.code, ui->编辑框6});
        thumbnails += joinPieces({ui->编辑框7, row.thumbnail, ui->编辑框8});
    }
    // Nothing runs between the rows, so each box takes them in one write.
    ui->编辑框3->appendText(slides);
    ui->编辑框4->appendText(thumbnails);
    ui->编辑框5->appendText(joinPieces({ui->编辑框1, ui->编辑框11, ui->编辑框12, ui->编辑框13, ui->编辑框14,
                                        ui->编辑框3, ui->编辑框9, ui->编辑框4, ui->编辑框10}));
    MessageBox::show(QStringLiteral("代码生成成功！要获取代码请点击复制！"));
}
