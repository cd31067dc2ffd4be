#pragma once
// TDBText: a label showing a field of the current record with the field's display format
// (or its own, when set).
//
//   auto *lbAdiantamento = new TDBText(DS_Produto, QStringLiteral("TOTAL_ADIANTAMENTO"), this);

#include "framework/editors/FieldDataLink.h"

#include <QLabel>

namespace velta::framework::editors {

class TDBText : public QLabel
{
    Q_OBJECT
public:
    TDBText(data::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    ~TDBText() override;

    FieldDataLink *dataLink() const { return m_link; }
    // Empty: the field's display format.
    const QString &displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

private:
    void showValue();

    FieldDataLink *m_link;
    QString m_format;
};

} // namespace velta::framework::editors
