/*
 * Gathers the controls of a carousel or poster window into one struct, so that code working on
 * either window can use the same members. The constructor stores the window, and the member
 * initialisers then look the controls up in it. The struct has to be built after the window's
 * controls exist, and it must not be used once the window is gone. Settings, picture groups, list,
 * working boxes, fragments and countdown follow one another, with types that separate single-line
 * inputs from code boxes.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "generators/home/FormControls.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/CodeBox.h"
#include "platform/controls/ColorSelector.h"
#include "platform/controls/HyperlinkLabel.h"

// The controls that the full-screen carousel and the single poster share by name.
struct CarouselForm {
    // Storing the window is all that is written here; the lookups are in the member initialisers,
    // which run in declaration order.
    explicit CarouselForm(QWidget* w) : window(w) {}
    // Must stay the first member, because the initialisers below read it and would otherwise see
    // it unset. Being const, it also rules out assigning one form to another.
    QWidget* const window;

    // Slide and thumbnail settings
    FORM_CONTROL(QLineEdit, 大图宽);
    FORM_CONTROL(QLineEdit, 大图高);
    FORM_CONTROL(QLineEdit, 小图宽);
    FORM_CONTROL(QLineEdit, 小图高);
    FORM_CONTROL(QLineEdit, 居中);
    // The effect gallery finds this box, the next combo box and the two word boxes beside them by
    // these very names; after a renaming it would return without applying its preset.
    FORM_CONTROL(QComboBox, 组合框1);
    // Holds the effect as a word next to the combo item: the gallery writes scrolly here when it
    // selects item 3.
    FORM_CONTROL(QLineEdit, 滚动方式);
    FORM_CONTROL(QComboBox, 组合框2);
    // Holds the easing word, for example bounceOut for item 7 of the second combo box. The two are
    // separate controls, so code that changes one must also change the other.
    FORM_CONTROL(QLineEdit, 动画效果);
    FORM_CONTROL(QLineEdit, 停留时长);
    FORM_CONTROL(QLineEdit, 切换速度);
    FORM_CONTROL(QLineEdit, 小图边框宽度);
    FORM_CONTROL(QLineEdit, 小图距离顶);
    FORM_CONTROL(QLineEdit, 小图距离左);
    FORM_CONTROL(QLineEdit, 小图透明);
    FORM_CONTROL(QLineEdit, 编辑框66);
    FORM_CONTROL(QLineEdit, 编辑框48);
    FORM_CONTROL(QLineEdit, 编辑框50);
    FORM_CONTROL(QLineEdit, 导航透明度);
    FORM_CONTROL(QLineEdit, 编辑框57);
    FORM_CONTROL(QLineEdit, 编辑框59);
    FORM_CONTROL(QLineEdit, 编辑框75);
    FORM_CONTROL(ColorSelector, 颜色选择器1);
    FORM_CONTROL(QLineEdit, 编辑框64);
    FORM_CONTROL(QLineEdit, 左箭头);
    FORM_CONTROL(QLineEdit, 右箭头);
    FORM_CONTROL(QPushButton, 按钮33);
    FORM_CONTROL(QPushButton, 按钮34);
    FORM_CONTROL(QLineEdit, 编辑框31);
    FORM_CONTROL(HyperlinkLabel, 超级链接框1);
    FORM_CONTROL(HyperlinkLabel, 超级链接框2);

    // Fixed picture groups
    FORM_CONTROL(QTabWidget, 选择夹2);
    FORM_CONTROL(QWidget, 页_增加修改图片);
    FORM_CONTROL(QComboBox, 组合框3);
    FORM_CONTROL(QPushButton, 按钮35);
    FORM_CONTROL(QCheckBox, 选择框1);
    // The arrays give the six fixed groups as indexes 0 to 5, so code can loop over them where the
    // other controls are reached by member name. They hold plain pointers and do not own the
    // widgets.
    const std::array<QGroupBox*, 6> pictureGroups =
        formControls6<QGroupBox>(window, QStringLiteral("图片组"));
    // These names have text on both sides of the part that varies, hence the extra suffix
    // argument.
    const std::array<QPushButton*, 6> addButtons =
        formControls6<QPushButton>(window, QStringLiteral("按钮"), QStringLiteral("个图"));
    // Links, pictures and thumbnails are parallel arrays: one index is meant to address the three
    // inputs of one group, so their order must stay the same.
    const std::array<QLineEdit*, 6> links = formControls6<QLineEdit>(window, QStringLiteral("商品链接"));
    const std::array<QLineEdit*, 6> pictures = formControls6<QLineEdit>(window, QStringLiteral("大图链接"));
    const std::array<QLineEdit*, 6> thumbnails = formControls6<QLineEdit>(window, QStringLiteral("小图链接"));

    // Add-module group and the list
    FORM_CONTROL(QLineEdit, 链接1);
    FORM_CONTROL(QLineEdit, 图片1);
    FORM_CONTROL(QPushButton, 按钮6);
    FORM_CONTROL(QPushButton, 按钮7);
    FORM_CONTROL(QPushButton, 按钮8);
    // The first of these three boxes is a CodeBox and the other two are line edits, so they cannot
    // share one typed array.
    FORM_CONTROL(CodeBox, 编辑框_代码1);
    FORM_CONTROL(QLineEdit, 编辑框_代码2);
    FORM_CONTROL(QLineEdit, 编辑框_代码3);
    FORM_CONTROL(QPushButton, 按钮1);
    FORM_CONTROL(QPushButton, 按钮2);
    FORM_CONTROL(QPushButton, 按钮3);
    FORM_CONTROL(QPushButton, 按钮1_清空1);
    FORM_CONTROL(QPushButton, 按钮1_清空2);
    FORM_CONTROL(QTreeWidget, 超级列表框1);
    FORM_CONTROL(Canvas, 画板1);
    FORM_CONTROL(QPushButton, 按钮4);
    FORM_CONTROL(QPushButton, 按钮5);

    // Working boxes
    FORM_CONTROL(CodeBox, 箭头左汇总);
    FORM_CONTROL(CodeBox, 箭头右汇总);
    FORM_CONTROL(CodeBox, 编辑框2);
    FORM_CONTROL(CodeBox, 编辑框3);
    FORM_CONTROL(CodeBox, 编辑框4);
    FORM_CONTROL(CodeBox, 编辑框9);
    FORM_CONTROL(CodeBox, 编辑框5);
    FORM_CONTROL(CodeBox, 倒计时_汇总);

    // Fragments of the module
    FORM_CONTROL(CodeBox, 片段_模块1);
    FORM_CONTROL(CodeBox, 片段_模块3);
    FORM_CONTROL(CodeBox, 片段_模块7);
    FORM_CONTROL(CodeBox, 片段_模块11);
    FORM_CONTROL(CodeBox, 片段_模块13);
    FORM_CONTROL(CodeBox, 片段_模块21);
    FORM_CONTROL(CodeBox, 片段_模块23);
    FORM_CONTROL(CodeBox, 片段_弹出头);
    FORM_CONTROL(CodeBox, 片段_弹出对齐);
    FORM_CONTROL(CodeBox, 片段_弹出尾);
    FORM_CONTROL(CodeBox, 片段_模块45);
    FORM_CONTROL(CodeBox, 片段_模块47);
    FORM_CONTROL(CodeBox, 片段_模块51);
    FORM_CONTROL(CodeBox, 片段_模块尾);
    FORM_CONTROL(CodeBox, 片段_缩略栏头);
    FORM_CONTROL(CodeBox, 片段_缩略栏3);
    FORM_CONTROL(CodeBox, 片段_缩略栏7);
    FORM_CONTROL(CodeBox, 片段_缩略栏11);
    FORM_CONTROL(CodeBox, 片段_缩略项1);
    FORM_CONTROL(CodeBox, 片段_缩略项3);
    FORM_CONTROL(CodeBox, 片段_缩略项13);
    FORM_CONTROL(CodeBox, 片段_箭头左);
    FORM_CONTROL(CodeBox, 片段_箭头右);

    // Countdown settings
    FORM_CONTROL(QGroupBox, 分组框18);
    FORM_CONTROL(QPushButton, 按钮36);
    FORM_CONTROL(QPushButton, 生成时间1);
    FORM_CONTROL(QLineEdit, 大图尺寸宽);
    FORM_CONTROL(QLineEdit, 大图尺寸高);
    FORM_CONTROL(QLineEdit, 时间文本距顶部);
    FORM_CONTROL(QLineEdit, 时间文本距左部);
    // The end time is spread over six text inputs, from year to second, so code that needs numbers
    // must convert each one and allow for empty or non-numeric text.
    FORM_CONTROL(QLineEdit, 年);
    FORM_CONTROL(QLineEdit, 月);
    FORM_CONTROL(QLineEdit, 日);
    FORM_CONTROL(QLineEdit, 时);
    FORM_CONTROL(QLineEdit, 分);
    FORM_CONTROL(QLineEdit, 秒);
    FORM_CONTROL(QLineEdit, 文本字号);
    FORM_CONTROL(QLineEdit, 时间文本间距);
    FORM_CONTROL(QLineEdit, 文本颜色);
    FORM_CONTROL(QLineEdit, 倒计时_时间宽度);
    // Days, hours, minutes and seconds each have a colour of their own here and a cell fragment of
    // their own below; keep the two sets in step when a unit is added or removed.
    FORM_CONTROL(QLineEdit, 倒计时_天的颜色);
    FORM_CONTROL(QLineEdit, 倒计时_时的颜色);
    FORM_CONTROL(QLineEdit, 倒计时_分的颜色);
    FORM_CONTROL(QLineEdit, 倒计时_秒的颜色);
    // The text before the countdown and the text after it have the same four settings: content,
    // width, font size and colour.
    FORM_CONTROL(QLineEdit, 倒计时_首文本内容);
    FORM_CONTROL(QLineEdit, 倒计时_首文本宽度编辑框);
    FORM_CONTROL(QLineEdit, 倒计时_首文本字号);
    FORM_CONTROL(QLineEdit, 倒计时_首文本颜色);
    FORM_CONTROL(QLineEdit, 倒计时_尾文本内容);
    FORM_CONTROL(QLineEdit, 倒计时_尾文本宽度编辑框);
    FORM_CONTROL(QLineEdit, 倒计时_尾文本字号);
    FORM_CONTROL(QLineEdit, 倒计时_尾文本颜色);
    FORM_CONTROL(CodeBox, 倒计时_开头);
    FORM_CONTROL(CodeBox, 倒计时_配置);
    FORM_CONTROL(CodeBox, 倒计时_图层);
    // The cell is split into pieces, with separate fragments for its unit, colour, font, spacing
    // and end, so that settings can be placed between them.
    FORM_CONTROL(CodeBox, 倒计时_格空);
    FORM_CONTROL(CodeBox, 倒计时_格天);
    FORM_CONTROL(CodeBox, 倒计时_格时);
    FORM_CONTROL(CodeBox, 倒计时_格分);
    FORM_CONTROL(CodeBox, 倒计时_格秒);
    FORM_CONTROL(CodeBox, 倒计时_格颜色);
    FORM_CONTROL(CodeBox, 倒计时_格字体);
    FORM_CONTROL(CodeBox, 倒计时_格间距);
    FORM_CONTROL(CodeBox, 倒计时_格尾);
};
