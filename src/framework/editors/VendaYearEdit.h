#pragma once
// A year spin edit bound to a number field, for the shipment years of the "Venda" tab:
// 2003 to 2100, or empty (the step below 2003 shows nothing and writes null).
//
//   auto *edtAno = new VendaYearEdit(DS_MainTable, QStringLiteral("SHIP_ANO_INICIO"), this);
//
// A value the user sets (arrows, or a typed year when the box is left or the window acts)
// is written into the field at once, after putting the dataset in edit state; when the field cannot be changed
// the box beeps and shows the field again.

#include <QSpinBox>

namespace velta::data {
class DataSource;
} // namespace velta::data
namespace velta::framework::editors {
class FieldDataLink;
} // namespace velta::framework::editors

namespace velta::framework::editors {
class VendaYearEdit : public QSpinBox
{
    Q_OBJECT
public:
    static constexpr int FirstYear = 2003;
    static constexpr int LastYear = 2100;

    VendaYearEdit(velta::data::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);
    ~VendaYearEdit() override;

    velta::framework::editors::FieldDataLink *dataLink() const { return m_link; }
    // The year shown; null when empty.
    QVariant year() const;

private:
    void showValue();
    void userChanged(int value);

    velta::framework::editors::FieldDataLink *m_link;
    bool m_showing = false;
};
} // namespace velta::framework::editors
