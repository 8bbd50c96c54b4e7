#include "FiveItemShowcaseGenerator.h"

#include <QUrl>

#include "common/BoxText.h"
#include "common/ColorBox.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "common/TemplateFill.h"
#include "common/TextRoutines.h"
#include "generators/products/ProductExtraction.h"
#include "platform/net/Http.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_FiveItemShowcaseGenerator.h"

REGISTER_WINDOW(FiveItemShowcaseGenerator)

namespace {
QString setting(const char* key) { return Addresses::of(QString::fromLatin1(key)); }
}  // namespace

FiveItemShowcaseGenerator::FiveItemShowcaseGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FiveItemShowcaseGenerator>()) {
    ui->setupUi(this);
    loadFragments(this);
    // The template names its hosts and the favourite token by placeholder; they are settings.
    BoxText::set(
        ui->编辑框1,
        fillTemplate(BoxText::get(ui->编辑框1),
                     {{QStringLiteral("{item-host}"), setting("products.showcase.itemHost")},
                      {QStringLiteral("{favorite-host}"), setting("products.favoriteHost")},
                      {QStringLiteral("{picture-host}"), setting("products.showcase.pictureHost")},
                      {QStringLiteral("{favorite-token}"), setting("products.showcase.favoriteToken")}},
                     Qt::CaseSensitive));
    for (HyperlinkLabel* link :
         {ui->超级链接框1, ui->超级链接框2, ui->超级链接框3, ui->超级链接框4, ui->超级链接框5,
          ui->超级链接框6, ui->超级链接框7, ui->超级链接框8, ui->超级链接框9, ui->超级链接框10})
        link->setAddress(setting("products.carousels.advert"));

    m_cards = {
        {ui->标签_左1, ui->左1宝贝ID1, ui->左1宝贝ID, ui->左1图片, ui->左1标题, ui->左1价格, nullptr},
        {ui->标签_左2, ui->左2宝贝ID1, ui->左2宝贝ID, ui->左2图片, ui->左2标题, ui->左2价格, nullptr},
        {ui->标签_中3, ui->中3宝贝ID1, ui->中3宝贝ID, ui->中3图片, ui->中3标题, ui->中3价格, ui->中3销量},
        {ui->标签_右4, ui->右4宝贝ID1, ui->右4宝贝ID, ui->右4图片, ui->右4标题, ui->右4价格, nullptr},
        {ui->标签_右5, ui->右5宝贝ID1, ui->右5宝贝ID, ui->右5图片, ui->右5标题, ui->右5价格, nullptr},
    };
    for (const ItemCard& card : m_cards)
        connect(card.address, &QLineEdit::textChanged, this, [this, card] { FetchItemCard(card); });
    for (const ItemCard& card : m_cards)
        ProductExtraction::onMouse(card.caption, QEvent::MouseButtonPress, Qt::LeftButton,
                                   [this, card] { ClearItemCard(card); });
    connect(ui->按钮1, &QPushButton::clicked, this, &FiveItemShowcaseGenerator::GenerateShowcaseCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &FiveItemShowcaseGenerator::OpenProductExtractor);
    connect(ui->按钮3, &QPushButton::clicked, this, &FiveItemShowcaseGenerator::OpenBackgroundGallery);
    const std::pair<ColorSelector*, QLineEdit*> selectors[] = {
        {ui->颜色选择器1, ui->外围边框颜色}, {ui->颜色选择器2, ui->图片边框颜色},
        {ui->颜色选择器3, ui->模块背景颜色}, {ui->颜色选择器4, ui->宝贝标题颜色},
        {ui->颜色选择器5, ui->宝贝价格颜色},
    };
    for (const auto& [selector, box] : selectors) tieColorToBox(selector, box);
}

FiveItemShowcaseGenerator::~FiveItemShowcaseGenerator() = default;

// One read per change of the address; a field whose markers are missing becomes empty.
// Only web addresses are read: a link handed over from a shop page could name a local file.
void FiveItemShowcaseGenerator::FetchItemCard(const ItemCard& card) {
    const QString address = BoxText::get(card.address);
    // fromUserInput gives a host typed without a scheme the scheme http, so such text passes the
    // test below. An empty address has no scheme and a local path gets the scheme file; both lead
    // to an empty page text instead of a request.
    const QString scheme = QUrl::fromUserInput(address.trimmed()).scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    BoxText::set(ui->编辑框3, web ? Http::getText(address) : QString());
    const QString page = BoxText::get(ui->编辑框3);
    QStringList pieces;
    // The cutting markers are themselves boxes, used in pairs of left and right: 8 and 9 enclose
    // the item ID, 10 and 11 the picture, 12 and 13 the title, 14 and 15 the price. Editing a
    // marker affects the next fetch, not the fields already cut.
    const auto cut = [&](QWidget* left, QWidget* right) {
        return TextBetween(page, BoxText::get(left), BoxText::get(right), pieces, false);
    };
    BoxText::set(card.itemId, cut(ui->编辑框8, ui->编辑框9));
    BoxText::set(card.picture, cut(ui->编辑框10, ui->编辑框11));
    BoxText::set(card.title, cut(ui->编辑框12, ui->编辑框13));
    BoxText::set(card.price, cut(ui->编辑框14, ui->编辑框15));
}

// Emptying the address fetches the empty text, which empties the item ID as well.
void FiveItemShowcaseGenerator::ClearItemCard(const ItemCard& card) {
    BoxText::set(card.address, QString());
    // A box reports a change only when its text really changes, so an address that was already
    // empty starts no fetch. These fields are therefore emptied here as well.
    BoxText::set(card.picture, QString());
    BoxText::set(card.title, QString());
    BoxText::set(card.price, QString());
    if (card.sales) BoxText::set(card.sales, QString());
}

void FiveItemShowcaseGenerator::GenerateShowcaseCode() {
    QList<Replacement> words{
        {QStringLiteral("模版上移动"), ui->模版上移动},
        {QStringLiteral("第几组"), ui->第几组},
        {QStringLiteral("外围边框颜色"), ui->外围边框颜色},
        {QStringLiteral("图片边框颜色"), ui->图片边框颜色},
        {QStringLiteral("模块背景颜色"), ui->模块背景颜色},
        {QStringLiteral("宝贝标题颜色"), ui->宝贝标题颜色},
        {QStringLiteral("宝贝价格颜色"), ui->宝贝价格颜色},
    };
    // The middle card goes last, directly before its sales word. The caption's text is the prefix
    // of the card's placeholder words: a caption reading 左1 yields 左1图片, 左1宝贝ID, 左1标题 and 左1价格.
    // Changing a caption on the form therefore means changing the template's words too.
    for (int i : {0, 1, 3, 4, 2}) {
        const ItemCard& card = m_cards[i];
        const QString position = card.caption->text();
        words.append({position + QStringLiteral("图片"), card.picture});
        words.append({position + QStringLiteral("宝贝ID"), card.itemId});
        words.append({position + QStringLiteral("标题"), card.title});
        words.append({position + QStringLiteral("价格"), card.price});
    }
    words.append({QStringLiteral("中3销量"), ui->中3销量});
    words.append({QStringLiteral("背景图1"), ui->背景图});
    words.append({QStringLiteral("背景图宽度"), ui->背景图宽度});
    words.append({QStringLiteral("背景图高度"), ui->背景图高度});
    words.append({QStringLiteral("模块纵向"), ui->模块纵向});
    // The result goes to a box of its own and the template box is only read, so the code can be
    // generated again after any edit.
    fillTemplateInto(ui->编辑框2, ui->编辑框1, words, Qt::CaseSensitive);
    copyCodeAndTell(BoxText::get(ui->编辑框2),
                    QStringLiteral("系统提示！生成成功！并已经复制到黏贴版！直接复制到网店即可！"));
}

void FiveItemShowcaseGenerator::OpenProductExtractor() {
    openWindow(WindowId::ShowcaseProductExtractor, {this, false});
}

void FiveItemShowcaseGenerator::OpenBackgroundGallery() {
    openWindow(WindowId::ShowcaseBackgroundGallery, {this, false});
}
