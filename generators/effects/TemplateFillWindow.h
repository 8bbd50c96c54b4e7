#pragma once

#include <utility>

#include "EffectWindow.h"

// The effect windows that fill one fixed template: the template box is copied into the
// output box and each placeholder word replaced by its input, letter case ignored; the
// module then goes to the clipboard. Copy and clear buttons work on the same boxes.
class TemplateFillWindow : public EffectWindow {
    Q_OBJECT

public:
    ~TemplateFillWindow() override;

protected:
    explicit TemplateFillWindow(QWidget* parent = nullptr);

    using Placeholder = std::pair<QString, QWidget*>;
    // Word and input, in replacement order.
    virtual QList<Placeholder> placeholders() const = 0;
    virtual QWidget* templateBox() const = 0;
    virtual QString generateMessage() const = 0;
    virtual QString copyMessage() const { return {}; }

protected slots:
    void GenerateTemplateCode();
    void CopyTemplateCode();
    // Empties the inputs only: the last module stays for the copy button.
    void ClearTemplateInputs();
};
