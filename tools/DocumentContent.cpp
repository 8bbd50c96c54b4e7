#include "tools/DocumentContent.h"

// Divs

int DocumentContent::FindDiv(const QString& text) const { return find(Divs, text, {"id", "outerText"}); }
void DocumentContent::SetDivProperty(int index, const QString& value, int which) {
    write(Divs, index, value, which, {"id", "outerText"});
}
int DocumentContent::DivCount() const { return m_lists[Divs].size(); }
BrowserDomObject DocumentContent::GetDiv(int index) const { return element(Divs, index); }
QString DocumentContent::GetDivOuterText(int index) const { return read(Divs, index, S("outerText")); }
QString DocumentContent::GetDivOuterHtml(int index) const { return read(Divs, index, S("outerHTML")); }
QString DocumentContent::GetDivId(int index) const { return read(Divs, index, S("id")); }
QString DocumentContent::GetDivName(int index) const { return read(Divs, index, S("name")); }
void DocumentContent::ClickDiv(int index) { callOn(Divs, index, S("click")); }
QString DocumentContent::GetDivType(int index) const { return read(Divs, index, S("type")); }

// Spans

void DocumentContent::SetSpanProperty(int index, const QString& value, int which) {
    write(Spans, index, value, which, {"innerText", "outerHTML", "id"});
}
int DocumentContent::FindSpan(const QString& text) const {
    return find(Spans, text, {"innerText", "outerHTML"});
}
void DocumentContent::ClickSpan(int index) { callOn(Spans, index, S("click")); }
QString DocumentContent::GetSpanText(int index) const { return read(Spans, index, S("innerText")); }
QString DocumentContent::GetSpanId(int index) const { return read(Spans, index, S("id")); }
QString DocumentContent::GetSpanName(int index) const { return read(Spans, index, S("name")); }
int DocumentContent::SpanCount() const { return m_lists[Spans].size(); }
QString DocumentContent::GetSpanParent(int index) const {
    // An object reads as the text the page gives it.
    const BrowserDomObject parentElement = element(Spans, index).object(S("parentElement"));
    return parentElement.isEmpty() ? QString() : parentElement.call(S("toString")).toString();
}
QString DocumentContent::GetSpanOuterHtml(int index) const { return read(Spans, index, S("outerHTML")); }
QString DocumentContent::GetSpanType(int index) const { return read(Spans, index, S("type")); }
BrowserDomObject DocumentContent::GetSpan(int index) const { return element(Spans, index); }

// Links

void DocumentContent::SetLinkProperty(int index, const QString& value, int which) {
    write(Links, index, value, which, {"href", "outerText"});
}
int DocumentContent::FindLink(const QString& text) const { return find(Links, text, {"href", "outerText"}); }
BrowserDomObject DocumentContent::GetLink(int index) const { return element(Links, index); }
int DocumentContent::LinkCount() const { return m_lists[Links].size(); }
QString DocumentContent::GetLinkHref(int index) const { return read(Links, index, S("href")); }
QString DocumentContent::GetLinkText(int index) const { return read(Links, index, S("outerText")); }
void DocumentContent::ClickLink(int index) { callOn(Links, index, S("click")); }
QString DocumentContent::GetLinkType(int index) const { return read(Links, index, S("type")); }
QString DocumentContent::GetLinkName(int index) const { return read(Links, index, S("name")); }
QString DocumentContent::GetLinkId(int index) const { return read(Links, index, S("id")); }

// Images

void DocumentContent::SetImageProperty(int index, const QString& value, int which) {
    write(Images, index, value, which, {"name", "id", "src"});
}
int DocumentContent::FindImage(const QString& text) const {
    return find(Images, text, {"id", "name", "src"});
}
void DocumentContent::ClickImage(int index) { callOn(Images, index, S("click")); }
QString DocumentContent::GetImageName(int index) const { return read(Images, index, S("name")); }
QString DocumentContent::GetImageId(int index) const { return read(Images, index, S("id")); }
QString DocumentContent::GetImageSrc(int index) const { return read(Images, index, S("src")); }
QString DocumentContent::GetImageLongDesc(int index) const { return read(Images, index, S("longdesc")); }
int DocumentContent::ImageCount() const { return m_lists[Images].size(); }
QString DocumentContent::GetImageValue(int index) const { return read(Images, index, S("value")); }
QString DocumentContent::GetImageWidth(int index) const { return read(Images, index, S("width")); }
QString DocumentContent::GetImageHeight(int index) const { return read(Images, index, S("height")); }
QString DocumentContent::GetImageType(int index) const { return read(Images, index, S("type")); }
BrowserDomObject DocumentContent::GetImage(int index) const { return element(Images, index); }
