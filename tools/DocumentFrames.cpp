#include "tools/DocumentFrames.h"

// Frames

BrowserDomObject DocumentFrames::frame(int position) const {
    return m_document.object(S("frames")).callObject(S("item"), {fromZero(position)});
}

void DocumentFrames::SetFrameProperty(int position, const QString& value, int which) {
    if (which != 1 && which != 2) return;
    const BrowserDomObject target = FindFrame(std::nullopt, QString::number(position), 3);
    if (!target.isEmpty()) target.put(which == 1 ? S("name") : S("id"), value);
}
QString DocumentFrames::GetFrameId(int position) const {
    return frame(position).object(S("frameElement")).text(S("id"));
}
QString DocumentFrames::GetFrameName(int position) const {
    return frame(position).object(S("frameElement")).text(S("name"));
}
int DocumentFrames::FrameCount() const { return m_document.object(S("frames")).get(S("length")).toInt(); }
int DocumentFrames::GetFrameHeight(int position) const {
    return intFrom(frame(position).object(S("frameElement")).text(S("height"))).value_or(0);
}
int DocumentFrames::GetFrameWidth(int position) const {
    return intFrom(frame(position).object(S("frameElement")).text(S("width"))).value_or(0);
}

BrowserDomObject DocumentFrames::FindFrame(const std::optional<BrowserDomObject>& document,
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

BrowserDomObject DocumentFrames::GetFrameDocument(const std::optional<BrowserDomObject>& document,
                                                  const QString& text, int kind) const {
    return FindFrame(document, text, kind).object(S("document"));
}

int DocumentFrames::FindFrameIndex(const QString& text) const {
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

bool DocumentFrames::AttachFrame(const std::optional<BrowserDomObject>& document, int position) {
    const BrowserDomObject frameDocument = GetFrameDocument(document, QString::number(position), 3);
    return bind(frameDocument);
}
