#pragma once

#include <QString>

namespace Ui {
class ProductBlockModuleGenerator;
}

// The link-code section of the product block window: from the item link in its box, the
// share, favourite and add-to-cart codes, built from the section's fixed pieces. Every
// piece is read from its box when a code is built, so the seller's edits in the settings
// group reach every code built afterwards.
class ItemLinkCodeBuilder {
public:
    // The form's boxes are reached only once the form is set up.
    explicit ItemLinkCodeBuilder(Ui::ProductBlockModuleGenerator& form);

    // Fills the two favourite pieces that carry the favourite host (a setting).
    void setFavoriteHost(const QString& host);

    void BuildItemLinkCodes();

    static QString favoriteHost();

private:
    void FetchFavoriteToken();
    void BuildShareCode();
    void BuildFavoriteCode();
    void BuildCartCode();

    Ui::ProductBlockModuleGenerator& ui;
};
