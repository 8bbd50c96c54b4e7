#pragma once

#include "EffectWindow.h"

// A find box (the colour word or code the footer carries) and the colour box whose web
// colour replaces it.
struct FooterColourPair {
    QWidget* find;
    QWidget* colour;
};

// The footer windows: one finished footer in a hidden template box, recoloured by
// replacing the words of its find boxes, letter case respected, with the chosen colours.
class FooterWindow : public EffectWindow {
    Q_OBJECT

public:
    ~FooterWindow() override;

    static QString doneMessage() { return QStringLiteral("生成成功！并且已经复制到黏贴板！"); }

protected:
    explicit FooterWindow(QWidget* parent = nullptr);

    virtual QWidget* templateBox() const = 0;
    // In replacement order.
    virtual QList<FooterColourPair> colourPairs() const = 0;

    // Always from the template, so colours of an earlier run never stay behind.
    void FillFooterTemplate();

protected slots:
    void GenerateFooterCode();
};
