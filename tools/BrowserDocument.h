#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>

#include "tools/BrowserDomObject.h"

// The program's binding to the HTML document a browser window shows: one of the program's
// web views, found by its window (or a window holding it). Keeps lists of the document's
// form and content elements and writes, navigates and waits on the document. Entries are
// addressed by 1-based position; binding again appends, only SetDocument and Clear empty.
class BrowserDocument : public QObject {
    Q_OBJECT

public:
    using WindowHandle = QWidget*;  // null: the desktop, whose children are the top-level windows

    enum ElementList {
        Divs,
        Buttons,
        Tables,
        Radios,
        Checkboxes,
        TextInputs,
        Selects,
        Links,
        HiddenInputs,
        Textareas,
        Images,
        Forms,
        Spans,
        ElementListCount
    };

    explicit BrowserDocument(QObject* parent = nullptr);
    ~BrowserDocument() override;

    // The class name the program's web views answer to.
    static const QString browserServerClass;
    static QString windowClassName(WindowHandle window);

    bool Attach(const std::optional<BrowserDomObject>& document = std::nullopt,
                std::optional<WindowHandle> window = std::nullopt);
    bool DocumentFromWindow(WindowHandle window, BrowserDomObject& target);
    static WindowHandle FindBrowserServerChild(WindowHandle parent);
    void SetDocument(BrowserDomObject document);  // by value: Clear may let go of the caller's reference
    void IndexElements();
    void Clear();
    // Binds the window of the last Attach by window again; false when it is gone.
    bool Reattach();
    // Writes the HTML into the document and closes it, so it shows as a finished page.
    void WriteDocument(const QString& text);
    void Navigate(const QString& address);
    void WaitForDocumentComplete();
    void InitializeCom();
    void UninitializeCom();

    // Element lists. Positions are 1-based; a position out of range (a left-out one too) gives
    // the empty result and never reaches the page. which picks the property a Set…Property
    // writes; an unknown which writes nothing. Finds compare exactly and give 0 for none.

    // Forms: which 1 name, 2 id, 3 action, 4 method.
    void SetFormProperty(int index, const QString& value, int which);
    int FormCount() const;
    BrowserDomObject GetForm(int index) const;
    QString GetFormId(int index) const;
    QString GetFormName(int index) const;
    int FindForm(const QString& text) const;  // id, then name
    void SubmitForm(int index);
    QString GetFormType(int index = 0) const;

    // Frames of the bound document (or of a given one), their windows and elements.
    // Written on the frame's window: which 1 name, 2 id.
    void SetFrameProperty(int position, const QString& value, int which);
    QString GetFrameId(int position) const;
    QString GetFrameName(int position) const;
    int FrameCount() const;
    int GetFrameHeight(int position) const;  // the leading number of the element's height
    int GetFrameWidth(int position) const;
    // kind 1: name, 2: id, both letter case ignored; 3: the text is the 1-based position.
    BrowserDomObject FindFrame(const std::optional<BrowserDomObject>& document, const QString& text,
                               int kind) const;
    BrowserDomObject GetFrameDocument(const std::optional<BrowserDomObject>& document, const QString& text,
                                      int kind) const;
    int FindFrameIndex(const QString& text) const;  // name, then id, letter case ignored
    // Binds the frame's document and appends its elements behind those listed.
    bool AttachFrame(const std::optional<BrowserDomObject>& document, int position);

    // Divs: which 1 id, 2 outerText.
    int FindDiv(const QString& text) const;  // id, then outerText
    void SetDivProperty(int index, const QString& value, int which);
    int DivCount() const;
    BrowserDomObject GetDiv(int index) const;
    QString GetDivOuterText(int index) const;
    QString GetDivOuterHtml(int index) const;
    QString GetDivId(int index) const;
    QString GetDivName(int index) const;
    void ClickDiv(int index);
    QString GetDivType(int index = 0) const;

    // Hidden inputs: which 1 name, 2 id, 3 action, 4 method.
    void SetHiddenInputProperty(int index, const QString& value, int which);
    int FindHiddenInput(const QString& text) const;  // id, then name
    int HiddenInputCount() const;
    QString GetHiddenInputName(int index) const;
    QString GetHiddenInputId(int index) const;
    QString GetHiddenInputValue(int index) const;
    QString GetHiddenInputType(int index = 0) const;
    BrowserDomObject GetHiddenInput(int index) const;

    // Tables: which 1 name, 2 id. Rows and cells are counted from 0 as the page counts them,
    // except the cell position of GetTableCellDocument (1-based).
    void SetTableProperty(int index, const QString& value, int which);
    int FindTable(const QString& text) const;  // id, then name
    int TableCount() const;
    QString GetTableOuterText(int index) const;
    BrowserDomObject GetTable(int index = 0) const;
    QString GetTableOuterHtml(int index) const;
    QString GetTableName(int index) const;
    QString GetTableId(int index) const;
    int TableCellCount(int index, std::optional<int> row = std::nullopt) const;  // no row: all cells
    int TableRowCount(int index) const;
    int TableRowCount2(int index) const;
    bool SetTableCellText(int index, int row, int cell, const QString& text);
    QString GetTableCellText(int index, int row, int cell) const;
    bool SetTableCellHtml(int index, int row, int cell, const QString& text);
    QString GetTableCellHtml(int index, int row, int cell) const;
    QString TableRowCellCounts(int index) const;  // "3,3,2"
    BrowserDomObject GetTableCellDocument(int index, int cellPosition) const;
    bool SetTableBorderColorLight(int index, const QString& color);
    QString GetTableBorderColorLight(int index) const;
    bool SetTableBgColor(int index, const QString& color);
    QString GetTableBgColor(int index) const;
    QString GetTableType(int index = 0) const;

    // Spans: which 1 innerText, 2 outerHTML, 3 id.
    void SetSpanProperty(int index, const QString& value, int which);
    int FindSpan(const QString& text) const;  // innerText, then outerHTML
    void ClickSpan(int index = 0);
    QString GetSpanText(int index = 0) const;
    QString GetSpanId(int index = 0) const;
    QString GetSpanName(int index = 0) const;
    int SpanCount() const;
    QString GetSpanParent(int index = 0) const;  // the parent element as the page writes it as text
    QString GetSpanOuterHtml(int index = 0) const;
    QString GetSpanType(int index = 0) const;
    BrowserDomObject GetSpan(int index = 0) const;

    // Buttons: which 1 name, 2 id, 3 value.
    void SetButtonProperty(int index, const QString& value, int which);
    int FindButton(const QString& text) const;  // id, then name, then value
    void ClickButton(int index = 0);
    QString GetButtonName(int index = 0) const;
    QString GetButtonId(int index = 0) const;
    int ButtonCount() const;
    QString GetButtonValue(int index = 0) const;
    QString GetButtonType(int index = 0) const;
    BrowserDomObject GetButton(int index = 0) const;

    // Radio buttons: which 1 name, 2 id, 3 value.
    void SetRadioProperty(int index, const QString& value, int which);
    int FindRadio(const QString& text) const;  // id, then name, then value
    bool IsRadioChecked(int index) const;
    QString GetRadioName(int index) const;
    QString GetRadioId(int index) const;
    int RadioCount() const;
    BrowserDomObject GetRadio(int index) const;
    void CheckRadio(int index);
    void UncheckRadio(int index);
    QString GetRadioType(int index = 0) const;

    // Checkboxes: which 1 name, 2 id, 3 value.
    void SetCheckboxProperty(int index, const QString& value, int which);
    int FindCheckbox(const QString& text) const;  // id, then name, then value
    int CheckboxCount() const;
    QString GetCheckboxName(int index) const;
    QString GetCheckboxId(int index) const;
    BrowserDomObject GetCheckbox(int index) const;
    bool IsCheckboxChecked(int index) const;
    void CheckCheckbox(int index);
    void UncheckCheckbox(int index);
    QString GetCheckboxType(int index = 0) const;

    // Selects: which 1 name, 2 id. Option positions are 1-based; the option number of
    // RemoveOption and the position of AddOption are counted from 0 as the page counts them.
    void SetSelectProperty(int index, const QString& value, int which);
    int FindSelect(const QString& text) const;  // id, then name
    int SelectCount() const;
    int SelectOptionCount(int index) const;
    int GetSelectedIndex(int index) const;  // from 0, -1 for none
    QString GetOptionText(int index, int optionPosition) const;
    QString GetSelectName(int index) const;
    QString GetSelectId(int index) const;
    bool AddOption(int index, const QString& text, std::optional<int> position = std::nullopt);
    void RemoveOption(int index, int optionNumber);
    BrowserDomObject GetSelect(int index) const;
    void SelectOptionAt(int index, int optionPosition);
    void SelectOptionByText(int index, const QString& text);  // the last option of that text wins
    QString GetSelectType(int index = 0) const;

    // Text inputs: which 1 name, 2 id.
    BrowserDomObject GetTextInput(int index) const;
    void SetTextInputProperty(int index, const QString& value, int which);
    int FindTextInput(const QString& text) const;  // id, then name
    int TextInputCount() const;
    QString GetTextInputType(int index) const;
    QString GetTextInputName(int index) const;
    QString GetTextInputId(int index) const;
    QString GetTextInputValue(int index) const;
    void SetTextInputValue(int index, const QString& text);
    void SelectTextInput(int index);

    // Textareas: which 1 name, 2 id.
    void SetTextAreaProperty(int index, const QString& value, int which);
    int FindTextArea(const QString& text) const;  // id, then name
    BrowserDomObject GetTextArea(int index) const;
    int TextAreaCount() const;
    QString GetTextAreaName(int index) const;
    QString GetTextAreaId(int index) const;
    void SetTextAreaValue(int index, const QString& text);
    QString GetTextAreaValue(int index) const;
    QString GetTextAreaType(int index = 0) const;

    // Links: which 1 href, 2 outerText.
    void SetLinkProperty(int index, const QString& value, int which);
    int FindLink(const QString& text) const;  // href, then outerText
    BrowserDomObject GetLink(int index) const;
    int LinkCount() const;
    QString GetLinkHref(int index) const;
    QString GetLinkText(int index) const;
    void ClickLink(int index);
    QString GetLinkType(int index = 0) const;
    QString GetLinkName(int index = 0) const;
    QString GetLinkId(int index = 0) const;

    // Images (image inputs first, then pictures): which 1 name, 2 id, 3 src.
    void SetImageProperty(int index, const QString& value, int which);
    int FindImage(const QString& text) const;  // id, then name, then src
    void ClickImage(int index = 0);
    QString GetImageName(int index = 0) const;
    QString GetImageId(int index = 0) const;
    QString GetImageSrc(int index = 0) const;
    QString GetImageLongDesc(int index = 0) const;
    int ImageCount() const;
    QString GetImageValue(int index = 0) const;
    QString GetImageWidth(int index = 0) const;
    QString GetImageHeight(int index = 0) const;
    QString GetImageType(int index = 0) const;
    BrowserDomObject GetImage(int index = 0) const;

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

    // Document colours (0x00BBGGRR), properties and actions.
    bool SetForegroundColor(quint32 color);
    bool SetBackgroundColor(quint32 color);
    bool SetLinkColor(quint32 color);
    // The page's alert, confirm, prompt and showModalDialog return at once from now on
    // (on a DocumentPage whatever the page's scripts do).
    void SuppressScriptDialogs();
    QString GetVisitedLinkColor() const;
    QString GetProtocol() const;
    QString GetAllOuterHtml() const;
    QString GetBodyOuterHtml() const;
    QString GetAllOuterText() const;
    QString GetBodyOuterText() const;
    QString GetCookie() const;
    QString GetUrl() const;
    bool SetUrl(const QString& address);
    QString GetUrlUnencoded() const;
    void FireElementEvent(const BrowserDomObject& element, const QString& eventName);
    // kind 1 JavaScript, 2 (the default) VBScript, which this browser cannot run.
    void ExecScript(const QString& script, int kind = 2);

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

    // Document properties.
    QString GetDocumentHtml() const;
    QString GetDocumentText() const;
    QString GetTitle() const;
    QString GetDomain() const;
    QString GetReferrer() const;
    QString GetFileCreatedDate() const;
    QString GetLastModified() const;
    QString GetCharset() const;
    QString GetFileSize() const;

    // Element and colour utilities.
    static QString ColorToHexText(quint32 color);  // 0x00BBGGRR → "RRGGBB"
    static QString GetElementOuterText(const BrowserDomObject& element);
    static QString GetElementName(const BrowserDomObject& element);
    static QString GetElementId(const BrowserDomObject& element);
    static QString GetElementOuterHtml(const BrowserDomObject& element);
    BrowserDomObject ElementFromPoint(int x, int y) const;
    BrowserDomObject GetElementsByTagName(const QString& tagName) const;
    // kind 1: the first element of that name; any other kind: the element of that id.
    BrowserDomObject GetElementByNameOrId(const QString& text, int kind) const;
    static void FocusElement(const BrowserDomObject& element);
    static void BlurElement(const BrowserDomObject& element);
    static bool ShowElement(const BrowserDomObject& element, bool show);
    static bool SetElementDisabled(const BrowserDomObject& element, bool disabled);
    static bool IsElementDisabled(const BrowserDomObject& element);

    const BrowserDomObject& document() const { return m_document; }
    WindowHandle browserWindow() const { return m_browserWindow.data(); }
    const QList<BrowserDomObject>& elements(ElementList list) const { return m_lists[list]; }
    const QList<BrowserDomObject>& divs() const { return m_lists[Divs]; }
    const QList<BrowserDomObject>& buttons() const { return m_lists[Buttons]; }
    const QList<BrowserDomObject>& tables() const { return m_lists[Tables]; }
    const QList<BrowserDomObject>& radios() const { return m_lists[Radios]; }
    const QList<BrowserDomObject>& checkboxes() const { return m_lists[Checkboxes]; }
    const QList<BrowserDomObject>& textInputs() const { return m_lists[TextInputs]; }
    const QList<BrowserDomObject>& selects() const { return m_lists[Selects]; }
    const QList<BrowserDomObject>& links() const { return m_lists[Links]; }
    const QList<BrowserDomObject>& hiddenInputs() const { return m_lists[HiddenInputs]; }
    const QList<BrowserDomObject>& textareas() const { return m_lists[Textareas]; }
    const QList<BrowserDomObject>& images() const { return m_lists[Images]; }
    const QList<BrowserDomObject>& forms() const { return m_lists[Forms]; }
    const QList<BrowserDomObject>& spans() const { return m_lists[Spans]; }
    // The entry at a 1-based position; empty when out of range.
    BrowserDomObject element(ElementList list, int position) const;

    // WaitForDocumentComplete gives up after this long.
    static constexpr int completeWaitLimitMs = 30000;

private:
    QString read(ElementList list, int index, const QString& property) const;
    int find(ElementList list, const QString& text, std::initializer_list<const char*> properties) const;
    void write(ElementList list, int index, const QString& value, int which,
               std::initializer_list<const char*> properties);
    void callOn(ElementList list, int index, const QString& method);
    BrowserDomObject tableCell(int index, int row, int cell) const;
    BrowserDomObject frame(int position) const;
    void selectionCommand(const QString& word);
    void documentCommand(const QString& word);

    BrowserDomObject m_document;
    QPointer<QWidget> m_browserWindow;
    bool m_windowGiven = false;  // a window, not the desktop, was given
    std::array<QList<BrowserDomObject>, ElementListCount> m_lists;
};

// Waits the time while the program's events go on being handled; 0 or less returns at once.
void SleepPumping(int milliseconds);

// The picture on the clipboard as BMP file bytes; empty when there is none.
QByteArray ReadClipboardBitmap();
