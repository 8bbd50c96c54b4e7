#include "MessengerOnlineCodeBuilder.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "common/Piece.h"
#include "common/TextRoutines.h"
#include "platform/net/Http.h"
#include "platform/MessageBox.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_MessengerOnlineCodeBuilder.h"

REGISTER_WINDOW(MessengerOnlineCodeBuilder)

MessengerOnlineCodeBuilder::MessengerOnlineCodeBuilder(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MessengerOnlineCodeBuilder>()) {
    ui->setupUi(this);
    loadFragments(this);
    // Set after loadFragments, so that these three addresses stand even if a fragment was loaded
    // into the same box.
    ui->编辑框16->setText(Addresses::of(QStringLiteral("tools.searchHost")) + QStringLiteral("/search?q="));
    ui->编辑框2->setText(Addresses::of(QStringLiteral("tools.chatHost")) +
                         QStringLiteral("/webww/ww.php?ver=3&touid="));
    ui->编辑框7->setText(Addresses::of(QStringLiteral("tools.statusPictureHost")) +
                         QStringLiteral("/online.aw?v=2&uid="));
    connect(ui->按钮1, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::GenerateMessengerCodes);
    connect(ui->按钮2, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::CopyStyle2Code);
    connect(ui->按钮3, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::CopyChatLink);
    connect(ui->按钮4, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::CopyStyle2PictureUrl);
    connect(ui->按钮7, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::CopyStyle3Code);
    // Both styles use the same chat link, so this button shares its slot with 按钮3.
    connect(ui->按钮6, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::CopyChatLink);
    connect(ui->按钮5, &QPushButton::clicked, this, &MessengerOnlineCodeBuilder::CopyStyle3PictureUrl);
}

MessengerOnlineCodeBuilder::~MessengerOnlineCodeBuilder() = default;

void MessengerOnlineCodeBuilder::GenerateMessengerCodes() {
    // A failed lookup stops here, before the builders run, so codes from an earlier success stay
    // in their boxes.
    if (!FetchMessengerNick()) {
        MessageBox::show(QStringLiteral("生成不成功！请查看旺旺名称是否正确！"));
        return;
    }
    BuildChatLink();
    BuildStatusPictureUrl();
    BuildMessengerOnlineCode();
    MessageBox::show(QStringLiteral("生成成功！请点击相应按钮复制代码！"));
}

// Searches for the typed name and cuts the nick out of the reply. An empty result counts as
// failure, whether the request or the search for the markers came to nothing.
bool MessengerOnlineCodeBuilder::FetchMessengerNick() {
    const QString name = ui->编辑框3->text();
    ui->编辑框21->setText(Http::getText(joinPieces({ui->编辑框16, name, ui->编辑框17})));
    // The nick stands in the data-nick attribute right behind the highlighted name.
    const QString left = joinPieces({ui->编辑框22, name, ui->编辑框23});
    QStringList pieces;
    ui->编辑框20->setText(TextBetween(ui->编辑框21->text(), left, ui->编辑框18->text(), pieces, false));
    return !ui->编辑框20->text().isEmpty();
}

void MessengerOnlineCodeBuilder::BuildChatLink() {
    ui->编辑框13->setText(joinPieces({ui->编辑框2, ui->编辑框20, ui->编辑框4}));
}

// The two addresses differ only in their last piece: 编辑框14 goes into the first code and 编辑框15 into
// the second.
void MessengerOnlineCodeBuilder::BuildStatusPictureUrl() {
    ui->编辑框14->setText(joinPieces({ui->编辑框7, ui->编辑框20, ui->编辑框12}));
    ui->编辑框15->setText(joinPieces({ui->编辑框7, ui->编辑框20, ui->编辑框8}));
}

// Both codes share every piece but the picture address. The slots named Style3 copy the first code
// and its picture, those named Style2 the second.
void MessengerOnlineCodeBuilder::BuildMessengerOnlineCode() {
    const auto code = [this](QWidget* pictureUrl) {
        return joinPieces({ui->编辑框1, ui->编辑框13, ui->编辑框5, ui->编辑框6, pictureUrl, ui->编辑框9,
                           ui->编辑框10, ui->编辑框11});
    };
    ui->旺旺在线1_代码编辑框汇总->setText(code(ui->编辑框14));
    ui->旺旺在线2_代码编辑框汇总->setText(code(ui->编辑框15));
}

void MessengerOnlineCodeBuilder::CopyStyle2Code() {
    copyCodeAndTell(ui->旺旺在线2_代码编辑框汇总->text(), QStringLiteral("复制成功！"));
}

void MessengerOnlineCodeBuilder::CopyChatLink() {
    copyCodeAndTell(ui->编辑框13->text(), QStringLiteral("复制成功！"));
}

void MessengerOnlineCodeBuilder::CopyStyle2PictureUrl() {
    copyCodeAndTell(ui->编辑框15->text(), QStringLiteral("复制成功！"));
}

void MessengerOnlineCodeBuilder::CopyStyle3Code() {
    copyCodeAndTell(ui->旺旺在线1_代码编辑框汇总->text(), QStringLiteral("复制成功！"));
}

void MessengerOnlineCodeBuilder::CopyStyle3PictureUrl() {
    copyCodeAndTell(ui->编辑框14->text(), QStringLiteral("复制成功！"));
}
