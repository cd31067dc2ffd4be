#pragma once
// "Localizar Invoice": the advanced search of the export order list. The user picks what
// to search ("Origem": the orders, their invoices or their containers, of the list's
// company and situation), finds a row by any column ("Campo" and "Conteúdo", searched on
// the client as one types), picks what to open ("Abrir Tela": the order, the invoice or the
// container) and confirms. The caller reads answer(), abrirTela() and the current row of
// Q_Pesquisa ("Cód. Empresa OV", ID_ORDEM_VENDA, ID_INVOICE, ID_CONTAINER).
//
// The last "Abrir Tela" is the user's preference (QSettings "Brumelox"/"Preferencias",
// OrdemVendaExportacao/localizadorPrincipal, the quoted texts "ORDEM VENDA", "INVOICE",
// "CONTAINER"); it selects the origin and the action of the next search. A settings error
// only loses the preference.

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/screens/C_Global_Form5.h"

#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid

namespace velta::screens::order_lines {

class TF_OrdemVendaLocalizaInvoice : public framework::screens::TF_Single_Form5
{
    Q_OBJECT
public:
    // The origins and the screens to open, in the order of their lists.
    enum Item { OrdemVenda = 0, Invoice = 1, Container = 2 };

    // company and situacao ("A" open, "F" closed, anything else both): the list's. The
    // result of the preferred origin is read at once.
    TF_OrdemVendaLocalizaInvoice(const QVariant &company, const QString &situacao, QWidget *parent = nullptr);
    ~TF_OrdemVendaLocalizaInvoice() override;

    // The result of the chosen origin; its key columns stay hidden.
    velta::data::Dataset Q_Pesquisa;
    velta::data::DataSource *DS_Pesquisa = nullptr;

    QToolButton *B_Confirma = nullptr;
    QToolButton *B_Localiza = nullptr;
    QLineEdit *edtConteudo = nullptr;
    QComboBox *cbOrigem = nullptr;
    QComboBox *cbCampo = nullptr;
    QComboBox *cbAbrirTela = nullptr;
    velta::framework::grid::TDBGrid *grdPesquisa = nullptr;

    // core::DialogResult::Yes (confirmed on a row that carries the key of "Abrir Tela"),
    // No (confirmed on an empty result) or Cancel (left by the exit).
    int answer() const { return m_answer; }
    // The chosen "Abrir Tela" (-1: none).
    int abrirTela() const;

    // The origin's result again when the origin changed.
    void cbOrigemExit();
    // Moves to the first row whose chosen field starts with "Conteúdo", ignoring case.
    void B_LocalizaClick();
    // Closes with Yes when the current row carries the key of "Abrir Tela".
    void B_ConfirmaClick();

    // The preference's group and key, and its stored texts in the order of the lists.
    static QString preferenceGroup();
    static QString preferenceKey();
    static QString preferenceText(int item);

protected:
    void FormShow() override;
    bool FormClose() override;
    void B_SairClick() override;
    void retranslateUi() override;

private:
    void buildLayout();
    // The origin's statement over the list's company and situation; the grid's columns and
    // "Campo" follow its fields.
    void montaPesquisa();
    static int readPreference();
    void storePreference() const;

    QVariant m_company;
    QString m_situacao;
    int m_origem = -1; // the origin whose result is open
    int m_answer;
};

} // namespace velta::screens::order_lines
