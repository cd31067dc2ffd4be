/*
 * Adapts the common search dialog to callers that pass no order column and count the operators
 * from "Contendo"; the search itself is left to the base class.
 */
#include "framework/search/TF_PesquisaGlobal2.h"

namespace velta::framework::search {
using velta::framework::search::SearchOperator;

SharedDialog<TF_PesquisaGlobal2> F_PesquisaGlobal2;

// The order of this list is the numbering callers use for DefaultOperator: 4 selects Igual, so
// moving an entry changes the meaning of existing calls.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : TF_PesquisaGlobal5(olderVariant({SearchOperator::Contendo, SearchOperator::Iniciado, SearchOperator::Finalizado,
                                       SearchOperator::Igual, SearchOperator::Menor, SearchOperator::MenorIgual,
                                       SearchOperator::Maior, SearchOperator::MaiorIgual, SearchOperator::Diferente}),
                         parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const velta::data::Params &Parameters)
{
    // The empty text fills the base's order column argument.
    return TF_PesquisaGlobal5::Open(SQL, ResultField, DefaultField, DefaultOperator, Style, QString(), Parameters);
}
} // namespace velta::framework::search
