#include "tools/DocumentEditing.h"

#include <QBuffer>
#include <QImage>
#include <QUrl>
#include <QWebEnginePage>

#include "platform/Clipboard.h"
#include "platform/net/Http.h"
#include "platform/net/WebAddress.h"
#include "tools/DocumentClipboard.h"

namespace {

// The picture the page's copy handed back: a data address or the picture's own address.
QImage pictureFrom(const QVariant& copied) {
    const QString source = copied.typeId() == QMetaType::QString ? copied.toString() : QString();
    if (source.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive)) {
        const qsizetype comma = source.indexOf(u',');
        if (comma < 0) return {};
        const QByteArray payload = source.mid(comma + 1).toLatin1();
        const bool base64 = source.left(comma).endsWith(QStringLiteral(";base64"), Qt::CaseInsensitive);
        return QImage::fromData(base64 ? QByteArray::fromBase64(payload)
                                       : QByteArray::fromPercentEncoding(payload));
    }
    if (const std::optional<QUrl> address = WebAddress::parse(source))
        return QImage::fromData(Http::get(address->toString()));
    return {};
}

}  // namespace

// Picture copy

QByteArray DocumentEditing::CopyImageElement(std::optional<int> imageIndex, const QString& elementId) {
    Clipboard::setText(QString());
    const BrowserDomObject picture =
        imageIndex ? element(Images, *imageIndex) : m_document.callObject(S("getElementById"), {elementId});
    const BrowserDomObject range = m_document.object(S("body")).callObject(S("createControlRange"));
    range.call(S("add"), {QVariant::fromValue(picture)});
    // The page cannot put a picture on the clipboard itself; its copy hands the picture over.
    const QImage copied = pictureFrom(range.call(S("execCommand"), {S("Copy"), false}));
    if (!copied.isNull()) DocumentClipboard::setImage(copied);
    return ReadClipboardBitmap();
}

QByteArray ReadClipboardBitmap() {
    const QImage picture = DocumentClipboard::image();
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// Editing commands on the selection

void DocumentEditing::selectionCommand(const QString& word) {
    const BrowserDomObject range = m_document.object(S("selection")).callObject(S("createRange"));
    if (range.isEmpty()) return;
    // The page may not use the clipboard by itself; the program does its part.
    // Nothing selected copies nothing; an empty clipboard pastes nothing.
    if (word == S("Copy") || word == S("CUT")) {
        const QString html = range.text(S("htmlText"));
        if (html.isEmpty()) return;
        DocumentClipboard::setHtml(html, range.text(S("Text")));
        if (word == S("CUT")) range.call(S("execcommand"), {S("Delete")});
        return;
    }
    if (word == S("PASTE")) {
        const QString html = DocumentClipboard::html();
        if (!html.isEmpty()) range.call(S("pasteInert"), {html});
        return;
    }
    range.call(S("execcommand"), {word});
}

void DocumentEditing::SelectionCut() { selectionCommand(S("CUT")); }
void DocumentEditing::SelectionCopy() { selectionCommand(S("Copy")); }
void DocumentEditing::SelectionPaste() { selectionCommand(S("PASTE")); }
void DocumentEditing::SelectionCreateLink() { selectionCommand(S("CreateLink")); }
void DocumentEditing::SelectionBold() { selectionCommand(S("Bold")); }
void DocumentEditing::SelectionDelete() { selectionCommand(S("Delete")); }
void DocumentEditing::SelectionIndent() { selectionCommand(S("Indent")); }
void DocumentEditing::SelectionInsertButton() { selectionCommand(S("InsertButton")); }
void DocumentEditing::SelectionInsertFieldset() { selectionCommand(S("InsertFieldset")); }
void DocumentEditing::SelectionInsertHorizontalRule() { selectionCommand(S("InsertHorizontalRule")); }
void DocumentEditing::SelectionInsertIFrame() { selectionCommand(S("InsertIFrame")); }
void DocumentEditing::SelectionInsertImage() { selectionCommand(S("InsertImage")); }
void DocumentEditing::SelectionInsertInputButton() { selectionCommand(S("InsertInputButton")); }
void DocumentEditing::SelectionInsertInputCheckbox() { selectionCommand(S("InsertInputCheckbox")); }
void DocumentEditing::SelectionInsertInputFileUpload() { selectionCommand(S("InsertInputFileUpload")); }
void DocumentEditing::SelectionInsertInputImage() { selectionCommand(S("InsertInputImage")); }
void DocumentEditing::SelectionInsertInputHidden() { selectionCommand(S("InsertInputHidden")); }
void DocumentEditing::SelectionInsertInputPassword() { selectionCommand(S("InsertInputPassword")); }
void DocumentEditing::SelectionInsertInputRadio() { selectionCommand(S("InsertInputRadio")); }
void DocumentEditing::SelectionInsertInputReset() { selectionCommand(S("InsertInputReset")); }
void DocumentEditing::SelectionInsertInputText() { selectionCommand(S("InsertInputText")); }
void DocumentEditing::SelectionInsertMarquee() { selectionCommand(S("InsertMarquee")); }
void DocumentEditing::SelectionInsertOrderedList() { selectionCommand(S("InsertOrderedList")); }
void DocumentEditing::SelectionInsertParagraph() { selectionCommand(S("InsertParagraph")); }
void DocumentEditing::SelectionInsertSelectDropdown() { selectionCommand(S("InsertSelectDropdown")); }
void DocumentEditing::SelectionInsertSelectListbox() { selectionCommand(S("InsertSelectListbox")); }
void DocumentEditing::SelectionInsertTextArea() { selectionCommand(S("InsertTextArea")); }
void DocumentEditing::SelectionInsertUnorderedList() { selectionCommand(S("InsertUnorderedList")); }
void DocumentEditing::SelectionItalic() { selectionCommand(S("Italic")); }
void DocumentEditing::SelectionJustifyCenter() { selectionCommand(S("JustifyCenter")); }
void DocumentEditing::SelectionJustifyLeft() { selectionCommand(S("JustifyLeft")); }
void DocumentEditing::SelectionJustifyRight() { selectionCommand(S("JustifyRight")); }
void DocumentEditing::SelectionOutdent() { selectionCommand(S("Outdent")); }
void DocumentEditing::SelectionUnderline() { selectionCommand(S("Underline")); }
void DocumentEditing::SelectionUnlink() { selectionCommand(S("Unlink")); }
void DocumentEditing::SelectionUnselect() { selectionCommand(S("Unselect")); }

// Selection and document commands

void DocumentEditing::documentCommand(const QString& word) {
    if (word == S("SaveAs")) {
        // The browser saves the page through its own save action.
        if (QWebEnginePage* page = m_document.page()) page->triggerAction(QWebEnginePage::SavePage);
        return;
    }
    m_document.call(S("execcommand"), {word});
}

QString DocumentEditing::GetSelectionHtml() const {
    return m_document.object(S("selection")).callObject(S("createRange")).text(S("htmlText"));
}
QString DocumentEditing::GetSelectionText() const {
    return m_document.object(S("selection")).callObject(S("createRange")).text(S("Text"));
}
void DocumentEditing::PasteHtml(const QString& markup) {
    m_document.object(S("selection")).callObject(S("createRange")).call(S("pasteHTML"), {markup});
}
void DocumentEditing::DocumentEditMode() { documentCommand(S("editMode")); }
void DocumentEditing::DocumentDirRtl() { documentCommand(S("DirRTL")); }
void DocumentEditing::DocumentDirLtr() { documentCommand(S("DirLTR")); }
void DocumentEditing::PrintDocument() { documentCommand(S("Print")); }
void DocumentEditing::SaveDocumentAs() { documentCommand(S("SaveAs")); }
void DocumentEditing::SelectAllDocument() { documentCommand(S("SelectAll")); }
void DocumentEditing::PasteHtml2(const QString& markup) { PasteHtml(markup); }
