#pragma once

#include <QWidget>
#include <memory>

#include "ItemLinkCodeBuilder.h"
#include "common/ProductRow.h"
#include "common/TemplateFill.h"

namespace Ui {
class ProductBlockModuleGenerator;
}
class QTreeWidgetItem;

// 商品模块生成: one product block per checked product of its list, scaled to the module
// width and the count per row, joined last row first inside one wrapper and copied on
// request. Its block extractor fills the product list, by appendProduct() or by writing
// rows into 超级列表框1 (column 0 title with a check box, then price, picture address and
// item link in zero-width columns).
class ProductBlockModuleGenerator : public QWidget {
    Q_OBJECT

public:
    explicit ProductBlockModuleGenerator(QWidget* parent = nullptr);
    ~ProductBlockModuleGenerator() override;

    // Appends an unchecked row to the product list; returns its index.
    int appendProduct(const ProductRow& row);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void LayoutScaleWidth();
    void LayoutScaleCount();
    void OpenProductExtractor();
    void CheckAllProducts(bool checked);
    void GenerateAllProductBlocks();
    void CopyProductModuleCode();
    void StartOver();
    void DeleteCheckedProducts();
    void PreviewProductPicture();
    void OpenColorPicker();
    void ShowLinkSettings();
    void HideLinkSettings();
    void FillProductBlock();
    void JoinProductBlocks();
    void BuildItemLinkCodes();
    void OlderScaleWidth();
    void OlderScaleCount();

private:
    struct ScaleRow {
        QWidget* base;
        QWidget* scaled;
        QWidget* perRow;
    };
    QList<ScaleRow> scaleRows() const;

    enum class Sample { Background, Text, None };
    void chooseColor(QWidget* box, quint32 color, QWidget* sample, Sample kind);
    void showSampleColors();
    void setUpRows(int first, int last);
    PreparedTemplate wrapperTemplate() const;
    PreparedTemplate blockTemplate() const;
    void fillBlock(const PreparedTemplate& wrapper, const PreparedTemplate& block);

    const std::unique_ptr<Ui::ProductBlockModuleGenerator> ui;
    ItemLinkCodeBuilder m_linkCodes;
};
