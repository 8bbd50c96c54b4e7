/*
 * Builds an add-to-cart code from the item address in the form: a click fills the first-code box,
 * then hands the pieces of the cart code to assembleFragments together with the output box and the
 * success message.
 */
#include "ItemCartCodeBuilder.h"

#include "ItemLinkCodes.h"
#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "shell/WindowRegistry.h"
#include "ui_ItemCartCodeBuilder.h"

REGISTER_WINDOW(ItemCartCodeBuilder)

ItemCartCodeBuilder::ItemCartCodeBuilder(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ItemCartCodeBuilder>()) {
    ui->setupUi(this);
    loadFragments(this);
    ui->加入购物车_编辑框商品网址->setText(Addresses::of(QStringLiteral("tools.exampleItem")));
    connect(ui->加入购物车_按钮, &QPushButton::clicked, this, &ItemCartCodeBuilder::BuildCartCode);
}

ItemCartCodeBuilder::~ItemCartCodeBuilder() = default;

void ItemCartCodeBuilder::BuildCartCode() {
    // cartCode is given the whole form, so this box is filled first.
    ui->加入购物车_编辑框首代码->setText(ItemLinkCodes::moduleCode(*ui, ui->加入购物车_编辑框商品网址));
    assembleFragments(ui->加入购物车_编辑框代码汇总,
                      ItemLinkCodes::cartCode(*ui, ui->加入购物车_编辑框商品网址),
                      QStringLiteral("生成成功！并已经复制到剪切板！"));
}
