#pragma once

#include <QStringList>
#include <QToolBox>

// A stack of collapsible groups, each a list of entries; a click on an entry
// reports its group and item index, both counted from 0.
class RollUpMenu : public QToolBox {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit RollUpMenu(QWidget* parent = nullptr);

    void addGroup(const QString& caption, const QStringList& items);
    int groupCount() const { return count(); }
    QStringList items(int group) const;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    // Acts as if the user clicked the entry.
    void clickEntry(int group, int item);

signals:
    void entryClicked(int group, int item);

private:
    QString m_caption;
};
