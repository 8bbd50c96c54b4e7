#pragma once

#include <QString>

#include "tools/DocumentBinding.h"

// The content elements of the bound document: divs, spans, links and images.
class DocumentContent : public virtual DocumentBinding {
public:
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
};
