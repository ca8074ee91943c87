-- Street addresses, stored once and shared: persons and the own company point to a row of
-- tb_Endereco and keep the house number and complement themselves. Neighbourhoods hang under
-- cities; street types come with the database and are only read.
CREATE TABLE tb_TipoLogradouro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoLogradouro TEXT,
    descricaoLogradouro_NAOACENTO TEXT
);

CREATE TABLE tb_Bairro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    cidadeID INTEGER,
    nomeBairro TEXT,
    nomeBairro_NAOACENTO TEXT
);
CREATE INDEX ix_Bairro_cidadeID_nomeBairro ON tb_Bairro (cidadeID, nomeBairro);

-- cep: "00000-000" when the user chose to ignore it; free text for other countries.
CREATE TABLE tb_Endereco (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    tipoLogradouroID INTEGER,
    logradouro TEXT,
    logradouro_NAOACENTO TEXT,
    cidadeID INTEGER,
    bairroID INTEGER,
    cep TEXT
);
CREATE INDEX ix_Endereco_cidadeID_logradouro ON tb_Endereco (cidadeID, logradouro);
CREATE INDEX ix_Endereco_bairroID ON tb_Endereco (bairroID);
CREATE INDEX ix_Endereco_cep ON tb_Endereco (cep);
