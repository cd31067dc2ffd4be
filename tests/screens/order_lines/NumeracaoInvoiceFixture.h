#pragma once
// Companies and invoices of the invoice numbering tests. Company 1 is a head office (counter
// 41, suffix "BR", numbering by hand itself) with branch 2 (numbering automatically, its own
// counter and suffix never used); 3 numbers on its own counter (empty), without suffix; 6
// has the mask "000000/LL" and suffix "VR" (counter 7); 4 is a branch of 5, which has no
// export parameters. Invoices already numbered by hand: "42/BR", "1", "000008/VR" and "9/VR".
// Order 20 is of the branch.

namespace velta::test {

inline const char *const NumberingFixture = R"SQL(
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social)
  SELECT g, 'EMPRESA ' || g FROM generate_series(1, 6) g;
INSERT INTO velta_fis.filial (codigo_empresa_filial, codigo_empresa) VALUES (2, 1), (4, 5);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, numeracao_automatica_invoice, ultimo_numero_invoice,
                                            sufixo_numeracao_invoice, mascara_numero_invoice) VALUES
  (1, 0, 41, 'BR', NULL), (2, 1, 900, 'XX', NULL), (3, 1, NULL, '', NULL), (4, 1, 5, NULL, NULL),
  (6, 1, 7, 'VR', '000000/LL;1;_');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria) VALUES
  (10, 1, 'Matriz', 'C'), (20, 2, 'Filial', 'C');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice) VALUES
  (1, 10, '42/BR'), (2, 10, '1'), (3, 10, '000008/VR'), (4, 10, '9/VR');
SELECT setval('velta_ven.sq_invoice', 100);
)SQL";

} // namespace velta::test
