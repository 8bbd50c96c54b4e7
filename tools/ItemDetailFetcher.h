#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "tools/PictureDownloadRun.h"

namespace Ui {
class ItemDetailFetcher;
}
class QTimer;
class QWebEngineView;

// "Ostrel淘宝详情获取器": fetches an item's description HTML, previews and cleans it, lists
// its pictures, downloads them one after the other and points the HTML at the files.
class ItemDetailFetcher : public QWidget, private PictureDownloadHost {
    Q_OBJECT

public:
    explicit ItemDetailFetcher(QWidget* parent = nullptr);
    ~ItemDetailFetcher() override;

    // The download service's notification routine (UI thread).
    void OnDownloadEvent(int type, qint64 value, int taskId);
    // 1-based position in the task list of the transfer with this id, or -1.
    static int FindDownloadTask(int taskId);

    // Ends a running save run: no further row starts and the running transfer is dropped.
    void stopDownloads();
    bool downloadsRunning() const;

private slots:
    void FetchItemDetail();
    void ExtractTmallDetail();
    void StripWebpSuffix();
    void PreviewDetail();
    void ClosePreview();
    void CopyDetailHtml();
    void OpenPictureLinkReplacer();
    void ExtractPictureLinks();
    void SavePicturesLocally();
    void ReplaceWithLocalPaths();
    void CopyPictureUrl();
    void ShowDownloadTotal();

private:
    void RestoreSaveFolder();
    void RememberSaveFolder();
    void StartPictureDownload(const QString& sourceUrl, const QString& targetFile, const QString& userName,
                              const QString& password);
    void setProgress(int row, const QString& mark);

    // What the save run asks of the window.
    void releaseDownloadTasks() override;  // every task of the last run, their transfers ended quietly
    void armDownloadTitle(int periodMs) override;
    int pictureCount() const override;
    Picture picture(int row) const override;
    void startPictureDownload(const Picture& picture) override;

    const std::unique_ptr<Ui::ItemDetailFetcher> ui;
    QTimer* 时钟1;
    QWebEngineView* m_browser = nullptr;
    QPointer<PictureDownloadRun> m_run;  // owned by the globals, which end it at exit

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button of the last press on the picture list: only the left one copies.
    Qt::MouseButton m_listPressButton = Qt::NoButton;
};

// bytes / 1024 rounded, then "KB" (2048 → "2KB").
QString FormatByteSize(qint64 bytes);
// received × 100 / total cut toward zero; 0 for a total of 0 or less.
int DownloadPercent(qint64 received, qint64 total);
// The ini file of the save folder: the program's folder + "1.ini".
QString FetcherSettingsFile();
