#include "ServiceBar950Generator.h"

#include "common/ColorBox.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_ServiceBar950Generator.h"

REGISTER_WINDOW(ServiceBar950Generator)

ServiceBar950Generator::ServiceBar950Generator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::ServiceBar950Generator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::ServiceBar);
    loadWindowFragments();
    ui->客服中心图片->setText(Addresses::of(QStringLiteral("effects.serviceCentrePicture")));
    connect(ui->按钮1, &QPushButton::clicked, this, &ServiceBar950Generator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &ServiceBar950Generator::ClearFragmentInputs);
    tieColorToBox(ui->颜色选择器1, ui->公告条颜色);
    tieColorToBox(ui->颜色选择器2, ui->公告条文字颜色);
    tieColorToBox(ui->颜色选择器3, ui->客服背景颜色);
}

ServiceBar950Generator::~ServiceBar950Generator() = default;

QList<Piece> ServiceBar950Generator::notice(QWidget* text, QWidget* link) const {
    // The link is written before the text, the reverse of the parameter order, so keep the
    // callers' arguments as text first, link second.
    return {ui->片段6, link, ui->片段7, ui->客服背景颜色, ui->片段8, text, ui->片段9};
}

// Name, colon, chat link and status picture; the runs of blanks between entries differ.
QList<Piece> ServiceBar950Generator::entries(const QList<std::pair<QWidget*, QWidget*>>& nameAndId) const {
    // Four gaps serve five entries: i = 1 takes gaps[0] and i = 4 takes gaps[3]. A longer list
    // would need more gaps, because a sixth entry would index past the end.
    const QList<QWidget*> gaps{ui->片段18, ui->片段19, ui->片段20, ui->片段21};
    QList<Piece> p;
    for (int i = 0; i < nameAndId.size(); ++i) {
        const auto [name, id] = nameAndId[i];
        if (i > 0) p << gaps[i - 1];
        // The same id box goes in twice, so the chat link and the status picture cannot point to
        // different accounts. No entry is skipped when its name or id is empty.
        p << name << ui->片段15 << id << ui->片段16 << id << ui->片段17;
    }
    return p;
}

// The group link keeps the fragment's group number; the group box is only shown.
QList<Piece> ServiceBar950Generator::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->公告条文字颜色 << ui->片段2 << ui->公告条颜色 << ui->片段3 << ui->公告条颜色
      << ui->片段4 << ui->公告条颜色 << ui->片段5;
    p << notice(ui->滚动公告文字1, ui->公告信息链接1) << notice(ui->滚动公告文字2, ui->公告信息链接2)
      << notice(ui->滚动公告文字3, ui->公告信息链接3) << notice(ui->滚动公告文字4, ui->公告信息链接4)
      << notice(ui->滚动公告文字5, ui->公告信息链接5);
    p << ui->片段10 << ui->公告条颜色 << ui->片段11 << ui->关注我们链接 << ui->片段12 << ui->客服中心图片
      << ui->片段13 << ui->售前客服 << ui->片段14;
    p << entries({{ui->A售前A客服1, ui->A售前A客服号1},
                  {ui->A售前A客服2, ui->A售前A客服号2},
                  {ui->A售前A客服3, ui->A售前A客服号3},
                  {ui->A售前A客服4, ui->A售前A客服号4},
                  {ui->A售前A客服5, ui->A售前A客服号5}});
    // Both group headings end with the same fragment, so an edit to it changes the pre-sales and
    // the after-sales table alike.
    p << ui->片段22 << ui->售后客服 << ui->片段14;
    p << entries({{ui->A售后A客服1, ui->A售后A客服号1},
                  {ui->A售后A客服2, ui->A售后A客服号2},
                  {ui->A售后A客服3, ui->A售后A客服号3},
                  {ui->A售后A客服4, ui->A售后A客服号4},
                  {ui->A售后A客服5, ui->A售后A客服号5}});
    p << ui->片段23 << ui->买家交流群 << ui->片段24;
    return p;
}

QList<QWidget*> ServiceBar950Generator::clearedBoxes() const {
    return {ui->滚动公告文字1, ui->滚动公告文字2, ui->滚动公告文字3, ui->滚动公告文字4,
            ui->滚动公告文字5, ui->公告信息链接1, ui->公告信息链接2, ui->公告信息链接3,
            ui->公告信息链接4, ui->公告信息链接5, ui->输出框};
}

QWidget* ServiceBar950Generator::outputBox() const { return ui->输出框; }
