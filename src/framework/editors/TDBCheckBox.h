#pragma once
// TDBCheckBox: a check box bound to a flag field.
//
//   auto *ckResumido = new TDBCheckBox(DS_Produto, QStringLiteral("RESUMIDO"), tr("Resumido"), this);
//
// Checked when the field's text equals the checked value ("1" by default; a number 1
// counts), unchecked otherwise. A click puts the dataset in edit state and writes the
// other value ("1" or "0" by default) into the field at once; when the field cannot be
// changed (or the box is read-only) the click beeps and changes nothing.

#include "framework/editors/FieldDataLink.h"

#include <QCheckBox>

namespace velta::framework::editors {

class TDBCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    TDBCheckBox(data::DataSource *source, const QString &fieldName, const QString &caption,
                QWidget *parent = nullptr);
    ~TDBCheckBox() override;

    FieldDataLink *dataLink() const { return m_link; }

    const QString &valueChecked() const { return m_checked; }
    void setValueChecked(const QString &value);
    const QString &valueUnchecked() const { return m_unchecked; }
    void setValueUnchecked(const QString &value);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

protected:
    void nextCheckState() override;

private:
    void showValue();

    FieldDataLink *m_link;
    QString m_checked = QStringLiteral("1");
    QString m_unchecked = QStringLiteral("0");
    bool m_readOnly = false;
};

} // namespace velta::framework::editors
