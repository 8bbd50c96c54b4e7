#pragma once

#include <memory>

#include "EffectWindow.h"

class QRadioButton;
class QTreeWidgetItem;

namespace Ui {
class ScrollBarGenerator;
}

// A scrolling marquee: a line of text, optionally followed by a marquee of linked
// pictures from the window's picture list, bare or inside a table.
class ScrollBarGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit ScrollBarGenerator(QWidget* parent = nullptr);
    ~ScrollBarGenerator() override;

private slots:
    void AddMarqueePicture();
    void ModifyMarqueePicture();
    void DeleteMarqueePicture();
    void RestoreMarqueePicture();
    void ClearMarqueePictureInputs();
    void ClearMarqueeAll();
    void GenerateMarqueeCode();

private:
    bool pictureAddressMissing() const;
    void writePictureRow(QTreeWidgetItem* row);
    QList<Piece> picturePieces(const QTreeWidgetItem* row) const;
    QList<Piece> textMarquee(const QList<Piece>& between) const;
    QList<Piece> table(QWidget* marquee) const;
    QWidget* directionTag() const;

    const std::unique_ptr<Ui::ScrollBarGenerator> ui;
};
