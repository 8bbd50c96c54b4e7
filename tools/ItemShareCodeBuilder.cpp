/*
 * Builds the share markup by reading the item id out of the typed address and joining it with the
 * template boxes, which loadFragments fills when the window is made.
 */
#include "ItemShareCodeBuilder.h"

#include "ItemLinkCodes.h"
#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "shell/WindowRegistry.h"
#include "ui_ItemShareCodeBuilder.h"

REGISTER_WINDOW(ItemShareCodeBuilder)

ItemShareCodeBuilder::ItemShareCodeBuilder(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ItemShareCodeBuilder>()) {
    ui->setupUi(this);
    loadFragments(this);
    ui->分享网址_编辑框商品网址->setText(Addresses::of(QStringLiteral("tools.exampleItem")));
    connect(ui->分享网址_按钮, &QPushButton::clicked, this, &ItemShareCodeBuilder::BuildShareCode);
}

ItemShareCodeBuilder::~ItemShareCodeBuilder() = default;

void ItemShareCodeBuilder::BuildShareCode() {
    // The id has to be in its box before shareCode lists that box among the pieces.
    ui->分享网址_编辑框宝贝ID->setText(ItemIdFromUrl(ui->分享网址_编辑框商品网址->text()));
    assembleFragments(ui->分享网址_编辑框代码汇总, ItemLinkCodes::shareCode(*ui, ui->分享网址_编辑框宝贝ID),
                      QStringLiteral("生成成功！并已经复制到剪切板！"));
}
