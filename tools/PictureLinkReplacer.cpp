/*
 * Rewrites pasted HTML in four user-driven steps, with three lists as the state handed from step
 * to step. Pasted lines fill 超级列表框1, a folder's files fill 超级列表框2, and PairUrlsWithFiles joins the
 * two by row number into 超级列表框3. ReplaceLocalPathsWithUrls then swaps folder text plus file name
 * for the address of the same row. The steps build on each other, so a changed address or folder
 * reaches the code only after the pairing has been run again. Handlers on the text boxes keep the
 * counts and the folder list current in between.
 */
#include "tools/PictureLinkReplacer.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "platform/MessageBox.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "tools/FolderChoice.h"
#include "ui_PictureLinkReplacer.h"

REGISTER_WINDOW(PictureLinkReplacer)

PictureLinkReplacer::PictureLinkReplacer(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PictureLinkReplacer>()) {
    ui->setupUi(this);
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("tools.pictureLinkReplacer.advert")));
    // The folder box takes a folder dragged onto it from the file manager.
    ui->编辑框_目录名称->installEventFilter(this);

    connect(ui->编辑框1, &QPlainTextEdit::textChanged, this, &PictureLinkReplacer::CountPastedUrls);
    connect(ui->按钮2, &QPushButton::clicked, this, &PictureLinkReplacer::LoadPictureUrls);
    // This one connection serves typing, a dropped folder and the setText in PairUrlsWithFiles, so
    // none of them has to list the folder itself while the text really changes.
    connect(ui->编辑框_目录名称, &QLineEdit::textChanged, this, &PictureLinkReplacer::ListFolderPictures);
    connect(ui->按钮10, &QPushButton::clicked, this, &PictureLinkReplacer::PairUrlsWithFiles);
    connect(ui->按钮4, &QPushButton::clicked, this, &PictureLinkReplacer::ConfirmCode);
    connect(ui->编辑框_目录名称1, &QLineEdit::textChanged, this, &PictureLinkReplacer::ShowPrefix);
    connect(ui->按钮3, &QPushButton::clicked, this, &PictureLinkReplacer::ReplaceLocalPathsWithUrls);
    connect(ui->按钮1, &QPushButton::clicked, this, &PictureLinkReplacer::CopyReplacedCode);
    connect(ui->按钮5, &QPushButton::clicked, this, &PictureLinkReplacer::ResetReplacer);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
PictureLinkReplacer::~PictureLinkReplacer() = default;

bool PictureLinkReplacer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ui->编辑框_目录名称 &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        // The cast holds for all three types: Qt's drag enter and drag move events derive from
        // QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            drop->acceptProposedAction();
            // Enter and move are only accepted, which keeps the drop possible. The drop itself
            // writes the path, and the text change lists the folder. Returning true keeps the line
            // edit from also inserting the dropped address as text.
            if (type == QEvent::Drop)
                ui->编辑框_目录名称->setText(QDir::toNativeSeparators(urls.first().toLocalFile()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QStringList PictureLinkReplacer::pastedLines() const {
    const QString text = BoxText::get(ui->编辑框1);
    // Splitting an empty string would give one empty entry, so an empty box would count as 1
    // instead of 0. Blank lines inside the text do count and keep their row, which matters because
    // pairing goes by position.
    if (text.isEmpty()) return {};
    return text.split(QStringLiteral("\r\n"));
}

void PictureLinkReplacer::CountPastedUrls() {
    ui->标签1->setText(QStringLiteral("需要替换的共有") + QString::number(pastedLines().size()) +
                       QStringLiteral("张"));
}

void PictureLinkReplacer::LoadPictureUrls() {
    ui->超级列表框1->clear();
    QList<QTreeWidgetItem*> rows;
    for (const QString& line : pastedLines()) rows << new QTreeWidgetItem(QStringList{line});
    ui->超级列表框1->addTopLevelItems(rows);
    MessageBox::show(QStringLiteral("已完成1/4，请进行第二步！"));
}

void PictureLinkReplacer::ListFolderPictures() {
    ui->超级列表框2->clear();
    const QString folder = ui->编辑框_目录名称->text();
    QList<QTreeWidgetItem*> rows;
    // An emptied box is no folder (it would list the root).
    if (!folder.isEmpty()) {
        // Sorted by name, as the seller's numbered slices are meant to pair.
        const QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            // Cuts at the last dot: a.b.jpg shows as a.b, and a name without a dot gets an empty
            // first column. Pairing uses the full name in the second column.
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            rows << new QTreeWidgetItem(QStringList{dot < 0 ? QString() : name.left(dot), name});
        }
    }
    ui->超级列表框2->addTopLevelItems(rows);
    ui->标签2->setText(QStringLiteral("此文件夹中共有") + QString::number(rows.size()) +
                       QStringLiteral("张"));
}

void PictureLinkReplacer::PairUrlsWithFiles() {
    const QString folder = choosePictureFolder(this);
    // An empty choice ends the step before any box or list is changed.
    if (folder.isEmpty()) return;
    // The same folder again is listed again too: its files may have changed since.
    const bool sameFolder = ui->编辑框_目录名称->text() == folder;
    // setText emits textChanged only when the text differs, and the slot runs before setText
    // returns. 超级列表框2 therefore holds the new folder's files before the loop below reads it.
    ui->编辑框_目录名称->setText(folder);
    if (sameFolder) ListFolderPictures();
    ui->超级列表框3->clear();
    QList<QTreeWidgetItem*> rows;
    // The addresses set the number of pairs. With 5 addresses and 3 files, rows 3 and 4 get an
    // empty file name because topLevelItem returns null past the end; with more files than
    // addresses the surplus files are left out.
    for (int i = 0; i < ui->超级列表框1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* file = ui->超级列表框2->topLevelItem(i);
        rows << new QTreeWidgetItem(
            QStringList{ui->超级列表框1->topLevelItem(i)->text(0), file ? file->text(1) : QString()});
    }
    ui->超级列表框3->addTopLevelItems(rows);
    MessageBox::show(QStringLiteral("已完成2/4，请进行第三步！"));
}

void PictureLinkReplacer::ConfirmCode() { MessageBox::show(QStringLiteral("已完成3/4，请进行第四步！")); }

void PictureLinkReplacer::ShowPrefix() {
    ui->标签3->setText(QStringLiteral("您输入的内容是") + ui->编辑框_目录名称1->text());
}

void PictureLinkReplacer::ReplaceLocalPathsWithUrls() {
    const QString folder = choosePictureFolder(this);
    if (folder.isEmpty()) return;
    ui->编辑框_目录名称1->setText(folder);
    const QString prefix = ui->编辑框_目录名称1->text();
    QString code = BoxText::get(ui->编辑框3);
    for (int i = 0; i < ui->超级列表框3->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pair = ui->超级列表框3->topLevelItem(i);
        // The rows are applied in turn to the same string, so a later pair searches text that
        // earlier pairs have already changed. Case has to match exactly.
        code.replace(prefix + pair->text(1), pair->text(0), Qt::CaseSensitive);
    }
    // No events run between the rows, so one write shows the seller the same result.
    BoxText::set(ui->编辑框3, code);
    MessageBox::show(QStringLiteral("恭喜您！已完成4/4，替换成功！请点击右侧  复制 即可！  "));
}

void PictureLinkReplacer::CopyReplacedCode() {
    copyCodeAndTell(BoxText::get(ui->编辑框3), QStringLiteral("复制成功！直接黏贴到网店即可！"));
}

void PictureLinkReplacer::ResetReplacer() {
    BoxText::set(ui->编辑框1, QString());
    ui->编辑框_目录名称->clear();
    BoxText::set(ui->编辑框3, QString());
    ui->编辑框_目录名称1->clear();
    // The labels come after the boxes because emptying a box runs its change handler, which writes
    // into its label again; cleared first, they would end up showing a count of 0 or a bare
    // caption.
    ui->标签1->clear();
    ui->标签2->clear();
    ui->标签3->clear();
    MessageBox::show(QStringLiteral("欢迎使用！请按提示操作，开始 第一步！"));
}
