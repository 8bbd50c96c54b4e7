#include "tools/ItemDetailFetcher.h"

#include <QDir>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>
#include <cmath>

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/TextRoutines.h"
#include "platform/Clipboard.h"
#include "platform/net/DownloadService.h"
#include "platform/net/Http.h"
#include "platform/net/Wait.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/controls/OverlayGroup.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"
#include "shell/Skins.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "tools/BrowserDocument.h"
#include "tools/DocumentPage.h"
#include "tools/FolderChoice.h"
#include "ui_ItemDetailFetcher.h"

REGISTER_WINDOW(ItemDetailFetcher)

namespace {
// Where the item page names its description, and how the description reply wraps the HTML.
const QString descAddressLeft = QStringLiteral("\"apiItemDesc\":\"");
const QString descAddressRight = QStringLiteral("\",");
const QString descHtmlLeft = QStringLiteral("var desc='");
const QString descHtmlRight = QStringLiteral("';");

const QString settingsSection = QStringLiteral("PZ");
const QString settingsKey = QStringLiteral("LJ");
constexpr int browserBarHeight = 36;

BrowserDocument* browserDocument() {
    Globals* g = globals();
    return g ? qobject_cast<BrowserDocument*>(g->browserDocument.get()) : nullptr;
}
}  // namespace

// Halves round away from zero: 1536 bytes are 1.5 and give "2KB", while 500 bytes give "0KB".
QString FormatByteSize(qint64 bytes) {
    return QString::number(std::llround(double(bytes) / 1024.0)) + QStringLiteral("KB");
}

// Cutting instead of rounding keeps 100 for a full transfer: 999 of 1000 bytes give 99. The first
// check also covers a negative total, which stands for an unannounced size.
int DownloadPercent(qint64 received, qint64 total) {
    if (total <= 0) return 0;
    return int(std::trunc(double(received) * 100.0 / double(total)));
}

QString FetcherSettingsFile() { return IniFile::programFile(); }

ItemDetailFetcher::ItemDetailFetcher(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ItemDetailFetcher>()), 时钟1(new QTimer(this)) {
    ui->setupUi(this);
    makeOverlayGroup(ui->分组框4);
    RestoreSaveFolder();
    时钟1->setObjectName(QStringLiteral("时钟1"));
    ui->编辑框_网址->setText(Addresses::of(QStringLiteral("tools.itemDetailFetcher.exampleItem")));
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("tools.itemDetailFetcher.advert")));
    ui->超级列表框2->setColumnWidth(0, 100);
    ui->超级列表框2->setColumnWidth(1, 130);
    ui->超级列表框2->setColumnWidth(2, 40);
    ui->超级列表框2->viewport()->installEventFilter(this);

    connect(ui->按钮_获取, &QPushButton::clicked, this, &ItemDetailFetcher::FetchItemDetail);
    connect(ui->按钮4, &QPushButton::clicked, this, &ItemDetailFetcher::ExtractTmallDetail);
    connect(ui->按钮1, &QPushButton::clicked, this, &ItemDetailFetcher::StripWebpSuffix);
    connect(ui->按钮_浏览, &QPushButton::clicked, this, &ItemDetailFetcher::PreviewDetail);
    connect(ui->按钮2, &QPushButton::clicked, this, &ItemDetailFetcher::ClosePreview);
    connect(ui->按钮_复制, &QPushButton::clicked, this, &ItemDetailFetcher::CopyDetailHtml);
    connect(ui->按钮3, &QPushButton::clicked, this, &ItemDetailFetcher::OpenPictureLinkReplacer);
    connect(ui->按钮_提取图片, &QPushButton::clicked, this, &ItemDetailFetcher::ExtractPictureLinks);
    connect(ui->按钮_保存图片, &QPushButton::clicked, this, &ItemDetailFetcher::SavePicturesLocally);
    connect(ui->按钮_替换为本地图片, &QPushButton::clicked, this, &ItemDetailFetcher::ReplaceWithLocalPaths);
    connect(ui->超级列表框2, &QTreeWidget::itemPressed, this, &ItemDetailFetcher::CopyPictureUrl);
    connect(时钟1, &QTimer::timeout, this, &ItemDetailFetcher::ShowDownloadTotal);
}

// The worker calls back into this object and its list, so it has to end while both still exist;
// the folder is saved while its box can still be read.
ItemDetailFetcher::~ItemDetailFetcher() {
    stopDownloads();
    RememberSaveFolder();
}

// Keeps the preview group over the whole window and the browser below the bar. In a window 800
// wide and 600 high, a close button 75 wide goes to x = 715 and the browser gets a height of 564.
void ItemDetailFetcher::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui->分组框4->setGeometry(rect());
    ui->按钮2->move(width() - ui->按钮2->width() - 10, 4);
    if (m_browser) m_browser->setGeometry(0, browserBarHeight, width(), height() - browserBarHeight);
}

// The itemPressed signal does not say which mouse button was used, so the press is noted here,
// before the list handles it and CopyPictureUrl runs. The event is passed on, or the list would no
// longer react to it.
bool ItemDetailFetcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->超级列表框2->viewport() && event->type() == QEvent::MouseButtonPress)
        m_listPressButton = static_cast<QMouseEvent*>(event)->button();
    return QWidget::eventFilter(watched, event);
}

void ItemDetailFetcher::RestoreSaveFolder() {
    ApplyWindowSkin(Skin::Fetcher);
    ui->编辑框_保存图片的文件夹->setText(
        IniFile::read(FetcherSettingsFile(), settingsSection, settingsKey).value_or(QString()));
}

void ItemDetailFetcher::RememberSaveFolder() {
    IniFile::write(FetcherSettingsFile(), settingsSection, settingsKey, ui->编辑框_保存图片的文件夹->text());
}

// Works in two requests: the page yields the description address, and the reply from there yields
// the HTML. The button is off meanwhile, so each way out has to turn it on again.
void ItemDetailFetcher::FetchItemDetail() {
    ui->按钮_获取->setEnabled(false);
    // A page or description that could not be read is reported and leaves the box as it was;
    // a page read whole but without the markers still gives the empty box.
    const Http::Result page = Http::fetch(ui->编辑框_网址->text());
    if (!page.ok) {
        ui->按钮_获取->setEnabled(true);
        MessageBox::show(QStringLiteral("获取失败！商品页面无法读取，请检查网址和网络！"));
        return;
    }
    const QString descUrl = FirstTextBetween(page.text(), descAddressLeft, descAddressRight);
    QString reply;
    if (!descUrl.isEmpty()) {
        const Http::Result desc = Http::fetch(descUrl);
        if (!desc.ok) {
            ui->按钮_获取->setEnabled(true);
            MessageBox::show(QStringLiteral("获取失败！宝贝详情无法读取，请稍后再试！"));
            return;
        }
        reply = desc.text();
    }
    QString html = FirstTextBetween(reply, descHtmlLeft, descHtmlRight);
    // The HTML comes out of a quoted script string, so its escapes have to go: width=\"5\" becomes
    // width="5". Every backslash is dropped, wherever it stands.
    html.remove(QLatin1Char('\\'));
    BoxText::set(ui->编辑框_内容, html);
    ui->按钮_获取->setEnabled(true);
    MessageBox::show(QStringLiteral("获取成功！"));
}

// The pieces are collected before the first append, so appended text is not searched again. They
// land behind the existing HTML and do not replace it.
void ItemDetailFetcher::ExtractTmallDetail() {
    QStringList pieces;
    TextBetween(BoxText::get(ui->编辑框_内容), ui->编辑框_天猫详情左->text(), ui->编辑框_天猫详情右->text(),
                pieces, true);
    for (const QString& piece : pieces) BoxText::append(ui->编辑框_内容, piece);
}

void ItemDetailFetcher::StripWebpSuffix() {
    QString html = BoxText::get(ui->编辑框_内容);
    html.replace(QStringLiteral("_.webp"), QString(), Qt::CaseInsensitive);
    BoxText::set(ui->编辑框_内容, html);
    MessageBox::show(QStringLiteral("成功！"));
}

void ItemDetailFetcher::PreviewDetail() {
    ui->分组框4->setGeometry(rect());
    ui->分组框4->setVisible(true);
    ui->分组框4->raise();
    if (!m_browser) {
        // The web engine starts only here, on the first preview.
        m_browser = new QWebEngineView(ui->分组框4);
        m_browser->setObjectName(QStringLiteral("超文本浏览框_网址浏览"));
        // The program's page: every document has the bridge from the start, and the document's
        // dialogs can be held back whatever the page's scripts do.
        m_browser->setPage(new DocumentPage(m_browser));
        m_browser->setGeometry(0, browserBarHeight, width(), height() - browserBarHeight);
        const QUrl blank(QStringLiteral("about:blank"));
        Wait::Read wait(blank.toString());
        const QMetaObject::Connection loaded =
            connect(m_browser, &QWebEngineView::loadFinished, this, [&wait] { wait.finish(); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [&wait] { wait.finish(); });
        giveUp.start(10000);
        m_browser->load(blank);
        m_browser->show();
        const bool done = wait.exec();
        disconnect(loaded);
        if (!done) return;
    }
    if (BrowserDocument* doc = browserDocument()) {
        doc->Attach(std::nullopt, m_browser);
        doc->WriteDocument(BoxText::get(ui->编辑框_内容));
    }
}

void ItemDetailFetcher::ClosePreview() { ui->分组框4->setVisible(false); }

void ItemDetailFetcher::CopyDetailHtml() {
    copyCodeAndTell(BoxText::get(ui->编辑框_内容), QStringLiteral("复制成功！"));
}

void ItemDetailFetcher::OpenPictureLinkReplacer() { openWindow(WindowId::PictureLinkReplacer); }

// Changes gif and png to jpg to fit the row addresses, which are built with .jpg, then makes one
// row for each piece found between two pairs of markers. The changed text has to go back into the
// box, since ReplaceWithLocalPaths searches it for these addresses.
void ItemDetailFetcher::ExtractPictureLinks() {
    QString html = BoxText::get(ui->编辑框_内容);
    html.replace(QStringLiteral("_.webp"), QString(), Qt::CaseInsensitive);
    BoxText::set(ui->编辑框_内容, html);
    html.replace(QStringLiteral("gif"), QStringLiteral("jpg"), Qt::CaseInsensitive);
    BoxText::set(ui->编辑框_内容, html);
    html.replace(QStringLiteral("png"), QStringLiteral("jpg"), Qt::CaseInsensitive);
    BoxText::set(ui->编辑框_内容, html);

    ui->超级列表框2->clear();
    QStringList first;
    QStringList second;
    TextBetween(html, ui->编辑框_WEB1左边->text(), ui->编辑框_图片右边->text(), first, true);
    TextBetween(html, ui->编辑框_首页左->text(), ui->编辑框_首页右->text(), second, true);
    const QString run = ui->编辑框_第几次->text();
    QList<QTreeWidgetItem*> rows;
    int number = 0;
    // Numbering runs on from the first marker pair into the second, so names stay distinct within
    // one extraction. With the run text 2, a third piece 03/a gives the file 第3张图_2.jpg and an
    // address ending in img03/a.jpg.
    for (const QString& piece : first + second) {
        ++number;
        rows << new QTreeWidgetItem(QStringList{QStringLiteral("第") + QString::number(number) +
                                                    QStringLiteral("张图_") + run + QStringLiteral(".jpg"),
                                                QStringLiteral("http://img") + piece + QStringLiteral(".jpg"),
                                                QString()});
    }
    ui->超级列表框2->addTopLevelItems(rows);
    MessageBox::show(QStringLiteral("提取完成！"));
    ui->标签7->setText(QStringLiteral("共") + QString::number(rows.size()) + QStringLiteral("张图"));
}

void ItemDetailFetcher::SavePicturesLocally() {
    const QString folder = choosePictureFolder(this);
    // A cancelled dialog must not send the pictures to the root folder.
    if (folder.isEmpty()) return;
    // Started into a folder that takes no files, the run would report success and then fail
    // every row; the box keeps the folder that was there, so the stored one stays usable.
    if (!folderTakesFiles(folder)) {
        MessageBox::show(QStringLiteral("保存失败！文件夹无法写入，请换一个文件夹！"));
        return;
    }
    ui->编辑框_保存图片的文件夹->setText(folder);
    // One run at a time: a new run replaces the one still going.
    stopDownloads();
    Globals* g = globals();
    if (!g) return;
    auto run = std::make_unique<PictureDownloadRun>(static_cast<PictureDownloadHost*>(this));
    m_run = run.get();
    g->downloadRun = std::move(run);
    m_run->start();
    MessageBox::show(QStringLiteral("保存成功！"));
}

// Joins folder and file name just as picture() does, so the paths fit the saved files as long as
// folder box and list are unchanged since the save. Where two rows share an address, the first
// row's file takes all its places.
void ItemDetailFetcher::ReplaceWithLocalPaths() {
    QString html = BoxText::get(ui->编辑框_内容);
    const QString folder = ui->编辑框_保存图片的文件夹->text();
    for (int row = 0; row < ui->超级列表框2->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = ui->超级列表框2->topLevelItem(row);
        // An empty search text would match at every position and scatter the path through the
        // HTML.
        if (item->text(1).isEmpty()) continue;
        html.replace(item->text(1), folder + item->text(0), Qt::CaseSensitive);
    }
    // Written once: no event runs between the rows, so the seller sees the same result.
    BoxText::set(ui->编辑框_内容, html);
    MessageBox::show(
        QStringLiteral("已经替换成功！请点击上方的  复制按钮 获取已经转换为本地图片的代码！\r\n"
                       "当您将图片传到淘宝空间后，可以点击下方的 打开图片替换精灵按钮    \r\n"
                       "将带有本地图片链接的代码转换为淘宝空间的图片链接！"));
}

void ItemDetailFetcher::CopyPictureUrl() {
    if (m_listPressButton != Qt::LeftButton) return;
    if (const QTreeWidgetItem* item = ui->超级列表框2->currentItem()) Clipboard::setText(item->text(1));
}

void ItemDetailFetcher::ShowDownloadTotal() {
    setWindowTitle(FormatByteSize(DownloadService::instance().bytesReceived()));
}

void ItemDetailFetcher::armDownloadTitle(int periodMs) { 时钟1->start(periodMs); }

int ItemDetailFetcher::pictureCount() const { return ui->超级列表框2->topLevelItemCount(); }

// Nothing is put between folder and file name, so the folder text has to end in a separator. A row
// that no longer exists, as when the list was cleared during a run, gives an empty picture.
PictureDownloadHost::Picture ItemDetailFetcher::picture(int row) const {
    const QTreeWidgetItem* item = ui->超级列表框2->topLevelItem(row);
    if (!item) return {};
    return {item->text(1), ui->编辑框_保存图片的文件夹->text() + item->text(0)};
}

void ItemDetailFetcher::startPictureDownload(const Picture& picture) {
    StartPictureDownload(picture.address, picture.file, QString(), QString());
}

// The worker requests rows from 0 upwards and each request appends one task, which is why task
// index and row number agree. Adding a task from elsewhere during a run would shift the progress
// marks.
void ItemDetailFetcher::StartPictureDownload(const QString& sourceUrl, const QString& targetFile,
                                             const QString& userName, const QString& password) {
    auto task = std::make_unique<DownloadTask>();
    task->sourceUrl = sourceUrl;
    task->targetFile = targetFile;
    DownloadTransfer::Settings settings;
    settings.sourceUrl = sourceUrl;
    settings.targetFile = targetFile;
    if (!userName.isEmpty() && !password.isEmpty()) {
        settings.userName = userName;
        settings.password = password;
    }
    // A transfer can report after the window is gone; the guarded pointer then drops the event.
    settings.onEvent = [window = QPointer<ItemDetailFetcher>(this)](int type, qint64 value, int taskId) {
        if (window) window->OnDownloadEvent(type, value, taskId);
    };
    DownloadTask* added = globals()->downloadTasks->emplace_back(std::move(task)).get();
    added->transfer = DownloadService::instance().start(std::move(settings));
}

void ItemDetailFetcher::setProgress(int row, const QString& mark) {
    if (QTreeWidgetItem* item = ui->超级列表框2->topLevelItem(row)) item->setText(2, mark);
}

void ItemDetailFetcher::OnDownloadEvent(int type, qint64 value, int taskId) {
    const int position = FindDownloadTask(taskId);
    if (position < 0) return;
    const int row = position - 1;
    Globals* g = globals();
    DownloadTask& task = *(*g->downloadTasks)[row];
    switch (type) {
        case DownloadTransfer::Started:
            setProgress(row, QStringLiteral("..."));
            g->startedRowCounter += 1;
            task.total = value;
            task.state = DownloadTask::Started;
            break;
        case DownloadTransfer::Finished:
            if (!task.finished()) {
                g->pendingDownloads -= 1;
                if (m_run) m_run->pictureEnded();
            }
            // A picture of unannounced size is whole when it ended without error.
            if (value == task.total || task.total < 0) {
                task.state = DownloadTask::Complete;
                setProgress(row, QStringLiteral("√"));
            } else {
                task.state = DownloadTask::FailedOrShort;
                setProgress(row, QStringLiteral("X"));
            }
            break;
        case DownloadTransfer::Failed:
            setProgress(row, QStringLiteral("X"));
            if (!task.finished()) {
                task.state = DownloadTask::FailedOrShort;
                g->pendingDownloads -= 1;
                if (m_run) m_run->pictureEnded();
            }
            break;
        case DownloadTransfer::Progress: {
            const qint64 received = task.transfer ? task.transfer->received() : 0;
            // Without an announced size there is no percentage: the amount so far instead.
            setProgress(row, task.total < 0 ? FormatByteSize(received)
                                            : QString::number(DownloadPercent(received, task.total)) +
                                                  QStringLiteral("%"));
            break;
        }
        default:
            break;
    }
}

int ItemDetailFetcher::FindDownloadTask(int taskId) {
    Globals* g = globals();
    if (!g || !g->downloadTasks) return -1;
    const auto& tasks = *g->downloadTasks;
    for (size_t k = 0; k < tasks.size(); ++k)
        if (tasks[k]->transfer && tasks[k]->transfer->taskId() == taskId) return int(k) + 1;
    return -1;
}

// Runs at the start of a save run, so that the first new task gets index 0 and matches row 0
// again.
void ItemDetailFetcher::releaseDownloadTasks() {
    if (Globals* g = globals(); g && g->downloadTasks) g->downloadTasks->clear();
}

void ItemDetailFetcher::stopDownloads() {
    // The run lives with the globals; ending it there also clears m_run.
    if (Globals* g = globals(); m_run && g && g->downloadRun.get() == m_run) g->downloadRun.reset();
    if (Globals* g = globals(); g && g->downloadTasks)
        for (const auto& task : *g->downloadTasks)
            if (task->transfer) task->transfer->cancel();
}

bool ItemDetailFetcher::downloadsRunning() const { return m_run && m_run->isRunning(); }
