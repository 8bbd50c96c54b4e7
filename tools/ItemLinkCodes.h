#pragma once

#include "common/BoxText.h"
#include "common/Piece.h"
#include "common/TemplateFill.h"
#include "common/TextRoutines.h"
#include "shell/Addresses.h"

// The share, favourite and add-to-cart code forms of the link tools. The single windows
// and the one-click window carry template boxes of the same names, so each form is
// written once over any of their forms; the boxes' texts come from the share, favourite
// and cart windows' fragment files.
namespace ItemLinkCodes {

inline const QString shareFragments = QStringLiteral("ItemShareCodeBuilder");
inline const QString favoriteFragments = QStringLiteral("ItemFavoriteCodeBuilder");
inline const QString cartFragments = QStringLiteral("ItemCartCodeBuilder");

// The favourite host and the fixed token, written into the item and shop favourite pieces.
inline QList<Replacement> favoriteSettings() {
    return {
        {QStringLiteral("{favoriteHost}"), Piece(Addresses::of(QStringLiteral("tools.favoriteHost")))},
        {QStringLiteral("{token}"), Piece(Addresses::of(QStringLiteral("tools.favoriteToken")))},
    };
}

template <class Form>
void fillFavoriteSettings(Form& ui) {
    const QList<Replacement> settings = favoriteSettings();
    for (QWidget* box :
         {static_cast<QWidget*>(ui.收藏网址_编辑框1), static_cast<QWidget*>(ui.收藏网址_编辑框2)})
        BoxText::set(box, fillTemplate(BoxText::get(box), settings, Qt::CaseSensitive));
}

template <class Form>
QList<Piece> shareCode(Form& ui, QWidget* itemIdBox) {
    return {ui.分享网址_编辑框1,        itemIdBox,           ui.分享网址_编辑框2,
            ui.分享网址_编辑框分享内容, ui.分享网址_编辑框3, ui.分享网址_编辑框显示文字,
            ui.分享网址_编辑框4};
}

template <class Form>
QList<Piece> favoriteCode(Form& ui) {
    return {ui.收藏网址_编辑框1, ui.收藏网址_编辑框宝贝ID, ui.收藏网址_编辑框2, ui.收藏网址_编辑框显示内容,
            ui.收藏网址_编辑框3};
}

template <class Form>
QList<Piece> cartCode(Form& ui, QWidget* addressBox) {
    return {ui.加入购物车_编辑框1,      ui.加入购物车_编辑框首代码,   ui.加入购物车_编辑框2,
            ui.加入购物车_编辑框首代码, ui.加入购物车_编辑框3,        addressBox,
            ui.加入购物车_编辑框4,      ui.加入购物车_编辑框显示代码, ui.加入购物车_编辑框5};
}

template <class Form>
QString moduleCode(Form& ui, QWidget* addressBox) {
    return ModuleCodeFromUrl(BoxText::get(addressBox), BoxText::get(ui.加入购物车_编辑框6),
                             BoxText::get(ui.加入购物车_编辑框7));
}

}  // namespace ItemLinkCodes
