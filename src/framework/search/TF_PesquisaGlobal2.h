#pragma once
// An older form of the search dialog, kept for callers written against it: Open without an
// order column, the operator list starting with "Contendo" (so 1 means "Contendo" here),
// the search button "&Pesquisar", no pick of a single hit and ROWID columns shown.

#include "framework/search/C_PesquisaGlobal5.h"

namespace velta::framework::search {
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    // DefaultOperator: 1 "Contendo", 2 "Iniciado", 3 "Finalizado", 4 "=", 5 "<", 6 "<=",
    // 7 ">", 8 ">=", 9 "<>".
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const velta::data::Params &Parameters = {});
};

extern SharedDialog<TF_PesquisaGlobal2> F_PesquisaGlobal2;
} // namespace velta::framework::search
