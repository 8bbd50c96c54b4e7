#include "generators/home/NavBarCssGenerator.h"

#include "common/BoxText.h"
#include "common/ColorBox.h"
#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "common/TextRoutines.h"
#include "generators/home/NavBarForm.h"
#include "platform/controls/HyperlinkLabel.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

NavBarCssGenerator::NavBarCssGenerator(Backgrounds kind, QWidget* parent) : QWidget(parent), m_kind(kind) {}

NavBarCssGenerator::~NavBarCssGenerator() = default;

void NavBarCssGenerator::wire(QWidget* output) {
    m_output = output;
    loadFragments(this);
    form = std::make_unique<NavBarForm>(this);
    // The order is the numbering: links[0] goes to 超级链接框1 and links[5] to 超级链接框6, so a new entry
    // in the middle would shift the addresses after it.
    const QStringList links{"home.navbar.screenshot", "home.navbar.templates", "home.navbar.about",
                            "home.navbar.service1",   "home.navbar.service2",  "home.navbar.cropVideo"};
    for (int i = 0; i < links.size(); ++i)
        formControl<HyperlinkLabel>(this, QStringLiteral("超级链接框%1").arg(i + 1))
            ->setAddress(Addresses::of(links[i]));

    connect(form->按钮1, &QPushButton::clicked, this, &NavBarCssGenerator::GenerateNavCss);
    connect(form->按钮2, &QPushButton::clicked, this, &NavBarCssGenerator::ClearNavInputs);
    connect(form->按钮3, &QPushButton::clicked, this, &NavBarCssGenerator::OpenColorTool);
    // The four text colours; the colour window adds its eight backgrounds.
    pickColorsInto({{form->颜色选择器1, form->导航文字颜色},
                    {form->颜色选择器2, form->所有分类文字颜色},
                    {form->颜色选择器3, form->二级下拉菜单文字颜色},
                    {form->颜色选择器4, form->一级下拉菜单文字颜色}});
}

void NavBarCssGenerator::pickColorsInto(std::initializer_list<std::pair<ColorSelector*, QLineEdit*>> picks) {
    for (const auto& [selector, box] : picks) tieColorToBox(selector, box);
}

void NavBarCssGenerator::GenerateNavCss() {
    const NavBarForm& f = *form;
    const bool pictures = m_kind == Backgrounds::Pictures;
    QList<Piece> pieces{f.fragment(1), f.导航背景图, f.fragment(2)};
    // Only the picture rules name the bar's background inside the comment.
    if (pictures) pieces << f.导航背景图 << f.fragment(3);
    // With colours the list starts fragment 1, background, 2, background, 4; with pictures it
    // starts 1, background, 2, background, 3, background, 4. After fragment 20 the two kinds
    // differ again: pictures reuse the first-level menu background, colours take the second-level
    // one.
    pieces << f.导航背景图 << f.fragment(4) << f.导航背景图 << f.fragment(5) << f.导航背景图 << f.fragment(6)
           << f.所有分类背景图 << f.fragment(7) << f.鼠标移至所有分类背景图 << f.fragment(8)
           << f.所有分类文字颜色 << f.fragment(9) << f.鼠标移至导航背景图 << f.fragment(10) << f.导航文字颜色
           << f.fragment(11) << f.一级下拉菜单背景图 << f.fragment(12) << f.一级下拉菜单背景图
           << f.fragment(13) << f.一级下拉菜单文字颜色 << f.fragment(14) << f.导航文字颜色 << f.fragment(15)
           << f.一级下拉菜单背景图 << f.fragment(16) << f.一级下拉菜单文字颜色 << f.fragment(17)
           << f.一级下拉菜单背景图 << f.fragment(18) << f.导航文字颜色 << f.fragment(19)
           << f.一级下拉菜单背景图 << f.fragment(20)
           << (pictures ? f.一级下拉菜单背景图 : f.二级下拉菜单背景图) << f.fragment(21)
           << f.二级下拉菜单文字颜色 << f.fragment(22) << f.鼠标移至下拉菜单背景图 << f.fragment(23)
           << f.二级下拉菜单背景图 << f.fragment(24) << f.鼠标移至二级下拉菜单背景图 << f.fragment(25);
    assembleFragments(m_output, pieces, QStringLiteral("代码已经复制到剪切板，直接黏贴到淘宝上即可！"));
}

// The fragment boxes are not touched, so new CSS can be generated straight after clearing.
void NavBarCssGenerator::ClearNavInputs() {
    for (QLineEdit* box : form->inputs) box->clear();
    BoxText::set(m_output, QString());
}

void NavBarCssGenerator::OpenColorTool() { openWindow(WindowId::ShopSignBackgroundMaker); }
