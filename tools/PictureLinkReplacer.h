#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class PictureLinkReplacer;
}

// "淘宝图片链接替换精灵…": points HTML that uses local picture files at the same pictures in
// the marketplace's picture space, pairing pasted addresses with a folder's files by position.
class PictureLinkReplacer : public QWidget {
    Q_OBJECT

public:
    explicit PictureLinkReplacer(QWidget* parent = nullptr);
    ~PictureLinkReplacer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void CountPastedUrls();
    void LoadPictureUrls();
    void ListFolderPictures();
    void PairUrlsWithFiles();
    void ConfirmCode();
    void ShowPrefix();
    void ReplaceLocalPathsWithUrls();
    void CopyReplacedCode();
    void ResetReplacer();

private:
    QStringList pastedLines() const;

    const std::unique_ptr<Ui::PictureLinkReplacer> ui;
};
