-- Schema velta_pec: destination markets of the slaughter and the livestock parameters.

-- Destination markets. Only type 'D' markets are offered to export orders; a market may
-- require counter-marks with a maximum volume and weight each.
CREATE TABLE velta_pec.destino_abate (
  id_destino_abate            bigint NOT NULL,
  descricao                   varchar(100) NOT NULL,
  sigla                       varchar(10),
  tipo_destino                varchar(1),
  ativo                       velta.flag DEFAULT 1,
  exige_controle_contra_marca velta.flag NOT NULL DEFAULT 0,
  volume_maximo_contra_marca  numeric(12,3),
  peso_maximo_contra_marca    numeric(12,3),
  CONSTRAINT pk_destino_abate PRIMARY KEY (id_destino_abate)
);

-- Countries a market serves.
CREATE TABLE velta_pec.destino_abate_pais (
  id_destino_abate bigint NOT NULL,
  id_pais          bigint NOT NULL,
  CONSTRAINT pk_destino_abate_pais PRIMARY KEY (id_pais, id_destino_abate)
);
CREATE INDEX ix_destino_abate_pais_destino ON velta_pec.destino_abate_pais (id_destino_abate);

-- Per company: habilitado_ue = 1 makes the destination market of an export order required.
CREATE TABLE velta_pec.parametros (
  codigo_empresa bigint NOT NULL,
  habilitado_ue  velta.flag NOT NULL DEFAULT 0,
  CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa)
);
