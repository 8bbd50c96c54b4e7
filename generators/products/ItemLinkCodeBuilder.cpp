/*
 * Builds the share, favourite and add-to-cart codes for one item link by joining text pieces held
 * in boxes of the window. The window is only borrowed and has to outlive this object. Intermediate
 * values such as the item ID and the favourite token are stored in boxes too, which is how one
 * step passes them to the next.
 */
#include "ItemLinkCodeBuilder.h"

#include <QWidget>

#include "common/BoxText.h"
#include "common/Piece.h"
#include "common/TextRoutines.h"
#include "platform/Http.h"
#include "shell/Addresses.h"

ItemLinkCodeBuilder::ItemLinkCodeBuilder(QWidget* window) : m_window(window) {}

QString ItemLinkCodeBuilder::favoriteHost() { return Addresses::of(QStringLiteral("products.favoriteHost")); }

void ItemLinkCodeBuilder::setFavoriteHost(const QString& host) {
    // Both pieces end in id=, so the item ID has to follow directly when they are joined.
    // FetchFavoriteToken requests the address that starts with the second piece, so the host must
    // be set before codes are built.
    BoxText::set(box("收藏网址_编辑框1"),
                 QStringLiteral("<a href=\"http://%1/popup/add_collection.htm?id=").arg(host));
    BoxText::set(box("编辑框A1"), QStringLiteral("http://%1/popup/add_collection_2.htm?id=").arg(host));
}

QWidget* ItemLinkCodeBuilder::box(const char* name) const {
    QWidget* w = m_window->findChild<QWidget*>(QString::fromUtf8(name));
    // A missing box is logged by name, and the caller receives null.
    if (!w) qWarning("link-code box %s is missing", name);
    return w;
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
    BoxText::set(box("收藏网址_编辑框宝贝ID"),
                 ItemIdFromUrl(BoxText::get(box("窗口_常用工具_分享收藏购物车商品网址编辑框"))));
    const QString page =
        Http::getText(joinPieces({box("编辑框A1"), box("收藏网址_编辑框宝贝ID"), box("编辑框A2")}));
    QStringList pieces;
    BoxText::set(box("编辑框a3"), TextBetween(page, BoxText::get(box("编辑框A5")),
                                              BoxText::get(box("编辑框A6")), pieces, false));
}

void ItemLinkCodeBuilder::BuildShareCode() {
    BoxText::set(box("分享网址_编辑框代码汇总"),
                 joinPieces({box("分享网址_编辑框1"), box("收藏网址_编辑框宝贝ID"), box("分享网址_编辑框2"),
                             box("分享网址_编辑框分享内容"), box("分享网址_编辑框3"),
                             box("分享网址_编辑框显示文字"), box("分享网址_编辑框4")}));
}

void ItemLinkCodeBuilder::BuildFavoriteCode() {
    BoxText::set(box("收藏网址_编辑框汇总代码"),
                 joinPieces({box("收藏网址_编辑框1"), box("收藏网址_编辑框宝贝ID"), box("收藏网址_编辑框2"),
                             box("编辑框a3"), box("编辑框A4"), box("收藏网址_编辑框显示内容"),
                             box("收藏网址_编辑框3")}));
}

void ItemLinkCodeBuilder::BuildCartCode() {
    QWidget* link = box("窗口_常用工具_分享收藏购物车商品网址编辑框");
    BoxText::set(box("加入购物车_编辑框首代码"),
                 ModuleCodeFromUrl(BoxText::get(link), BoxText::get(box("加入购物车_编辑框6")),
                                   BoxText::get(box("加入购物车_编辑框7"))));
    // The code cut from the link is stored in its own box and joined in twice, while the link
    // itself goes in once, further on.
    QWidget* code = box("加入购物车_编辑框首代码");
    BoxText::set(box("加入购物车_编辑框代码汇总"),
                 joinPieces({box("加入购物车_编辑框1"), code, box("加入购物车_编辑框2"), code,
                             box("加入购物车_编辑框3"), link, box("加入购物车_编辑框4"),
                             box("加入购物车_编辑框显示代码"), box("加入购物车_编辑框5")}));
}
