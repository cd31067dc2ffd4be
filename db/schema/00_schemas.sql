-- Schemas of the suite database and the shared types every later file uses.
--
-- Business areas: velta (common: configuration, sessions, key lists, notifications, error
-- texts), velta_ven (sales and export), velta_fin (finance), velta_mat (materials and
-- purchasing), velta_fis (fiscal: companies, countries, accounts), velta_pcp (production
-- planning and lots), velta_pec (livestock), velta_rh (staff), velta_ger (management).
--
-- Every stored package is a schema of the package's name, so that a call written
-- VELTA.PKG_VELTA.GET_EMPRESA elsewhere is pkg_velta.get_empresa() here.

CREATE SCHEMA velta;
CREATE SCHEMA velta_ven;
CREATE SCHEMA velta_fin;
CREATE SCHEMA velta_mat;
CREATE SCHEMA velta_fis;
CREATE SCHEMA velta_pcp;
CREATE SCHEMA velta_pec;
CREATE SCHEMA velta_rh;
CREATE SCHEMA velta_ger;

-- Package schemas.
CREATE SCHEMA pkg_velta;                      -- session company, program and access flags
CREATE SCHEMA pkg_erro;                       -- user texts of database errors
CREATE SCHEMA pkg_inconsistencia_contabil;    -- inconsistencies of the online accounting
CREATE SCHEMA pkg_recebimento_fatura;         -- invoice receipts
CREATE SCHEMA pkg_movimento_contrato_cambio;  -- exchange contract balances
CREATE SCHEMA pkg_titulo_pagar;               -- payable titles
CREATE SCHEMA pkg_financeiro;                 -- financial calendar
CREATE SCHEMA pkg_container;                  -- container release and copy
CREATE SCHEMA pkg_invoice;                    -- invoice cost apportionment
CREATE SCHEMA pkg_ordem_venda;                -- export order helpers
CREATE SCHEMA pkg_conta_contabil;             -- ledger accounts
CREATE SCHEMA pkg_tabela_rateio_item;         -- distribution tables

-- A flag stored as the numbers 1 and 0.
CREATE DOMAIN velta.flag AS smallint
  CONSTRAINT ck_flag CHECK (VALUE IN (0, 1));
