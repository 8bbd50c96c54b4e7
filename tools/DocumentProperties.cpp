#include "tools/DocumentProperties.h"

#include "common/TextRoutines.h"
#include "tools/DocumentPage.h"

// Document colours, properties and actions

// The page takes colours as web colour texts.
bool DocumentProperties::SetForegroundColor(quint32 color) {
    return m_document.put(S("fgColor"), ColorToWebHex(color));
}
bool DocumentProperties::SetBackgroundColor(quint32 color) {
    return m_document.put(S("bgColor"), ColorToWebHex(color));
}
bool DocumentProperties::SetLinkColor(quint32 color) {
    return m_document.put(S("linkColor"), ColorToWebHex(color));
}

void DocumentProperties::SuppressScriptDialogs() {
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

QString DocumentProperties::GetVisitedLinkColor() const { return m_document.text(S("vlinkColor")); }
QString DocumentProperties::GetProtocol() const { return m_document.text(S("protocol")); }
QString DocumentProperties::GetAllOuterHtml() const {
    return m_document.object(S("all")).callObject(S("item")).text(S("outerHTML"));
}
QString DocumentProperties::GetBodyOuterHtml() const {
    return m_document.object(S("body")).text(S("outerHTML"));
}
QString DocumentProperties::GetAllOuterText() const {
    return m_document.object(S("all")).callObject(S("item")).text(S("outerText"));
}
QString DocumentProperties::GetBodyOuterText() const {
    return m_document.object(S("body")).text(S("outerText"));
}
QString DocumentProperties::GetCookie() const { return m_document.text(S("cookie")); }
QString DocumentProperties::GetUrl() const { return m_document.text(S("url")); }
bool DocumentProperties::SetUrl(const QString& address) { return m_document.put(S("URL"), address); }
QString DocumentProperties::GetUrlUnencoded() const { return m_document.text(S("URLUnencoded")); }

void DocumentProperties::FireElementEvent(const BrowserDomObject& element, const QString& eventName) {
    const QVariant value = element.get(eventName);
    element.call(S("FireEvent"), {eventName, value});
}

void DocumentProperties::ExecScript(const QString& script, int kind) {
    if (kind != 1 && kind != 2) return;
    m_document.object(S("parentWindow"))
        .call(S("execScript"), {script, kind == 1 ? S("JavaScript") : S("VBScript")});
}

// Document properties

QString DocumentProperties::GetDocumentHtml() const {
    return m_document.object(S("documentElement")).text(S("outerHTML"));
}
QString DocumentProperties::GetDocumentText() const {
    return m_document.object(S("documentElement")).text(S("innerText"));
}
QString DocumentProperties::GetTitle() const { return m_document.text(S("title")); }
QString DocumentProperties::GetDomain() const { return m_document.text(S("domain")); }
QString DocumentProperties::GetReferrer() const { return m_document.text(S("referrer")); }
QString DocumentProperties::GetFileCreatedDate() const { return m_document.text(S("fileCreatedDate")); }
QString DocumentProperties::GetLastModified() const { return m_document.text(S("lastModified")); }
QString DocumentProperties::GetCharset() const { return m_document.text(S("charset")); }
QString DocumentProperties::GetFileSize() const { return m_document.text(S("fileSize")); }

// Element and colour utilities

QString DocumentProperties::ColorToHexText(quint32 color) { return ColorToWebHex(color).mid(1); }
QString DocumentProperties::GetElementOuterText(const BrowserDomObject& element) {
    return element.text(S("outerText"));
}
QString DocumentProperties::GetElementName(const BrowserDomObject& element) {
    return element.text(S("name"));
}
QString DocumentProperties::GetElementId(const BrowserDomObject& element) { return element.text(S("id")); }
QString DocumentProperties::GetElementOuterHtml(const BrowserDomObject& element) {
    return element.text(S("outerHTML"));
}
BrowserDomObject DocumentProperties::ElementFromPoint(int x, int y) const {
    return m_document.callObject(S("elementFromPoint"), {x, y});
}
BrowserDomObject DocumentProperties::GetElementsByTagName(const QString& tagName) const {
    return m_document.callObject(S("getElementsByTagName"), {tagName});
}
BrowserDomObject DocumentProperties::GetElementByNameOrId(const QString& text, int kind) const {
    if (kind == 1) return m_document.callObject(S("getElementsByName"), {text}).callObject(S("item"));
    return m_document.callObject(S("getElementById"), {text});
}
void DocumentProperties::FocusElement(const BrowserDomObject& element) { element.call(S("focus")); }
void DocumentProperties::BlurElement(const BrowserDomObject& element) { element.call(S("blur")); }
bool DocumentProperties::ShowElement(const BrowserDomObject& element, bool show) {
    if (element.text(S("tagName")) == S("input"))
        return element.put(S("type"), show ? S("text") : S("hidden"));
    return element.object(S("style")).put(S("display"), show ? S("block") : S("none"));
}
bool DocumentProperties::SetElementDisabled(const BrowserDomObject& element, bool disabled) {
    return element.put(S("disabled"), disabled);
}
bool DocumentProperties::IsElementDisabled(const BrowserDomObject& element) {
    return element.get(S("disabled")).toBool();
}
