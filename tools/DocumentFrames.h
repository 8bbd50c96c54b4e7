#pragma once

#include <QString>
#include <optional>

#include "tools/DocumentBinding.h"

// The frames of the bound document (or of a given one), their windows and elements.
class DocumentFrames : public virtual DocumentBinding {
public:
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

private:
    BrowserDomObject frame(int position) const;
};
