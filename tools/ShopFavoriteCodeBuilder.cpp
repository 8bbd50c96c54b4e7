#include "ShopFavoriteCodeBuilder.h"

#include "ItemLinkCodes.h"
#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "common/MarkerPair.h"
#include "common/TemplateFill.h"
#include "platform/net/Http.h"
#include "platform/MessageBox.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_ShopFavoriteCodeBuilder.h"

REGISTER_WINDOW(ShopFavoriteCodeBuilder)

ShopFavoriteCodeBuilder::ShopFavoriteCodeBuilder(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ShopFavoriteCodeBuilder>()) {
    ui->setupUi(this);
    loadFragments(this);
    QList<Replacement> settings = ItemLinkCodes::favoriteSettings();
    settings.append({QStringLiteral("{assetsHost}"), Piece(Addresses::of(QStringLiteral("tools.assetsHost")))});
    // Runs after loadFragments so that it works on the texts the boxes hold from then on.
    for (QWidget* box : {ui->编辑框9, ui->编辑框1, ui->编辑框3})
        BoxText::set(box, fillTemplate(BoxText::get(box), settings, Qt::CaseSensitive));
    // One click, two steps in this order.
    connect(ui->按钮1, &QPushButton::clicked, this, &ShopFavoriteCodeBuilder::FetchShopId);
    // Qt calls slots in the order they were connected. Swapped, the build would use the id left
    // from the previous click.
    connect(ui->按钮1, &QPushButton::clicked, this, &ShopFavoriteCodeBuilder::BuildShopFavoriteCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &ShopFavoriteCodeBuilder::CopyShopFavoriteCode);
}

ShopFavoriteCodeBuilder::~ShopFavoriteCodeBuilder() = default;

void ShopFavoriteCodeBuilder::FetchShopId() {
    ui->编辑框7->setText(Http::getText(ui->编辑框8->text()));
    // Overwritten on each click, so an id from an earlier shop does not stay behind when the new
    // page has none.
    ui->编辑框2->setText(MarkerPair::fromBoxes(ui->编辑框9, ui->编辑框10).first(ui->编辑框7->text()));
}

void ShopFavoriteCodeBuilder::BuildShopFavoriteCode() {
    // Without the shop id the form adds nothing to the favourites: no success, and the
    // result and the clipboard keep what they held.
    if (ui->编辑框2->text().isEmpty()) {
        MessageBox::show(QStringLiteral("生成不成功！请查看店铺地址是否正确！"));
        return;
    }
    // The order is the order in the result: the shop id from 编辑框2 lands between the fragments of
    // 编辑框1 and 编辑框3.
    assembleFragments(ui->编辑框6, {ui->编辑框1, ui->编辑框2, ui->编辑框3, ui->编辑框4, ui->编辑框5},
                      QStringLiteral("生成成功！并已经复制到黏贴板，直接黏贴到需要的地方即可"));
}

void ShopFavoriteCodeBuilder::CopyShopFavoriteCode() {
    copyCodeAndTell(ui->编辑框6->text(), QStringLiteral("已经复制到黏贴板，直接黏贴到需要的地方即可！"));
}
