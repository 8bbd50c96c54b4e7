#pragma once

#include <QList>
#include <QString>

class QWidget;

// One piece of generated code: a box, read at the moment of generation, or a fixed text.
class Piece {
public:
    Piece(QWidget* box) : m_box(box) {}
    Piece(const QString& text) : m_text(text) {}
    Piece(const char* text) : m_text(QString::fromUtf8(text)) {}

    QString text() const;

private:
    QWidget* m_box = nullptr;
    QString m_text;
};

// The pieces joined with nothing between them; a box is read as often as it occurs.
QString joinPieces(const QList<Piece>& pieces);
