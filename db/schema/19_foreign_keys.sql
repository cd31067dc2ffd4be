-- Foreign keys between the tables of files 10 to 16, added once every table exists.
-- Each is named fk_<table>_<column>; the error texts of pkg_erro refer to these names.

ALTER TABLE velta.config_velta ADD CONSTRAINT fk_config_velta_moeda_nacional
  FOREIGN KEY (moeda_nacional) REFERENCES velta_fin.indice (codigo_indice);

ALTER TABLE velta.notificacao ADD CONSTRAINT fk_notificacao_id_processo_notificacao
  FOREIGN KEY (id_processo_notificacao) REFERENCES velta.processo_notificacao (id_processo_notificacao);
ALTER TABLE velta.notificacao ADD CONSTRAINT fk_notificacao_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta.notificacao_anexo ADD CONSTRAINT fk_notificacao_anexo_id_notificacao
  FOREIGN KEY (id_notificacao) REFERENCES velta.notificacao (id_notificacao);

ALTER TABLE velta_fis.empresa ADD CONSTRAINT fk_empresa_id_pais
  FOREIGN KEY (id_pais) REFERENCES velta_fis.pais (id_pais);
ALTER TABLE velta_fis.empresa ADD CONSTRAINT fk_empresa_codigo_indice
  FOREIGN KEY (codigo_indice) REFERENCES velta_fin.indice (codigo_indice);

ALTER TABLE velta_fis.filial ADD CONSTRAINT fk_filial_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_fis.filial ADD CONSTRAINT fk_filial_codigo_empresa_filial
  FOREIGN KEY (codigo_empresa_filial) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_fin.cliente ADD CONSTRAINT fk_cliente_id_entidade
  FOREIGN KEY (id_entidade) REFERENCES velta_ven.entidade (id_entidade);

ALTER TABLE velta_fin.historico_bloqueio_cliente ADD CONSTRAINT fk_historico_bloqueio_cliente_codigo_cliente
  FOREIGN KEY (codigo_cliente) REFERENCES velta_fin.cliente (codigo_cliente);

ALTER TABLE velta_fin.representante ADD CONSTRAINT fk_representante_id_entidade
  FOREIGN KEY (id_entidade) REFERENCES velta_ven.entidade (id_entidade);
ALTER TABLE velta_fin.representante ADD CONSTRAINT fk_representante_id_pais
  FOREIGN KEY (id_pais) REFERENCES velta_fis.pais (id_pais);

ALTER TABLE velta_fin.contrato_cambio ADD CONSTRAINT fk_contrato_cambio_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_fin.contrato_cambio ADD CONSTRAINT fk_contrato_cambio_codigo_banco
  FOREIGN KEY (codigo_banco) REFERENCES velta_fin.banco (codigo_banco);
ALTER TABLE velta_fin.contrato_cambio ADD CONSTRAINT fk_contrato_cambio_moeda
  FOREIGN KEY (moeda) REFERENCES velta_fin.indice (codigo_indice);

ALTER TABLE velta_fin.movimento_contrato_cambio ADD CONSTRAINT fk_movimento_contrato_cambio_id_contrato_cambio
  FOREIGN KEY (id_contrato_cambio) REFERENCES velta_fin.contrato_cambio (id_contrato_cambio);
ALTER TABLE velta_fin.movimento_contrato_cambio ADD CONSTRAINT fk_movimento_contrato_cambio_id_invoice
  FOREIGN KEY (id_invoice) REFERENCES velta_ven.invoice (id_invoice);
ALTER TABLE velta_fin.movimento_contrato_cambio ADD CONSTRAINT fk_movimento_contrato_cambio_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_fin.recebimento_fatura ADD CONSTRAINT fk_recebimento_fatura_id_movimento_contrato_cambio
  FOREIGN KEY (id_movimento_contrato_cambio) REFERENCES velta_fin.movimento_contrato_cambio (id_movimento_contrato_cambio);
ALTER TABLE velta_fin.recebimento_fatura ADD CONSTRAINT fk_recebimento_fatura_id_invoice
  FOREIGN KEY (id_invoice) REFERENCES velta_ven.invoice (id_invoice);

ALTER TABLE velta_fin.ordem_pagamento ADD CONSTRAINT fk_ordem_pagamento_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_fin.ordem_pagamento ADD CONSTRAINT fk_ordem_pagamento_codigo_banco
  FOREIGN KEY (codigo_banco) REFERENCES velta_fin.banco (codigo_banco);
ALTER TABLE velta_fin.ordem_pagamento ADD CONSTRAINT fk_ordem_pagamento_codigo_indice
  FOREIGN KEY (codigo_indice) REFERENCES velta_fin.indice (codigo_indice);

ALTER TABLE velta_fin.ordem_pagamento_item ADD CONSTRAINT fk_ordem_pagamento_item_id_ordem_pagamento
  FOREIGN KEY (id_ordem_pagamento) REFERENCES velta_fin.ordem_pagamento (id_ordem_pagamento);
ALTER TABLE velta_fin.ordem_pagamento_item ADD CONSTRAINT fk_ordem_pagamento_item_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_fin.ordem_pagamento_item ADD CONSTRAINT fk_ordem_pagamento_item_id_invoice
  FOREIGN KEY (id_invoice) REFERENCES velta_ven.invoice (id_invoice);

ALTER TABLE velta_fin.ordem_pagamento_contrato ADD CONSTRAINT fk_ordem_pagamento_contrato_id_ordem_pagamento_item
  FOREIGN KEY (id_ordem_pagamento_item) REFERENCES velta_fin.ordem_pagamento_item (id_ordem_pagamento_item);
ALTER TABLE velta_fin.ordem_pagamento_contrato ADD CONSTRAINT fk_ordem_pagamento_contrato_id_contrato_cambio
  FOREIGN KEY (id_contrato_cambio) REFERENCES velta_fin.contrato_cambio (id_contrato_cambio);

ALTER TABLE velta_mat.fornecedor ADD CONSTRAINT fk_fornecedor_id_entidade
  FOREIGN KEY (id_entidade) REFERENCES velta_ven.entidade (id_entidade);

ALTER TABLE velta_pcp.linha_producao ADD CONSTRAINT fk_linha_producao_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_pcp.tabela_pcp ADD CONSTRAINT fk_tabela_pcp_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_pcp.tabela_pcp ADD CONSTRAINT fk_tabela_pcp_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);

ALTER TABLE velta_pcp.item_tabela_pcp ADD CONSTRAINT fk_item_tabela_pcp_id_tabela_pcp
  FOREIGN KEY (id_tabela_pcp) REFERENCES velta_pcp.tabela_pcp (id_tabela_pcp);
ALTER TABLE velta_pcp.item_tabela_pcp ADD CONSTRAINT fk_item_tabela_pcp_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_pcp.item_tabela_pcp ADD CONSTRAINT fk_item_tabela_pcp_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);

ALTER TABLE velta_pcp.lote_entrada ADD CONSTRAINT fk_lote_entrada_id_tabela_pcp
  FOREIGN KEY (id_tabela_pcp) REFERENCES velta_pcp.tabela_pcp (id_tabela_pcp);
ALTER TABLE velta_pcp.lote_entrada ADD CONSTRAINT fk_lote_entrada_id_item_tabela_pcp
  FOREIGN KEY (id_item_tabela_pcp) REFERENCES velta_pcp.item_tabela_pcp (id_item_tabela_pcp);
ALTER TABLE velta_pcp.lote_entrada ADD CONSTRAINT fk_lote_entrada_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_pcp.lote_entrada ADD CONSTRAINT fk_lote_entrada_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);

ALTER TABLE velta_pec.destino_abate_pais ADD CONSTRAINT fk_destino_abate_pais_id_destino_abate
  FOREIGN KEY (id_destino_abate) REFERENCES velta_pec.destino_abate (id_destino_abate);
ALTER TABLE velta_pec.destino_abate_pais ADD CONSTRAINT fk_destino_abate_pais_id_pais
  FOREIGN KEY (id_pais) REFERENCES velta_fis.pais (id_pais);

ALTER TABLE velta_pec.parametros ADD CONSTRAINT fk_parametros_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_ven.entidade ADD CONSTRAINT fk_entidade_id_pais
  FOREIGN KEY (id_pais) REFERENCES velta_fis.pais (id_pais);

ALTER TABLE velta_ven.porto ADD CONSTRAINT fk_porto_id_pais
  FOREIGN KEY (id_pais) REFERENCES velta_fis.pais (id_pais);

ALTER TABLE velta_ven.produto ADD CONSTRAINT fk_produto_id_embalagem
  FOREIGN KEY (id_embalagem) REFERENCES velta_ven.embalagem (id_embalagem);

ALTER TABLE velta_ven.ordem_venda_obs_banco ADD CONSTRAINT fk_ordem_venda_obs_banco_codigo_banco
  FOREIGN KEY (codigo_banco) REFERENCES velta_fin.banco (codigo_banco);

ALTER TABLE velta_ven.parametro_exportacao ADD CONSTRAINT fk_parametro_exportacao_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_ven.parametro_exportacao ADD CONSTRAINT fk_parametro_exportacao_codigo_agente_padrao
  FOREIGN KEY (codigo_agente_padrao) REFERENCES velta_fin.representante (codigo_representante);

ALTER TABLE velta_ven.proforma ADD CONSTRAINT fk_proforma_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_ven.proforma ADD CONSTRAINT fk_proforma_codigo_moeda
  FOREIGN KEY (codigo_moeda) REFERENCES velta_fin.indice (codigo_indice);
ALTER TABLE velta_ven.proforma ADD CONSTRAINT fk_proforma_pais_destino
  FOREIGN KEY (pais_destino) REFERENCES velta_fis.pais (id_pais);
ALTER TABLE velta_ven.proforma ADD CONSTRAINT fk_proforma_porto_destino
  FOREIGN KEY (porto_destino) REFERENCES velta_ven.porto (sequencial_porto);
ALTER TABLE velta_ven.proforma ADD CONSTRAINT fk_proforma_id_forma_pagamento_exportacao
  FOREIGN KEY (id_forma_pagamento_exportacao) REFERENCES velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao);
ALTER TABLE velta_ven.proforma ADD CONSTRAINT fk_proforma_id_incoterms
  FOREIGN KEY (id_incoterms) REFERENCES velta_ven.incoterms (id_incoterms);

ALTER TABLE velta_ven.proforma_item ADD CONSTRAINT fk_proforma_item_id_proforma
  FOREIGN KEY (id_proforma) REFERENCES velta_ven.proforma (id_proforma);
ALTER TABLE velta_ven.proforma_item ADD CONSTRAINT fk_proforma_item_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);

ALTER TABLE velta_ven.proforma_linha_producao ADD CONSTRAINT fk_proforma_linha_producao_id_proforma
  FOREIGN KEY (id_proforma) REFERENCES velta_ven.proforma (id_proforma);
ALTER TABLE velta_ven.proforma_linha_producao ADD CONSTRAINT fk_proforma_linha_producao_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_cliente
  FOREIGN KEY (codigo_cliente) REFERENCES velta_fin.cliente (codigo_cliente);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_consignatario
  FOREIGN KEY (codigo_consignatario) REFERENCES velta_fin.cliente (codigo_cliente);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_notificado
  FOREIGN KEY (codigo_notificado) REFERENCES velta_fin.cliente (codigo_cliente);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_pais_destino
  FOREIGN KEY (pais_destino) REFERENCES velta_fis.pais (id_pais);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_porto_destino
  FOREIGN KEY (porto_destino) REFERENCES velta_ven.porto (sequencial_porto);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_id_incoterms
  FOREIGN KEY (id_incoterms) REFERENCES velta_ven.incoterms (id_incoterms);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_id_forma_pagamento_exportacao
  FOREIGN KEY (id_forma_pagamento_exportacao) REFERENCES velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_moeda
  FOREIGN KEY (codigo_moeda) REFERENCES velta_fin.indice (codigo_indice);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_agente
  FOREIGN KEY (codigo_agente) REFERENCES velta_fin.representante (codigo_representante);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_despachante
  FOREIGN KEY (codigo_despachante) REFERENCES velta_mat.fornecedor (codigo_fornecedor);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_banco
  FOREIGN KEY (codigo_banco) REFERENCES velta_fin.banco (codigo_banco);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_id_contrato_cambio_preferencia
  FOREIGN KEY (id_contrato_cambio_preferencia) REFERENCES velta_fin.contrato_cambio (id_contrato_cambio);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_id_destino_abate
  FOREIGN KEY (id_destino_abate) REFERENCES velta_pec.destino_abate (id_destino_abate);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_id_proforma
  FOREIGN KEY (id_proforma) REFERENCES velta_ven.proforma (id_proforma);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_id_idioma
  FOREIGN KEY (id_idioma) REFERENCES velta_pcp.idioma (id_idioma);
ALTER TABLE velta_ven.ordem_venda ADD CONSTRAINT fk_ordem_venda_codigo_comprador
  FOREIGN KEY (codigo_comprador) REFERENCES velta_ven.entidade (id_entidade);

ALTER TABLE velta_ven.ordem_venda_proforma ADD CONSTRAINT fk_ordem_venda_proforma_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_ven.ordem_venda_proforma ADD CONSTRAINT fk_ordem_venda_proforma_id_proforma
  FOREIGN KEY (id_proforma) REFERENCES velta_ven.proforma (id_proforma);

ALTER TABLE velta_ven.ordem_venda_item ADD CONSTRAINT fk_ordem_venda_item_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_ven.ordem_venda_item ADD CONSTRAINT fk_ordem_venda_item_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);

ALTER TABLE velta_ven.ordem_venda_linha_producao ADD CONSTRAINT fk_ordem_venda_linha_producao_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_ven.ordem_venda_linha_producao ADD CONSTRAINT fk_ordem_venda_linha_producao_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_ven.ordem_venda_linha_producao ADD CONSTRAINT fk_ordem_venda_linha_producao_id_linha_producao
  FOREIGN KEY (id_linha_producao) REFERENCES velta_pcp.linha_producao (id_linha_producao);

ALTER TABLE velta_ven.item_distribuicao_producao ADD CONSTRAINT fk_item_distribuicao_producao_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_ven.item_distribuicao_producao ADD CONSTRAINT fk_item_distribuicao_producao_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);
ALTER TABLE velta_ven.item_distribuicao_producao ADD CONSTRAINT fk_item_distribuicao_producao_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_ven.integracao_osgt ADD CONSTRAINT fk_integracao_osgt_codigo_empresa
  FOREIGN KEY (codigo_empresa) REFERENCES velta_fis.empresa (codigo_empresa);

ALTER TABLE velta_ven.invoice ADD CONSTRAINT fk_invoice_id_ordem_venda
  FOREIGN KEY (id_ordem_venda) REFERENCES velta_ven.ordem_venda (id_ordem_venda);
ALTER TABLE velta_ven.invoice ADD CONSTRAINT fk_invoice_porto_origem
  FOREIGN KEY (porto_origem) REFERENCES velta_ven.porto (sequencial_porto);
ALTER TABLE velta_ven.invoice ADD CONSTRAINT fk_invoice_porto_destino
  FOREIGN KEY (porto_destino) REFERENCES velta_ven.porto (sequencial_porto);
ALTER TABLE velta_ven.invoice ADD CONSTRAINT fk_invoice_codigo_empresa_faturamento
  FOREIGN KEY (codigo_empresa_faturamento) REFERENCES velta_fis.empresa (codigo_empresa);
ALTER TABLE velta_ven.invoice ADD CONSTRAINT fk_invoice_codigo_agente
  FOREIGN KEY (codigo_agente) REFERENCES velta_fin.representante (codigo_representante);
ALTER TABLE velta_ven.invoice ADD CONSTRAINT fk_invoice_codigo_despachante
  FOREIGN KEY (codigo_despachante) REFERENCES velta_mat.fornecedor (codigo_fornecedor);

ALTER TABLE velta_ven.container ADD CONSTRAINT fk_container_id_invoice
  FOREIGN KEY (id_invoice) REFERENCES velta_ven.invoice (id_invoice);
ALTER TABLE velta_ven.container ADD CONSTRAINT fk_container_codigo_fornecedor_ind
  FOREIGN KEY (codigo_fornecedor_ind) REFERENCES velta_mat.fornecedor (codigo_fornecedor);

ALTER TABLE velta_ven.item_pedido ADD CONSTRAINT fk_item_pedido_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);

ALTER TABLE velta_ven.item_pedido_lote ADD CONSTRAINT fk_item_pedido_lote_sequencial_item_pedido
  FOREIGN KEY (sequencial_item_pedido) REFERENCES velta_ven.item_pedido (sequencial_item_pedido);

ALTER TABLE velta_ven.requisicao_produto_item ADD CONSTRAINT fk_requisicao_produto_item_id_lote_entrada
  FOREIGN KEY (id_lote_entrada) REFERENCES velta_pcp.lote_entrada (id_lote_entrada);
ALTER TABLE velta_ven.requisicao_produto_item ADD CONSTRAINT fk_requisicao_produto_item_sequencial_produto
  FOREIGN KEY (sequencial_produto) REFERENCES velta_ven.produto (sequencial_produto);
