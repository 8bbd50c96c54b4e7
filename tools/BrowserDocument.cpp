#include "tools/BrowserDocument.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>
#include <limits>

#include "common/BoxText.h"
#include "common/TextRoutines.h"
#include "platform/BrowserGrab.h"
#include "platform/Clipboard.h"
#include "platform/Http.h"
#include "shell/Globals.h"
#include "tools/DocumentClipboard.h"
#include "tools/DocumentPage.h"

namespace {
const bool documentMakerSet =
    setBrowserDocumentMaker([] { return std::unique_ptr<QObject>(std::make_unique<BrowserDocument>()); });

QList<QWidget*> childWindows(QWidget* parent) {
    if (!parent) return QApplication::topLevelWidgets();
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QString S(const char* latin1) { return QString::fromLatin1(latin1); }

// A number text as an int; nothing when it does not fit.
std::optional<int> intFrom(const QString& text) {
    const qint64 value = boxInteger(text);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// A 1-based position as the page counts, from 0; computed wide, so no position overflows.
qint64 fromZero(int position) { return qint64(position) - 1; }

// The address a copied picture is fetched again from: a web address with a host.
std::optional<QUrl> pictureAddress(const QString& text) {
    const QUrl address(text, QUrl::StrictMode);
    const QString scheme = address.scheme();
    if ((scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !address.host().isEmpty())
        return address;
    return std::nullopt;
}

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
    if (const std::optional<QUrl> address = pictureAddress(source))
        return QImage::fromData(Http::get(address->toString()));
    return {};
}

}  // namespace

const QString BrowserDocument::browserServerClass = QString::fromLatin1(BrowserGrab::browserViewClass);

BrowserDocument::BrowserDocument(QObject* parent) : QObject(parent) {}

BrowserDocument::~BrowserDocument() = default;

QString BrowserDocument::windowClassName(WindowHandle window) {
    if (!window) return {};
    if (qobject_cast<QWebEngineView*>(window)) return browserServerClass;
    return QString::fromLatin1(window->metaObject()->className());
}

bool BrowserDocument::Attach(const std::optional<BrowserDomObject>& document,
                             std::optional<WindowHandle> window) {
    if (document) {
        m_document = *document;
        IndexElements();
        return !document->isEmpty();
    }
    if (window) {
        m_browserWindow = *window;
        m_windowGiven = *window != nullptr;
        return DocumentFromWindow(*window, m_document);
    }
    return false;
}

bool BrowserDocument::DocumentFromWindow(WindowHandle window, BrowserDomObject& target) {
    if (windowClassName(window) != browserServerClass) {
        window = FindBrowserServerChild(window);
        if (!window) return false;
    }
    auto* view = qobject_cast<QWebEngineView*>(window);
    const BrowserDomObject found = BrowserDomObject::documentOf(view ? view->page() : nullptr);
    if (found.isEmpty()) return false;
    target = found;
    IndexElements();
    return true;
}

BrowserDocument::WindowHandle BrowserDocument::FindBrowserServerChild(WindowHandle parent) {
    for (QWidget* child : childWindows(parent)) {
        if (windowClassName(child) == browserServerClass) return child;
        if (QWidget* below = FindBrowserServerChild(child)) return below;
    }
    return nullptr;
}

void BrowserDocument::SetDocument(BrowserDomObject document) {
    Clear();
    m_document = std::move(document);
    IndexElements();
}

void BrowserDocument::IndexElements() {
    // One script call for the whole document: a page of thousands of elements binds at once.
    static const std::pair<const char*, ElementList> byTag[] = {
        {"table", Tables}, {"select", Selects}, {"textarea", Textareas}, {"a", Links},
        {"div", Divs},     {"form", Forms},     {"img", Images},         {"SPAN", Spans},
    };
    QStringList tagNames;
    for (const auto& entry : byTag) tagNames << QString::fromLatin1(entry.first);
    const BrowserDomObject::Index index = m_document.indexElements(tagNames);

    for (const auto& [element, type] : index.inputs) {
        if (type == QStringLiteral("button") || type == QStringLiteral("submit") ||
            type == QStringLiteral("reset"))
            m_lists[Buttons] << element;
        else if (type == QStringLiteral("radio"))
            m_lists[Radios] << element;
        else if (type == QStringLiteral("checkbox"))
            m_lists[Checkboxes] << element;
        else if (type == QStringLiteral("text") || type == QStringLiteral("password") ||
                 type == QStringLiteral("file"))
            m_lists[TextInputs] << element;
        else if (type == QStringLiteral("hidden"))
            m_lists[HiddenInputs] << element;
        else if (type == QStringLiteral("image"))
            m_lists[Images] << element;
    }
    for (qsizetype t = 0; t < index.tags.size() && t < qsizetype(std::size(byTag)); ++t)
        m_lists[byTag[t].second] << index.tags[t];
}

void BrowserDocument::Clear() {
    m_document = BrowserDomObject();
    for (auto& list : m_lists) list.clear();
    Clipboard::setText(QString());
}

bool BrowserDocument::Reattach() {
    // A window that is gone binds nothing; searching the desktop instead would bind another.
    if (m_windowGiven && !m_browserWindow) return false;
    return Attach(std::nullopt, m_browserWindow.data());
}

void BrowserDocument::WriteDocument(const QString& text) {
    m_document.send(QStringLiteral("write"), {text});
    // Text written into a loaded page opens a new one; closing it lets the page finish.
    m_document.send(QStringLiteral("close"));
}

void BrowserDocument::Navigate(const QString& address) {
    m_document.object(QStringLiteral("parentwindow")).call(QStringLiteral("navigate"), {address});
}

void BrowserDocument::WaitForDocumentComplete() {
    if (m_document.isEmpty()) return;
    const QDeadlineTimer limit(completeWaitLimitMs);
    int count = 0;
    while (count < 2 && !limit.hasExpired()) {
        if (m_document.text(QStringLiteral("ReadyState")) == QStringLiteral("complete")) ++count;
        SleepPumping(100);
        QCoreApplication::processEvents();
    }
}

void BrowserDocument::InitializeCom() {}

void BrowserDocument::UninitializeCom() {}

BrowserDomObject BrowserDocument::element(ElementList list, int position) const {
    const auto& entries = m_lists[list];
    return position >= 1 && position <= entries.size() ? entries[position - 1] : BrowserDomObject();
}

void SleepPumping(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- element lists -------------------------------------------------------------------

QString BrowserDocument::read(ElementList list, int index, const QString& property) const {
    return element(list, index).text(property);
}

int BrowserDocument::find(ElementList list, const QString& text,
                          std::initializer_list<const char*> properties) const {
    QStringList members;
    for (const char* property : properties) members << S(property);
    return BrowserDomObject::findFirst(m_lists[list], members, text);
}

void BrowserDocument::write(ElementList list, int index, const QString& value, int which,
                            std::initializer_list<const char*> properties) {
    if (which < 1 || which > int(properties.size())) return;
    const BrowserDomObject target = element(list, index);
    if (!target.isEmpty()) target.put(S(properties.begin()[which - 1]), value);
}

void BrowserDocument::callOn(ElementList list, int index, const QString& method) {
    element(list, index).send(method);
}

// Forms

void BrowserDocument::SetFormProperty(int index, const QString& value, int which) {
    write(Forms, index, value, which, {"name", "id", "action", "method"});
}
int BrowserDocument::FormCount() const { return m_lists[Forms].size(); }
BrowserDomObject BrowserDocument::GetForm(int index) const { return element(Forms, index); }
QString BrowserDocument::GetFormId(int index) const { return read(Forms, index, S("id")); }
QString BrowserDocument::GetFormName(int index) const { return read(Forms, index, S("name")); }
int BrowserDocument::FindForm(const QString& text) const { return find(Forms, text, {"id", "name"}); }
void BrowserDocument::SubmitForm(int index) { callOn(Forms, index, S("submit")); }
QString BrowserDocument::GetFormType(int index) const { return read(Forms, index, S("type")); }

// Frames

BrowserDomObject BrowserDocument::frame(int position) const {
    return m_document.object(S("frames")).callObject(S("item"), {fromZero(position)});
}

void BrowserDocument::SetFrameProperty(int position, const QString& value, int which) {
    if (which != 1 && which != 2) return;
    const BrowserDomObject target = FindFrame(std::nullopt, QString::number(position), 3);
    if (!target.isEmpty()) target.put(which == 1 ? S("name") : S("id"), value);
}
QString BrowserDocument::GetFrameId(int position) const {
    return frame(position).object(S("frameElement")).text(S("id"));
}
QString BrowserDocument::GetFrameName(int position) const {
    return frame(position).object(S("frameElement")).text(S("name"));
}
int BrowserDocument::FrameCount() const { return m_document.object(S("frames")).get(S("length")).toInt(); }
int BrowserDocument::GetFrameHeight(int position) const {
    return intFrom(frame(position).object(S("frameElement")).text(S("height"))).value_or(0);
}
int BrowserDocument::GetFrameWidth(int position) const {
    return intFrom(frame(position).object(S("frameElement")).text(S("width"))).value_or(0);
}

BrowserDomObject BrowserDocument::FindFrame(const std::optional<BrowserDomObject>& document,
                                            const QString& text, int kind) const {
    const QString wanted = text.toLower();
    const BrowserDomObject frames = (document ? *document : m_document).object(S("frames"));
    if (kind == 1 || kind == 2) {
        const int count = frames.get(S("length")).toInt();
        for (int p = 1; p <= count; ++p) {
            const BrowserDomObject candidate = frames.callObject(S("item"), {p - 1});
            if (candidate.text(kind == 1 ? S("name") : S("id")).toLower() == wanted) return candidate;
        }
        return {};
    }
    if (kind == 3) {
        const std::optional<int> position = intFrom(wanted);
        return position ? frames.callObject(S("item"), {fromZero(*position)}) : BrowserDomObject();
    }
    return {};
}

BrowserDomObject BrowserDocument::GetFrameDocument(const std::optional<BrowserDomObject>& document,
                                                   const QString& text, int kind) const {
    return FindFrame(document, text, kind).object(S("document"));
}

int BrowserDocument::FindFrameIndex(const QString& text) const {
    const QString wanted = text.toLower();
    const BrowserDomObject frames = m_document.object(S("frames"));
    const int count = frames.get(S("length")).toInt();
    for (int p = 1; p <= count; ++p) {
        const BrowserDomObject candidate = frames.callObject(S("item"), {p - 1});
        if (candidate.text(S("name")).toLower() == wanted || candidate.text(S("id")).toLower() == wanted)
            return p;
    }
    return 0;
}

bool BrowserDocument::AttachFrame(const std::optional<BrowserDomObject>& document, int position) {
    const BrowserDomObject frameDocument = GetFrameDocument(document, QString::number(position), 3);
    return Attach(frameDocument);
}

// Divs

int BrowserDocument::FindDiv(const QString& text) const { return find(Divs, text, {"id", "outerText"}); }
void BrowserDocument::SetDivProperty(int index, const QString& value, int which) {
    write(Divs, index, value, which, {"id", "outerText"});
}
int BrowserDocument::DivCount() const { return m_lists[Divs].size(); }
BrowserDomObject BrowserDocument::GetDiv(int index) const { return element(Divs, index); }
QString BrowserDocument::GetDivOuterText(int index) const { return read(Divs, index, S("outerText")); }
QString BrowserDocument::GetDivOuterHtml(int index) const { return read(Divs, index, S("outerHTML")); }
QString BrowserDocument::GetDivId(int index) const { return read(Divs, index, S("id")); }
QString BrowserDocument::GetDivName(int index) const { return read(Divs, index, S("name")); }
void BrowserDocument::ClickDiv(int index) { callOn(Divs, index, S("click")); }
QString BrowserDocument::GetDivType(int index) const { return read(Divs, index, S("type")); }

// Hidden inputs

void BrowserDocument::SetHiddenInputProperty(int index, const QString& value, int which) {
    write(HiddenInputs, index, value, which, {"name", "id", "action", "method"});
}
int BrowserDocument::FindHiddenInput(const QString& text) const {
    return find(HiddenInputs, text, {"id", "name"});
}
int BrowserDocument::HiddenInputCount() const { return m_lists[HiddenInputs].size(); }
QString BrowserDocument::GetHiddenInputName(int index) const { return read(HiddenInputs, index, S("name")); }
QString BrowserDocument::GetHiddenInputId(int index) const { return read(HiddenInputs, index, S("id")); }
QString BrowserDocument::GetHiddenInputValue(int index) const {
    return read(HiddenInputs, index, S("value"));
}
QString BrowserDocument::GetHiddenInputType(int index) const { return read(HiddenInputs, index, S("type")); }
BrowserDomObject BrowserDocument::GetHiddenInput(int index) const { return element(HiddenInputs, index); }

// Tables

BrowserDomObject BrowserDocument::tableCell(int index, int row, int cell) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return {};
    return table.object(S("rows"))
        .callObject(S("item"), {row})
        .object(S("cells"))
        .callObject(S("item"), {cell});
}

void BrowserDocument::SetTableProperty(int index, const QString& value, int which) {
    write(Tables, index, value, which, {"name", "id"});
}
int BrowserDocument::FindTable(const QString& text) const { return find(Tables, text, {"id", "name"}); }
int BrowserDocument::TableCount() const { return m_lists[Tables].size(); }
QString BrowserDocument::GetTableOuterText(int index) const { return read(Tables, index, S("outerText")); }
BrowserDomObject BrowserDocument::GetTable(int index) const { return element(Tables, index); }
QString BrowserDocument::GetTableOuterHtml(int index) const { return read(Tables, index, S("outerHTML")); }
QString BrowserDocument::GetTableName(int index) const { return read(Tables, index, S("name")); }
QString BrowserDocument::GetTableId(int index) const { return read(Tables, index, S("id")); }

int BrowserDocument::TableCellCount(int index, std::optional<int> row) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return 0;
    const BrowserDomObject cells =
        row ? table.object(S("rows")).callObject(S("item"), {*row}).object(S("cells"))
            : table.object(S("cells"));
    return cells.get(S("length")).toInt();
}
int BrowserDocument::TableRowCount(int index) const {
    const BrowserDomObject table = element(Tables, index);
    return table.isEmpty() ? 0 : table.object(S("rows")).get(S("length")).toInt();
}
int BrowserDocument::TableRowCount2(int index) const { return TableRowCount(index); }
bool BrowserDocument::SetTableCellText(int index, int row, int cell, const QString& text) {
    return tableCell(index, row, cell).put(S("innerText"), text);
}
QString BrowserDocument::GetTableCellText(int index, int row, int cell) const {
    return tableCell(index, row, cell).text(S("innerText"));
}
bool BrowserDocument::SetTableCellHtml(int index, int row, int cell, const QString& text) {
    return tableCell(index, row, cell).put(S("outerHTML"), text);
}
QString BrowserDocument::GetTableCellHtml(int index, int row, int cell) const {
    return tableCell(index, row, cell).text(S("outerHTML"));
}
QString BrowserDocument::TableRowCellCounts(int index) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return {};
    const BrowserDomObject rows = table.object(S("rows"));
    const int count = rows.get(S("length")).toInt();
    QStringList counts;
    for (int r = 0; r < count; ++r)
        counts << QString::number(
            rows.callObject(S("item"), {r}).object(S("cells")).get(S("length")).toInt());
    return counts.join(u',');
}
BrowserDomObject BrowserDocument::GetTableCellDocument(int index, int cellPosition) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return {};
    return table.object(S("cells")).callObject(S("item"), {fromZero(cellPosition)}).object(S("document"));
}
bool BrowserDocument::SetTableBorderColorLight(int index, const QString& color) {
    return element(Tables, index).put(S("borderColorLight"), color);
}
QString BrowserDocument::GetTableBorderColorLight(int index) const {
    return read(Tables, index, S("borderColorLight"));
}
bool BrowserDocument::SetTableBgColor(int index, const QString& color) {
    return element(Tables, index).put(S("bgColor"), color);
}
QString BrowserDocument::GetTableBgColor(int index) const { return read(Tables, index, S("bgColor")); }
QString BrowserDocument::GetTableType(int index) const { return read(Tables, index, S("type")); }

// Spans

void BrowserDocument::SetSpanProperty(int index, const QString& value, int which) {
    write(Spans, index, value, which, {"innerText", "outerHTML", "id"});
}
int BrowserDocument::FindSpan(const QString& text) const {
    return find(Spans, text, {"innerText", "outerHTML"});
}
void BrowserDocument::ClickSpan(int index) { callOn(Spans, index, S("click")); }
QString BrowserDocument::GetSpanText(int index) const { return read(Spans, index, S("innerText")); }
QString BrowserDocument::GetSpanId(int index) const { return read(Spans, index, S("id")); }
QString BrowserDocument::GetSpanName(int index) const { return read(Spans, index, S("name")); }
int BrowserDocument::SpanCount() const { return m_lists[Spans].size(); }
QString BrowserDocument::GetSpanParent(int index) const {
    // An object reads as the text the page gives it.
    const BrowserDomObject parentElement = element(Spans, index).object(S("parentElement"));
    return parentElement.isEmpty() ? QString() : parentElement.call(S("toString")).toString();
}
QString BrowserDocument::GetSpanOuterHtml(int index) const { return read(Spans, index, S("outerHTML")); }
QString BrowserDocument::GetSpanType(int index) const { return read(Spans, index, S("type")); }
BrowserDomObject BrowserDocument::GetSpan(int index) const { return element(Spans, index); }

// Buttons

void BrowserDocument::SetButtonProperty(int index, const QString& value, int which) {
    write(Buttons, index, value, which, {"name", "id", "value"});
}
int BrowserDocument::FindButton(const QString& text) const {
    return find(Buttons, text, {"id", "name", "value"});
}
void BrowserDocument::ClickButton(int index) { callOn(Buttons, index, S("click")); }
QString BrowserDocument::GetButtonName(int index) const { return read(Buttons, index, S("name")); }
QString BrowserDocument::GetButtonId(int index) const { return read(Buttons, index, S("id")); }
int BrowserDocument::ButtonCount() const { return m_lists[Buttons].size(); }
QString BrowserDocument::GetButtonValue(int index) const { return read(Buttons, index, S("value")); }
QString BrowserDocument::GetButtonType(int index) const { return read(Buttons, index, S("type")); }
BrowserDomObject BrowserDocument::GetButton(int index) const { return element(Buttons, index); }

// Radio buttons

void BrowserDocument::SetRadioProperty(int index, const QString& value, int which) {
    write(Radios, index, value, which, {"name", "id", "value"});
}
int BrowserDocument::FindRadio(const QString& text) const {
    return find(Radios, text, {"id", "name", "value"});
}
bool BrowserDocument::IsRadioChecked(int index) const {
    return element(Radios, index).get(S("checked")).toBool();
}
QString BrowserDocument::GetRadioName(int index) const { return read(Radios, index, S("name")); }
QString BrowserDocument::GetRadioId(int index) const { return read(Radios, index, S("id")); }
int BrowserDocument::RadioCount() const { return m_lists[Radios].size(); }
BrowserDomObject BrowserDocument::GetRadio(int index) const { return element(Radios, index); }
void BrowserDocument::CheckRadio(int index) { element(Radios, index).put(S("checked"), true); }
void BrowserDocument::UncheckRadio(int index) { element(Radios, index).put(S("checked"), false); }
QString BrowserDocument::GetRadioType(int index) const { return read(Radios, index, S("type")); }

// Checkboxes

void BrowserDocument::SetCheckboxProperty(int index, const QString& value, int which) {
    write(Checkboxes, index, value, which, {"name", "id", "value"});
}
int BrowserDocument::FindCheckbox(const QString& text) const {
    return find(Checkboxes, text, {"id", "name", "value"});
}
int BrowserDocument::CheckboxCount() const { return m_lists[Checkboxes].size(); }
QString BrowserDocument::GetCheckboxName(int index) const { return read(Checkboxes, index, S("name")); }
QString BrowserDocument::GetCheckboxId(int index) const { return read(Checkboxes, index, S("id")); }
BrowserDomObject BrowserDocument::GetCheckbox(int index) const { return element(Checkboxes, index); }
bool BrowserDocument::IsCheckboxChecked(int index) const {
    return element(Checkboxes, index).get(S("checked")).toBool();
}
void BrowserDocument::CheckCheckbox(int index) { element(Checkboxes, index).put(S("checked"), true); }
void BrowserDocument::UncheckCheckbox(int index) { element(Checkboxes, index).put(S("checked"), false); }
QString BrowserDocument::GetCheckboxType(int index) const { return read(Checkboxes, index, S("type")); }

// Selects

void BrowserDocument::SetSelectProperty(int index, const QString& value, int which) {
    write(Selects, index, value, which, {"name", "id"});
}
int BrowserDocument::FindSelect(const QString& text) const { return find(Selects, text, {"id", "name"}); }
int BrowserDocument::SelectCount() const { return m_lists[Selects].size(); }
int BrowserDocument::SelectOptionCount(int index) const {
    const BrowserDomObject select = element(Selects, index);
    return select.isEmpty() ? 0 : select.object(S("options")).get(S("length")).toInt();
}
int BrowserDocument::GetSelectedIndex(int index) const {
    return element(Selects, index).get(S("selectedIndex")).toInt();
}
QString BrowserDocument::GetOptionText(int index, int optionPosition) const {
    const BrowserDomObject select = element(Selects, index);
    if (select.isEmpty()) return {};
    return select.object(S("options")).callObject(S("item"), {fromZero(optionPosition)}).text(S("text"));
}
QString BrowserDocument::GetSelectName(int index) const { return read(Selects, index, S("name")); }
QString BrowserDocument::GetSelectId(int index) const { return read(Selects, index, S("id")); }
bool BrowserDocument::AddOption(int index, const QString& text, std::optional<int> position) {
    const BrowserDomObject select = element(Selects, index);
    if (select.isEmpty()) return false;
    const BrowserDomObject option =
        select.object(S("document")).callObject(S("createElement"), {S("option")});
    if (!option.put(S("text"), text)) return false;
    QVariantList arguments{QVariant::fromValue(option)};
    if (position) arguments << *position;
    return select.send(S("add"), arguments);
}
void BrowserDocument::RemoveOption(int index, int optionNumber) {
    element(Selects, index).send(S("remove"), {optionNumber});
}
BrowserDomObject BrowserDocument::GetSelect(int index) const { return element(Selects, index); }
void BrowserDocument::SelectOptionAt(int index, int optionPosition) {
    // The page empties the select for an index that names no option.
    if (optionPosition < 1 || optionPosition > SelectOptionCount(index)) return;
    element(Selects, index).put(S("selectedIndex"), fromZero(optionPosition));
}
void BrowserDocument::SelectOptionByText(int index, const QString& text) {
    const BrowserDomObject select = element(Selects, index);
    if (select.isEmpty()) return;
    const int count = select.object(S("options")).get(S("length")).toInt();
    for (int p = 1; p <= count; ++p)
        if (select.object(S("options")).callObject(S("item"), {p - 1}).text(S("text")) == text)
            select.put(S("selectedIndex"), p - 1);
}
QString BrowserDocument::GetSelectType(int index) const { return read(Selects, index, S("type")); }

// Text inputs

BrowserDomObject BrowserDocument::GetTextInput(int index) const { return element(TextInputs, index); }
void BrowserDocument::SetTextInputProperty(int index, const QString& value, int which) {
    write(TextInputs, index, value, which, {"name", "id"});
}
int BrowserDocument::FindTextInput(const QString& text) const {
    return find(TextInputs, text, {"id", "name"});
}
int BrowserDocument::TextInputCount() const { return m_lists[TextInputs].size(); }
QString BrowserDocument::GetTextInputType(int index) const { return read(TextInputs, index, S("type")); }
QString BrowserDocument::GetTextInputName(int index) const { return read(TextInputs, index, S("name")); }
QString BrowserDocument::GetTextInputId(int index) const { return read(TextInputs, index, S("id")); }
QString BrowserDocument::GetTextInputValue(int index) const { return read(TextInputs, index, S("value")); }
void BrowserDocument::SetTextInputValue(int index, const QString& text) {
    element(TextInputs, index).put(S("value"), text);
}
void BrowserDocument::SelectTextInput(int index) { callOn(TextInputs, index, S("select")); }

// Textareas

void BrowserDocument::SetTextAreaProperty(int index, const QString& value, int which) {
    write(Textareas, index, value, which, {"name", "id"});
}
int BrowserDocument::FindTextArea(const QString& text) const { return find(Textareas, text, {"id", "name"}); }
BrowserDomObject BrowserDocument::GetTextArea(int index) const { return element(Textareas, index); }
int BrowserDocument::TextAreaCount() const { return m_lists[Textareas].size(); }
QString BrowserDocument::GetTextAreaName(int index) const { return read(Textareas, index, S("name")); }
QString BrowserDocument::GetTextAreaId(int index) const { return read(Textareas, index, S("id")); }
void BrowserDocument::SetTextAreaValue(int index, const QString& text) {
    element(Textareas, index).put(S("value"), text);
}
QString BrowserDocument::GetTextAreaValue(int index) const { return read(Textareas, index, S("value")); }
QString BrowserDocument::GetTextAreaType(int index) const { return read(Textareas, index, S("type")); }

// Links

void BrowserDocument::SetLinkProperty(int index, const QString& value, int which) {
    write(Links, index, value, which, {"href", "outerText"});
}
int BrowserDocument::FindLink(const QString& text) const { return find(Links, text, {"href", "outerText"}); }
BrowserDomObject BrowserDocument::GetLink(int index) const { return element(Links, index); }
int BrowserDocument::LinkCount() const { return m_lists[Links].size(); }
QString BrowserDocument::GetLinkHref(int index) const { return read(Links, index, S("href")); }
QString BrowserDocument::GetLinkText(int index) const { return read(Links, index, S("outerText")); }
void BrowserDocument::ClickLink(int index) { callOn(Links, index, S("click")); }
QString BrowserDocument::GetLinkType(int index) const { return read(Links, index, S("type")); }
QString BrowserDocument::GetLinkName(int index) const { return read(Links, index, S("name")); }
QString BrowserDocument::GetLinkId(int index) const { return read(Links, index, S("id")); }

// Images

void BrowserDocument::SetImageProperty(int index, const QString& value, int which) {
    write(Images, index, value, which, {"name", "id", "src"});
}
int BrowserDocument::FindImage(const QString& text) const {
    return find(Images, text, {"id", "name", "src"});
}
void BrowserDocument::ClickImage(int index) { callOn(Images, index, S("click")); }
QString BrowserDocument::GetImageName(int index) const { return read(Images, index, S("name")); }
QString BrowserDocument::GetImageId(int index) const { return read(Images, index, S("id")); }
QString BrowserDocument::GetImageSrc(int index) const { return read(Images, index, S("src")); }
QString BrowserDocument::GetImageLongDesc(int index) const { return read(Images, index, S("longdesc")); }
int BrowserDocument::ImageCount() const { return m_lists[Images].size(); }
QString BrowserDocument::GetImageValue(int index) const { return read(Images, index, S("value")); }
QString BrowserDocument::GetImageWidth(int index) const { return read(Images, index, S("width")); }
QString BrowserDocument::GetImageHeight(int index) const { return read(Images, index, S("height")); }
QString BrowserDocument::GetImageType(int index) const { return read(Images, index, S("type")); }
BrowserDomObject BrowserDocument::GetImage(int index) const { return element(Images, index); }

// ---- picture copy ---------------------------------------------------------------------

QByteArray BrowserDocument::CopyImageElement(std::optional<int> imageIndex, const QString& elementId) {
    Clipboard::setText(QString());
    const BrowserDomObject picture =
        imageIndex ? GetImage(*imageIndex) : m_document.callObject(S("getElementById"), {elementId});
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

// ---- editing commands on the selection -----------------------------------------------------

void BrowserDocument::selectionCommand(const QString& word) {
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

void BrowserDocument::SelectionCut() { selectionCommand(S("CUT")); }
void BrowserDocument::SelectionCopy() { selectionCommand(S("Copy")); }
void BrowserDocument::SelectionPaste() { selectionCommand(S("PASTE")); }
void BrowserDocument::SelectionCreateLink() { selectionCommand(S("CreateLink")); }
void BrowserDocument::SelectionBold() { selectionCommand(S("Bold")); }
void BrowserDocument::SelectionDelete() { selectionCommand(S("Delete")); }
void BrowserDocument::SelectionIndent() { selectionCommand(S("Indent")); }
void BrowserDocument::SelectionInsertButton() { selectionCommand(S("InsertButton")); }
void BrowserDocument::SelectionInsertFieldset() { selectionCommand(S("InsertFieldset")); }
void BrowserDocument::SelectionInsertHorizontalRule() { selectionCommand(S("InsertHorizontalRule")); }
void BrowserDocument::SelectionInsertIFrame() { selectionCommand(S("InsertIFrame")); }
void BrowserDocument::SelectionInsertImage() { selectionCommand(S("InsertImage")); }
void BrowserDocument::SelectionInsertInputButton() { selectionCommand(S("InsertInputButton")); }
void BrowserDocument::SelectionInsertInputCheckbox() { selectionCommand(S("InsertInputCheckbox")); }
void BrowserDocument::SelectionInsertInputFileUpload() { selectionCommand(S("InsertInputFileUpload")); }
void BrowserDocument::SelectionInsertInputImage() { selectionCommand(S("InsertInputImage")); }
void BrowserDocument::SelectionInsertInputHidden() { selectionCommand(S("InsertInputHidden")); }
void BrowserDocument::SelectionInsertInputPassword() { selectionCommand(S("InsertInputPassword")); }
void BrowserDocument::SelectionInsertInputRadio() { selectionCommand(S("InsertInputRadio")); }
void BrowserDocument::SelectionInsertInputReset() { selectionCommand(S("InsertInputReset")); }
void BrowserDocument::SelectionInsertInputText() { selectionCommand(S("InsertInputText")); }
void BrowserDocument::SelectionInsertMarquee() { selectionCommand(S("InsertMarquee")); }
void BrowserDocument::SelectionInsertOrderedList() { selectionCommand(S("InsertOrderedList")); }
void BrowserDocument::SelectionInsertParagraph() { selectionCommand(S("InsertParagraph")); }
void BrowserDocument::SelectionInsertSelectDropdown() { selectionCommand(S("InsertSelectDropdown")); }
void BrowserDocument::SelectionInsertSelectListbox() { selectionCommand(S("InsertSelectListbox")); }
void BrowserDocument::SelectionInsertTextArea() { selectionCommand(S("InsertTextArea")); }
void BrowserDocument::SelectionInsertUnorderedList() { selectionCommand(S("InsertUnorderedList")); }
void BrowserDocument::SelectionItalic() { selectionCommand(S("Italic")); }
void BrowserDocument::SelectionJustifyCenter() { selectionCommand(S("JustifyCenter")); }
void BrowserDocument::SelectionJustifyLeft() { selectionCommand(S("JustifyLeft")); }
void BrowserDocument::SelectionJustifyRight() { selectionCommand(S("JustifyRight")); }
void BrowserDocument::SelectionOutdent() { selectionCommand(S("Outdent")); }
void BrowserDocument::SelectionUnderline() { selectionCommand(S("Underline")); }
void BrowserDocument::SelectionUnlink() { selectionCommand(S("Unlink")); }
void BrowserDocument::SelectionUnselect() { selectionCommand(S("Unselect")); }

// ---- document colours, properties and actions ---------------------------------------------

// The page takes colours as web colour texts.
bool BrowserDocument::SetForegroundColor(quint32 color) {
    return m_document.put(S("fgColor"), ColorToWebHex(color));
}
bool BrowserDocument::SetBackgroundColor(quint32 color) {
    return m_document.put(S("bgColor"), ColorToWebHex(color));
}
bool BrowserDocument::SetLinkColor(quint32 color) {
    return m_document.put(S("linkColor"), ColorToWebHex(color));
}

void BrowserDocument::SuppressScriptDialogs() {
    // The program's own page silences the dialogs where the page's scripts cannot reach;
    // another page only has its functions replaced.
    if (auto* page = qobject_cast<DocumentPage*>(m_document.page())) {
        page->suppressScriptDialogs();
        return;
    }
    const BrowserDomObject window = m_document.object(S("parentWindow"));
    if (window.isEmpty()) return;
    for (const char* code : {"function alert(){return;}", "function confirm(){return;}",
                             "function prompt(){return;}", "function showModalDialog(){return;}"})
        window.call(S("execScript"), {S(code), S("JScript")});
}

QString BrowserDocument::GetVisitedLinkColor() const { return m_document.text(S("vlinkColor")); }
QString BrowserDocument::GetProtocol() const { return m_document.text(S("protocol")); }
QString BrowserDocument::GetAllOuterHtml() const {
    return m_document.object(S("all")).callObject(S("item")).text(S("outerHTML"));
}
QString BrowserDocument::GetBodyOuterHtml() const {
    return m_document.object(S("body")).text(S("outerHTML"));
}
QString BrowserDocument::GetAllOuterText() const {
    return m_document.object(S("all")).callObject(S("item")).text(S("outerText"));
}
QString BrowserDocument::GetBodyOuterText() const {
    return m_document.object(S("body")).text(S("outerText"));
}
QString BrowserDocument::GetCookie() const { return m_document.text(S("cookie")); }
QString BrowserDocument::GetUrl() const { return m_document.text(S("url")); }
bool BrowserDocument::SetUrl(const QString& address) { return m_document.put(S("URL"), address); }
QString BrowserDocument::GetUrlUnencoded() const { return m_document.text(S("URLUnencoded")); }

void BrowserDocument::FireElementEvent(const BrowserDomObject& element, const QString& eventName) {
    const QVariant value = element.get(eventName);
    element.call(S("FireEvent"), {eventName, value});
}

void BrowserDocument::ExecScript(const QString& script, int kind) {
    if (kind != 1 && kind != 2) return;
    m_document.object(S("parentWindow"))
        .call(S("execScript"), {script, kind == 1 ? S("JavaScript") : S("VBScript")});
}

// ---- selection and document commands ---------------------------------------------------

void BrowserDocument::documentCommand(const QString& word) {
    if (word == S("SaveAs")) {
        // The browser saves the page through its own save action.
        if (QWebEnginePage* page = m_document.page()) page->triggerAction(QWebEnginePage::SavePage);
        return;
    }
    m_document.call(S("execcommand"), {word});
}

QString BrowserDocument::GetSelectionHtml() const {
    return m_document.object(S("selection")).callObject(S("createRange")).text(S("htmlText"));
}
QString BrowserDocument::GetSelectionText() const {
    return m_document.object(S("selection")).callObject(S("createRange")).text(S("Text"));
}
void BrowserDocument::PasteHtml(const QString& markup) {
    m_document.object(S("selection")).callObject(S("createRange")).call(S("pasteHTML"), {markup});
}
void BrowserDocument::DocumentEditMode() { documentCommand(S("editMode")); }
void BrowserDocument::DocumentDirRtl() { documentCommand(S("DirRTL")); }
void BrowserDocument::DocumentDirLtr() { documentCommand(S("DirLTR")); }
void BrowserDocument::PrintDocument() { documentCommand(S("Print")); }
void BrowserDocument::SaveDocumentAs() { documentCommand(S("SaveAs")); }
void BrowserDocument::SelectAllDocument() { documentCommand(S("SelectAll")); }
void BrowserDocument::PasteHtml2(const QString& markup) { PasteHtml(markup); }

// ---- document properties ------------------------------------------------------------------

QString BrowserDocument::GetDocumentHtml() const {
    return m_document.object(S("documentElement")).text(S("outerHTML"));
}
QString BrowserDocument::GetDocumentText() const {
    return m_document.object(S("documentElement")).text(S("innerText"));
}
QString BrowserDocument::GetTitle() const { return m_document.text(S("title")); }
QString BrowserDocument::GetDomain() const { return m_document.text(S("domain")); }
QString BrowserDocument::GetReferrer() const { return m_document.text(S("referrer")); }
QString BrowserDocument::GetFileCreatedDate() const { return m_document.text(S("fileCreatedDate")); }
QString BrowserDocument::GetLastModified() const { return m_document.text(S("lastModified")); }
QString BrowserDocument::GetCharset() const { return m_document.text(S("charset")); }
QString BrowserDocument::GetFileSize() const { return m_document.text(S("fileSize")); }

// ---- element and colour utilities --------------------------------------------------------

QString BrowserDocument::ColorToHexText(quint32 color) { return ColorToWebHex(color).mid(1); }
QString BrowserDocument::GetElementOuterText(const BrowserDomObject& element) {
    return element.text(S("outerText"));
}
QString BrowserDocument::GetElementName(const BrowserDomObject& element) { return element.text(S("name")); }
QString BrowserDocument::GetElementId(const BrowserDomObject& element) { return element.text(S("id")); }
QString BrowserDocument::GetElementOuterHtml(const BrowserDomObject& element) {
    return element.text(S("outerHTML"));
}
BrowserDomObject BrowserDocument::ElementFromPoint(int x, int y) const {
    return m_document.callObject(S("elementFromPoint"), {x, y});
}
BrowserDomObject BrowserDocument::GetElementsByTagName(const QString& tagName) const {
    return m_document.callObject(S("getElementsByTagName"), {tagName});
}
BrowserDomObject BrowserDocument::GetElementByNameOrId(const QString& text, int kind) const {
    if (kind == 1) return m_document.callObject(S("getElementsByName"), {text}).callObject(S("item"));
    return m_document.callObject(S("getElementById"), {text});
}
void BrowserDocument::FocusElement(const BrowserDomObject& element) { element.call(S("focus")); }
void BrowserDocument::BlurElement(const BrowserDomObject& element) { element.call(S("blur")); }
bool BrowserDocument::ShowElement(const BrowserDomObject& element, bool show) {
    if (element.text(S("tagName")) == S("input"))
        return element.put(S("type"), show ? S("text") : S("hidden"));
    return element.object(S("style")).put(S("display"), show ? S("block") : S("none"));
}
bool BrowserDocument::SetElementDisabled(const BrowserDomObject& element, bool disabled) {
    return element.put(S("disabled"), disabled);
}
bool BrowserDocument::IsElementDisabled(const BrowserDomObject& element) {
    return element.get(S("disabled")).toBool();
}
