/*
 * Builds the favourite link by reading the item id out of the typed address and joining it with
 * the template boxes.
 */
#include "ItemFavoriteCodeBuilder.h"

#include "ItemLinkCodes.h"
#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "shell/WindowRegistry.h"
#include "ui_ItemFavoriteCodeBuilder.h"

REGISTER_WINDOW(ItemFavoriteCodeBuilder)

ItemFavoriteCodeBuilder::ItemFavoriteCodeBuilder(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ItemFavoriteCodeBuilder>()) {
    ui->setupUi(this);
    loadFragments(this);
    // Has to follow loadFragments, because it fills the placeholders in the texts loaded there.
    ItemLinkCodes::fillFavoriteSettings(*ui);
    ui->收藏网址_编辑框商品网址->setText(Addresses::of(QStringLiteral("tools.exampleItem")));
    connect(ui->收藏代码_按钮, &QPushButton::clicked, this, &ItemFavoriteCodeBuilder::BuildFavoriteCode);
}

ItemFavoriteCodeBuilder::~ItemFavoriteCodeBuilder() = default;

void ItemFavoriteCodeBuilder::BuildFavoriteCode() {
    // The id box is set first, since favoriteCode takes the id from that box.
    ui->收藏网址_编辑框宝贝ID->setText(ItemIdFromUrl(ui->收藏网址_编辑框商品网址->text()));
    assembleFragments(ui->收藏网址_编辑框汇总代码, ItemLinkCodes::favoriteCode(*ui),
                      QStringLiteral("生成成功！并已经复制到剪切板！"));
}
