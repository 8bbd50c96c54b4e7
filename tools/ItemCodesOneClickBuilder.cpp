/*
 * Builds the share, favourite and cart codes for one item address in a single click and leaves
 * each in its own box. The templates of all three are loaded when the window is made, and the copy
 * buttons then work on the finished boxes.
 */
#include "ItemCodesOneClickBuilder.h"

#include "ItemLinkCodes.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "platform/MessageBox.h"
#include "shell/WindowRegistry.h"
#include "ui_ItemCodesOneClickBuilder.h"

REGISTER_WINDOW(ItemCodesOneClickBuilder)

ItemCodesOneClickBuilder::ItemCodesOneClickBuilder(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ItemCodesOneClickBuilder>()) {
    ui->setupUi(this);
    // The same templates as the three single windows.
    loadFragments(this, ItemLinkCodes::shareFragments);
    loadFragments(this, ItemLinkCodes::favoriteFragments);
    loadFragments(this, ItemLinkCodes::cartFragments);
    ItemLinkCodes::fillFavoriteSettings(*ui);
    connect(ui->按钮1, &QPushButton::clicked, this, &ItemCodesOneClickBuilder::BuildAllItemCodes);
    connect(ui->按钮2, &QPushButton::clicked, this, &ItemCodesOneClickBuilder::CopyShareCode);
    connect(ui->按钮3, &QPushButton::clicked, this, &ItemCodesOneClickBuilder::CopyFavoriteCode);
    connect(ui->按钮4, &QPushButton::clicked, this, &ItemCodesOneClickBuilder::CopyCartCode);
}

ItemCodesOneClickBuilder::~ItemCodesOneClickBuilder() = default;

void ItemCodesOneClickBuilder::BuildAllItemCodes() {
    QWidget* address = ui->窗口_常用工具_分享收藏购物车商品网址编辑框;
    // Share and favourite both take the id from the favourite group's box.
    ui->收藏网址_编辑框宝贝ID->setText(ItemIdFromUrl(BoxText::get(address)));
    ui->分享网址_编辑框代码汇总->setText(
        joinPieces(ItemLinkCodes::shareCode(*ui, ui->收藏网址_编辑框宝贝ID)));
    ui->收藏网址_编辑框汇总代码->setText(joinPieces(ItemLinkCodes::favoriteCode(*ui)));
    // The cart steps work from the full address instead of the id. As in the single cart window,
    // the module code is put in its box before cartCode gets the form.
    ui->加入购物车_编辑框首代码->setText(ItemLinkCodes::moduleCode(*ui, address));
    ui->加入购物车_编辑框代码汇总->setText(joinPieces(ItemLinkCodes::cartCode(*ui, address)));
    MessageBox::show(QStringLiteral("生成成功！请点击相应复制按钮获取代码！"));
}

// Copies what the box holds at that moment and builds nothing, so a changed address shows up only
// after building again.
void ItemCodesOneClickBuilder::CopyShareCode() {
    copyCodeAndTell(ui->分享网址_编辑框代码汇总->text(), QStringLiteral("分享代码 已经复制到剪切板！"));
}

void ItemCodesOneClickBuilder::CopyFavoriteCode() {
    copyCodeAndTell(ui->收藏网址_编辑框汇总代码->text(), QStringLiteral("收藏代码 已经复制到剪切板！"));
}

void ItemCodesOneClickBuilder::CopyCartCode() {
    copyCodeAndTell(ui->加入购物车_编辑框代码汇总->text(),
                    QStringLiteral("加入购物车代码 已经复制到剪切板！"));
}
