#pragma once
// The complement of an export order ("Complemento Ordem Venda Exportação"): the addresses
// of the importer, the notify party and the consignee as they are to be printed, three
// memos bound to the record. Each address is edited on its own: the dialog shows only that
// address's group and takes its height from it.

#include "framework/screens/C_Global_Form5.h"

class QGroupBox;

namespace velta::data {
class DataSource;
} // namespace velta::data
namespace velta::framework::editors {
class TDBMemo;
} // namespace velta::framework::editors

namespace velta::screens::export_order {
class TF_OrdemVendaExportacaoComplemento : public framework::screens::TF_Single_Form5
{
    Q_OBJECT
public:
    enum class Endereco { Importador, Notificado, Consignatario };

    // record: the data source of the export order record (the list screen's DS_MainTable).
    explicit TF_OrdemVendaExportacaoComplemento(velta::data::DataSource *record, QWidget *parent = nullptr);
    ~TF_OrdemVendaExportacaoComplemento() override;

    QGroupBox *gbEnderecoNotificado = nullptr;
    QGroupBox *gbEnderecoImportador = nullptr;
    QGroupBox *gbEnderecoConsignatario = nullptr;
    velta::framework::editors::TDBMemo *mmEnderecoNotificado = nullptr;   // ENDERECO_NOTIFICADO
    velta::framework::editors::TDBMemo *mmEnderecoImportador = nullptr;   // ENDERECO_CLIENTE
    velta::framework::editors::TDBMemo *mmEnderecoConsignatario = nullptr; // ENDERECO_CONSIGNATARIO

    // Shows only the group of the address, sets the height to the group's height plus 65
    // pixels; showEndereco() then shows the dialog modally.
    void prepareEndereco(Endereco which);
    void showEndereco(Endereco which);
    QGroupBox *group(Endereco which) const;

protected:
    void retranslateUi() override;
};
} // namespace velta::screens::export_order
