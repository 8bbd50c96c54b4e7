#pragma once

#include <QString>

class QWidget;

// The link-code section of the product block window: from the item link in its box, the
// share, favourite and add-to-cart codes, built from the section's fixed pieces. All
// pieces are boxes of the window, found by name, so the seller's edits in the settings
// group reach every code built afterwards.
class ItemLinkCodeBuilder {
public:
    explicit ItemLinkCodeBuilder(QWidget* window);

    // Fills the two favourite pieces that carry the favourite host (a setting).
    void setFavoriteHost(const QString& host);

    void BuildItemLinkCodes();

    static QString favoriteHost();

private:
    void FetchFavoriteToken();
    void BuildShareCode();
    void BuildFavoriteCode();
    void BuildCartCode();

    QWidget* box(const char* name) const;

    QWidget* const m_window;
};
