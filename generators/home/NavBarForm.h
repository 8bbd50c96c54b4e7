/*
 * Gathers pointers to the controls that the navigation code shares, so one generator can serve two
 * differently built windows. The named members give single controls, the array serves loops over
 * the inputs, and fragments are looked up by number at each call.
 */
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "generators/home/FormControls.h"
#include "platform/controls/CodeBox.h"
#include "platform/controls/ColorSelector.h"

// The controls both navigation CSS windows carry by name.
struct NavBarForm {
    explicit NavBarForm(QWidget* w) : window(w) {}
    QWidget* const window;

    FORM_CONTROL(QLineEdit, 导航背景图);
    FORM_CONTROL(QLineEdit, 鼠标移至导航背景图);
    FORM_CONTROL(QLineEdit, 导航文字颜色);
    FORM_CONTROL(QLineEdit, 所有分类背景图);
    FORM_CONTROL(QLineEdit, 鼠标移至所有分类背景图);
    FORM_CONTROL(QLineEdit, 所有分类文字颜色);
    FORM_CONTROL(QLineEdit, 一级下拉菜单背景图);
    FORM_CONTROL(QLineEdit, 鼠标移至下拉菜单背景图);
    FORM_CONTROL(QLineEdit, 一级下拉菜单文字颜色);
    FORM_CONTROL(QLineEdit, 二级下拉菜单背景图);
    FORM_CONTROL(QLineEdit, 鼠标移至二级下拉菜单背景图);
    FORM_CONTROL(QLineEdit, 二级下拉菜单文字颜色);
    FORM_CONTROL(QPushButton, 按钮1);
    FORM_CONTROL(QPushButton, 按钮2);
    FORM_CONTROL(QPushButton, 按钮3);
    FORM_CONTROL(ColorSelector, 颜色选择器1);
    FORM_CONTROL(ColorSelector, 颜色选择器2);
    FORM_CONTROL(ColorSelector, 颜色选择器3);
    FORM_CONTROL(ColorSelector, 颜色选择器4);

    // Members are initialised in declaration order, so this array has to stay below the twelve
    // boxes whose pointers it copies. A box left out here would keep its text when the inputs are
    // cleared.
    QLineEdit* const inputs[12] = {导航背景图,         鼠标移至导航背景图,         导航文字颜色,
                                   所有分类背景图,     鼠标移至所有分类背景图,     所有分类文字颜色,
                                   一级下拉菜单背景图, 鼠标移至下拉菜单背景图,     一级下拉菜单文字颜色,
                                   二级下拉菜单背景图, 鼠标移至二级下拉菜单背景图, 二级下拉菜单文字颜色};

    // Fragment n of the rules (the colour window has no fragment 3).
    CodeBox* fragment(int n) const { return formControl<CodeBox>(window, QStringLiteral("片段%1").arg(n)); }
};
