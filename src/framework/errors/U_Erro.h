#pragma once
// The error dialog: where every exception that a screen's handler lets escape ends.
//
// Translate() rolls back the transactions that the error aborted, asks the database for
// the user's text of the technical message (pkg_erro.mensagem_erro on the module's
// connection) and shows it in the "Mensagem" dialog; the technical message is kept for
// "Copiar informações técnicas". When the look-up itself fails (a broken connection, say),
// the technical message is shown instead. An error of the online accounting (its text
// holds "CTB_ONLINE") shows the list of accounting inconsistencies instead, when there is
// any, and clears them.
//
// The module's load creates the instance F_Erro (initErrorDialog), DBSync makes it the
// exception guard's error sink (installErrorDialog), the module's exit frees it
// (freeErrorDialog).

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "framework/report/Report.h"
#include "framework/screens/C_Global_Form5.h"

#include <QDialog>
#include <QString>

#include <exception>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QToolButton;

namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid

namespace velta::framework::errors {
class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    // The handler of unhandled exceptions. Never throws.
    void Translate(QObject *Sender, const std::exception_ptr &E) noexcept;

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr;
    // The technical message of the last error.
    QString sMensagemTecnica;

    // The five lines put on the clipboard by "Copiar informações técnicas".
    QString technicalInformation() const;

    // The technical message of an exception: a database error's SQLSTATE, message and
    // detail; another exception's text.
    static QString technicalMessage(const std::exception_ptr &E);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Copiarinformaestcnicas1Click();
    // The user's text of a technical message; the technical message itself when the
    // database cannot answer.
    QString mensagemUsuario(const QString &tecnica);
    void processarInconsistencias(const QString &tecnica);
    void retranslateUi();
};

// The list of the accounting inconsistencies of the session, printable.
class TF_ProcessarContabilizacaoInconsistencia : public framework::screens::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    velta::data::Dataset Q_Inconsistencia;
    velta::data::DataSource *DS_Inconsistencia = nullptr;
    velta::framework::grid::TDBGrid *cxGrid1 = nullptr;
    QToolButton *B_Imprime = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    velta::framework::report::Report Relatorio;

    // Prints Relatorio on the printer (after the print dialog in B_ImprimeClick).
    void imprimir(QPrinter &printer);

protected:
    virtual void B_ImprimeClick();
    void retranslateUi() override;

private:
    // Relatorio's layout, in the user's language.
    static velta::framework::report::ReportLayout inconsistencyLayout();

    std::unique_ptr<velta::framework::report::DataCursor> m_cursor;
};

// The module-wide instance; null before initErrorDialog() and after freeErrorDialog().
extern TF_Erro *F_Erro;

void initErrorDialog();
void freeErrorDialog();
// Makes F_Erro the exception guard's error sink.
void installErrorDialog();
} // namespace velta::framework::errors
