#include "generators/products/GrabbingProductExtractor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWebEngineView>

#include "common/Fragments.h"
#include "common/MarkerPair.h"
#include "platform/BrowserGrab.h"
#include "platform/net/Http.h"
#include "platform/net/Wait.h"
#include "platform/Shell.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/CodeBox.h"
#include "platform/controls/PictureBox.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"

using namespace ProductExtraction;

GrabbingProductExtractor::GrabbingProductExtractor(QWidget* parent) : QWidget(parent) {}

GrabbingProductExtractor::~GrabbingProductExtractor() = default;

// Has to be called from the subclass, after its form is set up: it reaches thumbnailSlot, which is
// pure virtual here and has no override yet while this class's own constructor runs.
void GrabbingProductExtractor::setUpExtractor(const Controls& controls) {
    c = controls;
    loadFragments(this, QStringLiteral("GrabbingProductExtractor"));
    // The defaults go in before the connections below are made, so filling the boxes starts
    // neither a request nor a navigation.
    c.httpSet.setDefaults();
    c.browserSet.setDefaults();
    setUpReportList(c.reportList, {220, 50, 0, 0});
    setUpIconList(c.iconList);

    CreateThumbnailList();
    connect(c.httpApply, &QPushButton::clicked, this, &GrabbingProductExtractor::ApplyTypedPageUrl);
    connect(c.httpNext, &QPushButton::clicked, this, [this] { StepShopPage(c.httpSet, +1); });
    connect(c.httpPrevious, &QPushButton::clicked, this, [this] { StepShopPage(c.httpSet, -1); });
    // In this set only the page box recomposes the address by itself; typed parts wait for the
    // apply button. In the browser set base, path and page all recompose it.
    connect(c.httpSet.page, &QLineEdit::textChanged, this, [this] { ComposeShopPageUrl(c.httpSet); });
    connect(c.httpSet.address, &QLineEdit::textChanged, this, &GrabbingProductExtractor::FetchShopPage);
    connect(c.httpPage, &QPlainTextEdit::textChanged, this, &GrabbingProductExtractor::ParseFetchedPage);
    connect(c.grabRadio, &QRadioButton::clicked, this, &GrabbingProductExtractor::ArmPageGrab);
    onMouse(c.grabRadio, QEvent::MouseButtonRelease, Qt::LeftButton, [this] { GrabPageUnderCursor(); });
    connect(c.grabbedPage, &QPlainTextEdit::textChanged, this, &GrabbingProductExtractor::ParseGrabbedPage);
    connect(c.install, &QPushButton::clicked, this, &GrabbingProductExtractor::RunBrowserInstaller);
    for (QLineEdit* part : {c.browserSet.base, c.browserSet.path, c.browserSet.page})
        connect(part, &QLineEdit::textChanged, this, [this] { ComposeShopPageUrl(c.browserSet); });
    connect(c.browserNext, &QPushButton::clicked, this, [this] { StepShopPage(c.browserSet, +1); });
    connect(c.browserPrevious, &QPushButton::clicked, this, [this] { StepShopPage(c.browserSet, -1); });
    connect(c.browserApply, &QPushButton::clicked, this, [this] { c.browserSet.applyTyped(); });
    connect(c.browserClear, &QPushButton::clicked, this, [this] { c.browserSet.clearTyped(); });
    connect(c.browserQq, &QPushButton::clicked, this, [this] { c.browserSet.useQqNumber(); });
    connect(c.browserSet.address, &QLineEdit::textChanged, this, &GrabbingProductExtractor::NavigateShopPage);
    onMouse(c.advertLabel, QEvent::MouseButtonDblClick, Qt::LeftButton, [this] { OpenAdvert(); });
    onMouse(c.shopLabel, QEvent::MouseButtonDblClick, Qt::LeftButton, [this] { OpenAdvert(); });

    onItemPressed(c.iconList, Qt::LeftButton, [this] { PreviewIconRow(); });
    onMouse(c.preview, QEvent::MouseButtonDblClick, Qt::LeftButton, [this] { HidePreviewPicture(); });
    connect(c.selectAll, &QCheckBox::clicked, this, &GrabbingProductExtractor::ToggleAllRows);
}

void GrabbingProductExtractor::CreateThumbnailList() {
    // Puts an empty list into the slot rather than clearing the optional, because ParseGrabbedPage
    // appends only when the slot holds a list.
    if (auto* list = thumbnailSlot()) *list = QList<QPixmap>{};
}

void GrabbingProductExtractor::ApplyTypedPageUrl() { c.httpSet.applyTyped(); }

void GrabbingProductExtractor::ComposeShopPageUrl(const ShopPageUrlBoxes& set) { set.compose(); }

void GrabbingProductExtractor::StepShopPage(const ShopPageUrlBoxes& set, int direction) {
    set.step(direction);
}

void GrabbingProductExtractor::FetchShopPage() {
    c.httpPage->setText(Http::getText(c.httpSet.address->text()));
}

void GrabbingProductExtractor::startParse() {
    // The new number ends a thumbnail build still waiting further up the call stack, which would
    // otherwise add its old icons to the lists cleared here.
    ++m_parse;
    c.loadBox->show();
    c.iconList->clear();
    c.reportList->clear();
}

void GrabbingProductExtractor::ParseFetchedPage() {
    startParse();
    const QString page = c.httpPage->text();
    const ProductFields fields = ProductFields::cut(page, c.pageSourceMarkers);
    c.httpCount->appendText(fields.countLine());
    // The number of titles decides the number of rows here; for a grabbed page it is the number of
    // pictures.
    fillReportList(c.reportList, fields.rows(fields.titles.size()), true);
    c.loadBox->hide();
    // Only a failed GET leaves this box empty.
    if (c.reportList->topLevelItemCount() == 0) tellNoRows(this, page);
}

void GrabbingProductExtractor::ArmPageGrab() {
    // A click on a chosen radio button would unchoose it; arming always chooses it.
    c.grabRadio->setChecked(true);
    BrowserGrab::releaseMouse();
    // With the mouse captured, the button release reaches the radio button even over another
    // window, and that release is what starts GrabPageUnderCursor.
    BrowserGrab::captureMouse(c.grabRadio);
}

void GrabbingProductExtractor::GrabPageUnderCursor() {
    // A release counts only while the radio button is chosen, that is, after ArmPageGrab.
    if (!c.grabRadio->isChecked()) return;
    // Behind everything, so that the window under the cursor is the browser's and not this one.
    lower();
    BrowserGrab::releaseMouse();
    c.grabRadio->setChecked(false);
    const std::optional<QString> html = DocumentUnderCursor();
    // Without a document the box keeps its text and no parse starts. The windows are raised again
    // in either case, since this one was sent to the back above.
    if (html) c.grabbedPage->setText(*html);
    raiseAfterGrab();
}

std::optional<QString> GrabbingProductExtractor::DocumentUnderCursor() {
    QWidget* window = BrowserGrab::windowFromPoint(BrowserGrab::cursorPos());
    if (BrowserGrab::className(window) != QLatin1String(BrowserGrab::browserViewClass)) return std::nullopt;
    return BrowserGrab::documentHtml(window, 1000);
}

void GrabbingProductExtractor::ParseGrabbedPage() {
    startParse();
    const int parse = m_parse;
    const ProductFields first = ProductFields::cut(c.grabbedPage->text(), c.browserMarkers);
    // The second passes run over the joined first-pass pieces.
    c.joinedPictures->setText(first.pictures.join(QString()));
    const QStringList pictures =
        MarkerPair::fromBoxes(c.pictureLeft2, c.pictureRight2).all(c.joinedPictures->text());
    c.joinedTitles->setText(first.titles.join(QString()));
    const QStringList titles = MarkerPair::fromBoxes(c.titleLeft2, c.titleRight2).all(c.joinedTitles->text());
    const ProductFields fields{titles, first.links, first.prices, pictures};
    c.grabCount->appendText(fields.countLine());
    fillReportList(c.reportList, fields.rows(pictures.size()), true);

    CreateThumbnailList();
    const QPointer<GrabbingProductExtractor> self = this;
    // The thumbnails are one run: 取消 or closing the window ends it.
    Wait::Run run(this, pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        run.step(i + 1);
        const QPixmap thumb = BuildThumbnail(pictures[i]);
        if (!self || parse != m_parse) return;
        if (run.ended()) {
            c.loadBox->hide();
            return;
        }
        if (auto* list = thumbnailSlot(); list && list->has_value()) (*list)->append(thumb);
        c.iconList->addItem(new QListWidgetItem(QIcon(thumb), titles.value(i)));
        // The list paints as the pictures come in; a newer parse or closing the window ends
        // this build.
        QCoreApplication::processEvents();
        if (!self || parse != m_parse) return;
    }
    c.loadBox->hide();
    if (c.iconList->count() == 0) tellEmptyPage(this);
}

// The thumbnail is a snapshot of the load box, not the raw picture: the box displays the data, its
// surface is grabbed, and the grab is drawn into an 80 by 80 rectangle on the canvas. The canvas
// is cleared first because it is reused for every picture.
QPixmap GrabbingProductExtractor::BuildThumbnail(const QString& address) {
    const QByteArray body = Http::get(address);
    c.loadBox->setPictureData(body);
    c.loadBox->show();
    const QPixmap snap = c.loadBox->grab(QRect(QPoint(0, 0), c.loadBox->size()));
    c.thumbCanvas->clearDrawing();
    c.thumbCanvas->drawPicture(snap.toImage(), QRect(0, 0, 80, 80));
    return QPixmap::fromImage(c.thumbCanvas->snapshot());
}

void GrabbingProductExtractor::RunBrowserInstaller() {
    const QString name = Addresses::of(QStringLiteral("products.extraction.browserInstaller"));
    // filePath resolves a relative setting against the program folder and returns an absolute one
    // unchanged.
    Shell::startProgram(QDir::toNativeSeparators(QDir(Shell::programFolder()).filePath(name)));
}

void GrabbingProductExtractor::NavigateShopPage() {
    c.grabbedPage->setText(QString());
    c.iconList->clear();
    // Made on first use, so a window that never navigates creates no web view. The work area is
    // its parent and deletes it.
    if (!m_browser) {
        m_browser = new QWebEngineView(c.workArea);
        m_browser->setObjectName(QStringLiteral("超文本浏览框1"));
    }
    m_browser->setUrl(QUrl::fromUserInput(c.browserSet.address->text()));
}

int GrabbingProductExtractor::selectedIconRow() const { return c.iconList->currentRow(); }

void GrabbingProductExtractor::PreviewIconRow() {
    const ProductRow row = reportRow(c.reportList->topLevelItem(selectedIconRow()));
    c.preview->setBackgroundPicture(Http::get(row.pictureUrl));
    c.preview->show();
    const QListWidgetItem* icon = c.iconList->currentItem();
    c.iconCaption->setText(icon ? icon->text() : QString());
    // Comes last, so the subclass finds the preview and its caption already set to this row.
    afterIconPreview();
}

void GrabbingProductExtractor::HidePreviewPicture() { c.preview->hide(); }

void GrabbingProductExtractor::ToggleAllRows(bool checked) { setAllRowsChecked(c.reportList, checked); }

void GrabbingProductExtractor::OpenAdvert() { openAdvert(); }

void GrabbingProductExtractor::closeEvent(QCloseEvent* event) {
    // Closing may merely hide the window, in which case the QPointer in ParseGrabbedPage stays
    // set; the new number is what stops a running build then.
    ++m_parse;
    QWidget::closeEvent(event);
}
