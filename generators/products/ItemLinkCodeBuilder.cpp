#include "ItemLinkCodeBuilder.h"

#include "common/BoxText.h"
#include "common/Piece.h"
#include "common/TextRoutines.h"
#include "platform/net/Http.h"
#include "shell/Addresses.h"
#include "ui_ProductBlockModuleGenerator.h"

ItemLinkCodeBuilder::ItemLinkCodeBuilder(Ui::ProductBlockModuleGenerator& form) : ui(form) {}

QString ItemLinkCodeBuilder::favoriteHost() { return Addresses::of(QStringLiteral("products.favoriteHost")); }

void ItemLinkCodeBuilder::setFavoriteHost(const QString& host) {
    BoxText::set(ui.收藏网址_编辑框1,
                 QStringLiteral("<a href=\"http://%1/popup/add_collection.htm?id=").arg(host));
    BoxText::set(ui.编辑框A1, QStringLiteral("http://%1/popup/add_collection_2.htm?id=").arg(host));
}

void ItemLinkCodeBuilder::BuildItemLinkCodes() {
    // Goes first: it writes the item ID that the share and favourite codes include, and the token
    // that only the favourite code needs.
    FetchFavoriteToken();
    BuildShareCode();
    BuildFavoriteCode();
    BuildCartCode();
}

void ItemLinkCodeBuilder::FetchFavoriteToken() {
    BoxText::set(ui.收藏网址_编辑框宝贝ID,
                 ItemIdFromUrl(BoxText::get(ui.窗口_常用工具_分享收藏购物车商品网址编辑框)));
    const QString page = Http::getText(joinPieces({ui.编辑框A1, ui.收藏网址_编辑框宝贝ID, ui.编辑框A2}));
    QStringList pieces;
    BoxText::set(ui.编辑框a3,
                 TextBetween(page, BoxText::get(ui.编辑框A5), BoxText::get(ui.编辑框A6), pieces, false));
}

void ItemLinkCodeBuilder::BuildShareCode() {
    BoxText::set(ui.分享网址_编辑框代码汇总,
                 joinPieces({ui.分享网址_编辑框1, ui.收藏网址_编辑框宝贝ID, ui.分享网址_编辑框2,
                             ui.分享网址_编辑框分享内容, ui.分享网址_编辑框3, ui.分享网址_编辑框显示文字,
                             ui.分享网址_编辑框4}));
}

void ItemLinkCodeBuilder::BuildFavoriteCode() {
    BoxText::set(ui.收藏网址_编辑框汇总代码,
                 joinPieces({ui.收藏网址_编辑框1, ui.收藏网址_编辑框宝贝ID, ui.收藏网址_编辑框2, ui.编辑框a3,
                             ui.编辑框A4, ui.收藏网址_编辑框显示内容, ui.收藏网址_编辑框3}));
}

void ItemLinkCodeBuilder::BuildCartCode() {
    QWidget* link = ui.窗口_常用工具_分享收藏购物车商品网址编辑框;
    BoxText::set(ui.加入购物车_编辑框首代码,
                 ModuleCodeFromUrl(BoxText::get(link), BoxText::get(ui.加入购物车_编辑框6),
                                   BoxText::get(ui.加入购物车_编辑框7)));
    QWidget* code = ui.加入购物车_编辑框首代码;
    BoxText::set(
        ui.加入购物车_编辑框代码汇总,
        joinPieces({ui.加入购物车_编辑框1, code, ui.加入购物车_编辑框2, code, ui.加入购物车_编辑框3, link,
                    ui.加入购物车_编辑框4, ui.加入购物车_编辑框显示代码, ui.加入购物车_编辑框5}));
}
