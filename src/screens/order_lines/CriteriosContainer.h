#pragma once
// The shipping criteria of one content line (velta_ven.criterio_expedicao_container): the
// line's criteria with their writer and checks, and the "Produtos do Container" list, where
// ticking "Alterar" on another line of the container copies the focused criterion to that
// line (stored under that line's own key) and clearing it removes that copy again.
//
// Writing: every post and delete of a criterion, and every tick, is written at once (in a
// transaction of its own unless one is open on the connection, whose owner commits it).

#include "data/Dataset.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data

namespace velta::screens::order_lines {

class ConteudoContainer;

class CriteriosContainer
{
    Q_DECLARE_TR_FUNCTIONS(velta::screens::order_lines::CriteriosContainer)
public:
    CriteriosContainer(velta::data::Connection *connection, ConteudoContainer &conteudo);
    ~CriteriosContainer();
    CriteriosContainer(const CriteriosContainer &) = delete;
    CriteriosContainer &operator=(const CriteriosContainer &) = delete;

    velta::data::Dataset Q_Criterio;
    velta::data::DataSource *DS_Criterio = nullptr;
    // The lines of the line's container; ALTERAR 1 when the line holds the focused criterion.
    velta::data::Dataset Q_ProdutosCriterio;
    velta::data::DataSource *DS_ProdutosCriterio = nullptr;

    // Opens the criteria of the contents' current line, and the list for the first one.
    void open();
    void close();
    // Reads the list again for the focused criterion (closed when there is none).
    void abreProdutos();
    // The "Alterar" box of the list's current row ticked or cleared; nothing on the row of
    // the line being edited (its box is read only).
    void marcaAlterar(bool marcado);
    bool alterarSomenteLeitura() const;
    // Closing the criteria: a pending criterion posted; a pending change of the line posted
    // and written; the line left in edit state with CRITERIOS "Sim" or "Não".
    void fecha();

    static QString msgDadosIncompletos();
    static QString msgDataFinal();
    static QString msgSomaQuantidades(double soma, double quantidade);

private:
    void newCriterion(velta::data::Dataset &c);
    void checkBeforePost(velta::data::Dataset &c);
    velta::data::Field linha(const QString &field) const;

    velta::data::Connection *m_connection;
    ConteudoContainer &m_conteudo;
    velta::data::UpdateSql m_update;
    QVariant m_idLinha;
};

} // namespace velta::screens::order_lines
