#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "tools/DocumentBinding.h"

// Editing the bound document: commands on the selection, copy and paste through the clipboard,
// pictures copied from the page, and the document commands.
class DocumentEditing : public virtual DocumentBinding {
public:
    // The picture of a listed image (or of the element with the id when no index is given),
    // copied through the clipboard, as BMP file bytes; it stays on the clipboard.
    QByteArray CopyImageElement(std::optional<int> imageIndex = std::nullopt, const QString& elementId = {});

    // Editing commands on the current selection.
    void SelectionCut();
    void SelectionCopy();
    void SelectionPaste();
    void SelectionCreateLink();
    void SelectionBold();
    void SelectionDelete();
    void SelectionIndent();
    void SelectionInsertButton();
    void SelectionInsertFieldset();
    void SelectionInsertHorizontalRule();
    void SelectionInsertIFrame();
    void SelectionInsertImage();
    void SelectionInsertInputButton();
    void SelectionInsertInputCheckbox();
    void SelectionInsertInputFileUpload();
    void SelectionInsertInputImage();
    void SelectionInsertInputHidden();
    void SelectionInsertInputPassword();
    void SelectionInsertInputRadio();
    void SelectionInsertInputReset();
    void SelectionInsertInputText();
    void SelectionInsertMarquee();
    void SelectionInsertOrderedList();
    void SelectionInsertParagraph();
    void SelectionInsertSelectDropdown();
    void SelectionInsertSelectListbox();
    void SelectionInsertTextArea();
    void SelectionInsertUnorderedList();
    void SelectionItalic();
    void SelectionJustifyCenter();
    void SelectionJustifyLeft();
    void SelectionJustifyRight();
    void SelectionOutdent();
    void SelectionUnderline();
    void SelectionUnlink();
    void SelectionUnselect();

    // Selection and document commands.
    QString GetSelectionHtml() const;
    QString GetSelectionText() const;
    void PasteHtml(const QString& markup);
    void DocumentEditMode();
    void DocumentDirRtl();
    void DocumentDirLtr();
    void PrintDocument();
    void SaveDocumentAs();
    void SelectAllDocument();
    void PasteHtml2(const QString& markup);

private:
    void selectionCommand(const QString& word);
    void documentCommand(const QString& word);
};

// The picture on the clipboard as BMP file bytes; empty when there is none.
QByteArray ReadClipboardBitmap();
