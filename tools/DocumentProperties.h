#pragma once

#include <QString>
#include <QtGlobal>

#include "tools/DocumentBinding.h"

// The bound document's colours, properties, scripts and dialogs, and utilities for any element.
class DocumentProperties : public virtual DocumentBinding {
public:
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
};
