#pragma once
// TDBLookupComboBox: a drop-down of the rows of a list dataset, showing its list field and
// standing for its key field.
//
//   // unbound: the screen reads keyValue()
//   DBLookupComboBox1 = new TDBLookupComboBox(DS_Empresa, QStringLiteral("CODIGO_EMPRESA"),
//                                             QStringLiteral("RAZAO_SOCIAL"), this);
//   // bound: the chosen key is written into the field
//   auto *cbTipo = new TDBLookupComboBox(DS_MainTable, QStringLiteral("TIPO_EXPORTACAO_OSGT"),
//                                        DS_TipoExportacao, QStringLiteral("CODIGO"),
//                                        QStringLiteral("DESCRICAO"), this);
//
// The list dataset's current record follows the selection (choosing an item or setting the
// key moves it). A bound combo shows the item of the field's key (none when the key is not
// in the list) and writes the chosen key into the field at once, after putting the dataset
// in edit state; when the field cannot be changed (or the combo is read-only) the choice is
// undone with a beep. closeUp() tells that the drop-down closed, once the chosen item is
// current.

#include "framework/editors/FieldDataLink.h"

#include <QComboBox>
#include <QVariant>

namespace velta::framework::grid {
class LookupList;
} // namespace velta::framework::grid

namespace velta::framework::editors {

class TDBLookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    TDBLookupComboBox(data::DataSource *listSource, const QString &keyField, const QString &listField,
                      QWidget *parent = nullptr);
    TDBLookupComboBox(data::DataSource *source, const QString &fieldName, data::DataSource *listSource,
                      const QString &keyField, const QString &listField, QWidget *parent = nullptr);
    ~TDBLookupComboBox() override;

    framework::grid::LookupList *list() const { return m_list; }
    // Null when unbound.
    FieldDataLink *dataLink() const { return m_link; }

    // The key of the shown item (null when none).
    QVariant keyValue() const;
    // Shows the item of the key (none when it is not in the list) and moves the list
    // dataset to it. Bound combos show their field instead; this only selects.
    void setKeyValue(const QVariant &key);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    void hidePopup() override;

signals:
    // The user chose another key, or setKeyValue() changed it.
    void keyValueChanged(const QVariant &key);
    void closeUp();

private:
    void init();
    void showKey(const QVariant &key);
    void userChose(int row);
    void followList(int row);

    framework::grid::LookupList *m_list;
    FieldDataLink *m_link = nullptr;
    QVariant m_key; // unbound: the chosen key
    bool m_readOnly = false;
    bool m_showing = false;
};

} // namespace velta::framework::editors
